#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/session/USessao.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString g_passo1907 = u"ATUALIZANDO BANCO 19.07"_s;

class TPasso1907Test : public ::testing::Test
{
protected:
    void rodaPasso() { erros << rodaPassoHistorico(banco.Conexao(), g_passo1907); }

    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    /// The columns of the primary key of pTabela, in order, joined by ",".
    QString chaveDe(const QString &pTabela)
    {
        return consulta(u"SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C JOIN "
                        u"RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE "
                        u"C.RDB$RELATION_NAME = '"_s
                        + pTabela
                        + u"' AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY "
                          u"S.RDB$FIELD_POSITION"_s)
            .join(u',');
    }

    /// Type code and character length of a column ("" when missing).
    QString tipo(const QString &pTabela, const QString &pCampo)
    {
        return consulta(u"SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH FROM "
                        u"RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                        u"R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = '"_s
                        + pTabela + u"' AND R.RDB$FIELD_NAME = '"_s + pCampo + u"'"_s)
            .value(0);
    }

    TBancoModelo banco;
    QStringList erros;
};
} // namespace

TEST_F(TPasso1907Test, NovoBancoGravaOPassoUmaVezSemDiferencaDeEstrutura)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + g_passo1907 + u"'"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
    struct Caso
    {
        const char16_t *tabela;
        const char16_t *chave;
    };
    const Caso chaves[] = {
        {u"RETORNOOPERCARTAOMOTIVO", u"IDMOTIVO"},
        {u"DECLARACAOEXPORTACAO", u"CODEMPRESA,TIPODOC,NUMDECLARACAO,NUMREGISTRO"},
        {u"DOCUMENTOEXPORTACAO", u"ID_DECLARACAO,CODEMPRESA,NUMNF,SERIE"},
        {u"PARAECOM_STATUSPEDIDO", u"ID"},
        {u"FICHATECNICAI", u"IDFICHATECNICA,CODPROD,CODGRADE"},
        {u"REQUISICAOI", u"IDREQUISICAO,CODPROD,CODGRADE"},
        {u"CODENQUADRAMENTOIPI", u"CODIGO"},
        // A later form of the key, with the item id, is kept.
        {u"COMPLNFEI", u"CODEMPRESA,NUMNF,SERIE,CODPROD,CHAVENFEORIGEM,ID_ITEM"},
    };
    for (const Caso &c : chaves) {
        SCOPED_TRACE(QString::fromUtf16(c.tabela).toStdString());
        EXPECT_EQ(chaveDe(QString::fromUtf16(c.tabela)), QString::fromUtf16(c.chave));
    }
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN "
                       u"('G_DECLARACAO', 'G_FICHATECNICA', 'G_ORDEMPRODUCAO', 'G_PRODUCOES', "
                       u"'G_REQUISICAO')"_s),
              QStringList{u"5"_s});
    esperaSegundaAtualizacaoSemMudanca();
}

TEST_F(TPasso1907Test, TabelasDeCodigosSoGanhamOQueFalta)
{
    banco.Executa({u"DELETE FROM CSOSN"_s,
                   u"INSERT INTO CSOSN (CODCSOSN, DESCRICAO) VALUES ('0101', 'MINHA')"_s,
                   u"DELETE FROM RETORNOOPERCARTAOMOTIVO"_s,
                   u"INSERT INTO RETORNOOPERCARTAOMOTIVO (IDMOTIVO, DESCRICAO) VALUES (7, 'X')"_s,
                   u"DROP TABLE CST_IPI"_s});
    rodaPasso();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODCSOSN, DESCRICAO FROM CSOSN WHERE CODCSOSN LIKE '_101' "
                       u"ORDER BY 1"_s),
              (QStringList{u"0101|MINHA"_s,
                           u"1101|TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO"_s,
                           u"2101|TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CSOSN"_s), QStringList{u"30"_s});
    // The reasons are the system's: a changed text is written again.
    EXPECT_EQ(consulta(u"SELECT DESCRICAO FROM RETORNOOPERCARTAOMOTIVO WHERE IDMOTIVO = 7"_s),
              QStringList{u"A parcela se encontra protestada na base de dados."_s});
    EXPECT_EQ(consulta(u"SELECT IDMOTIVO, DESCRICAO FROM RETORNOOPERCARTAOMOTIVO WHERE IDMOTIVO "
                       u"<= 0 ORDER BY 1"_s),
              (QStringList{u"-1|Erro de processamento."_s, u"0|"_s}));
    EXPECT_EQ(chaveDe(u"CST_IPI"_s), u"CODCSTIPI"_s);
    EXPECT_EQ(consulta(u"SELECT CODCSTIPI || ':' || DESCRICAO FROM CST_IPI WHERE CODCSTIPI IN "
                       u"('00', '99') ORDER BY 1"_s),
              (QStringList{u"00:ENTRADA COM RECUPERACAO DE CREDITO"_s, u"99:OUTRAS SAIDAS"_s}));
    const QStringList antes =
        consulta(u"SELECT (SELECT COUNT(*) FROM CSOSN), (SELECT COUNT(*) FROM CST_IPI), (SELECT "
                 u"LIST(IDMOTIVO || DESCRICAO) FROM RETORNOOPERCARTAOMOTIVO) FROM RDB$DATABASE"_s);
    EXPECT_EQ(antes.value(0).section(u'|', 0, 1), u"30|14"_s);
    rodaPasso();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT (SELECT COUNT(*) FROM CSOSN), (SELECT COUNT(*) FROM CST_IPI), "
                       u"(SELECT LIST(IDMOTIVO || DESCRICAO) FROM RETORNOOPERCARTAOMOTIVO) FROM "
                       u"RDB$DATABASE"_s),
              antes);
}

TEST_F(TPasso1907Test, MotivoDoRetornoDaOperadoraPeloTexto)
{
    banco.Executa({u"DELETE FROM RETORNOOPERADORASDECARTAO"_s});
    banco.Executa(
        {u"INSERT INTO RETORNOOPERADORASDECARTAO (TIPOMOVIMENTO, CODOPERADORA, DTCREDITO, "
         u"CONTRATO, CODAUTORIZACAO, MOTIVO) VALUES ('1', '01', '2019-07-01', 'C1', 'A1', "
         u"'Erro de processamento.')"_s,
         u"INSERT INTO RETORNOOPERADORASDECARTAO (TIPOMOVIMENTO, CODOPERADORA, DTCREDITO, "
         u"CONTRATO, CODAUTORIZACAO, MOTIVO, IDMOTIVO) VALUES ('1', '01', '2019-07-01', 'C1', "
         u"'A2', 'Texto que nenhum motivo tem', 5)"_s});
    rodaPasso();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODAUTORIZACAO, IDMOTIVO FROM RETORNOOPERADORASDECARTAO ORDER BY "
                       u"1"_s),
              (QStringList{u"A1|-1"_s, u"A2|"_s}));
}

TEST_F(TPasso1907Test, NumeroDeSerieAlargadoComAChaveRefeita)
{
    // Two tables as an older release left them: a narrow serial number under a key of another
    // name, and one row each that must survive.
    banco.Executa({u"DROP TABLE INVENTASERIE"_s});
    banco.Executa({u"CREATE TABLE SERIALBLOQ (CODPROD VARCHAR(6) NOT NULL, NUMSERIE CHAR(20) NOT "
                   u"NULL, CONSTRAINT PK_SERIAL_ANTIGA PRIMARY KEY (CODPROD, NUMSERIE))"_s,
                   u"CREATE TABLE INVENTASERIE (CODEMPRESA VARCHAR(2) NOT NULL, DATAINV DATE NOT "
                   u"NULL, CODPROD VARCHAR(6) NOT NULL, NUMSERIE VARCHAR(20) NOT NULL, "
                   u"PRIMARY KEY (CODEMPRESA, DATAINV, CODPROD, NUMSERIE))"_s,
                   u"CREATE INDEX INVENTASERIE_IDX1 ON INVENTASERIE (CODPROD)"_s});
    banco.Executa({u"INSERT INTO SERIALBLOQ VALUES ('000001', 'S1')"_s,
                   u"INSERT INTO INVENTASERIE VALUES ('01', '2019-07-01', '000001', 'S2')"_s});
    rodaPasso();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(tipo(u"SERIALBLOQ"_s, u"NUMSERIE"_s), u"14|30"_s);
    EXPECT_EQ(tipo(u"INVENTASERIE"_s, u"NUMSERIE"_s), u"37|30"_s);
    EXPECT_EQ(chaveDe(u"SERIALBLOQ"_s), u"CODPROD,NUMSERIE"_s);
    EXPECT_EQ(chaveDe(u"INVENTASERIE"_s), u"CODEMPRESA,DATAINV,CODPROD,NUMSERIE"_s);
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME IN ('SERIALBLOQ', 'INVENTASERIE') AND "
                       u"RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY 1"_s),
              (QStringList{u"PK_INVENTASERIE"_s, u"PK_SERIALBLOQ"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(NUMSERIE) FROM SERIALBLOQ UNION ALL SELECT NUMSERIE FROM "
                       u"INVENTASERIE"_s),
              (QStringList{u"S1"_s, u"S2"_s}));
}

TEST_F(TPasso1907Test, DeclaracaoDeExportacaoComTipoNumerico)
{
    banco.Executa({u"DROP TABLE DECLARACAOEXPORTACAO"_s, u"DROP TABLE DOCUMENTOEXPORTACAO"_s});
    banco.Executa(
        {u"CREATE TABLE DECLARACAOEXPORTACAO (CODEMPRESA CHAR(2) NOT NULL, TIPODOC CHAR(1) NOT "
         u"NULL, NUMDECLARACAO VARCHAR(11) NOT NULL, NUMREGISTRO VARCHAR(12) NOT NULL, CONSTRAINT "
         u"PK_DECLARACAOEXPORTACAO PRIMARY KEY (CODEMPRESA, TIPODOC, NUMDECLARACAO, "
         u"NUMREGISTRO))"_s,
         u"CREATE TABLE DOCUMENTOEXPORTACAO (ID_DECLARACAO INTEGER NOT NULL, CODEMPRESA CHAR(2) "
         u"NOT NULL, NUMNF TIMESTAMP NOT NULL, SERIE CHAR(3) NOT NULL, CONSTRAINT "
         u"PK_DOCUMENTOEXPORTACAO PRIMARY KEY (ID_DECLARACAO, CODEMPRESA, NUMNF, SERIE))"_s});
    banco.Executa({u"INSERT INTO DECLARACAOEXPORTACAO VALUES ('01', '1', 'D1', 'R1')"_s,
                   u"INSERT INTO DOCUMENTOEXPORTACAO VALUES (1, '01', '2019-07-01', '1')"_s});
    rodaPasso();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(tipo(u"DECLARACAOEXPORTACAO"_s, u"TIPODOC"_s), u"8|"_s);
    EXPECT_EQ(tipo(u"DOCUMENTOEXPORTACAO"_s, u"NUMNF"_s), u"14|8"_s);
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, TIPODOC, NUMDECLARACAO, ID_DECLARACAO FROM "
                       u"DECLARACAOEXPORTACAO"_s),
              QStringList{u"01|1|D1|0"_s});
    EXPECT_EQ(consulta(u"SELECT ID_DECLARACAO, TRIM(NUMNF), SERIE FROM DOCUMENTOEXPORTACAO"_s),
              QStringList{u"1||1"_s});
    EXPECT_EQ(chaveDe(u"DECLARACAOEXPORTACAO"_s),
              u"CODEMPRESA,TIPODOC,NUMDECLARACAO,NUMREGISTRO"_s);
    EXPECT_EQ(chaveDe(u"DOCUMENTOEXPORTACAO"_s), u"ID_DECLARACAO,CODEMPRESA,NUMNF,SERIE"_s);
    // Once numeric, a second run keeps the key and the rows as they are.
    rodaPasso();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT TIPODOC FROM DECLARACAOEXPORTACAO"_s), QStringList{u"1"_s});
}

TEST_F(TPasso1907Test, QuantidadeCompradaAcompanhaOsItensDoPedido)
{
    rodaPasso();
    ASSERT_EQ(erros, QStringList());
    struct Caso
    {
        const char16_t *nome;
        const char16_t *inicial; // COMPPROD.QUANTIDADECOMPRADA before the item, or NULL
        const char16_t *depoisDeIncluir;
        const char16_t *depoisDeAlterar; // the item's quantity raised from 10 to 12
        const char16_t *depoisDeExcluir;
    };
    const Caso casos[] = {
        {u"positiva soma o aberto", u"5", u"11", u"13", u"5"},
        {u"zero passa a ser o aberto", u"0", u"6", u"8", u"0"},
        {u"nula passa a ser o aberto", u"NULL", u"6", u"8", u"0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.nome).toStdString());
        banco.Executa({u"DELETE FROM OCITENS"_s, u"DELETE FROM COMPPROD"_s});
        banco.Executa({u"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, "
                       u"QUANTIDADECOMPRADA) VALUES ('01', '000001', '0000', "_s
                       + QString::fromUtf16(c.inicial) + u")"_s});
        const auto comprada = [this] {
            return consulta(u"SELECT CAST(QUANTIDADECOMPRADA AS INTEGER) FROM COMPPROD"_s).value(0);
        };
        banco.Executa({u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, "
                       u"DT_ENTREGA, QUANTIDADE, QUANTENTREGUE) VALUES ('000001', '01', "
                       u"'000001', 'P', '0000', '2019-07-01', 10, 4)"_s});
        EXPECT_EQ(comprada(), QString::fromUtf16(c.depoisDeIncluir));
        banco.Executa({u"UPDATE OCITENS SET QUANTIDADE = 12"_s});
        EXPECT_EQ(comprada(), QString::fromUtf16(c.depoisDeAlterar));
        banco.Executa({u"DELETE FROM OCITENS"_s});
        EXPECT_EQ(comprada(), QString::fromUtf16(c.depoisDeExcluir));
    }
}

TEST_F(TPasso1907Test, MigracoesDeDados)
{
    banco.Executa({u"DELETE FROM PARANFCE"_s, u"DELETE FROM PARAMECF"_s,
                   u"DELETE FROM CLASFISC WHERE CODCLASFIS IN ('T1', 'T2')"_s,
                   u"DELETE FROM PRODUTO WHERE CODPROD IN ('T00001', 'T00002')"_s});
    banco.Executa(
        {u"INSERT INTO PARANFCE (CODEMPRESA) VALUES ('01')"_s,
         u"INSERT INTO PARANFCE (CODEMPRESA) VALUES ('02')"_s,
         u"INSERT INTO PARAMECF (CODEMPRESA, USACAT52) VALUES ('01', 'S')"_s,
         u"INSERT INTO PARAMECF (CODEMPRESA, USACAT52) VALUES ('02', 'S')"_s,
         u"INSERT INTO CLASFISC (CODCLASFIS, CODNATRECEITA, IDNATRECEITA) VALUES ('T1', '101', "
         u"7)"_s,
         u"INSERT INTO PRODUTO (CODPROD, CODCLASFIS, CODNATRECEITA, IDNATRECEITA) VALUES "
         u"('T00001', 'T1', NULL, NULL)"_s,
         u"INSERT INTO PRODUTO (CODPROD, CODCLASFIS, CODNATRECEITA, IDNATRECEITA) VALUES "
         u"('T00002', 'T2', '999', 9)"_s,
         u"UPDATE CLIENTE SET TIPOCLIENTE = '8' WHERE CODCLIENTE = (SELECT MIN(CODCLIENTE) FROM "
         u"CLIENTE)"_s});
    TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                     TFiliais f;
                                     f.Codempresa = pCodigo;
                                     return f;
                                 },
                                 {}});
    TSessao::getInstancia().DefineFilialLogada(u"01"_s);
    TSessao::DefineFonteFiliais({});
    qputenv("TARNOVELISK_HOST_RECEPCAO_NF", "notas.exemplo");
    rodaPasso();
    qunsetenv("TARNOVELISK_HOST_RECEPCAO_NF");
    EXPECT_EQ(erros, QStringList());
    // Only the branch chosen at login takes its fiscal-printer setting.
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, SOLICITARCPFCNPJINICIOVENDA, URLWSDIVIRIVAZERIRI, "
                       u"URLCONSDIVIRIVAZERIRI FROM PARANFCE ORDER BY 1"_s),
              (QStringList{u"01|S|http://notas.exemplo:2020/RecepcaoNF|"
                           u"http://notas.exemplo:32100/WebConsultaNFe/pages/consulta.jsf"_s,
                           u"02|N|http://notas.exemplo:2020/RecepcaoNF|"
                           u"http://notas.exemplo:32100/WebConsultaNFe/pages/consulta.jsf"_s}));
    // A product whose classification has no row loses both values.
    EXPECT_EQ(consulta(u"SELECT CODPROD, CODNATRECEITA, IDNATRECEITA FROM PRODUTO WHERE CODPROD "
                       u"IN ('T00001', 'T00002') ORDER BY 1"_s),
              (QStringList{u"T00001|101|7"_s, u"T00002||"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CLIENTE WHERE TIPOCLIENTE = '8'"_s),
              QStringList{u"0"_s});
}

TEST_F(TPasso1907Test, ServicosDoRioGrandeDoSulEDoDistritoFederal)
{
    banco.Executa({u"DELETE FROM PARANFEWS WHERE UFWS IN ('RS', 'SV', 'VR')"_s,
                   u"DELETE FROM PARANFCEWS WHERE UFWS IN ('RS', 'SV', 'DF')"_s});
    rodaPasso();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT UFWS, COUNT(*) FROM PARANFEWS WHERE UFWS IN ('RS', 'SV', 'VR') "
                       u"GROUP BY 1 ORDER BY 1"_s),
              (QStringList{u"RS|14"_s, u"SV|14"_s, u"VR|14"_s}));
    EXPECT_EQ(
        consulta(u"SELECT TIPOAMB, URLWS FROM PARANFEWS WHERE UFWS = 'RS' AND TIPOWS = '2' "
                 u"ORDER BY 1"_s),
        (QStringList{u"1|https://nfe.sefazrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao.asmx"_s,
                     u"2|https://nfe-homologacao.sefazrs.rs.gov.br/ws/NfeAutorizacao/"
                     u"NFeAutorizacao.asmx"_s}));
    EXPECT_EQ(consulta(u"SELECT UFWS, TIPOWS, VERSAOXML, URLWS FROM PARANFCEWS WHERE UFWS = 'SV' "
                       u"AND TIPOAMB = '1' AND TIPOWS IN ('1', '4') ORDER BY 2"_s),
              (QStringList{u"SV|1|3.10|https://nfce.svrs.rs.gov.br/ws/NfeStatusServico/"
                           u"NfeStatusServico2.asmx"_s,
                           u"SV|4|1.00|https://nfce.svrs.rs.gov.br/ws/recepcaoevento/"
                           u"recepcaoevento.asmx"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFCEWS WHERE UFWS = 'RS'"_s),
              QStringList{u"12"_s});
    EXPECT_EQ(consulta(u"SELECT TIPOWS, TIPOAMB, URLWS FROM PARANFCEWS WHERE UFWS = 'DF' ORDER "
                       u"BY 1, 2"_s),
              (QStringList{u"C|1|http://dec.fazenda.df.gov.br/NFCE/"_s,
                           u"C|2|http://dec.fazenda.df.gov.br/NFCE/"_s,
                           u"Q|1|http://dec.fazenda.df.gov.br/ConsultarNFCe.aspx?"_s,
                           u"Q|2|http://dec.fazenda.df.gov.br/ConsultarNFCe.aspx?"_s}));
}
