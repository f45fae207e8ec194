#include "database/upgrade/sales_documents/UPreparaBancoDeDados.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString g_triggersInativas =
    u"SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
    u"RDB$TRIGGER_INACTIVE = 1 ORDER BY 1"_s;

QString chavePrimariaPreparaBancoDeDados(TFbConexao &pConexao, const QString &pTabela)
{
    const QStringList linhas = linhasDe(
        pConexao, u"SELECT TRIM(R.RDB$CONSTRAINT_NAME), TRIM(S.RDB$FIELD_NAME) FROM "
                  u"RDB$RELATION_CONSTRAINTS R JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                  u"R.RDB$INDEX_NAME WHERE R.RDB$RELATION_NAME = '"_s
                      + pTabela
                      + u"' AND R.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY "
                        u"S.RDB$FIELD_POSITION"_s);
    if (linhas.isEmpty())
        return {};
    QStringList campos;
    for (const QString &linha : linhas)
        campos << linha.section(u'|', 1);
    return linhas.first().section(u'|', 0, 0) + u" ("_s + campos.join(u',') + u")"_s;
}

class TDAVPreparaBancoTest : public ::testing::Test
{
protected:
    TDAVPreparaBancoTest()
    {
        banco.Executa(u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s);
    }

    void prepara()
    {
        TDAVPreparaBanco preparacao(banco.Conexao());
        preparacao.PreparaBancoParaDav();
        EXPECT_TRUE(preparacao.VerificaTabelaParamDAV());
    }

    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
};
} // namespace

TEST_F(TDAVPreparaBancoTest, CriaOQueFaltaEEstendeAsChaves)
{
    const QStringList inativasAntes = consulta(g_triggersInativas);
    banco.Executa({u"INSERT INTO DAVPV_DINHEIRO (ID_DAVPV, CODEMPRESA, VALOR) VALUES "
                   u"('0000000000001', '01', 12)"_s,
                   u"ALTER TABLE KITITEM DROP MPDOBEM"_s, u"ALTER TABLE PARAMDAV DROP TPODAV"_s});
    prepara();

    struct Caso
    {
        const char *tabela;
        const char *chave;
    };
    // Keys the database held without the identity columns, and the table it lacked.
    const Caso casos[] = {
        {"PEDIDOI", "PK_PEDIDOI (CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD,CODGRADE,NUMSERIE,"
                    "CONTRATO,SEQUENCIA,ID_ITEM)"},
        {"LOTEMOVBAIXA", "PK_LOTEMOVBAIXA (CODEMPRESA,TIPOMOV,DOCUMENTO,CODPROD,CODLOTE,ID_ITEM)"},
        {"DAVPV_DINHEIRO", "PK_DAVPV_DINHEIRO (ID_DAVPV,CODEMPRESA)"},
        {"DAVPV_CHEQUE", "PK_DAVPV_CHEQUE (CODBANCO,CODAGENCIA,CONTA,NUMCHEQUE,CODEMPRESA,"
                         "ID_DAVPV)"},
        {"DOCUMENTOKIT", "PK_DOCUMENTOKIT (CODEMPRESA,TIPODOCTO,CODDOCTO,IDSEQKIT,ID_KIT)"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.tabela);
        EXPECT_EQ(chavePrimariaPreparaBancoDeDados(banco.Conexao(), QString::fromUtf8(caso.tabela)),
                  QString::fromUtf8(caso.chave));
    }
    // The row of the widened key is kept.
    EXPECT_EQ(consulta(u"SELECT ID_DAVPV, CODEMPRESA, VALOR FROM DAVPV_DINHEIRO"_s),
              QStringList{u"0000000000001|01|12"_s});
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE "
                       u"RDB$GENERATOR_NAME IN ('GEN_DAV01', 'GEN_PREVENDA01', 'GEN_IDITEM') "
                       u"ORDER BY 1"_s),
              (QStringList{u"GEN_DAV01"_s, u"GEN_IDITEM"_s, u"GEN_PREVENDA01"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME "
                       u"IN ('AUTORIZACAOREMOTAC_AU0', 'RESERVALOTE_AI0', 'REMOVERESERVA_AD0') "
                       u"ORDER BY 1"_s),
              (QStringList{u"AUTORIZACAOREMOTAC_AU0"_s, u"REMOVERESERVA_AD0"_s,
                           u"RESERVALOTE_AI0"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE (RDB$RELATION_NAME = "
                       u"'KITITEM' AND RDB$FIELD_NAME = 'MPDOBEM') OR (RDB$RELATION_NAME = "
                       u"'PARAMDAV' AND RDB$FIELD_NAME = 'TPODAV')"_s),
              QStringList{u"2"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = "
                       u"'PEDIDOC_IDX_ID_DAVPV'"_s),
              QStringList{u"1"_s});
    // Every trigger switched off for the work is active again.
    EXPECT_EQ(consulta(g_triggersInativas), inativasAntes);
}

TEST_F(TDAVPreparaBancoTest, SegundaExecucaoNaoMudaNada)
{
    prepara();
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    prepara();
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
}

TEST_F(TDAVPreparaBancoTest, TabelaSemChavePrimariaParaComAvisoETriggersVoltam)
{
    const QStringList inativasAntes = consulta(g_triggersInativas);
    banco.Executa(
        u"ALTER TABLE PEDIDOI DROP CONSTRAINT "_s
        + chavePrimariaPreparaBancoDeDados(banco.Conexao(), u"PEDIDOI"_s).section(u' ', 0, 0));
    TDAVPreparaBanco preparacao(banco.Conexao());
    try {
        preparacao.PreparaBancoParaDav();
        FAIL() << "a tabela sem chave deveria parar a preparação";
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(),
                  u"Não foi possível atualizar a tabela PEDIDOI.\rATENÇÃO: A tabela PEDIDOI está "
                  u"sem chave primária definida. Acione o suporte URGENTEMENTE para solucionar o "
                  u"problema."_s);
    }
    EXPECT_EQ(consulta(g_triggersInativas), inativasAntes);
}

TEST_F(TDAVPreparaBancoTest, AutorizacaoRemotaLiberaOuBloqueiaOPedido)
{
    banco.Executa(u"DROP TRIGGER AUTORIZACAOREMOTAC_AU0"_s);
    prepara();
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, STATUSPEDIDO) VALUES "
                   u"('01', '55', '00000001', 'XX')"_s,
                   u"INSERT INTO AUTORIZACAOREMOTAC (CODLIBERACAO, CODEMPRESA, DATADOCTO, "
                   u"CODDOCTO, TIPO, STATUS) VALUES ('00000001', '01', '2020-01-01', '00000001', "
                   u"'55', 0)"_s});
    struct Caso
    {
        int status;
        const char *esperado;
    };
    const Caso casos[] = {{2, "88"}, {1, ""}, {0, "88"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.status);
        banco.Executa(u"UPDATE AUTORIZACAOREMOTAC SET STATUS = %1"_s.arg(caso.status));
        EXPECT_EQ(consulta(u"SELECT STATUSPEDIDO FROM PEDIDOC"_s),
                  QStringList{QString::fromUtf8(caso.esperado)});
    }
}
