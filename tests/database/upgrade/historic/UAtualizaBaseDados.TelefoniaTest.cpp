#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString g_passoTelefonia = u"ATUALIZANDO BANCO PRJ_TELEFONIA_V0704DAV"_s;
const QString g_passoContrato = u"ATUALIZANDO CONTRATO TELEFONIA 10POS"_s;

class TTelefoniaTest : public ::testing::Test
{
protected:
    /// Runs the one step of pChave again, as on a database where it is pending.
    void rodaPasso(const QString &pChave) { erros << rodaPassoHistorico(banco.Conexao(), pChave); }

    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    QString camposDaChave(const QString &pTabela)
    {
        return consulta(u"SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C JOIN "
                        u"RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE "
                        u"C.RDB$RELATION_NAME = '"_s
                        + pTabela
                        + u"' AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY "
                          u"S.RDB$FIELD_POSITION"_s)
            .join(u',');
    }

    int tamanho(const QString &pTabela, const QString &pCampo)
    {
        return consulta(u"SELECT F.RDB$FIELD_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F "
                        u"ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = '"_s
                        + pTabela + u"' AND R.RDB$FIELD_NAME = '"_s + pCampo + u"'"_s)
            .value(0)
            .toInt();
    }

    /// An order item of order pPedido; pResto lists the other columns' values in the order
    /// CODPROD, SEQUENCIA, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ACRESCIMOVLR, CANCELADO, CONTRATO,
    /// FONE, OPERACAO, CODTVENDA.
    void insereItem(const QString &pPedido, const QString &pResto)
    {
        banco.Executa(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                      u"CODGRADE, NUMSERIE, ID_ITEM, IDSEQKIT, CODPROD, SEQUENCIA, QUANTIDADE, "
                      u"PRECOUNIT, DESCONTOVLR, ACRESCIMOVLR, CANCELADO, CONTRATO, FONE, "
                      u"OPERACAO, CODTVENDA) VALUES ('01', '51', '"_s
                      + pPedido + u"', '00000001', '0000', ' ', 0, 0, "_s + pResto + u")"_s);
    }

    /// The telephony sales' tables and procedures as they stood before the contract grew: the
    /// contract in eight characters.
    void criaTelefonia()
    {
        banco.Executa(
            {u"CREATE TABLE CONTRATOSTELEFONIA (CONTRATO VARCHAR(8))"_s,
             u"CREATE TABLE LOGCONTRATOS (DATA DATE, HORA VARCHAR(8), USUARIO VARCHAR(10), "
             u"CODEMPRESA VARCHAR(2), CODPEDIDO VARCHAR(8), TIPOPEDIDO VARCHAR(2), CODPROD "
             u"VARCHAR(6), STATUS VARCHAR(30), FONE VARCHAR(15), CONTRATO VARCHAR(8), OBSERVACAO "
             u"VARCHAR(60))"_s,
             u"CREATE TABLE CONTRATOSTELEFONIA_A_INIBIR (CONTRATO VARCHAR(8))"_s,
             u"CREATE TABLE MUDSTATUSTEMP (ID INTEGER, DATA DATE, HORA VARCHAR(8), CODEMPRESA "
             u"VARCHAR(2), CODPEDIDO VARCHAR(8), TIPOPEDIDO VARCHAR(2), CONTRATO VARCHAR(8), "
             u"CODCLIENTE VARCHAR(8), OBSERVACAO VARCHAR(60), STATUS VARCHAR(30), CODSTATUS "
             u"VARCHAR(2), CODPROD VARCHAR(6), USUARIO VARCHAR(10), DATAALTERACAOSTATUS DATE)"_s,
             u"CREATE TABLE ITENSDEVOLVIDOS (IDGRUPOITENS INTEGER, CODEMPRESA VARCHAR(2), "
             u"CODPEDIDO VARCHAR(8), TIPOPEDIDO VARCHAR(2), CODCLIENTE VARCHAR(8), NUMSERIE "
             u"VARCHAR(30), CODPROD VARCHAR(6), CODGRADE VARCHAR(4), CONTRATO VARCHAR(10))"_s,
             u"CREATE TABLE CANVAS_CAB (VERSAO VARCHAR(4), DATA_EMISSAO DATE, CODEMPRESA "
             u"VARCHAR(2), TIPOLOJA VARCHAR(10))"_s,
             u"CREATE TABLE CANVAS_METAPRODUTO (VERSAO VARCHAR(4), DATA_EMISSAO DATE, CODEMPRESA "
             u"VARCHAR(2), INIVIGENCIAVERSAO DATE, FIMVIGENCIAVERSAO DATE, PLANOSCONTROLE "
             u"VARCHAR(100), PLANOSPOS VARCHAR(100), PLANOSWEB VARCHAR(100), "
             u"FAIXAINI_ATIV_PLANOSCONTROLE INTEGER, FAIXAFIM_ATIV_PLANOSCONTROLE INTEGER, "
             u"FAIXAINI_ATIV_PLANOSPOS INTEGER, FAIXAFIM_ATIV_PLANOSPOS INTEGER, "
             u"FAIXAINI_ATIV_PLANOSWEB INTEGER, FAIXAFIM_ATIV_PLANOSWEB INTEGER)"_s,
             u"CREATE TABLE CANVAS_ATIVACAOMIGRACAO (VERSAO VARCHAR(4), META DOUBLE PRECISION)"_s,
             u"CREATE TABLE CANVAS_METAPERIODO (ID INTEGER, VERSAO VARCHAR(4), PLANO VARCHAR(20), "
             u"FAIXAINIMETA DOUBLE PRECISION, FAIXAFIMMETA DOUBLE PRECISION)"_s,
             u"CREATE TABLE CANVAS_QUADRIMESTRAL (ID INTEGER, VERSAO VARCHAR(4), CODEMPRESA "
             u"VARCHAR(2), FAIXAINI DOUBLE PRECISION, FAIXAFIM DOUBLE PRECISION, "
             u"IDENTIFICADORMETA INTEGER)"_s,
             u"CREATE TABLE METAS_MENSAIS (MES DATE, METACONTROLEGRUPO DOUBLE PRECISION, "
             u"PLANOSCONTROLEGRUPO VARCHAR(100), METAPOSGRUPO DOUBLE PRECISION, PLANOSPOSGRUPO "
             u"VARCHAR(100), METAWEBGRUPO DOUBLE PRECISION, PLANOSWEBGRUPO VARCHAR(100))"_s,
             u"ALTER TABLE PARAWEB ADD GRUPORECARGA VARCHAR(3)"_s,
             u"ALTER TABLE PEDIDOI ADD STATUSCROPERADORA VARCHAR(2), ADD NUMLOTE INTEGER, ADD "
             u"DATASTATUSOPERADORA DATE"_s,
             u"CREATE TABLE TK_METAS (ID INTEGER, MES DATE, CATEGORIA VARCHAR(10), TIPO INTEGER, "
             u"FAIXA INTEGER, FLAG VARCHAR(1), QTD DOUBLE PRECISION, META DOUBLE PRECISION)"_s,
             u"CREATE PROCEDURE PGRAVA_METAS_ATINGIDAS (PID INTEGER, PMES DATE, PCATEGORIA "
             u"VARCHAR(10), PTIPO INTEGER, PFAIXA INTEGER, PFLAG VARCHAR(1), PQTD DOUBLE "
             u"PRECISION, PMETA DOUBLE PRECISION) AS BEGIN INSERT INTO TK_METAS VALUES (:PID, "
             u":PMES, :PCATEGORIA, :PTIPO, :PFAIXA, :PFLAG, :PQTD, :PMETA); END"_s,
             // The narrow form of a procedure that reads the contract.
             u"CREATE PROCEDURE LISTASERVICOSCONTRATO (PCONTRATO VARCHAR(8)) RETURNS (N INTEGER) "
             u"AS BEGIN SELECT COUNT(*) FROM PEDIDOI WHERE CONTRATO = :PCONTRATO INTO :N; "
             u"SUSPEND; END"_s});
    }

    TBancoModelo banco;
    QStringList erros;
};
} // namespace

TEST_F(TTelefoniaTest, NovoBancoGravaCadaPassoUmaVezSemDiferencaDeEstrutura)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const QString &chave : {g_passoTelefonia, g_passoContrato}) {
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"1"_s});
    }
    // Without the telephony sales the contract keeps its width.
    EXPECT_EQ(tamanho(u"PEDIDOI"_s, u"CONTRATO"_s), 8);
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());

    esperaSegundaAtualizacaoSemMudanca();
}

TEST_F(TTelefoniaTest, TotalDoPedidoSemItensCanceladosEComAcrescimo)
{
    rodaPasso(g_passoTelefonia);
    ASSERT_EQ(erros, QStringList());
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                   u"VLRACRESCIMO, DESCONTOPERC, DESCONTOVLR) VALUES ('01', '51', '00000001', "
                   u"'00000001', 5, 10, 0)"_s,
                   u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                   u"('01', '51', '00000002', '00000001')"_s});
    insereItem(u"00000001"_s, u"'000001', 1, 3, 10, 0, 0, 'N', ' ', NULL, NULL, NULL"_s);
    insereItem(u"00000001"_s, u"'000002', 2, 1, 18, 0, 2, NULL, ' ', NULL, NULL, NULL"_s);
    insereItem(u"00000001"_s, u"'000003', 3, 7, 10, 0, 0, 'S', ' ', NULL, NULL, NULL"_s);
    insereItem(u"00000002"_s, u"'000001', 1, 2, 10, 0, 0, 'S', ' ', NULL, NULL, NULL"_s);
    banco.Executa({u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI '01', '51', '00000001', '00000001'"_s,
                   u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI '01', '51', '00000002', '00000001'"_s});
    // (30 + 20) less 10 % plus 5; the cancelled item neither counts nor is rewritten.
    EXPECT_EQ(consulta(u"SELECT CODPEDIDO, COALESCE(TOTALPEDIDO, -1) FROM PEDIDOC ORDER BY "
                       u"CODPEDIDO"_s),
              (QStringList{u"00000001|50"_s, u"00000002|-1"_s}));
    EXPECT_EQ(consulta(u"SELECT CODPEDIDO, CODPROD, TOTALITEM, TOTALRATEADO, FLAGINTEGRACAO FROM "
                       u"PEDIDOI ORDER BY CODPEDIDO, CODPROD"_s),
              (QStringList{u"00000001|000001|30|30|"_s, u"00000001|000002|20|20|"_s,
                           u"00000001|000003|||%"_s, u"00000002|000001|||%"_s}));
    // Cancelling an item totals the order again.
    banco.Executa(u"UPDATE PEDIDOI SET CANCELADO = 'S' WHERE CODPEDIDO = '00000001' AND "
                  u"CODPROD = '000002'"_s);
    EXPECT_EQ(consulta(u"SELECT TOTALPEDIDO FROM PEDIDOC WHERE CODPEDIDO = '00000001'"_s),
              QStringList{u"32"_s});
}

TEST_F(TTelefoniaTest, ChaveDosItensGanhaSerieEContratoMantendoONome)
{
    banco.Executa({u"ALTER TABLE PEDIDOI DROP CONSTRAINT PK_PEDIDOI"_s,
                   u"ALTER TABLE PEDIDOI ADD CONSTRAINT PK_ITENS PRIMARY KEY (CODEMPRESA, "
                   u"TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA)"_s});
    rodaPasso(g_passoTelefonia);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME = 'PEDIDOI' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s),
              QStringList{u"PK_ITENS"_s});
    EXPECT_EQ(camposDaChave(u"PEDIDOI"_s),
              u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD,CODGRADE,NUMSERIE,CONTRATO,SEQUENCIA"_s);
}

TEST_F(TTelefoniaTest, ContratoComDezCaracteresEObjetosRefeitos)
{
    criaTelefonia();
    rodaPasso(g_passoContrato);
    ASSERT_EQ(erros, QStringList());
    for (const QString &tabela :
         {u"PEDIDOI"_s, u"LOGCONTRATOS"_s, u"CONTRATOSTELEFONIA_A_INIBIR"_s, u"MUDSTATUSTEMP"_s}) {
        SCOPED_TRACE(tabela.toStdString());
        EXPECT_EQ(tamanho(tabela, u"CONTRATO"_s), 10);
    }
    EXPECT_EQ(camposDaChave(u"PEDIDOI"_s),
              u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD,CODGRADE,NUMSERIE,CONTRATO,SEQUENCIA"_s);
    EXPECT_EQ(consulta(u"SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS S WHERE "
                       u"S.RDB$INDEX_NAME = 'PEDIDOI_IDX_CONTRATO'"_s),
              QStringList{u"CONTRATO"_s});
    for (const QString &procedure :
         {u"PPREENCHEITENSDEVOLVIDOS"_s, u"PGRAVAMUDANCASTATUS"_s, u"LISTASERVICOSCONTRATO"_s,
          u"PREGBATIMENTOMETAMESCONTROLE"_s, u"PREGISTRABATIMENTOMETAMENSAL"_s,
          u"PREGISTRABATIMENTOMETAMENSALWEB"_s}) {
        SCOPED_TRACE(procedure.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = '"_s
                           + procedure + u"'"_s),
                  QStringList{u"1"_s});
    }

    // An item without contract and serial number stores one blank in each.
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                   u"('01', '51', '00000001', '00000001')"_s,
                   u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                   u"CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, IDSEQKIT) VALUES ('01', '51', "
                   u"'00000001', '00000001', '000009', '0000', 9, 0, 0)"_s});
    EXPECT_EQ(consulta(u"SELECT '[' || CONTRATO || '][' || NUMSERIE || ']' FROM PEDIDOI WHERE "
                       u"CODPROD = '000009'"_s),
              QStringList{u"[ ][ ]"_s});

    // Three services of the line, each row holding the list so far.
    struct Servico
    {
        const char16_t *codigo;
        const char16_t *descricao;
        const char16_t *tipo;
        const char16_t *cancelado;
    };
    const Servico servicos[] = {
        {u"ST0001", u"VOZ", u"S", u"N"},      {u"ST0002", u"DADOS", u"S", u"N"},
        {u"ST0003", u"SMS", u"S", u"N"},      {u"ST0004", u"ROAMING", u"S", u"S"},
        {u"ST0005", u"APARELHO", u"P", u"N"}, {u"000005", u"CHIP", u"S", u"N"},
    };
    int sequencia = 1;
    for (const Servico &s : servicos) {
        banco.Executa(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('"_s
                      + QString::fromUtf16(s.codigo) + u"', '"_s + QString::fromUtf16(s.descricao)
                      + u"', '"_s + QString::fromUtf16(s.tipo) + u"')"_s);
        insereItem(u"00000001"_s, u"'"_s + QString::fromUtf16(s.codigo) + u"', "_s
                                      + QString::number(sequencia++) + u", 1, 1, 0, 0, '"_s
                                      + QString::fromUtf16(s.cancelado)
                                      + u"', '1234567890', '11999990000', NULL, NULL"_s);
    }
    const QStringList listas = consulta(
        u"SELECT LISTARETORNO FROM LISTASERVICOSCONTRATO('01', '00000001', '51', '1234567890', "
        u"'11999990000')"_s);
    ASSERT_EQ(listas.size(), 3);
    EXPECT_EQ(listas.last(), u"VOZ\rDADOS\rSMS"_s);

    // A staged status change reaches the items, the contract log and the order.
    banco.Executa({u"UPDATE PEDIDOI SET NUMLOTE = 7"_s,
                   u"INSERT INTO MUDSTATUSTEMP (ID, DATA, HORA, USUARIO, CODEMPRESA, CODPEDIDO, "
                   u"TIPOPEDIDO, CONTRATO, CODCLIENTE, OBSERVACAO, STATUS, CODPROD, "
                   u"DATAALTERACAOSTATUS) VALUES (1, '2020-03-01', '10:00', 'ANA', '01', "
                   u"'00000001', '51', '1234567890', '00000001', 'ATIVADO NA OPERADORA', "
                   u"'AT - ATIVO', 'ST0001', '2020-03-02')"_s,
                   u"EXECUTE PROCEDURE PGRAVAMUDANCASTATUS 1, 'S'"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PEDIDOI WHERE CONTRATO = '1234567890' AND "
                       u"STATUSCROPERADORA = 'AT' AND NUMLOTE = 0"_s),
              QStringList{u"6"_s});
    EXPECT_EQ(consulta(u"SELECT CONTRATO, STATUS, COALESCE(FONE, '<null>') FROM LOGCONTRATOS"_s),
              QStringList{u"1234567890|AT - ATIVO|<null>"_s});
    EXPECT_EQ(consulta(u"SELECT OBSERVACAO3 FROM PEDIDOC WHERE CODPEDIDO = '00000001'"_s),
              QStringList{u"ATIVADO NA OPERADORA"_s});

    // Already wide: a second run changes nothing.
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    rodaPasso(g_passoContrato);
    EXPECT_EQ(erros, QStringList());
    EXPECT_TRUE(antes == TRetratoCatalogo::Tira(banco.Conexao()));
    // A run that stopped before the last procedure writes it when run again.
    banco.Executa(u"DROP PROCEDURE PREGISTRABATIMENTOMETAMENSALWEB"_s);
    rodaPasso(g_passoContrato);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = "
                       u"'PREGISTRABATIMENTOMETAMENSALWEB'"_s),
              QStringList{u"1"_s});
}

TEST_F(TTelefoniaTest, MetaDoPosAcimaDaFaixaDoTopoContaOTeto)
{
    criaTelefonia();
    rodaPasso(g_passoContrato);
    ASSERT_EQ(erros, QStringList());
    banco.Executa(
        {u"INSERT INTO PARAWEB (GRUPORECARGA, PRODUTOSCHIP, GRUPOPRODCEL) VALUES ('999', "
         u"'CHIP01', '998')"_s,
         u"INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('001', 'S')"_s,
         u"INSERT INTO CLIENTE (CODCLIENTE) VALUES ('00000001')"_s,
         u"INSERT INTO VENDEND (CODVENDEDOR) VALUES ('0001')"_s,
         u"INSERT INTO PRODUTO (CODPROD, CODGRUPO) VALUES ('000001', '100')"_s,
         u"INSERT INTO CANVAS_CAB VALUES ('V1', '2020-01-01', '01', 'LOJA')"_s,
         u"INSERT INTO CANVAS_METAPRODUTO (VERSAO, DATA_EMISSAO, CODEMPRESA, INIVIGENCIAVERSAO, "
         u"FIMVIGENCIAVERSAO, PLANOSPOS, FAIXAINI_ATIV_PLANOSPOS, FAIXAFIM_ATIV_PLANOSPOS) "
         u"VALUES ('V1', '2020-01-01', '01', '2020-01-01', '2020-12-31', '1001/1002', 1, 10)"_s,
         u"INSERT INTO CANVAS_ATIVACAOMIGRACAO VALUES ('V1', 150)"_s,
         u"INSERT INTO CANVAS_METAPERIODO VALUES (9, 'V1', 'P1', 150, 250)"_s,
         u"INSERT INTO CANVAS_QUADRIMESTRAL VALUES (1, 'V1', '01', 1, 10, 1)"_s,
         u"INSERT INTO CANVAS_QUADRIMESTRAL VALUES (2, 'V1', '01', 11, 30, 2)"_s,
         u"INSERT INTO CANVAS_QUADRIMESTRAL VALUES (3, 'V1', '01', 31, 50, 3)"_s,
         u"INSERT INTO CANVAS_QUADRIMESTRAL VALUES (4, 'V1', '01', 60, 120, 4)"_s,
         u"INSERT INTO METAS_MENSAIS (MES, METAPOSGRUPO, PLANOSPOSGRUPO) VALUES ('2020-03-01', "
         u"1000, 'P1/P2')"_s,
         u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, "
         u"CODOPER, FATURADO, DATAPEDIDO) VALUES ('01', '51', '00000001', '00000001', '0001', "
         u"'001', 'S', '2020-03-10')"_s});
    // 2000 post-paid activations against a goal of 1000: 200 %.
    insereItem(u"00000001"_s,
               u"'000001', 1, 2000, 1, 0, 0, 'N', '1234567890', '11999990000', 1, '1001'"_s);
    banco.Executa(u"EXECUTE PROCEDURE PREGISTRABATIMENTOMETAMENSAL 'V1', '01', '2020-01-01', "
                  u"'2020-01-01', '2020-12-31', 'S', 'S', 'S', 7, 0"_s);
    EXPECT_EQ(consulta(u"SELECT ID, EXTRACT(MONTH FROM MES), CATEGORIA, TIPO, FAIXA, FLAG, QTD, "
                       u"META FROM TK_METAS ORDER BY TIPO"_s),
              (QStringList{u"7|3|POS|0|0|S|2000|1000"_s, u"7|3|POS|1|9|S|2000|1000"_s,
                           u"7|3|POS|2|4|S|1200|1000"_s}));
}
