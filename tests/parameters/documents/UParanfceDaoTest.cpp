#include "parameters/documents/UParanfceDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/SegredoGuardado.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/parameters/documents/IdaEVolta.h"
#include "tests/parameters/documents/ValoresGravados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The checkout's own columns, and the API address read but never written.
const QStringList g_doCheckout = {u"LinkSite"_s,
                                  u"Tema"_s,
                                  u"Tonalidade"_s,
                                  u"UsuarioAPI"_s,
                                  u"SenhaAPI"_s,
                                  u"ImprimirSegundaViaDanfe"_s,
                                  u"MensagemFixa"_s,
                                  u"UsarLiberacaoCartaoGerente"_s,
                                  u"UsarTipoDeVenda"_s,
                                  u"ObrigaInformarTipoDeVenda"_s,
                                  u"TipoVendaPadrao"_s,
                                  u"PrecoVendaPadrao"_s,
                                  u"FilialCadastradaAPI"_s,
                                  u"Imprimir3DescricoesProduto"_s,
                                  u"ImprimirDescontoAcrescimoItens"_s,
                                  u"TamanhoFonteDescricao"_s,
                                  u"EntregaEmDomicilio"_s,
                                  u"EnderecoAPI"_s};

QStringList colunas(TBancoModelo &pBanco, const QString &pColunas)
{
    return valoresGravados(pBanco,
                           u"SELECT "_s + pColunas + u" FROM PARANFCE WHERE CODEMPRESA = '01'"_s);
}

TEST(TParanfceDaoTest, LinhaVoltaComOTokenCifrado)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARANFCE"_s);
    const TParanfceDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
    TParanfce p = amostra<TParanfce>(
        [](const QString &pNome) { return pNome == u"Codigotoken"_s ? u"CSC-abc-123"_s : u"S"_s; });
    p.Codempresa = u"01"_s;
    EXPECT_TRUE(dao.FInsere(p));
    const QString guardado = colunas(banco, u"CODIGOTOKEN"_s).first();
    EXPECT_TRUE(SegredoGuardado::EstaCifrado(guardado));
    EXPECT_FALSE(guardado.contains(u"abc"_s));
    const TParanfce lido = dao.FRetorna(u"01"_s).value();
    EXPECT_EQ(diferentes(comoOConstrutor(p, g_doCheckout), lido), QStringList());
}

TEST(TParanfceDaoTest, ColunasDoCheckoutFicamComoEstao)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANFCE"_s,
                   u"INSERT INTO PARANFCE (CODEMPRESA, TEMA, USUARIOAPI, AGRUPARITENSREPETIDOS, "
                   "EXIBEDESCONTOITENS) VALUES ('01', 'ESCURO', 'api', 2, NULL)"_s});
    const TParanfceDao dao(banco.Conexao());
    TParanfce lido = dao.FRetorna(u"01"_s).value();
    EXPECT_FALSE(lido.AgruparItensRepetidos);
    EXPECT_FALSE(lido.ExibeDescontoItens); // a new model holds true
    EXPECT_TRUE(TParanfce().ExibeDescontoItens);
    EXPECT_EQ(lido.Tema, u"KOV"_s); // not read: the constructor's
    EXPECT_TRUE(dao.FUpdate(lido));
    EXPECT_EQ(colunas(banco, u"TEMA, USUARIOAPI"_s), (QStringList{u"ESCURO"_s, u"api"_s}));

    banco.Executa(u"DELETE FROM PARANFCE"_s);
    TParanfce novo;
    novo.Codempresa = u"01"_s;
    dao.FInsere(novo);
    EXPECT_EQ(colunas(banco, u"PERMITECONTINGENCIA, AGRUPARITENSREPETIDOS, EXIBEDESCONTOITENS"_s),
              (QStringList{u"1"_s, u"1"_s, u"1"_s}));
}

} // namespace
