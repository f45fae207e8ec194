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
const char16_t *const g_chavesSerieC[] = {u"ATUALIZANDO BANCO 12.11a", u"ATUALIZANDO BANCO 14.02",
                                          u"ATUALIZANDO VENDAS II 3.08",
                                          u"ATUALIZANDO VENDAS II 12.02"};

class TPassosSerieCTest : public ::testing::Test
{
protected:
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    /// Runs one step again on the fixture, as a pending step runs.
    void executaPasso(const QString &pChave,
                      void (TAtualizaBaseDados::*pPasso)(const QString &, bool))
    {
        banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + pChave + u"'"_s);
        TAtualizaBaseDados atualiza(
            banco.Conexao(), {},
            [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
        (atualiza.*pPasso)(pChave, true);
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + pChave + u"'"_s),
                  QStringList{u"1"_s});
    }

    TBancoModelo banco;
    QStringList erros;
};
} // namespace

TEST_F(TPassosSerieCTest, BancoNovoGravaCadaPassoUmaVezESegundaExecucaoNaoMuda)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const char16_t *chave : g_chavesSerieC) {
        SCOPED_TRACE(QString::fromUtf16(chave).toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s
                           + QString::fromUtf16(chave) + u"'"_s),
                  QStringList{u"1"_s});
    }
    esperaSegundaAtualizacaoSemMudanca();
    TBancoSegundaAtualizacao depois;
    EXPECT_EQ(TAtualizacaoBaseDados(depois.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TPassosSerieCTest, ColunasChavesELinhasDosPassos)
{
    struct Coluna
    {
        const char *coluna;   // TABLE.COLUMN
        const char *esperado; // domain|NOT NULL flag|default
    };
    const Coluna colunas[] = {
        {"PARAFAT.CLIENTEATRASOORC", "VARCHAR1|0|"},
        {"CDOPERC_CADUSUA.USUARIO", "VARCHAR10|1|"},
        {"PRELIQCAB.VLRBANCOS", "NUMERICO|0|DEFAULT '0'"},
        {"PARACORAL.SUBGRUPO422", "VARCHAR3|0|"},
        {"PARABRASIMIX.PERCAUM", "NUMERICO|0|DEFAULT '0'"},
        {"PARALAZZUMIX.LUCROSUBSTRIB", "NUMERICO|0|DEFAULT '0'"},
        {"PARABAN.RECRIAREGCONCILIACAO", "CHAR1|1|DEFAULT 'N'"},
        {"LISTAESCOLARI.CODPRODUTO", "VARCHAR8|1|"},
        {"ESCOLA.EMAIL", "VARCHAR100|0|"},
        {"COMPLNFREDF.MOTIVOCANC", "VARCHAR250|0|"},
        {"NFENOMECOMP.NOMECOMPUTADOR", "CHAR30|0|"},
        {"CONFIGEMAIL.PORTASMTP", "INTEIRO|0|DEFAULT '0'"},
        {"PARACAD.ASSINATURASMTP", "BLOB50|0|"},
        {"PARANFE.CONTINGENCIA", "VARCHAR1|0|DEFAULT 'N'"},
        {"PAISES.NOMEPAIS", "VARCHAR60|1|"},
        {"CAB_RECEITAOFTALMOLOGICA.CODSTATUSRECEITA", "VARCHAR2|1|DEFAULT '1'"},
        {"PRODUTO.CODFAMILIA", "VARCHAR2|0|"},
        {"PEDIDOI.GARANTIACONFIRMADA", "VARCHAR1|0|DEFAULT 'N'"},
        {"PARAVEN2.IMPRIMEGARANTIA", "VARCHAR1|0|DEFAULT 'N'"},
        {"PARAVEN2.BLOQVENDAPRECOINFERIOR", "INTEIRO|0|DEFAULT '3'"},
        {"COMISSAOVENDAS2.COMISPRODUTO", "NUMERICO|0|"},
        {"PEDIDOI.DESCREMANUF", "VARCHAR50|0|"},
    };
    for (const Coluna &coluna : colunas) {
        SCOPED_TRACE(coluna.coluna);
        const QStringList partes = QString::fromUtf8(coluna.coluna).split(u'.');
        EXPECT_EQ(consulta(u"SELECT RDB$FIELD_SOURCE, COALESCE(RDB$NULL_FLAG, 0), "
                           u"CAST(RDB$DEFAULT_SOURCE AS VARCHAR(100)) FROM RDB$RELATION_FIELDS "
                           u"WHERE RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'"_s.arg(
                               partes[0], partes[1])),
                  QStringList{QString::fromUtf8(coluna.esperado)});
    }
    struct Chave
    {
        const char *nome;
        const char *campos;
    };
    const Chave chaves[] = {
        {"PK_CDOPERC_CADUSUA", "USUARIO,CODOPER"},
        {"PK_PARAMPDV", "CODEMPRESA"},
        {"PK_PRELIQCAB", "NUMPRELIQ"},
        {"PK_ORCITENSKIT", "CODEMPRESA,CODORC,CODKIT,CODPROD"},
        {"PK_LISTAESCOLARI", "IDLISTA,CODPRODUTO,CODGRADE"},
        {"PK_GRUPOSNAOVALIDAEST", "CODGRUPO,CODSUBGRUPO"},
        {"PK_COMPLNFREDF", "CODEMPRESA,NUMNF,SERIE"},
        // A later release widened it; the step does not narrow it again.
        {"PK_NFECERT", "CODEMPRESA,SERIALHD"},
        {"PK_NFENOMECOMP", "CODEMPRESA"},
        {"PK_CONFIGEMAIL", "USUARIO"},
        {"PK_PAISES", "CODPAIS"},
        {"DOCUREC_IDX1", "CODCLIENTE,SITUACAO,DT_VENCIMENTO"},
        {"PRELIQCAB_IDX2", "NUMLIQUIDACAO"},
    };
    for (const Chave &chave : chaves) {
        SCOPED_TRACE(chave.nome);
        EXPECT_EQ(consulta(u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME "
                           u"FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = COALESCE((SELECT "
                           u"RDB$INDEX_NAME FROM RDB$RELATION_CONSTRAINTS WHERE "
                           u"RDB$CONSTRAINT_NAME = '%1'), '%1') ORDER BY RDB$FIELD_POSITION)"_s.arg(
                               QString::fromUtf8(chave.nome))),
                  QStringList{QString::fromUtf8(chave.campos)});
    }
    for (const char *gerador :
         {"G_IDREDF", "GEN_IDESCOLA", "GEN_IDTURMA", "GEN_IDTIPOLISTAESC", "GEN_IDLISTAESCOLAR"}) {
        SCOPED_TRACE(gerador);
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '"_s
                           + QString::fromUtf8(gerador) + u"'"_s),
                  QStringList{u"1"_s});
    }
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM STATUSPEDIDO"_s), QStringList{u"3"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM STATUSRECEITA"_s), QStringList{u"5"_s});
    EXPECT_EQ(consulta(u"SELECT TIPODOCTO, DESCTIPO FROM TIPODOC WHERE TIPODOCTO = 'FT'"_s),
              QStringList{u"FT|FATURA"_s});
    // Later releases write the same files again under their layout version.
    EXPECT_EQ(consulta(u"SELECT DISTINCT TIPOARQUIVO, ORDEM, NOMEARQUIVO FROM PARANFEXSD WHERE "
                       u"TIPOARQUIVO IN ('DPC', 'CDP') ORDER BY TIPOARQUIVO DESC, ORDEM"_s),
              (QStringList{u"DPC|1|leiauteDPEC_v1.01.xsd"_s, u"DPC|2|envDPEC_v1.01.xsd"_s,
                           u"CDP|1|leiauteDPEC_v1.01.xsd"_s, u"CDP|2|consDPEC_v1.01.xsd"_s}));
    EXPECT_EQ(consulta(u"SELECT TIPOWS, TIPOAMB FROM PARANFEWS WHERE UFWS = 'RF' ORDER BY "
                       u"TIPOAMB, TIPOWS"_s),
              (QStringList{u"1|1"_s, u"2|1"_s, u"1|2"_s, u"2|2"_s}));
}

TEST_F(TPassosSerieCTest, ParametrosDoPdvFicamUmPorFilial)
{
    // PARAMPDV before the step: no key, rows without a branch and a branch held twice.
    banco.Executa({u"DELETE FROM PARAMPDV"_s, u"ALTER TABLE PARAMPDV DROP CONSTRAINT PK_PARAMPDV"_s,
                   u"ALTER TABLE PARAMPDV ALTER CODEMPRESA DROP NOT NULL"_s});
    banco.Executa(
        {u"INSERT INTO PARAMPDV (CODEMPRESA, TIPOCODBARRA) VALUES ('01', 'A')"_s,
         u"INSERT INTO PARAMPDV (CODEMPRESA, TIPOCODBARRA) VALUES ('01', 'B')"_s,
         u"INSERT INTO PARAMPDV (CODEMPRESA, TIPOCODBARRA) VALUES ('02', 'C')"_s,
         u"INSERT INTO PARAMPDV (CODEMPRESA, TIPOCODBARRA) VALUES (NULL, 'D')"_s,
         u"DELETE FROM TIPODOC WHERE TIPODOCTO = 'FT'"_s, u"DELETE FROM PARAFAT"_s,
         u"INSERT INTO PARAFAT (EXIBEINFCADCLIENTE, CLIENTEATRASOORC) VALUES ('S', NULL)"_s,
         u"INSERT INTO PARAFAT (EXIBEINFCADCLIENTE, CLIENTEATRASOORC) VALUES ('S', 'N')"_s});
    executaPasso(u"ATUALIZANDO BANCO 12.11a"_s, &TAtualizaBaseDados::pAtualizaScript1211a);
    executaPasso(u"ATUALIZANDO BANCO 12.11a"_s, &TAtualizaBaseDados::pAtualizaScript1211a);
    EXPECT_EQ(erros, QStringList());
    // The first row stored of a branch keeps the branch's settings.
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, TIPOCODBARRA FROM PARAMPDV ORDER BY CODEMPRESA"_s),
              (QStringList{u"00|D"_s, u"01|A"_s, u"02|C"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM TIPODOC WHERE TIPODOCTO = 'FT'"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(consulta(u"SELECT CLIENTEATRASOORC FROM PARAFAT ORDER BY CLIENTEATRASOORC"_s),
              (QStringList{u"N"_s, u"S"_s}));
}

TEST_F(TPassosSerieCTest, MovimentoBancarioGuardaADataOriginal)
{
    const QString insere = u"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, "
                           u"NUMORD, TIPOLANC, DATAORIGINAL) VALUES ('01', '001', '1', '1', "
                           u"'%1', '%2', 'C', %3)"_s;
    banco.Executa({insere.arg(u"2020-03-01"_s, u"1"_s, u"NULL"_s),
                   insere.arg(u"2020-03-01"_s, u"2"_s, u"NULL"_s)});
    banco.Executa({u"UPDATE MOVIBAN SET DATAMOV = '2020-03-09' WHERE NUMORD = '1'"_s,
                   // A row written before the trigger, without the date.
                   u"ALTER TRIGGER SETADATAORIGINAL_BU0 INACTIVE"_s,
                   u"UPDATE MOVIBAN SET DATAORIGINAL = NULL WHERE NUMORD = '2'"_s,
                   u"ALTER TRIGGER SETADATAORIGINAL_BU0 ACTIVE"_s,
                   u"UPDATE MOVIBAN SET DATAMOV = '2020-03-20' WHERE NUMORD = '2'"_s});
    EXPECT_EQ(consulta(u"SELECT NUMORD, EXTRACT(DAY FROM DATAMOV), EXTRACT(DAY FROM "
                       u"DATAORIGINAL) FROM MOVIBAN ORDER BY NUMORD"_s),
              (QStringList{u"1|9|1"_s, u"2|20|1"_s}));
}

TEST_F(TPassosSerieCTest, EnderecoDoClienteDasPartesDaNFe)
{
    struct Caso
    {
        const char *nome;
        const char *partes; // ENDERECONFE, NUMERONFE, COMPLEMENTONFE as SQL values
        const char *endereco;
    };
    const Caso casos[] = {
        {"sem complemento", "'RUA A', '10', ''", "RUA A, 10"},
        {"com complemento", "'RUA A', '10', 'SALA 2'", "RUA A, 10 SALA 2"},
        {"vazias", "'', NULL, NULL", "ANTIGO"},
        {"longo", "'AVENIDA DOS TRABALHADORES DA INDUSTRIA METALURGICA', '1234', 'BLOCO B'",
         "AVENIDA DOS TRABALHADORES DA INDUSTRIA METALURGICA, 1234 BLO"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"DELETE FROM COMPCLIE"_s, u"DELETE FROM CLIENTE"_s,
                       u"INSERT INTO CLIENTE (CODCLIENTE, ENDERECO) VALUES ('00000001', "
                       u"'ANTIGO')"_s,
                       u"INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, "
                       u"COMPLEMENTONFE) VALUES ('00000001', "_s
                           + QString::fromUtf8(caso.partes) + u")"_s});
        EXPECT_EQ(consulta(u"SELECT ENDERECO FROM CLIENTE"_s),
                  QStringList{QString::fromUtf8(caso.endereco)});
    }
}

TEST_F(TPassosSerieCTest, ChaveDosLotesSoSeNaoTemAsColunas)
{
    // The database's key already holds the step's columns and more: it stays.
    executaPasso(u"ATUALIZANDO BANCO 14.02"_s, &TAtualizaBaseDados::pAtualizaScript1402);
    EXPECT_EQ(erros, QStringList());
    const QString campos = u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME "
                           u"FROM RDB$INDEX_SEGMENTS S JOIN RDB$RELATION_CONSTRAINTS C ON "
                           u"C.RDB$INDEX_NAME = S.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = "
                           u"'MVLOTES' AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY "
                           u"S.RDB$FIELD_POSITION)"_s;
    EXPECT_EQ(consulta(campos),
              QStringList{u"CODEMPRESA,TIPOMOV,DOCUMENTO,CODPROD,CODLOTE,DOCTOORIG,CODFORNEC,"
                          u"ID_ITEM"_s});
    // An older key under another name gives way to the step's.
    banco.Executa({u"ALTER TABLE MVLOTES DROP CONSTRAINT PK_MVLOTES"_s,
                   u"ALTER TABLE MVLOTES ADD CONSTRAINT PK_MVLOTES_ANTIGA PRIMARY KEY "
                   u"(CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD)"_s});
    executaPasso(u"ATUALIZANDO BANCO 14.02"_s, &TAtualizaBaseDados::pAtualizaScript1402);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(campos),
              QStringList{u"CODEMPRESA,TIPOMOV,DOCUMENTO,CODPROD,CODLOTE,DOCTOORIG"_s});
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME = 'MVLOTES' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s),
              QStringList{u"PK_MVLOTES"_s});
}

TEST_F(TPassosSerieCTest, PassoDoCallCenterSoNoModuloEAcrescentaOResultado)
{
    const QString chave = u"ATUALIZANDO CALLCENTER11.04dc"_s;
    for (const TAtualizaBaseDados::TPassoHistorico &passo : TAtualizaBaseDados::PassosPadrao())
        if (passo.Chave == chave) {
            EXPECT_EQ(passo.Modulo, u"SCC"_s);
        }
    banco.Executa(u"CREATE TABLE GUIAVISITA (IDGUIA INTEGER)"_s);
    executaPasso(chave, &TAtualizaBaseDados::pAtualizaScriptCallCenter1104dc);
    TRegistroDdl ddl(banco.Conexao());
    executaPasso(chave, &TAtualizaBaseDados::pAtualizaScriptCallCenter1104dc);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(ddl.Comandos(), QStringList());
    EXPECT_EQ(consulta(u"SELECT RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME "
                       u"= 'GUIAVISITA' AND RDB$FIELD_NAME = 'RESULTADOVISITA'"_s),
              QStringList{u"BLOB50"_s});
}

TEST_F(TPassosSerieCTest, ReservasDoVendasIIReprocessadasPorProduto)
{
    const QString chave = u"ATUALIZANDO VENDAS II 12.02"_s;
    // The reservations as the sales II tables hold them before the step, where the sales II
    // tables step has not made them already.
    if (consulta(u"SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'RESERVAPROD'"_s)
            .isEmpty())
        banco.Executa(u"CREATE TABLE RESERVAPROD (CODEMPRESA VARCHAR(2), TIPOPEDIDO VARCHAR(2), "
                      u"CODPEDIDO VARCHAR(8), CODCLIENTE VARCHAR(8), CODPROD VARCHAR(6), "
                      u"CODGRADE VARCHAR(4), PRODRESERVADO VARCHAR(6), QUANTIDADE DOUBLE "
                      u"PRECISION, SEQUENCIA INTEGER)"_s);
    executaPasso(chave, &TAtualizaBaseDados::pAtualizaScriptVendasII1202);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                       u"'COMISSAOVENDAS2'"_s),
              QStringList{u"15"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = "
                       u"'RESERVAPROD_IDX1'"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                       u"'ATUALIZA_RESERVA_PRODUTO'"_s),
              QStringList{u"1"_s});
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    executaPasso(chave, &TAtualizaBaseDados::pAtualizaScriptVendasII1202);
    EXPECT_EQ(erros, QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();

    // Product 000001 kept in two grades, each row blocking the product's reservations.
    banco.Executa(
        {u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
         u"NUMSERIE, CONTRATO, SEQUENCIA, ID_ITEM, IDSEQKIT) VALUES ('01', '51', '00000001', "
         u"'00000001', '000001', '0000', '', '', 1, 1, 0)"_s,
         u"INSERT INTO RESERVAPROD VALUES ('01', '51', '00000001', '00000001', '000001', '0000', "
         u"'000001', 3, 1)"_s,
         // Its order item is gone.
         u"INSERT INTO RESERVAPROD VALUES ('01', '51', '00000009', '00000001', '000001', '0000', "
         u"'000001', 4, 1)"_s,
         u"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, QUANTBLOQUEADA) VALUES ('01', "
         u"'000001', '0001', 7)"_s,
         u"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, QUANTBLOQUEADA) VALUES ('01', "
         u"'000001', '0002', 7)"_s,
         u"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, QUANTBLOQUEADA) VALUES ('01', "
         u"'000002', '0001', 5)"_s,
         u"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, QUANTBLOQUEADA) VALUES ('02', "
         u"'000002', '0001', 5)"_s});
    // Twice: rows of several grades never add up twice.
    banco.Executa({u"EXECUTE PROCEDURE REPROCESSA_VENDAS2('01')"_s,
                   u"EXECUTE PROCEDURE REPROCESSA_VENDAS2('01')"_s});
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, CODPROD, CODGRADE, QUANTBLOQUEADA FROM COMPPROD "
                       u"ORDER BY CODEMPRESA, CODPROD, CODGRADE"_s),
              (QStringList{u"01|000001|0001|3"_s, u"01|000001|0002|3"_s, u"01|000002|0001|0"_s,
                           u"02|000002|0001|5"_s}));
    EXPECT_EQ(consulta(u"SELECT CODPEDIDO FROM RESERVAPROD"_s), QStringList{u"00000001"_s});
}
