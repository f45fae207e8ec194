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
const char16_t *const g_chavesPassos1705[] = {
    u"ATUALIZANDO ECF 17.06",
    u"ATUALIZANDO BANCO 17.05 NOTA FISCAL",
    u"ATUALIZANDO BANCO 17.07 NOTA FISCAL",
    u"ATUALIZANDO BANCO 17.07 CELULA CORRECOES",
    u"ATUALIZANDO BANCO 17.08 NOTA FISCAL",
    u"ATUALIZANDO BANCO 17.10 CELULA CORRECOES",
    u"ATUALIZANDO BANCO 17.11 CELULA CORRECOES",
    u"ATUALIZANDO BANCO 17.12",
    u"ATUALIZANDO BANCO 18.05",
    u"ATUALIZANDO BANCO 19.01",
    u"ATUALIZANDO BANCO 19.03",
    u"ATUALIZANDO ECF 19.04",
    u"ATUALIZANDO BANCO 19.03 - TIPO CARTEIRA",
    u"ATUALIZANDO BANCO 19.04",
    u"ATUALIZANDO BANCO 19.05",
    u"ATUALIZANDO ECF 19.06",
    u"ATUALIZANDO BANCO PRJ_REFACTORY_NFSAIDA",
    u"ATUALIZANDO SAT 19.09",
};

class TPassos1705Test : public ::testing::Test
{
protected:
    TAtualizaBaseDados novo()
    {
        return TAtualizaBaseDados(
            banco.Conexao(), {},
            [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
    }

    /// Runs the one step of pChave again, as on a database where it is pending.
    void rodaPasso(const QString &pChave) { erros << rodaPassoHistorico(banco.Conexao(), pChave); }

    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    QStringList erros;
};
} // namespace

TEST_F(TPassos1705Test, NovoBancoGravaCadaPassoUmaVezSemDiferencaDeEstrutura)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const char16_t *chave : g_chavesPassos1705) {
        SCOPED_TRACE(QString::fromUtf16(chave).toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s
                           + QString::fromUtf16(chave) + u"'"_s),
                  QStringList{u"1"_s});
    }
    // Empty routines: their keys are never recorded.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT LIKE '%TABELA IBPT'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());

    // A second run changes nothing.
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    AtualizaBaseDados(banco.Conexao(), false, {},
                      [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; });
    EXPECT_EQ(erros, QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
}

TEST_F(TPassos1705Test, ObjetosQueOsPassosDeixam)
{
    const TRetratoCatalogo retrato = TRetratoCatalogo::Tira(banco.Conexao());
    // Object lines begin as the catalogue snapshot writes them.
    const char16_t *const objetos[] = {
        u"COLUNA PARASAT.DESCINCIDEICMS",
        u"COLUNA CFESATI.CODGRADE",
        u"COLUNA MENSAGENSNFE.MENSAGEMAMIGAVEL",
        u"COLUNA ECF_REGISTROR07.VALORCANCELADO",
        u"COLUNA ESPELHOMVABAST.MD5",
        u"COLUNA LIQRECEBERCONV.DOCTODAUTORIZACAO",
        u"COLUNA VERSOESCAB.USAATUALIZADORONLINE",
        u"COLUNA CONFCTEIMPORTACAOXSD.NOMEXSD",
        u"COLUNA OS_OSRETIRADA.ANEXO",
        u"COLUNA CARGATRIB.CODEMPRESA",
        u"GENERATOR G_REGISTROD4",
        u"GENERATOR G_REGISTROA2",
        u"GENERATOR GEN_LOTES_ID",
        u"GENERATOR GEN_MENSAGENSNFE_ID",
        u"TRIGGER LOTES_ID",
        u"TRIGGER ECF_REGISTROD4_BI0",
        u"TRIGGER ECF_REGISTROA2_BI0",
        u"TRIGGER MENSAGENSNFE_BI",
    };
    for (const char16_t *objeto : objetos) {
        SCOPED_TRACE(QString::fromUtf16(objeto).toStdString());
        EXPECT_TRUE(retrato.Contem(QString::fromUtf16(objeto)));
    }
    struct CasoChave
    {
        const char16_t *chave;
        const char16_t *campos;
    };
    const CasoChave chaves[] = {
        {u"PK_CFESATI", u"CODEMPRESA,NUMCUPOMINTERNO,CODPROD,CODGRADE,ITEM"},
        {u"PK_ECF_REGISTROR07", u"CODEMPRESA,COO,MAQUINA,TIPOPAGAMENTO"},
        {u"PK_CARGATRIB", u"CODEMPRESA,CODIGO,TABELA,EX"},
        {u"PK_ESPELHO_SUBST_PLACA", u"CODSUBSTITUICAO"},
        {u"PK_CHAVENFEVINCULADACTE", u"CODIGO"},
        {u"CFESATC2", u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO"},
        {u"PEDIDOC_IDX_DATA_FILIAL", u"DATAPEDIDO,CODEMPRESA"},
    };
    for (const CasoChave &caso : chaves) {
        SCOPED_TRACE(QString::fromUtf16(caso.chave).toStdString());
        const QString nome = QString::fromUtf16(caso.chave);
        EXPECT_EQ(consulta(u"SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS S WHERE "
                           u"S.RDB$INDEX_NAME = COALESCE((SELECT RDB$INDEX_NAME FROM "
                           u"RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = '"_s
                           + nome + u"'), '"_s + nome + u"') ORDER BY S.RDB$FIELD_POSITION"_s)
                      .join(u','),
                  QString::fromUtf16(caso.campos));
    }
    struct CasoLinhas
    {
        const char *nome;
        const char16_t *sql;
        const char16_t *quantas;
    };
    const CasoLinhas linhas[] = {
        {"colunas dos contatos no filtro de clientes",
         u"SELECT COUNT(*) FROM VARCOREL WHERE TABELA = 'CLIENTECONTATOS' AND NOMEFORM = "
         u"'FFILTROCL'",
         u"9"},
        {"recepção de eventos nacional",
         u"SELECT COUNT(DISTINCT TIPOAMB) FROM PARANFEWS WHERE UFWS = 'AN' AND "
         u"TIPOWS = '8'",
         u"2"},
        {"recepção de eventos de Goiás",
         u"SELECT COUNT(*) FROM PARANFEWS WHERE UFWS = 'GO' AND "
         u"TIPOWS = '8'",
         u"2"},
        // Step 21.08 moves these rows to a later layout.
        {"download da NF-e", u"SELECT COUNT(*) FROM PARANFEWS WHERE UFWS = 'AN' AND TIPOWS = 'D'",
         u"2"},
        {"portal fiscal do CT-e",
         u"SELECT COUNT(*) FROM PARACTE WHERE PORTALFISCAL = "
         u"'http://www.portalfiscal.inf.br/cte'",
         u"1"},
    };
    for (const CasoLinhas &caso : linhas) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(QString::fromUtf16(caso.sql)),
                  QStringList{QString::fromUtf16(caso.quantas)});
    }
    // The five rejection messages and the four NFC-e addresses of Rondônia. The runner's message
    // step later keeps only the authority codes of its own list, 805 among them.
    EXPECT_EQ(consulta(u"SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM MENSAGENSNFE WHERE "
                       u"CODIGO IN ('486', '487', '323', '325', '805') ORDER BY CODIGO)"_s),
              QStringList{u"805"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFCEWS WHERE UFWS = 'RO' AND VERSAOXML = "
                       u"'3.10'"_s),
              QStringList{u"4"_s});
}

TEST_F(TPassos1705Test, EstruturaDeclaradaNaoEstreitaNemCriaTabelaAlheia)
{
    banco.Executa(u"CREATE TABLE TK_LARGA (A VARCHAR20 NOT NULL, B VARCHAR20 NOT NULL)"_s);
    TAtualizaBaseDados a = novo();
    a.AplicaEstrutura(uR"(TK_LARGA: A VARCHAR10, B VARCHAR20 null;
        TK_AUSENTE: X INTEIRO;
        new table TK_NOVA (ID INTEIRO not null, NOME VARCHAR50 default "sem nome");
        key PK_TK_NOVA on TK_NOVA (ID))"_s);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(a.RetornaTipoCampo(u"TK_LARGA"_s, u"A"_s), u"VARCHAR20"_s);
    EXPECT_TRUE(a.VerificaExistencia(u"A"_s, u"TK_LARGA"_s, 8));
    EXPECT_FALSE(a.VerificaExistencia(u"B"_s, u"TK_LARGA"_s, 8));
    EXPECT_FALSE(a.VerificaExistencia(QString(), u"TK_AUSENTE"_s, 1));
    EXPECT_TRUE(a.VerificaExistencia(u"NOME"_s, u"TK_NOVA"_s, 2));
    EXPECT_EQ(a.RetornaNomeChavePrimaria(u"TK_NOVA"_s).trimmed(), u"PK_TK_NOVA"_s);
    EXPECT_THROW(a.AplicaEstrutura(u"TK_LARGA A VARCHAR10"_s), std::exception);
}

TEST_F(TPassos1705Test, ClassificacaoFiscalGanhaUmZeroNaFrente)
{
    // A table of the old shape, with a trigger that refuses every change.
    banco.Executa(
        {u"CREATE TABLE PRODTMP (ID INTEGER NOT NULL, CODCLASFIS VARCHAR(3))"_s,
         u"INSERT INTO PRODTMP VALUES (1, '12')"_s, u"INSERT INTO PRODTMP VALUES (2, '123')"_s,
         u"INSERT INTO PRODTMP VALUES (3, NULL)"_s, u"INSERT INTO PRODTMP VALUES (4, '')"_s,
         u"CREATE EXCEPTION TK_BARRADO 'gatilho disparou'"_s,
         u"CREATE TRIGGER PRODTMP_BU FOR PRODTMP ACTIVE BEFORE UPDATE POSITION 0 AS "
         u"BEGIN EXCEPTION TK_BARRADO; END"_s,
         u"INSERT INTO CLASFISC (CODCLASFIS) VALUES ('1234')"_s});
    rodaPasso(u"ATUALIZANDO BANCO 17.11 CELULA CORRECOES"_s);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT ID, COALESCE(CODCLASFIS, '<null>') FROM PRODTMP ORDER BY ID"_s),
              (QStringList{u"1|012"_s, u"2|0123"_s, u"3|<null>"_s, u"4|"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CLASFISC WHERE CODCLASFIS = '1234'"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(consulta(u"SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                       u"'PRODTMP_BU'"_s),
              QStringList{u"0"_s});
}

TEST_F(TPassos1705Test, TipoDeCarteiraEmTextoViraCodigoInteiro)
{
    // The shape before the step: the wallet as text.
    banco.Executa({u"ALTER TABLE PARAMREM DROP TIPOCARTEIRA"_s,
                   u"ALTER TABLE PARAMREM ADD TIPOCARTEIRA VARCHAR2"_s});
    struct Caso
    {
        const char16_t *conta;
        const char16_t *banco;
        int modelo;
        const char16_t *antigo;
        const char16_t *novo;
    };
    const Caso casos[] = {
        {u"1", u"0001", 6, u"7", u"4"},   {u"2", u"0001", 6, u"5", u"-1"},
        {u"3", u"0341", 1, u"1", u"-1"},  {u"4", u"0004", 23, u"K", u"19"},
        {u"5", u"0756", 14, u"02", u"1"}, {u"6", u"0399", 20, u"98", u"3"},
        {u"7", u"0389", 21, u"8", u"5"},  {u"8", u"0104", 8, u"1", u"0"},
    };
    for (const Caso &c : casos)
        banco.Executa(u"INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, NOCONVENIO, "
                      u"MODELO, TIPOCARTEIRA) VALUES ('01', '"_s
                      + QString::fromUtf16(c.banco) + u"', '1', '"_s + QString::fromUtf16(c.conta)
                      + u"', '1', "_s + QString::number(c.modelo) + u", '"_s
                      + QString::fromUtf16(c.antigo) + u"')"_s);
    rodaPasso(u"ATUALIZANDO BANCO 19.03 - TIPO CARTEIRA"_s);
    EXPECT_EQ(erros, QStringList());
    TAtualizaBaseDados a = novo();
    EXPECT_EQ(a.RetornaTipoCampo(u"PARAMREM"_s, u"TIPOCARTEIRA"_s), u"INTEIRO"_s);
    EXPECT_FALSE(a.VerificaExistencia(u"TEMP"_s, u"PARAMREM"_s, 2));
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.conta).toStdString());
        EXPECT_EQ(consulta(u"SELECT TIPOCARTEIRA FROM PARAMREM WHERE CONTA = '"_s
                           + QString::fromUtf16(c.conta) + u"'"_s),
                  QStringList{QString::fromUtf16(c.novo)});
    }
    // Run again on integer codes: they stay as they are.
    rodaPasso(u"ATUALIZANDO BANCO 19.03 - TIPO CARTEIRA"_s);
    EXPECT_EQ(consulta(u"SELECT TIPOCARTEIRA FROM PARAMREM WHERE CONTA = '1'"_s),
              QStringList{u"4"_s});
}

TEST_F(TPassos1705Test, CodigoTEFDoCartaoGanhaOSufixoAntesDaParcela)
{
    banco.Executa({u"INSERT INTO CARTCON (CODIGO, CODCLIENTE) VALUES ('0001', '00000001')"_s,
                   u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES "
                   u"('01', '00000001', 'CC', '123-1TEF')"_s,
                   u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES "
                   u"('01', '00000002', 'CC', '123-1TEF')"_s});
    rodaPasso(u"ATUALIZANDO BANCO 19.03"_s);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODCLIENTE, CODDOCTO FROM DOCUREC ORDER BY CODCLIENTE"_s),
              (QStringList{u"00000001|123TEF-1"_s, u"00000002|123-1TEF"_s}));
}

TEST_F(TPassos1705Test, TabelaIBPTVencidaPedeNovaCarga)
{
    struct Caso
    {
        const char *nome;
        const char16_t *fim;
        const char16_t *limite;
        const char16_t *esperado;
    };
    const Caso casos[] = {
        {"antes do limite", u"2015-06-30", u"01.07.2015", u"N"},
        {"no limite", u"2015-07-01", u"01.07.2015", u"S"},
        {"antes de 2016", u"2015-12-31", u"01.01.2016", u"N"},
    };
    banco.Executa(
        {u"DELETE FROM PARANF"_s, u"INSERT INTO PARANF (ATUALIZOUCARGATRIB) VALUES ('S')"_s});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        banco.Executa({u"UPDATE PARANF SET ATUALIZOUCARGATRIB = 'S'"_s, u"DELETE FROM CARGATRIB"_s,
                       u"INSERT INTO CARGATRIB (CODEMPRESA, CODIGO, TABELA, EX, VIGENCIAFIM) "
                       u"VALUES ('01', 1, '0', 0, '"_s
                           + QString::fromUtf16(c.fim) + u"')"_s});
        novo().PMarcaRecargaIBPT(QString::fromUtf16(c.limite));
        EXPECT_EQ(consulta(u"SELECT ATUALIZOUCARGATRIB FROM PARANF"_s),
                  QStringList{QString::fromUtf16(c.esperado)});
    }
    // Without rows there is nothing to reload.
    banco.Executa({u"UPDATE PARANF SET ATUALIZOUCARGATRIB = 'S'"_s, u"DELETE FROM CARGATRIB"_s});
    novo().PMarcaRecargaIBPT(u"01.07.2015"_s);
    EXPECT_EQ(consulta(u"SELECT ATUALIZOUCARGATRIB FROM PARANF"_s), QStringList{u"S"_s});
    EXPECT_EQ(erros, QStringList());
}

TEST_F(TPassos1705Test, TabelaIBPTRecriadaQuandoACargaEDoIBPT)
{
    banco.Executa({u"INSERT INTO PARANF (CALCTRIBUTOAPROX, FONTETRIBUTOAPROX, "
                   u"ATUALIZOUCARGATRIB) VALUES ('S', 'ibpt', 'N')"_s,
                   u"INSERT INTO CARGATRIB (CODEMPRESA, CODIGO, TABELA, EX) VALUES "
                   u"('01', 1, '0', 0)"_s});
    rodaPasso(u"ATUALIZANDO BANCO 19.01"_s);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CARGATRIB"_s), QStringList{u"0"_s});

    // Taxes from another source: the table keeps its rows.
    banco.Executa({u"UPDATE PARANF SET FONTETRIBUTOAPROX = 'OUTRA'"_s,
                   u"INSERT INTO CARGATRIB (CODEMPRESA, CODIGO, TABELA, EX) VALUES "
                   u"('01', 1, '0', 0)"_s});
    rodaPasso(u"ATUALIZANDO BANCO 19.01"_s);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CARGATRIB"_s), QStringList{u"1"_s});
    EXPECT_EQ(consulta(u"SELECT RDB$INDEX_NAME FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME = 'CARGATRIB' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s)
                  .size(),
              1);
}

TEST_F(TPassos1705Test, LotesNumeradosPeloGerador)
{
    // Before the step: no numbering trigger.
    banco.Executa(u"DROP TRIGGER LOTES_ID"_s);
    const QString colunas =
        u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
        u"NUMDOCORIG, ID) VALUES ('01', '01', '000001', 'NF1', '000001', '"_s;
    banco.Executa({colunas + u"A', '1', NULL)"_s, colunas + u"B', '1', NULL)"_s,
                   colunas + u"C', '1', 500)"_s});
    rodaPasso(u"ATUALIZANDO BANCO 19.04"_s);
    EXPECT_EQ(erros, QStringList());
    const QStringList ids = consulta(u"SELECT ID FROM LOTES ORDER BY CODLOTE"_s);
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(ids[1].toInt(), ids[0].toInt() + 1);
    EXPECT_EQ(ids[2], u"500"_s);
    // An insert that gives its own ID still takes the generator's next value.
    banco.Executa(colunas + u"D', '1', 9999)"_s);
    EXPECT_EQ(consulta(u"SELECT ID FROM LOTES WHERE CODLOTE = 'D'"_s).value(0).toInt(),
              ids[1].toInt() + 1);
}

TEST_F(TPassos1705Test, MensagensDaSefazReescritasMantemOId)
{
    banco.Executa({u"UPDATE MENSAGENSNFE SET MENSAGEMAMIGAVEL = 'antiga', ID = 900 WHERE "
                   u"CODIGO = '805'"_s});
    rodaPasso(u"ATUALIZANDO BANCO PRJ_REFACTORY_NFSAIDA"_s);
    EXPECT_EQ(erros, QStringList());
    const QStringList linha =
        consulta(u"SELECT ID, SUBSTRING(MENSAGEMAMIGAVEL FROM 1 FOR 21) FROM MENSAGENSNFE "
                 u"WHERE CODIGO = '805'"_s);
    EXPECT_EQ(linha, QStringList{u"900|De acordo com a Sefaz"_s});
    banco.Executa({u"INSERT INTO MENSAGENSNFE (ID, CODIGO, TIPO, MENSAGEMAMIGAVEL) VALUES "
                   u"(0, 'TK1', 'XSD', 'a')"_s,
                   u"INSERT INTO MENSAGENSNFE (ID, CODIGO, TIPO, MENSAGEMAMIGAVEL) VALUES "
                   u"(57, 'TK2', 'XSD', 'b')"_s});
    EXPECT_NE(consulta(u"SELECT ID FROM MENSAGENSNFE WHERE CODIGO = 'TK1'"_s), QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT ID FROM MENSAGENSNFE WHERE CODIGO = 'TK2'"_s),
              QStringList{u"57"_s});
}

TEST_F(TPassos1705Test, RegistrosDoPafNumeradosPeloGerador)
{
    banco.Executa({u"INSERT INTO ECF_REGISTROD4 (ID, CODPROD) VALUES (NULL, '000001')"_s,
                   u"INSERT INTO ECF_REGISTROD4 (ID, CODPROD) VALUES (777, '000001')"_s,
                   u"INSERT INTO ECF_REGISTROA2 (ID, CODEMPRESA) VALUES (NULL, '01')"_s});
    const QStringList ids = consulta(u"SELECT ID FROM ECF_REGISTROD4 ORDER BY ID"_s);
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[1].toInt(), ids[0].toInt() + 1);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM ECF_REGISTROA2 WHERE ID IS NOT NULL"_s),
              QStringList{u"1"_s});
}

TEST_F(TPassos1705Test, NumeroDaNotaDeEntradaGanhaCopiaSoComDigitos)
{
    banco.Executa({u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF) VALUES ('01', "
                   u"'000001', '12/3')"_s,
                   u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF) VALUES ('01', "
                   u"'000002', 'ABC')"_s,
                   u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF) VALUES ('01', "
                   u"'000003', '001-234')"_s,
                   u"INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, TAMANHO) VALUES "
                   u"(999, 'NFENTRC', 'NUMERONF', 'FTK', 9)"_s,
                   u"INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, TAMANHO) VALUES "
                   u"(999, 'NFSAIDC', 'NUMERONF', 'FTK', 9)"_s});
    rodaPasso(u"ATUALIZANDO BANCO 18.05"_s);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODFORNEC, COALESCE(NUMERONFORIGINAL, '<null>') FROM NFENTRC "
                       u"ORDER BY CODFORNEC"_s),
              (QStringList{u"000001|123"_s, u"000002|"_s, u"000003|001234"_s}));
    EXPECT_EQ(consulta(u"SELECT TABELA, CAMPO, TAMANHO FROM VARCOREL WHERE NOMEFORM = 'FTK' "
                       u"ORDER BY TABELA"_s),
              (QStringList{u"NFENTRC|NUMERONFORIGINAL|10"_s, u"NFSAIDC|NUMERONF|10"_s}));
}

TEST_F(TPassos1705Test, NotasDoPeriodoSincronizadasDeNovoUmaSoVez)
{
    banco.Executa({u"DELETE FROM PARANF"_s, u"INSERT INTO PARANF (FLAGNFWS) VALUES (0)"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO) VALUES ('01', "
                   u"'00000001', '1', '2014-02-15 18:30:00')"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO) VALUES ('01', "
                   u"'00000002', '1', '2014-02-16')"_s,
                   u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, SINCEMISSAO, SINCERRO) VALUES "
                   u"('01', '00000001', '1', 2, 'falhou')"_s,
                   u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, SINCEMISSAO, SINCERRO) VALUES "
                   u"('01', '00000002', '1', 2, 'falhou')"_s});
    rodaPasso(u"ATUALIZANDO BANCO 18.05"_s);
    EXPECT_EQ(erros, QStringList());
    const QString sinc = u"SELECT NUMNF, SINCEMISSAO, SINCERRO FROM COMPLNFE ORDER BY NUMNF"_s;
    EXPECT_EQ(consulta(sinc), (QStringList{u"00000001|1|"_s, u"00000002|2|falhou"_s}));
    EXPECT_EQ(consulta(u"SELECT FLAGNFWS FROM PARANF"_s), QStringList{u"1"_s});
    // Marked as done: a second run leaves the invoices alone.
    banco.Executa(u"UPDATE COMPLNFE SET SINCEMISSAO = 2"_s);
    rodaPasso(u"ATUALIZANDO BANCO 18.05"_s);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM COMPLNFE WHERE SINCEMISSAO = 2"_s),
              QStringList{u"2"_s});
}

TEST_F(TPassos1705Test, NumeracaoRPSPorFilial)
{
    if (consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "
                 u"'G_NUMERORPS'"_s)
        == QStringList{u"0"_s})
        banco.Executa(u"CREATE SEQUENCE G_NUMERORPS"_s);
    banco.Executa({u"SET GENERATOR G_NUMERORPS TO 40"_s, u"CREATE SEQUENCE G_NUMERORPS03"_s,
                   u"SET GENERATOR G_NUMERORPS03 TO 99"_s});
    for (const QString &filial : {u"01"_s, u"02"_s, u"03"_s})
        banco.Executa(u"INSERT INTO PARANFSE (CODEMPRESA, DIRETORIOTEMP, ARQUIVOCERTIFICACAO) "
                      u"VALUES ('"_s
                      + filial + u"', 'x', 'x')"_s);
    for (const QString &filial : {u"01"_s, u"03"_s})
        banco.Executa(u"INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, "
                      u"STATUS) VALUES ('"_s
                      + filial + u"', 1, '1', '1', '1', '1')"_s);
    rodaPasso(u"ATUALIZANDO BANCO 18.05"_s);
    EXPECT_EQ(erros, QStringList());
    struct Caso
    {
        const char16_t *gerador;
        const char16_t *valor;
    };
    const Caso casos[] = {
        {u"G_NUMERORPS01", u"40"}, // with batches: goes on from the shared sequence
        {u"G_NUMERORPS02", u"0"},  // without batches
        {u"G_NUMERORPS03", u"99"}, // its own value was higher
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.gerador).toStdString());
        EXPECT_EQ(consulta(u"SELECT GEN_ID("_s + QString::fromUtf16(c.gerador)
                           + u", 0) FROM RDB$DATABASE"_s),
                  QStringList{QString::fromUtf16(c.valor)});
    }
}

TEST_F(TPassos1705Test, ChaveDaNotaImportadaRefeitaComNumeroDeDezCaracteres)
{
    // The shape before the step: the number in nine characters.
    banco.Executa({u"DROP TABLE NFEIMPORTADAS"_s,
                   u"CREATE TABLE NFEIMPORTADAS (CODEMPRESA CHAR2 NOT NULL, CODFORNEC CHAR6 NOT "
                   u"NULL, NUMERONF CHAR9 NOT NULL, CONSTRAINT PK_NFEIMPORTADAS PRIMARY KEY "
                   u"(CODEMPRESA, CODFORNEC, NUMERONF))"_s,
                   u"INSERT INTO NFEIMPORTADAS VALUES ('01', '000001', '123456789')"_s});
    rodaPasso(u"ATUALIZANDO BANCO 18.05"_s);
    EXPECT_EQ(erros, QStringList());
    TAtualizaBaseDados a = novo();
    EXPECT_EQ(a.RetornaTipoCampo(u"NFEIMPORTADAS"_s, u"NUMERONF"_s), u"CHAR10"_s);
    EXPECT_TRUE(a.ComparaChavePrimaria(u"PK_NFEIMPORTADAS"_s, u"CODEMPRESA,CODFORNEC,NUMERONF"_s));
    EXPECT_EQ(consulta(u"SELECT NUMERONF FROM NFEIMPORTADAS"_s), QStringList{u"123456789"_s});
    banco.Executa(u"INSERT INTO NFEIMPORTADAS VALUES ('01', '000001', '1234567890')"_s);
}
