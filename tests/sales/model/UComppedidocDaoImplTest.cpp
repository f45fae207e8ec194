#include "sales/model/UComppedidocDaoImpl.h"
#include "sales/model/UDav_encerramentoDaoImpl.h"
#include "sales/model/UDocumentokitDao.h"
#include "sales/model/UPedidocfretesDaoImpl.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TRegistrosDoDocumentoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    static std::shared_ptr<TDocumentokit> kit(int pSeq)
    {
        auto k = std::make_shared<TDocumentokit>();
        k->Codempresa = u"01"_s;
        k->Tipodocto = u"55"_s;
        k->Coddocto = u"00000100"_s;
        k->Idseqkit = pSeq;
        k->Id_kit = 7;
        k->Quantidade = pSeq;
        return k;
    }
    static TPedidocfretes frete(const QString &pLocal, double pValor)
    {
        TPedidocfretes f;
        f.Codempresa = u"01"_s;
        f.Tipopedido = u"51"_s;
        f.Codpedido = u"00000100"_s;
        f.Codlocal = pLocal;
        f.Quantidade = 1;
        f.Valor = pValor;
        return f;
    }
};

} // namespace

TEST_F(TRegistrosDoDocumentoTest, EncerramentoGravadoDuasVezesFicaUmaLinha)
{
    const TDav_encerramentoDaoImpl dao(banco.Conexao());
    TDav_encerramento e;
    e.Codempresa = u"01"_s;
    e.Id_dav = u"00000100"_s;
    e.TrocoGerado = 5;
    ASSERT_TRUE(dao.FInsere(e));
    e.TrocoGerado = 7;
    e.CreditoGerado = 2;
    ASSERT_TRUE(dao.FInsere(e));
    const auto lido = dao.FRetorna(u"00000100"_s, u"01"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->TrocoGerado, 7.0);
    EXPECT_EQ(lido->CreditoGerado, 2.0);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM DAV_ENCERRAMENTO"_s), QStringList{u"1"_s});

    e.CreditoGerado = 3;
    EXPECT_TRUE(dao.FUpdate(e));
    EXPECT_EQ(dao.FRetorna(u"00000100"_s, u"01"_s)->CreditoGerado, 3.0);
    EXPECT_TRUE(dao.FDeleta(u"00000100"_s, u"01"_s));
    EXPECT_FALSE(dao.FRetorna(u"00000100"_s, u"01"_s));
    EXPECT_FALSE(dao.FUpdate(e));
}

TEST_F(TRegistrosDoDocumentoTest, ComplementoLeProfissionalEGravaComissaoAtual)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s,
                   u"INSERT INTO PROFISSIONAL (CODPROF, CODEMPRESA, NOME, COMISSAO) "
                   "VALUES ('00001', '01', 'ARQUITETA', 4)"_s});
    const TComppedidocDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao());

    TComppedidoc c;
    c.Filial->Codempresa = u"01"_s;
    c.Tipopedido = u"55"_s;
    c.Codpedido = u"00000100"_s;
    c.Cliente->Codcliente = u"00000001"_s;
    c.Profissional->Codprof = u"00001"_s;
    c.Profissional->Comissao = 4;
    c.Comissaoprof = 99; // not what is written
    c.Filialprof->Codempresa = u"01"_s;
    c.Pontobonus = 3;
    ASSERT_TRUE(dao.FInsere(c));
    EXPECT_EQ(consulta(u"SELECT COMISSAOPROF, CODEMPRESAPROF FROM COMPPEDIDOC"_s),
              QStringList{u"4|01"_s});

    auto lido = dao.FRetorna(u"01"_s, u"55"_s, u"00000100"_s, u"00000001"_s);
    ASSERT_TRUE(lido);
    ASSERT_TRUE(lido->Profissional);
    EXPECT_EQ(lido->Profissional->Nome, u"ARQUITETA"_s);
    ASSERT_TRUE(lido->Filialprof);
    EXPECT_EQ(lido->Filialprof->Codempresa, u"01"_s);
    EXPECT_EQ(lido->Cliente->Nome, u"MARIA"_s);
    EXPECT_EQ(lido->Pontobonus, 3);

    // Without a professional: none read whatever CODEMPRESAPROF holds, and written back empty.
    banco.Executa(u"UPDATE COMPPEDIDOC SET CODPROF = ''"_s);
    lido = dao.FRetorna(u"01"_s, u"55"_s, u"00000100"_s, u"00000001"_s);
    EXPECT_FALSE(lido->Profissional);
    EXPECT_FALSE(lido->Filialprof);
    ASSERT_TRUE(dao.FUpdate(&*lido));
    EXPECT_EQ(consulta(u"SELECT '[' || CODPROF || ']', COMISSAOPROF, "
                       "COALESCE(CODEMPRESAPROF, 'NULO') FROM COMPPEDIDOC"_s),
              QStringList{u"[]|0|NULO"_s});
    EXPECT_FALSE(dao.FUpdate(nullptr));
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"55"_s, u"00000100"_s, u"00000001"_s));
}

TEST_F(TRegistrosDoDocumentoTest, FretesAtualizacaoSemLinhaParaAColecao)
{
    const TPedidocfretesDaoImpl dao(banco.Conexao());
    ASSERT_TRUE(dao.FInsereColecao(TColPedidocfretes{{frete(u"001"_s, 10), frete(u"002"_s, 20)}}));
    EXPECT_EQ(dao.FRetornaColecao(u"01"_s, u"51"_s, u"00000100"_s)->size(), 2);
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"51"_s, u"00000100"_s, u"002"_s)->Valor, 20.0);
    EXPECT_TRUE(dao.FRetorna(u"01"_s, u"51"_s, u"00000100"_s, QString()));

    // The second line does not exist: the third is not tried.
    EXPECT_FALSE(dao.FUpdateColecao(
        TColPedidocfretes{{frete(u"001"_s, 11), frete(u"009"_s, 0), frete(u"002"_s, 22)}}));
    EXPECT_EQ(consulta(u"SELECT CODLOCAL, VALOR FROM PEDIDOCFRETES ORDER BY CODLOCAL"_s),
              (QStringList{u"001|11"_s, u"002|20"_s}));
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"51"_s, u"00000100"_s, u"001"_s));
    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"51"_s, u"00000100"_s, u"001"_s));
}

TEST_F(TRegistrosDoDocumentoTest, KitsRenumeradosAposExclusao)
{
    const TDocumentokitDao dao(banco.Conexao());
    TColDocumentokit kits;
    for (int i = 1; i <= 4; ++i)
        kits.PAdiciona(kit(i));
    ASSERT_TRUE(dao.FInsereColecao(kits));
    EXPECT_TRUE(kits.FRetorna(0)->Gravado);

    ASSERT_TRUE(dao.FDeleta(u"01"_s, u"55"_s, u"00000100"_s, 2, 7));
    EXPECT_TRUE(dao.AjustaIdDosKits(u"01"_s, u"55"_s, u"00000100"_s, 2));
    EXPECT_EQ(consulta(u"SELECT IDSEQKIT, QUANTIDADE FROM DOCUMENTOKIT ORDER BY IDSEQKIT"_s),
              (QStringList{u"1|1"_s, u"2|3"_s, u"3|4"_s}));
    EXPECT_FALSE(dao.AjustaIdDosKits(u"01"_s, u"55"_s, u"00000100"_s, 3));

    const auto lidos = dao.FRetornaColecao(
        TCondicao(u"WHERE CODDOCTO = :DOC AND IDSEQKIT > 1"_s).Valor(u"DOC"_s, u"00000100"_s));
    ASSERT_TRUE(lidos);
    EXPECT_EQ(lidos->size(), 2);
    EXPECT_TRUE(lidos->FRetorna(0)->Gravado);
    EXPECT_TRUE(dao.FRetorna(u"01"_s, u"55"_s, u"00000100"_s, 3, 7));

    EXPECT_FALSE(dao.FDeleta(TCondicao(u"  "_s)));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM DOCUMENTOKIT"_s), QStringList{u"3"_s});
    EXPECT_TRUE(dao.FDeleta(TCondicao(u"WHERE IDSEQKIT = 3"_s)));
    TColDocumentokit restantes;
    restantes.PAdiciona(kit(1));
    restantes.PAdiciona(kit(2));
    EXPECT_TRUE(dao.FDeletaColecao(restantes));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM DOCUMENTOKIT"_s), QStringList{u"0"_s});
}
