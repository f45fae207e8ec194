#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The keys the steps of this series record.
const char *const g_chavesSerieA[] = {
    "ATUALIZANDO ECF 9.11c",           "ATUALIZANDO ECF 9.12c",
    "ATUALIZANDO ECF 10.03a",          "ATUALIZANDO ECF 10.04e",
    "ATUALIZANDO ECF 10.06b",          "ATUALIZANDO ECF 10.07a",
    "ATUALIZANDO ECF 10.08a",          "ATUALIZANDO ECF 10.10b",
    "ATUALIZANDO ECF 11.02a",          "ATUALIZANDO ECF 11.04a",
    "ATUALIZANDO MATERIAIS",           "ATUALIZANDO MATERIAIS 11.02A",
    "ATUALIZANDO BANCO 11.02a",        "ATUALIZANDO BANCO 11.04a",
    "ATUALIZANDO COMPRAS 9.08c",       "ATUALIZANDO COMPRAS 9.10a",
    "ATUALIZANDO COMPRAS 9.12d",       "ATUALIZANDO COMPRAS 11.04d",
    "ATUALIZANDO COMPRAS 11.06a",      "ATUALIZANDO COMPRAS 11.07a",
    "ATUALIZANDO BANCO 10.11",         "ATUALIZANDO BANCO 11.01a",
    "ATUALIZANDO TABELAS RELATORIOS",  "PREENCHENDO TABELA AUTO_CAMPOS",
    "PREENCHENDO TABELA AUTO_FILTROS", "PREENCHENDO TABELA AUTO_RELACAO",
    "PREENCHENDO TABELA CAMPOS",       "PREENCHENDO TABELA TABELAS",
};

class TAtualizaBaseDadosSerieATest : public ::testing::Test
{
protected:
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    /// The historic upgrade on the database; the failures it reports.
    QStringList atualiza(std::vector<TAtualizaBaseDados::TPassoHistorico> pPassos = {})
    {
        QStringList erros;
        TAtualizaBaseDados atualizacao(
            banco.Conexao(), {},
            [&erros](const QString &f, const QString &e) { erros << f + u": "_s + e; }, false);
        if (!pPassos.empty())
            atualizacao.DefinePassos(std::move(pPassos));
        atualizacao.AtualizaScripts();
        return erros;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};
} // namespace

TEST_F(TAtualizaBaseDadosSerieATest, BancoNovoRegistraCadaPassoUmaVez)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const char *chave : g_chavesSerieA) {
        SCOPED_TRACE(chave);
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s
                           + QString::fromUtf8(chave) + u"'"_s),
                  QStringList{u"1"_s});
    }
}

TEST_F(TAtualizaBaseDadosSerieATest, PassosDoPdvEmBancoAntigo)
{
    // The coupon tables as an old database held them: another key, a trigger of their own, a
    // coupon; no integration files, no credit-bureau services, a column still missing.
    const QString chaveEncerra = linhasDe(banco.Conexao(),
                                          u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM "
                                          u"RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = "
                                          u"'ENCERRA' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s)
                                     .value(0);
    banco.Executa({u"ALTER TABLE ENCERRA DROP CONSTRAINT "_s + chaveEncerra,
                   u"ALTER TABLE ENCERRA ADD CONSTRAINT PK_ENCERRA_ANTIGA PRIMARY KEY "
                   u"(CODEMPRESA, CUPOM)"_s,
                   u"CREATE TRIGGER ENCERRA_ANTIGA FOR ENCERRA ACTIVE BEFORE INSERT POSITION 0 AS "
                   u"BEGIN END"_s,
                   u"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM) VALUES ('01', '0001', "
                   u"'000123')"_s,
                   u"DROP TABLE INTEGECF"_s, u"DELETE FROM SERVCDL WHERE CODIGO <> '00'"_s,
                   u"ALTER TABLE PARAMECF DROP SINCRONIZARVENDA"_s,
                   u"DELETE FROM SCRIPTS WHERE SCRIPT STARTING WITH 'ATUALIZANDO ECF'"_s});
    // The fiscal-printer steps up to 11.04a; later ones belong to later releases.
    std::vector<TAtualizaBaseDados::TPassoHistorico> passos;
    for (const auto &passo : TAtualizaBaseDados::PassosPadrao()) {
        if (passo.Chave.startsWith(u"ATUALIZANDO ECF"_s) && passo.Metodo)
            passos.push_back(passo);
        if (passo.Chave == u"ATUALIZANDO ECF 11.04a"_s)
            break;
    }
    ASSERT_EQ(passos.size(), 10u);
    EXPECT_EQ(atualiza(passos), QStringList());

    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME IN ('ENCERRA', 'INTEGECF') AND RDB$CONSTRAINT_TYPE = "
                       u"'PRIMARY KEY' ORDER BY 1"_s),
              (QStringList{u"PK_ENCERRA"_s, u"PK_INTEGECF"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$INDEX_NAME IN "
                       u"('ENCERRA_IDX1', 'ENCERRA_IDX2', 'ENCERRA_IDX3', 'INTEGECF_IDX1') ORDER "
                       u"BY 1"_s),
              (QStringList{u"ENCERRA_IDX1"_s, u"ENCERRA_IDX2"_s, u"ENCERRA_IDX3"_s,
                           u"INTEGECF_IDX1"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                       u"'ENCERRA_ANTIGA'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, PDV, CUPOM FROM ENCERRA"_s),
              QStringList{u"01|0001|000123"_s});
    // The service already there is kept and the others are added.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SERVCDL"_s), QStringList{u"18"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                       u"'PARAMECF' AND RDB$FIELD_NAME = 'SINCRONIZARVENDA'"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT STARTING WITH 'ATUALIZANDO "
                       u"ECF'"_s),
              QStringList{u"10"_s});
}

TEST_F(TAtualizaBaseDadosSerieATest, MateriaisEmBancoAntigo)
{
    // The groups still keep a subgroup (the table is made by the materials release when the
    // database has it).
    const bool temGrupos = !consulta(u"SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                     u"'GRUPOMATERIAIS'"_s)
                                .isEmpty();
    banco.Executa({u"ALTER TABLE PARAMAT DROP DIFNFENTRADA"_s,
                   u"INSERT INTO PARAMAT (CODMATERIALEMP) VALUES ('S')"_s,
                   temGrupos ? u"ALTER TABLE GRUPOMATERIAIS ADD CODSUBGRUPOMAT VARCHAR(3)"_s
                             : u"CREATE TABLE GRUPOMATERIAIS (CODGRUPOMAT VARCHAR(3), "
                               u"CODSUBGRUPOMAT VARCHAR(3))"_s,
                   u"DELETE FROM SCRIPTS WHERE SCRIPT STARTING WITH 'ATUALIZANDO MATERIAIS'"_s});
    EXPECT_EQ(atualiza({{u"ATUALIZANDO MATERIAIS 11.02A"_s,
                         &TAtualizaBaseDados::pAtualizaScriptMateriais1102a}}),
              QStringList());
    // The digit the parameter takes as text, also in the row already there.
    EXPECT_EQ(consulta(u"SELECT DIFNFENTRADA, CODMATERIALEMP FROM PARAMAT"_s),
              QStringList{u"0|S"_s});
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                       u"RDB$RELATION_NAME = 'GRUPOMATERIAIS' AND RDB$FIELD_NAME IN "
                       u"('CODGRUPOMAT', 'CODSUBGRUPOMAT')"_s),
              QStringList{u"CODGRUPOMAT"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO MATERIAIS "
                       u"11.02A'"_s),
              QStringList{u"1"_s});
}

TEST_F(TAtualizaBaseDadosSerieATest, NumeracaoDosLancamentosPassaParaOGerador)
{
    banco.Executa({u"CREATE TABLE NLANCCTB (NLANCCTB INTEGER)"_s,
                   u"INSERT INTO NLANCCTB VALUES (500)"_s, u"DROP SEQUENCE G_NLANCCTB"_s,
                   u"DELETE FROM SCRIPTS WHERE SCRIPT IN ('ATUALIZANDO BANCO 11.02a', "
                   u"'ATUALIZANDO BANCO 11.04a')"_s});
    const QString gerador = u"SELECT GEN_ID(G_NLANCCTB, 0) FROM RDB$DATABASE"_s;
    EXPECT_EQ(atualiza({{u"ATUALIZANDO BANCO 11.02a"_s,
                         &TAtualizaBaseDados::pAtualizaScript1102a}}),
              QStringList());
    EXPECT_EQ(consulta(gerador), QStringList{u"500"_s});
    EXPECT_EQ(atualiza({{u"ATUALIZANDO BANCO 11.04a"_s,
                         &TAtualizaBaseDados::pAtualizaScript1104a}}),
              QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                       u"'NLANCCTB'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(consulta(gerador), QStringList{u"500"_s});
}

TEST_F(TAtualizaBaseDadosSerieATest, DescricaoDaGrade)
{
    banco.Executa({u"INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000001', '3')"_s,
                   u"INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000002', '1')"_s,
                   u"INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('01', "
                   u"1, 'AZUL')"_s,
                   u"INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('02', "
                   u"2, 'P')"_s,
                   u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0007', 'VERDE')"_s});
    struct Caso
    {
        const char *produto;
        const char *grade;
        const char *descricao;
    };
    const Caso casos[] = {
        {"000001", "0102", "AZUL - P"},
        {"000001", "0109", "GRADE NAO LOCALIZADA"},
        {"000001", "0000", ""},
        {"000002", "0007", "VERDE"},
        {"000002", "0008", "GRADE NAO LOCALIZADA"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.grade);
        EXPECT_EQ(consulta(u"SELECT DESCRICAOGRADE FROM PDESCRICAOGRADE('%1', '%2')"_s.arg(
                      QString::fromUtf8(caso.produto), QString::fromUtf8(caso.grade))),
                  QStringList{QString::fromUtf8(caso.descricao)});
    }
}

TEST_F(TAtualizaBaseDadosSerieATest, RecebimentoBaixaAOrdemDeCompraESuaPrevisao)
{
    // An order of two items with payables forecast, and a receipt that fulfils it.
    banco.Executa({u"INSERT INTO OCCABEC (NUMEROOC, CODCOMPRADOR, CODFORNEC, DT_EMISSAO, "
                   u"CODEMPRESA, NUMORD, TEMPREVPAG) VALUES ('000001', '001', '000009', "
                   u"'2020-01-01', '01', 'ORD1', 'S')"_s,
                   u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, "
                   u"DT_ENTREGA, QUANTIDADE, QUANTENTREGUE) VALUES ('000001', '01', '000100', "
                   u"'P', '0000', '2020-01-01', 10, 0)"_s,
                   u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, "
                   u"DT_ENTREGA, QUANTIDADE, QUANTENTREGUE) VALUES ('000001', '01', '000200', "
                   u"'P', '0000', '2020-01-01', 5, 5)"_s,
                   u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, "
                   u"DT_VENCIMENTO, NUMORD) VALUES ('01', 'DP', 'PREV1', '000009', '2020-02-01', "
                   u"'ORD1')"_s,
                   u"INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, "
                   u"TIPOMOV) VALUES ('01', 'DP', 'PREV1', '000009', 'ORD1', '01')"_s,
                   u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMEROOC) VALUES ('01', "
                   u"'000009', '0000000001', '000001')"_s,
                   u"INSERT INTO NFENTRI (NUMERONF, CODEMPRESA, CODFORNEC, CODPROD, CODGRADE, "
                   u"QUANTIDADE, QTDUNIDSAIDA) VALUES ('0000000001', '01', '000009', '000100', "
                   u"'0000', 10, 10)"_s});
    EXPECT_EQ(consulta(u"SELECT (SELECT COUNT(*) FROM DOCUPAG), (SELECT COUNT(*) FROM MOVIPAG) "
                       u"FROM RDB$DATABASE"_s),
              QStringList{u"0|0"_s});
    EXPECT_EQ(consulta(u"SELECT QUANTENTREGUE FROM OCITENS WHERE CODITEM = '000100'"_s),
              QStringList{u"10"_s});
    // Receiving the last item closes the order; taking part of it back opens it again.
    banco.Executa(u"UPDATE OCITENS SET QUANTENTREGUE = 10 WHERE CODITEM = '000100'"_s);
    EXPECT_EQ(consulta(u"SELECT FECHADO FROM OCCABEC"_s), QStringList{u"S"_s});
    banco.Executa(u"UPDATE NFENTRI SET QUANTIDADE = 7, QTDUNIDSAIDA = 7"_s);
    EXPECT_EQ(consulta(u"SELECT QUANTENTREGUE FROM OCITENS WHERE CODITEM = '000100'"_s),
              QStringList{u"7"_s});
    EXPECT_EQ(consulta(u"SELECT FECHADO FROM OCCABEC"_s), QStringList{u"N"_s});
}

TEST_F(TAtualizaBaseDadosSerieATest, GeradorDoNossoNumeroSobeAteOMaiorEmUso)
{
    if (consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "
                 u"'G_NOSSONUMERO'"_s)
        == QStringList{u"0"_s})
        banco.Executa(u"CREATE SEQUENCE G_NOSSONUMERO"_s);
    banco.Executa({u"DELETE FROM PARAREC"_s,
                   u"INSERT INTO PARAREC (ESTORNOAGRUPDOCGERENTE, NOSSONUM) VALUES ('N', '120')"_s});
    struct Caso
    {
        int antes;
        const char *depois;
    };
    const Caso casos[] = {{100, "120"}, {150, "150"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.antes);
        banco.Executa({u"SET GENERATOR G_NOSSONUMERO TO %1"_s.arg(caso.antes),
                       u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO BANCO 11.01a'"_s});
        EXPECT_EQ(atualiza({{u"ATUALIZANDO BANCO 11.01a"_s,
                             &TAtualizaBaseDados::pAtualizaScript1101a}}),
                  QStringList());
        EXPECT_EQ(consulta(u"SELECT GEN_ID(G_NOSSONUMERO, 0) FROM RDB$DATABASE"_s),
                  QStringList{QString::fromUtf8(caso.depois)});
    }
}

TEST_F(TAtualizaBaseDadosSerieATest, DespesasDeCobrancaNumeradasPeloGerador)
{
    // The collection expenses as the release before kept them: a composite key, no numbers yet.
    banco.Executa({u"DROP TABLE DESPESASDECOBRANCA"_s,
                   u"CREATE TABLE DESPESASDECOBRANCA (CODEMPRESA VARCHAR(2) NOT NULL, CODDOCTO "
                   u"VARCHAR(15) NOT NULL, ID INTEGER DEFAULT 0 NOT NULL, CONSTRAINT "
                   u"PK_DESPESASDECOBRANCA PRIMARY KEY (CODEMPRESA, CODDOCTO))"_s,
                   u"INSERT INTO DESPESASDECOBRANCA (CODEMPRESA, CODDOCTO) VALUES ('01', 'A')"_s,
                   u"INSERT INTO DESPESASDECOBRANCA (CODEMPRESA, CODDOCTO) VALUES ('01', 'B')"_s,
                   u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO BANCO 11.01a'"_s});
    EXPECT_EQ(atualiza({{u"ATUALIZANDO BANCO 11.01a"_s,
                         &TAtualizaBaseDados::pAtualizaScript1101a}}),
              QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(DISTINCT ID), MIN(ID) FROM DESPESASDECOBRANCA"_s),
              QStringList{u"2|1"_s});
    banco.Executa(u"INSERT INTO DESPESASDECOBRANCA (CODEMPRESA, CODDOCTO, ID) VALUES ('01', "
                  u"'A', 0)"_s);
    EXPECT_EQ(consulta(u"SELECT ID FROM DESPESASDECOBRANCA WHERE CODDOCTO = 'A' ORDER BY ID"_s),
              (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C JOIN "
                       u"RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE "
                       u"C.RDB$CONSTRAINT_NAME = 'PK_DESPESASDECOBRANCA'"_s),
              QStringList{u"ID"_s});
}

TEST_F(TAtualizaBaseDadosSerieATest, SegundaAtualizacaoNaoMudaNada)
{
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    const QString linhas = u"SELECT (SELECT COUNT(*) FROM GREL_CAMPOS), (SELECT COUNT(*) FROM "
                           u"GREL_TABELAS), (SELECT COUNT(*) FROM SCRIPTS) FROM RDB$DATABASE"_s;
    const QStringList linhasAntes = consulta(linhas);
    EXPECT_EQ(atualiza(), QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
    EXPECT_EQ(consulta(linhas), linhasAntes);
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TAtualizaBaseDadosSerieATest, SementesDoGeradorDeRelatorios)
{
    struct Caso
    {
        const char *tabela;
        const char *linhas;
    };
    const Caso casos[] = {{"GREL_AUTO_FILTROS", "10"}, {"GREL_AUTO_CAMPOS", "59"},
                          {"GREL_AUTO_RELACAO", "55"}, {"GREL_CAMPOS", "988"},
                          {"GREL_TABELAS", "155"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.tabela);
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM "_s + QString::fromUtf8(caso.tabela)),
                  QStringList{QString::fromUtf8(caso.linhas)});
    }
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM GREL_CAMPOS WHERE TABELA <> '*'"_s),
              QStringList{u"38"_s});
    // One double quote after OC, as the caption is stored.
    EXPECT_EQ(consulta(u"SELECT DESCRICAO FROM GREL_CAMPOS WHERE CAMPO = 'AUTORIZADIRETA'"_s),
              QStringList{u"OC\"s são Automaticamente Autorizadas"_s});
    EXPECT_EQ(consulta(u"SELECT DESCRICAO FROM GREL_CAMPOS WHERE TABELA = 'VEICULOS' AND CAMPO "
                       u"= 'ESTADOVEICULO'"_s),
              QStringList{u"Estado/Condições do Veículo"_s});
    EXPECT_EQ(consulta(u"SELECT CAMPORELAC FROM GREL_AUTO_CAMPOS WHERE TABELA = '*' AND CAMPO = "
                       u"'CODFORNEC' ORDER BY 1"_s),
              (QStringList{u"NOME"_s, u"NOMEFANTASIA"_s}));
    EXPECT_EQ(consulta(u"SELECT TABELA, CONDICAO, DESCRICAO, TABELARELAC, RELACAO FROM "
                       u"GREL_AUTO_FILTROS WHERE CODFILTRO IN (1, 2) ORDER BY CODFILTRO"_s),
              (QStringList{u".PEDIDOC.|$TBR.TPOPERACAO in (\"1\",\"2\",\"3\",\"4\")|Pedido "
                           u"Venda|CDOPERC|CODOPER=CODOPER"_s,
                           u".PEDIDOC.PEDIDOI.|($TAB.TIPOPEDIDO=\"55\" and ($TAB.CODPEDIDOVENDA "
                           u"is Null or $TAB.CODPEDIDOVENDA = \"\"))|Pedido PDV||"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM GREL_AUTO_RELACAO WHERE DESCRICAO IS NULL"_s),
              QStringList{u"55"_s});
    EXPECT_EQ(consulta(u"SELECT DESCRICAO FROM GREL_TABELAS WHERE TABELA = 'PEDIDOC'"_s),
              QStringList{u"Pedidos (Cabeçalho)"_s});
}

TEST_F(TAtualizaBaseDadosSerieATest, TabelasDoGeradorDeRelatoriosComSuasChaves)
{
    struct Caso
    {
        const char *chave;
        const char *campos;
    };
    const Caso casos[] = {
        {"PK_GREL_TABELAS", "TABELA"},
        {"PK_GREL_AUTO_CAMPOS", "TABELA,CAMPO,TABELARELAC,CAMPORELAC"},
        {"PK_GREL_QUERY_CAMPO", "CODQUERY,CODCAMPO"},
        {"PK_GREL_LAYOUTS_BANDAS_CAMPOS", "CODLAYOUT,CODBANDA,CODCAMPO"},
        {"PK_GREL_AGRUP_FILTROS", "CODAGRUP,ABREVQUERY,CODFILTRO"},
        {"PK_GREL_AGRUP_PARAM", "CODAGRUP,PARAMETRO"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.chave);
        EXPECT_EQ(consulta(u"SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT "
                           u"RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = '"_s
                           + QString::fromUtf8(caso.chave)
                           + u"' ORDER BY RDB$FIELD_POSITION) S"_s),
                  QStringList{QString::fromUtf8(caso.campos)});
    }
    // GREL_QUERY_USUARIOS comes from step 21.08.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME "
                       u"STARTING WITH 'GREL_' AND RDB$RELATION_NAME <> 'GREL_QUERY_USUARIOS' AND "
                       u"RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s),
              QStringList{u"24"_s});
    // The key's columns are required, also those the table declared without it.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                       u"'GREL_AGRUP_FILTROS' AND RDB$NULL_FLAG = 1"_s),
              QStringList{u"3"_s});
}

TEST_F(TAtualizaBaseDadosSerieATest, SementeComLinhaJaPresenteGuardaAEComplementaAsOutras)
{
    // A database whose captions are partly there, one changed by its users.
    banco.Executa({u"DELETE FROM GREL_CAMPOS WHERE NOT (TABELA = '*' AND CAMPO = 'ALIQICM')"_s,
                   u"UPDATE GREL_CAMPOS SET DESCRICAO = 'Alíquota de ICMS'"_s,
                   u"DELETE FROM GREL_AUTO_FILTROS"_s,
                   u"DELETE FROM SCRIPTS WHERE SCRIPT IN ('ATUALIZANDO TABELAS RELATORIOS', "
                   u"'PREENCHENDO TABELA CAMPOS', 'PREENCHENDO TABELA AUTO_FILTROS')"_s});
    EXPECT_EQ(atualiza({{u"ATUALIZANDO TABELAS RELATORIOS"_s,
                         &TAtualizaBaseDados::pAtualizaScriptTabelasRelatorios}}),
              QStringList());
    EXPECT_EQ(mensagens.informacoes(), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM GREL_CAMPOS"_s), QStringList{u"988"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM GREL_AUTO_FILTROS"_s), QStringList{u"10"_s});
    EXPECT_EQ(consulta(u"SELECT DESCRICAO FROM GREL_CAMPOS WHERE CAMPO = 'ALIQICM'"_s),
              QStringList{u"Alíquota de ICMS"_s});
    for (const char *chave : g_chavesSerieA) {
        SCOPED_TRACE(chave);
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s
                           + QString::fromUtf8(chave) + u"'"_s),
                  QStringList{u"1"_s});
    }
}
