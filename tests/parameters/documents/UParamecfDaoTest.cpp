#include "parameters/documents/UParamecfDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/documents/UParamfeDao.h"
#include "platform/SegredoGuardado.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/parameters/documents/IdaEVolta.h"
#include "tests/parameters/documents/ValoresGravados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The columns the point-of-sale programs keep to themselves.
const QStringList g_naoLidas = {
    u"UsaCupomTroca"_s,           u"DiasValidosCupomTroca"_s, u"TempoValidoCupomTroca"_s,
    u"DescontoProdutoPromocao"_s, u"ImprimeMsgDesconto"_s,    u"TipoCupomTroca"_s,
    u"TipoImpressaoTroca"_s,      u"AcaoImpressaoTroca"_s,    u"MsgAdicionalCupomTroca"_s,
    u"ImprimeLogoCupomTroca"_s,   u"ImportaPedidoPreVenda"_s, u"ObrigaVendedor"_s,
    u"ObrigaVendedor2"_s,         u"ObrigaCliente"_s,         u"PesquisaRapidaCliente"_s,
    u"DiasPeriodoInicialLiq"_s,   u"DiasPeriodoFinalLiq"_s,   u"ObrigaValidarCaixaJava"_s};

QString colunaParamecf(TBancoModelo &pBanco, const QString &pColuna)
{
    return valoresGravados(pBanco,
                           u"SELECT "_s + pColuna + u" FROM PARAMECF WHERE CODEMPRESA = '01'"_s)
        .value(0);
}

TParamecf amostraEcf()
{
    TParamecf p = amostra<TParamecf>([](const QString &pNome) {
        return pNome.startsWith(u"Senha"_s) ? u"Proxy#Segredo1"_s : u"S"_s;
    });
    p.Codempresa = u"01"_s;
    return p;
}

TEST(TParamecfDaoTest, LinhaVoltaComAsSenhasCifradas)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAMECF"_s);
    const TParamecfDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
    EXPECT_EQ(Utilizapafecf(dao.FRetorna(u"01"_s)), u"N"_s);
    const TParamecf p = amostraEcf();
    EXPECT_TRUE(dao.FInsere(p));
    EXPECT_EQ(colunaParamecf(banco, u"MENSAGEM"_s), u"<null>"_s); // the insert leaves the message
    for (const QString &senha :
         {u"SENHACDL"_s, u"SENHAPROXYWS"_s, u"SENHAPROXYWSJAVA"_s, u"SENHAPROXYWSPEDIDO"_s}) {
        SCOPED_TRACE(senha.toStdString());
        EXPECT_TRUE(SegredoGuardado::EstaCifrado(colunaParamecf(banco, senha)));
        EXPECT_FALSE(colunaParamecf(banco, senha).contains(u"Segredo"_s));
    }
    EXPECT_TRUE(dao.FUpdate(p)); // now the message too
    const TParamecf esperado = comoOConstrutor(p, g_naoLidas);
    const TParamecf lido = dao.FRetorna(u"01"_s).value();
    EXPECT_EQ(diferentes(esperado, lido), QStringList());
    EXPECT_EQ(dao.FRetornaColecao().value().first(), lido);
    // A duplicate insert reports the key, never the password.
    const QString erro = mensagemDe([&] { dao.FInsere(p); });
    EXPECT_TRUE(erro.startsWith(u"Ocorreu um erro ao tentar inserir os dados da TParamecfDao."_s));
    EXPECT_FALSE(erro.contains(u"Segredo"_s));
}

TEST(TParamecfDaoTest, AtualizacaoNaoTocaOQueOsPdvsGuardam)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAMECF"_s,
                   u"INSERT INTO PARAMECF (CODEMPRESA, TIPOCUPOMTROCA, IMPRIMEENDERECO, "
                   "RECUPERADADOSCUPONS, SENHACDL) VALUES ('01', 4, 1, 2, 'antiga')"_s});
    const TParamecfDao dao(banco.Conexao());
    TParamecf lido = dao.FRetorna(u"01"_s).value();
    EXPECT_FALSE(lido.RecuperaDadosCupons); // 2 is not true
    EXPECT_EQ(lido.TipoCupomTroca, 0);      // not read
    EXPECT_EQ(lido.Senhacdl, u"antiga"_s);  // an older plain value still reads
    lido.Validarest = u"S"_s;
    EXPECT_TRUE(dao.FUpdate(lido));
    EXPECT_EQ(colunaParamecf(banco, u"TIPOCUPOMTROCA"_s), u"4"_s);
    EXPECT_EQ(colunaParamecf(banco, u"IMPRIMEENDERECO"_s), u"1"_s);
    EXPECT_TRUE(SegredoGuardado::EstaCifrado(colunaParamecf(banco, u"SENHACDL"_s)));
    TParamecf semLinha;
    semLinha.Codempresa = u"02"_s;
    EXPECT_FALSE(dao.FUpdateColecao(TColParamecf{{semLinha, lido}}));
    EXPECT_FALSE(dao.FDeleta(u"02"_s));
    EXPECT_TRUE(dao.FDeleta(u"01"_s));
}

TEST(TParamecfDaoTest, NovoModeloEGeracaoPelosPadroesDaTabela)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAMECF"_s);
    const TParamecf novo;
    EXPECT_TRUE(novo.RecuperaDadosCupons);
    EXPECT_EQ(novo.InformaCreditoDisponivel, 1);
    EXPECT_EQ(novo.Tipoambrz, 0);
    const TParamecfDao dao(banco.Conexao());
    TParamecf p;
    p.Codempresa = u"01"_s;
    dao.FInsere(p);
    EXPECT_EQ(colunaParamecf(banco, u"TIPOAMBRZ"_s), u"0"_s);
    EXPECT_EQ(colunaParamecf(banco, u"RECUPERADADOSCUPONS"_s), u"1"_s);
    dao.FDeleta(u"01"_s);
    EXPECT_TRUE(dao.fGeraParamECF(u"01"_s));
    EXPECT_EQ(colunaParamecf(banco, u"TIPOAMBRZ"_s), u"-1"_s);
    EXPECT_EQ(colunaParamecf(banco, u"INTERVALOSINCJAVA"_s), u"3"_s);
    EXPECT_EQ(mensagemDe([&] { dao.fGeraParamECF(u"01"_s); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar gerar os dados da TParamecfDao."_s);
}

TEST(TParamecfDaoTest, BancoSemAsColunasNovas)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAMECF"_s, u"ALTER TABLE PARAMECF DROP UTILIZAPAFECF"_s,
                   u"ALTER TABLE PARAMECF DROP MENSAGEM"_s,
                   u"INSERT INTO PARAMECF (CODEMPRESA, VALIDAREST) VALUES ('01', 'S')"_s});
    const TParamecf lido = TParamecfDao(banco.Conexao()).FRetorna(u"01"_s).value();
    EXPECT_EQ(lido.Utilizapafecf, u"N"_s);
    EXPECT_EQ(lido.Mensagem, QString());
    EXPECT_EQ(lido.Validarest, u"S"_s);
}

TEST(TParamfeDaoTest, DoisAparelhosDaMesmaFilial)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAMFE"_s);
    const TParamfeDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
    TParamfe a = amostra<TParamfe>();
    a.Codempresa = u"01"_s;
    a.Numeroserie = u"111"_s;
    a.Assinaturacnpjs = QString(300, u'a'); // a text blob keeps a long text whole
    TParamfe b = a;
    b.Numeroserie = u"222"_s;
    EXPECT_TRUE(dao.FInsereColecao(TColParamfe{{a, b}}));
    EXPECT_EQ(dao.FRetornaColecao().value().size(), 2);
    b.Codativacao = u"novo"_s;
    EXPECT_TRUE(dao.FUpdate(b));
    const TColParamfe aparelhos = dao.FRetornaColecao().value();
    for (const TParamfe &lido : aparelhos)
        EXPECT_EQ(lido, lido.Numeroserie == u"111"_s ? a : b);
    TParamfe semLinha = a;
    semLinha.Numeroserie = u"333"_s;
    EXPECT_TRUE(dao.FUpdate(semLinha)); // true once it ran
    EXPECT_TRUE(dao.FDeleta(u"01"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

} // namespace
