#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
using TMetodoPassoPassos2002 = void (TAtualizaBaseDados::*)();

struct TPassoDaSeriePassos2002
{
    const char16_t *chave;
    const char16_t *contexto;
    TMetodoPassoPassos2002 metodo;
};

const TPassoDaSeriePassos2002 g_passosPassos2002[] = {
    {u"ATUALIZANDO BANCO 20.03", u"Script 20.03", &TAtualizaBaseDados::pAtualizaScript2003},
    {u"ATUALIZANDO BANCO 20.02 BASEICM NFSAIDI", u"pAtualizaScriptBaseICM_NFSAIDI TAB: NFSAIDI",
     &TAtualizaBaseDados::pAtualizaScriptBaseICM_NFSAIDI},
    {u"ATUALIZANDO BANCO 20.03 FUSO HORARIO", u"pAtualizaScriptFusoHorario TAB: FUSOHORARIO",
     &TAtualizaBaseDados::pAtualizaScriptFusoHorario},
    {u"ATUALIZANDO BANCO 20.05", u"Script 20.05", &TAtualizaBaseDados::pAtualizaScript2005},
    {u"ATUALIZA_DEFAULT_TIPOVALORIMP", u"atualizaDefaultTIPOVALORIMP TAB: PARAREC",
     &TAtualizaBaseDados::atualizaDefaultTIPOVALORIMP},
    {u"ATUALIZANDO BANCO 20.08", u"Script 20.08", &TAtualizaBaseDados::pAtualizaScript2008},
    {u"ATUALIZANDO BANCO PRJ_REFACTORY_NFENT", u"Script PRJ_Refactory_NFENTRADA",
     &TAtualizaBaseDados::pAtualizaScriptPrjRefactoryNFEnt},
    {u"ATUALIZANDO BANCO PRJ_REFACTORY 20.09", u"Script PRJ Refactory 20.09",
     &TAtualizaBaseDados::pAtualizaScriptPrjRefactory2009},
    {u"ATUALIZANDO BANCO 21.02", u"Script 21.02", &TAtualizaBaseDados::pAtualizaScript2102},
    {u"ATUALIZANDO BANCO 21.03", u"Script 21.03", &TAtualizaBaseDados::pAtualizaScript2103},
    {u"ATUALIZANDO BANCO 21.04", u"Script 21.04", &TAtualizaBaseDados::pAtualizaScript2104},
    {u"ATUALIZANDO BANCO NF SIMULTANEA 21.10", u"Script 21.08 NF SIMULTANEA",
     &TAtualizaBaseDados::pAtualizaScriptNFSimultanea},
    {u"ATUALIZANDO BANCO 21.09", u"Script 21.09", &TAtualizaBaseDados::pAtualizaScript2109},
    {u"ATUALIZANDO BANCO 21.10", u"Script 21.10", &TAtualizaBaseDados::pAtualizaScript2110},
    {u"ATUALIZANDO BANCO HOMOLOGACAO ECF 21.10", u"Script homologacao 21.10",
     &TAtualizaBaseDados::pAtualizaScriptHomologacaoECF},
    {u"ATUALIZANDO BANCO 22.02", u"Script 22.02", &TAtualizaBaseDados::pAtualizaScript2202},
    {u"UPDATE PARAMECF 22.02", u"UPDATE PARAMECF 22.02", nullptr},
    {u"ATUALIZANDO BANCO 22.03", u"Script 22.03", &TAtualizaBaseDados::pAtualizaScript2203},
    {u"ATUALIZANDO BANCO PERFIL IMPOSTO 21.12", u"Script PERFIL DE IMPOSTO",
     &TAtualizaBaseDados::pAtualizaScriptPerfilImposto},
    {u"ATUALIZANDO BANCO 22.04", u"Script 22.04", &TAtualizaBaseDados::pAtualizaScript2204},
    {u"ATUALIZANDO BANCO 22.05", u"Script 22.05", &TAtualizaBaseDados::pAtualizaScript2205},
    {u"ATUALIZANDO BANCO 22.06", u"Script 22.06", &TAtualizaBaseDados::pAtualizaScript2206},
    {u"ATUALIZANDO BANCO PERFIL IMPOSTO 23.11", u"Script PERFIL DE IMPOSTO",
     &TAtualizaBaseDados::pAtualizaScriptPerfilImposto},
};

const TPassoDaSeriePassos2002 &passoDe(QStringView pChave)
{
    for (const TPassoDaSeriePassos2002 &passo : g_passosPassos2002)
        if (pChave == QStringView(passo.chave))
            return passo;
    throw std::logic_error("passo desconhecido");
}

/// A database already upgraded once, shared by the suite: the tests only read it.
class TPassos2002Test : public TSuiteDoBancoModelo
{
};

/// A copy of its own, where one step runs again on rows written in its pre-step shape.
class TPassos2002DadosTest : public ::testing::Test
{
protected:
    /// Runs one step of the series as the driver does (the key made pending first).
    QStringList roda(QStringView pChave)
    {
        const TPassoDaSeriePassos2002 &passo = passoDe(pChave);
        return rodaPassoHistorico(banco.Conexao(), QString::fromUtf16(passo.chave),
                                  QString::fromUtf16(passo.contexto), passo.metodo);
    }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
};
} // namespace

TEST_F(TPassos2002Test, BancoNovoAtualizadoComCadaPassoGravadoUmaVez)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const TPassoDaSeriePassos2002 &passo : g_passosPassos2002) {
        const QString chave = QString::fromUtf16(passo.chave);
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"1"_s});
    }
    EXPECT_EQ(TAtualizacaoBaseDados(s_banco->Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TPassos2002Test, SegundaAtualizacaoNaoMudaNada)
{
    esperaSegundaAtualizacaoSemMudanca();
}

TEST_F(TPassos2002Test, ChavesEDadosQueOsPassosDeixam)
{
    struct Caso
    {
        const char *nome;
        QString sql;
        QStringList esperado;
    };
    // LIST keeps the order of an ordered derived table only.
    const QString chave = u"SELECT LIST(CAMPO, ',') FROM (SELECT TRIM(S.RDB$FIELD_NAME) AS CAMPO "
                          u"FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S "
                          u"ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                          u"WHERE C.RDB$CONSTRAINT_NAME = '%1' ORDER BY S.RDB$FIELD_POSITION)"_s;
    const Caso casos[] = {
        {"chave com o nome trocado",
         chave.arg(u"PK_NFECUMPOM"_s),
         {u"CODEMPRESA,NUMNF,SERIE,CODPEDIDO,TIPOPEDIDO"_s}},
        {"chave da promocao", chave.arg(u"PK_CODPROD"_s), {u"CODPROD"_s}},
        {"fuso horario", chave.arg(u"PK_FUSOHORARIO"_s), {u"ID"_s}},
        {"estoque mensal", chave.arg(u"PK_ESTOQUEMENSALWS"_s), {u"UF,TIPO,TIPOAMB"_s}},
        {"distribuidor unico",
         chave.arg(u"UNQ_DISTRIBUIDORB2B"_s),
         {u"CODEMPRESA,TIPODISTRIBUIDOR,CODFORNEC"_s}},
        {"municipio da nfse",
         chave.arg(u"PK_MUNICIPIONFSE"_s),
         {u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO"_s}},
        {"metas por grupo",
         chave.arg(u"PK_METAGRPPROD_GRUPO_ITEM_ITEM"_s),
         {u"CODMETAGRPPROD_GRUPO_ITEM,CODMETAGRPPROD,CODEMPRESA"_s}},
        {"layouts de nfse",
         u"SELECT COUNT(*), MIN(TIPO), MAX(ID) FROM TIPOARQNFSE WHERE ID <= 10"_s,
         {u"11|ABRASF|10"_s}},
        {"equipamentos",
         u"SELECT ID, DESCRICAO, PERCENTUAL * 10 FROM EQUIPREDUCAOBASEDIFAL ORDER BY ID"_s,
         {u"1|EQUIPAMENTO INDUSTRIAL|88"_s, u"2|IMPLEMENTO AGRÍCOLA|56"_s}},
        {"cfop por operacao",
         u"SELECT ID, VALOR, CFOP FROM CFOP_OPERACAO WHERE TABELA = 'CDOPERC' ORDER BY ID"_s,
         {u"1|1|5606"_s, u"2|2|1603"_s, u"3|2|6603"_s}},
        {"reducao z de SC",
         u"SELECT LIST(TIPO, '') FROM (SELECT TIPO FROM REDUCAOZWS WHERE UF = "
         u"'SC' AND TIPOAMB = '1' ORDER BY TIPO)"_s,
         {u"CEV"_s}},
        {"estoque mensal de SC",
         u"SELECT COUNT(*) FROM ESTOQUEMENSALWS WHERE UF = 'SC'"_s,
         {u"3"_s}},
        {"nfc-e de GO", u"SELECT COUNT(*) FROM PARANFCEWS WHERE UFWS = 'GO'"_s, {u"18"_s}},
        {"parametros",
         u"SELECT ID_DESCRICAO, TIPO, CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO "
         u"IN ('UTILIZAINTEGRACAOB2B', 'USACALCULOENTRADA') ORDER BY 1"_s,
         {u"USACALCULOENTRADA|I|0"_s, u"UTILIZAINTEGRACAOB2B|I|0"_s}},
        {"triggers de multiplicador retirados",
         u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE "
         u"RDB$TRIGGER_NAME STARTING WITH 'MULTDIVIDE'"_s,
         {u"0"_s}},
        {"regras de campos obrigatorios",
         u"SELECT ROTINA, COUNT(*), SUM(OBRIGATORIO) FROM "
         u"CAMPOSOBRIGATORIOS GROUP BY ROTINA ORDER BY 1"_s,
         {u"CLIENTE|9|1"_s, u"PRODUTO|7|0"_s}},
        {"servicos nacionais da nf-e 4.00",
         u"SELECT TIPOAMB, COUNT(*) FROM PARANFEWS WHERE UFWS "
         u"= 'AN' AND VERSAOXML = '4.00' GROUP BY 1 ORDER BY 1"_s,
         {u"1|7"_s, u"2|7"_s}},
        {"chave nova das nfc-e de cartao",
         chave.arg(u"PK_ENCCARTAO"_s),
         {u"CODEMPRESA,PDV,CUPOM,IDENTIFICACAO"_s}},
        // The dictionary widens the step's key so that a profile holds several variants.
        {"perfil de tributacao unico por variante",
         chave.arg(u"UNQ_PERFILIMPOSTO_TRIBUTACAO"_s),
         {u"ID_PERFILIMPOSTO,CODCLASSIFICACAOFISCAL,CODSEGMENTO"_s}},
        {"logs de sincronizacao",
         u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN "
         u"('LOGERROSINCJAVA_BI0', 'LOGPROCESSOSINCJAVA_BI0', "
         u"'LOGERROSINCECFJAVA_BI0')"_s,
         {u"3"_s}},
        {"pedido de compra na entrada",
         u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE "
         u"RDB$TRIGGER_NAME STARTING WITH 'ATUALOCITENS_'"_s,
         {u"3"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
}

TEST_F(TPassos2002DadosTest, BaseIcmsSoDePercentualPositivo)
{
    banco.Executa(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                  u"BASEICM, PERCBASEICMS) SELECT '01', '1', '1', '00000' || R, '0000', 0, 100, "
                  u"IIF(R = 1, NULL, IIF(R = 2, 0, IIF(R = 3, -5, 61.11))) FROM (SELECT 1 R FROM "
                  u"RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE UNION ALL SELECT 3 FROM "
                  u"RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE)"_s);
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 20.02 BASEICM NFSAIDI"), QStringList());
    EXPECT_EQ(
        consulta(u"SELECT CODPROD, BASEICM * 100 FROM NFSAIDI ORDER BY CODPROD"_s),
        (QStringList{u"000001|10000"_s, u"000002|10000"_s, u"000003|10000"_s, u"000004|6111"_s}));
}

TEST_F(TPassos2002DadosTest, BaseDeDestinoDoDifalSoComBaseZeroEAliquotasPositivas)
{
    // CODPROD: the case; BASEDEST, ALIQICMSINTER, ALIQICMSOPINTERESTADUAL, VLRBASEICMS
    banco.Executa(
        {u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, BASEDEST, "
         u"ALIQICMSINTER, ALIQICMSOPINTERESTADUAL, VLRBASEICMS) VALUES ('01', '1', '1', '000001', "
         u"'0000', 0, 0, 12, 100, 250)"_s,
         u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, BASEDEST, "
         u"ALIQICMSINTER, ALIQICMSOPINTERESTADUAL, VLRBASEICMS) VALUES ('01', '1', '1', '000002', "
         u"'0000', 0, NULL, 12, 100, 250)"_s,
         u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, BASEDEST, "
         u"ALIQICMSINTER, ALIQICMSOPINTERESTADUAL, VLRBASEICMS) VALUES ('01', '1', '1', '000003', "
         u"'0000', 0, 30, 12, 100, 250)"_s,
         u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, BASEDEST, "
         u"ALIQICMSINTER, ALIQICMSOPINTERESTADUAL, VLRBASEICMS) VALUES ('01', '1', '1', '000004', "
         u"'0000', 0, 0, 0, 100, 250)"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 21.02"), QStringList());
    EXPECT_EQ(consulta(u"SELECT CODPROD, COALESCE(BASEDEST, -1) FROM NFSAIDI ORDER BY CODPROD"_s),
              (QStringList{u"000001|250"_s, u"000002|-1"_s, u"000003|30"_s, u"000004|0"_s}));
}

TEST_F(TPassos2002DadosTest, SenhaDoAdminNaoVoltaAUmValorFixo)
{
    banco.Executa(u"UPDATE CADUSUA SET SENHA = '111222333' WHERE USUARIO = 'ADMIN'"_s);
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 21.02"), QStringList());
    EXPECT_EQ(consulta(u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'ADMIN'"_s),
              QStringList{u"111222333"_s});
}

TEST_F(TPassos2002DadosTest, IcmsDoFreteEDosEncargosVemDaOperacao)
{
    banco.Executa(
        {u"INSERT INTO CDOPERC (CODOPER, FRETEINCIDEICMS, OUTRASDESPESASTRIBUTADAS) VALUES "
         u"('101', 'S', 'N')"_s,
         u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER) VALUES ('01', '000001', "
         u"'1', '101')"_s,
         u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, FRETEINCIDEICMS) VALUES "
         u"('01', '000001', '2', '101', 0)"_s,
         u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER) VALUES ('01', '000001', "
         u"'3', '999')"_s,
         u"UPDATE NFENTRC SET ENCARGOSINCIDEMICMS = NULL, FRETEINCIDEICMS = NULL WHERE NUMERONF "
         u"IN ('1', '3')"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 21.04"), QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(NUMERONF), COALESCE(FRETEINCIDEICMS, -1), "
                       u"COALESCE(ENCARGOSINCIDEMICMS, -1) FROM NFENTRC ORDER BY NUMERONF"_s),
              (QStringList{u"1|1|0"_s, u"2|0|0"_s, u"3|-1|-1"_s}));
}

TEST_F(TPassos2002DadosTest, ConvenioPorEstadoEEquipamentosDoUsuario)
{
    banco.Executa({u"DELETE FROM ESTADOS"_s,
                   u"INSERT INTO ESTADOS (ESTADO, USACONVENIOICMS5291) VALUES ('MT', NULL)"_s,
                   u"INSERT INTO ESTADOS (ESTADO, USACONVENIOICMS5291) VALUES ('SP', 0)"_s,
                   u"UPDATE EQUIPREDUCAOBASEDIFAL SET PERCENTUAL = 7 WHERE ID = 1"_s,
                   u"DELETE FROM EQUIPREDUCAOBASEDIFAL WHERE ID = 2"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 20.08"), QStringList());
    EXPECT_EQ(consulta(u"SELECT ESTADO, USACONVENIOICMS5291 FROM ESTADOS ORDER BY ESTADO"_s),
              (QStringList{u"MT|0"_s, u"SP|1"_s}));
    EXPECT_EQ(consulta(u"SELECT ID, PERCENTUAL * 10 FROM EQUIPREDUCAOBASEDIFAL ORDER BY ID"_s),
              (QStringList{u"1|70"_s, u"2|56"_s}));
    // Step 20.08 alone leaves the unit default on new products.
    banco.Executa(u"INSERT INTO PRODUTO (CODPROD, MULTDIVIDE) VALUES ('000001', NULL)"_s);
    banco.Executa(u"INSERT INTO PRODUTO (CODPROD, MULTDIVIDE) VALUES ('000002', 'D')"_s);
    EXPECT_EQ(consulta(u"SELECT MULTDIVIDE FROM PRODUTO ORDER BY CODPROD"_s),
              (QStringList{u"M"_s, u"D"_s}));
}

TEST_F(TPassos2002DadosTest, GeradorSicrediParaCadaFilial)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('07')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('08')"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 20.08"), QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE "
                       u"RDB$GENERATOR_NAME STARTING WITH 'G_NNUMEROSICREDI' ORDER BY 1"_s),
              (QStringList{u"G_NNUMEROSICREDI07"_s, u"G_NNUMEROSICREDI08"_s}));
}

TEST_F(TPassos2002DadosTest, TipoValorImpSoVoltaAZeroEnquantoPendente)
{
    banco.Executa(u"UPDATE PARAREC SET TIPOVALORIMP = 2"_s);
    const QString valores = u"SELECT DISTINCT TIPOVALORIMP FROM PARAREC"_s;
    const QStringList antes = consulta(valores);
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 20.05"), QStringList());
    EXPECT_EQ(consulta(valores), antes); // its key was recorded by the first upgrade
    banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZA_DEFAULT_TIPOVALORIMP'"_s);
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 20.05"), QStringList());
    EXPECT_EQ(consulta(valores), antes.isEmpty() ? QStringList() : QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = "
                       u"'ATUALIZA_DEFAULT_TIPOVALORIMP'"_s),
              QStringList{u"1"_s});
}

TEST_F(TPassos2002DadosTest, ChavePrimariaDeLotesDeOutrasColunasFica)
{
    banco.Executa({u"ALTER TABLE LOTES DROP CONSTRAINT PK_LOTES"_s,
                   u"ALTER TABLE LOTES ADD CONSTRAINT PK_LOTES_ANTIGA PRIMARY KEY (CODEMPRESA, "
                   u"CODLOTE, DOCUMENTO, CODPROD, TIPOMOV, CODFORNEC, NUMDOCORIG)"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 20.03"), QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME = 'LOTES' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s),
              QStringList{u"PK_LOTES_ANTIGA"_s});
    EXPECT_EQ(consulta(u"SELECT DISTINCT COALESCE(USARSTPORUF, '?') FROM PARAFAT"_s),
              consulta(u"SELECT DISTINCT 'N' FROM PARAFAT"_s));
}

TEST_F(TPassos2002DadosTest, EntradaDeItemBaixaAPrevisaoDoPedidoEAtualizaOEntregue)
{
    banco.Executa(
        {u"INSERT INTO OCCABEC (CODEMPRESA, NUMEROOC, CODFORNEC, CODCOMPRADOR, DT_EMISSAO, NUMORD, "
         u"TEMPREVPAG) VALUES ('01', '000010', '000001', '001', '2021-03-01', 'ORD1', 'S')"_s,
         u"INSERT INTO OCITENS (CODEMPRESA, NUMEROOC, CODITEM, TIPOITEM, CODGRADE, DT_ENTREGA, "
         u"QUANTENTREGUE) VALUES ('01', '000010', '000005', 'P', '0000', '2021-03-10', NULL)"_s,
         u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, NUMORD) "
         u"VALUES ('01', 'DP', 'P1', '000001', '2021-04-01', 'ORD1')"_s,
         u"INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV) "
         u"VALUES "
         u"('01', 'DP', 'P1', '000001', 'ORD1', '01')"_s,
         u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMEROOC) VALUES ('01', "
         u"'000001', '77', '000010')"_s,
         u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, "
         u"QTDUNIDSAIDA) VALUES ('01', '77', '000001', '000005', '0000', 0, 4)"_s});
    EXPECT_EQ(consulta(u"SELECT QUANTENTREGUE FROM OCITENS"_s), QStringList{u"4"_s});
    EXPECT_EQ(consulta(u"SELECT (SELECT COUNT(*) FROM DOCUPAG) || '/' || (SELECT COUNT(*) FROM "
                       u"MOVIPAG) FROM RDB$DATABASE"_s),
              QStringList{u"0/0"_s});
    banco.Executa(u"DELETE FROM NFENTRI"_s);
    EXPECT_EQ(consulta(u"SELECT QUANTENTREGUE FROM OCITENS"_s), QStringList{u"0"_s});
}

TEST_F(TPassos2002DadosTest, PerfilDeImpostoNumeraSoSemNumeroEUmaTributacaoPorPerfil)
{
    // The body under its second key changes nothing on a complete database.
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO PERFIL IMPOSTO 23.11"), QStringList());
    EXPECT_TRUE(antes == TRetratoCatalogo::Tira(banco.Conexao()));

    banco.Executa({u"INSERT INTO PERFILIMPOSTO (ID, DESCRICAO) VALUES (0, 'A')"_s,
                   u"INSERT INTO PERFILIMPOSTO (ID, DESCRICAO) VALUES (NULL, 'B')"_s,
                   u"INSERT INTO PERFILIMPOSTO (ID, DESCRICAO) VALUES (57, 'C')"_s,
                   u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID_PERFILIMPOSTO) VALUES (57)"_s});
    EXPECT_EQ(consulta(u"SELECT ID, DESCRICAO FROM PERFILIMPOSTO ORDER BY ID"_s),
              (QStringList{u"1|A"_s, u"2|B"_s, u"57|C"_s}));
    EXPECT_ANY_THROW(
        banco.Executa(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID_PERFILIMPOSTO) VALUES (57)"_s));
    // A generator made again starts past the numbers in use.
    banco.Executa({u"DROP TRIGGER PERFILIMPOSTO_BI0"_s, u"DROP SEQUENCE G_PERFILIMPOSTO"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO PERFIL IMPOSTO 23.11"), QStringList());
    banco.Executa(u"INSERT INTO PERFILIMPOSTO (ID, DESCRICAO) VALUES (NULL, 'D')"_s);
    EXPECT_EQ(consulta(u"SELECT ID FROM PERFILIMPOSTO WHERE DESCRICAO = 'D'"_s),
              QStringList{u"58"_s});
}

TEST_F(TPassos2002DadosTest, ModelosDeCartaoPorTipo)
{
    banco.Executa(
        {u"INSERT INTO CARTCON (CODIGO, CARTAODEBITO, TIPO, TIPOCONVENIO, MODELOCARTAO) VALUES "
         u"('1', 'S', '1', 0, -1)"_s,
         u"INSERT INTO CARTCON (CODIGO, CARTAODEBITO, TIPO, TIPOCONVENIO, MODELOCARTAO) VALUES "
         u"('2', 'N', '1', 0, -1)"_s,
         u"INSERT INTO CARTCON (CODIGO, CARTAODEBITO, TIPO, TIPOCONVENIO, MODELOCARTAO) VALUES "
         u"('3', 'N', '2', 1, -1)"_s,
         u"INSERT INTO CARTCON (CODIGO, CARTAODEBITO, TIPO, TIPOCONVENIO, MODELOCARTAO) VALUES "
         u"('4', 'N', '2', 0, -1)"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.03"), QStringList());
    EXPECT_EQ(consulta(u"SELECT CODIGO, MODELOCARTAO FROM CARTCON ORDER BY CODIGO"_s),
              (QStringList{u"1|0"_s, u"2|1"_s, u"3|-1"_s, u"4|1"_s}));
}

TEST_F(TPassos2002DadosTest, FilialDoCaixaPelasAberturas)
{
    struct Caso
    {
        const char *nome;
        QStringList filiais;
        QStringList esperado; // ID|CODEMPRESA of the checkouts 1, 2, 3
    };
    const Caso casos[] = {
        {"uma filial: todos os caixas", {u"05"_s}, {u"1|05"_s, u"2|05"_s, u"3|05"_s}},
        {"duas filiais: so o caixa aberto numa so",
         {u"05"_s, u"06"_s},
         {u"1|06"_s, u"2|-"_s, u"3|-"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(
            {u"DELETE FROM FILIAIS"_s, u"DELETE FROM CAIXAECF"_s, u"DELETE FROM ABERTURACAIXA"_s});
        for (const QString &filial : caso.filiais)
            banco.Executa(u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('"_s + filial + u"')"_s);
        banco.Executa(
            {u"INSERT INTO CAIXAECF (ID) VALUES (1)"_s, u"INSERT INTO CAIXAECF (ID) VALUES (2)"_s,
             u"INSERT INTO CAIXAECF (ID) VALUES (3)"_s,
             u"INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, IDCAIXA, CODEMPRESA) "
             u"VALUES ('A', '2022-04-01', '08:00', 1, '06')"_s,
             u"INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, IDCAIXA, CODEMPRESA) "
             u"VALUES ('A', '2022-04-02', '08:00', 2, '05')"_s,
             u"INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, IDCAIXA, CODEMPRESA) "
             u"VALUES ('A', '2022-04-03', '08:00', 2, '06')"_s});
        EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.04"), QStringList());
        EXPECT_EQ(consulta(u"SELECT ID, COALESCE(CODEMPRESA, '-') FROM CAIXAECF ORDER BY ID"_s),
                  caso.esperado);
    }
}

TEST_F(TPassos2002DadosTest, NfceDoPeriodoVoltaASincronizar)
{
    banco.Executa(
        {u"INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, DATAHORAEMISSAO, SINCEMISSAO, "
         u"SINCCANCELAMENTO, SINCERRO) VALUES ('01', '1', '1', '2018-01-15 10:00', 0, 2, 'x')"_s,
         u"INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, DATAHORAEMISSAO, SINCEMISSAO, "
         u"SINCCANCELAMENTO, SINCERRO) VALUES ('01', '2', '1', '2018-01-16 18:30', 0, 5, 'x')"_s,
         u"INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, DATAHORAEMISSAO, SINCEMISSAO, "
         u"SINCCANCELAMENTO, SINCERRO) VALUES ('01', '3', '1', '2018-01-17 00:00', 0, 2, 'x')"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.04"), QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(NUMNFCE), SINCEMISSAO, SINCCANCELAMENTO, SINCERRO FROM "
                       u"COMPLNFCE ORDER BY NUMNFCE"_s),
              (QStringList{u"1|1|1|"_s, u"2|1|0|"_s, u"3|0|2|x"_s}));
}

TEST_F(TPassos2002DadosTest, ChavesDaNfePorFilialSemTocarNasExistentes)
{
    banco.Executa({u"DELETE FROM FILIAIS"_s, u"DELETE FROM PARADIVEMP"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'MG')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('02', 'SP')"_s,
                   u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   u"VALUES ('02', 'ENVIARSEMGTIN', 'I', 7)"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.06"), QStringList());
    EXPECT_EQ(
        consulta(u"SELECT ID_CODEMPRESA, ID_DESCRICAO, COALESCE(CAMPOINTEGER, -1) FROM "
                 u"PARADIVEMP ORDER BY 1, 2"_s),
        (QStringList{u"01|DATA_NT_1.6|-1"_s, u"01|DATA_NT_1.6_DUP|-1"_s, u"01|ENVIARSEMGTIN|0"_s,
                     u"02|DATA_NT_1.6|-1"_s, u"02|DATA_NT_1.6_DUP|-1"_s, u"02|ENVIARSEMGTIN|7"_s}));
    EXPECT_EQ(consulta(u"SELECT EXTRACT(DAY FROM CAMPODATE) || '/' || EXTRACT(MONTH FROM "
                       u"CAMPODATE) FROM PARADIVEMP WHERE ID_CODEMPRESA = '01' AND TIPO = 'D' "
                       u"ORDER BY ID_DESCRICAO"_s),
              (QStringList{u"9/7"_s, u"3/9"_s}));
}

TEST_F(TPassos2002DadosTest, RegraObrigatoriaDoUsuarioFicaEParametroMarcaLimite)
{
    banco.Executa({u"DELETE FROM CAMPOSOBRIGATORIOS"_s,
                   u"INSERT INTO CAMPOSOBRIGATORIOS (ROTINA, CAMPO, OBRIGATORIO) VALUES "
                   u"('CLIENTE', 'EMAIL', 0)"_s,
                   u"UPDATE PARACAD SET OBRIGALIMITECREDITO = 'S'"_s});
    const bool comParacad = consulta(u"SELECT COUNT(*) FROM PARACAD"_s) != QStringList{u"0"_s};
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.06"), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CAMPOSOBRIGATORIOS"_s), QStringList{u"16"_s});
    EXPECT_EQ(
        consulta(u"SELECT CAMPO, OBRIGATORIO FROM CAMPOSOBRIGATORIOS WHERE ROTINA = "
                 u"'CLIENTE' AND CAMPO IN ('EMAIL', 'LIMITECREDITO') ORDER BY 1"_s),
        (QStringList{u"EMAIL|0"_s, comParacad ? u"LIMITECREDITO|1"_s : u"LIMITECREDITO|0"_s}));
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.06"), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CAMPOSOBRIGATORIOS"_s), QStringList{u"16"_s});
}

TEST_F(TPassos2002DadosTest, DeducoesDeIssCopiadasUmaVezSemAsCanceladas)
{
    // NUMNF: the case; VLRDEDUCAOBASEISS, CANCELADO
    banco.Executa(
        {u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, VLRDEDUCAOBASEISS, CANCELADO, "
         u"NUMNOTAREMESSAPRODUTO) VALUES ('01', '1', '1', 30, NULL, '77')"_s,
         u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, VLRDEDUCAOBASEISS, CANCELADO) VALUES "
         u"('01', '2', '1', 30, 'S')"_s,
         u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, VLRDEDUCAOBASEISS, CANCELADO) VALUES "
         u"('01', '3', '1', 0, 'N')"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.02"), QStringList());
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.02"), QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(NUMNF), NUMNFREMESSAPRODUTO, VLRDEDUCAOBASEISS FROM "
                       u"NFSAIDCDEDUCAOBASEISS"_s),
              QStringList{u"1|77|30"_s});
}

TEST_F(TPassos2002DadosTest, NotasDeSerieNumericaVoltamASincronizar)
{
    for (const char *serie : {"1", "01", "A1", "1B"})
        banco.Executa(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, SINCEMISSAO) VALUES ('01', "
                      u"'1', '%1', 0)"_s.arg(QString::fromUtf8(serie)));
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.02"), QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(SERIE), SINCEMISSAO FROM COMPLNFE ORDER BY SERIE"_s),
              (QStringList{u"01|1"_s, u"1|1"_s, u"1B|0"_s, u"A1|0"_s}));
}

TEST_F(TPassos2002DadosTest, PrimeiroContadorDeCadaSerie)
{
    banco.Executa({u"DELETE FROM FILIAIS"_s, u"DELETE FROM PARANFE"_s,
                   u"DELETE FROM NUMERACAOSERIENFE"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, SERIESINTEGRA) VALUES ('01', '1')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, SERIESINTEGRA) VALUES ('02', 'A')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, SERIESINTEGRA) VALUES ('03', '123')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, SERIESINTEGRA) VALUES ('04', '5')"_s});
    for (const char *filial : {"01", "02", "03", "04"})
        banco.Executa(u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('%1', '%2')"_s.arg(
            QString::fromUtf8(filial),
            QStringView(u"04") == QString::fromUtf8(filial) ? u"3"_s : u"2"_s));
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO NF SIMULTANEA 21.10"), QStringList());
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, SERIE, NUMERO FROM NUMERACAOSERIENFE ORDER BY 1"_s),
              (QStringList{u"01|01|0"_s, u"02|01|0"_s, u"03|23|0"_s}));
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO NF SIMULTANEA 21.10"), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM NUMERACAOSERIENFE"_s), QStringList{u"3"_s});
}

TEST_F(TPassos2002DadosTest, FormulaDifalPorEstadoDeOrigem)
{
    banco.Executa({u"DELETE FROM FILIAIS"_s, u"DELETE FROM PARANFE"_s,
                   u"DELETE FROM FORMULASDIFALPORESTADO"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('02', 'MG')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '1')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', '2')"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 21.10"), QStringList());
    EXPECT_EQ(consulta(u"SELECT UFORIGEM, COUNT(*), MIN(FORMULACLICONTRIB), "
                       u"MIN(FORMULACLINAOCONTRIB), MAX(FORMULACLINAOCONTRIB) FROM "
                       u"FORMULASDIFALPORESTADO GROUP BY 1 ORDER BY 1"_s),
              (QStringList{u"MG|26|1|1|2"_s, u"SP|26|1|1|1"_s}));
    EXPECT_EQ(consulta(u"SELECT FORMULACLINAOCONTRIB FROM FORMULASDIFALPORESTADO WHERE UFORIGEM "
                       u"= 'MG' AND UFDESTINO = 'BA'"_s),
              QStringList{u"1"_s});
    // Not counting the one the runner's DIFAL step adds.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM FORMULASDIFAL WHERE DESCRICAO <> 'Venda para NÃO "
                       u"Contribuinte de ICMS - Base por dentro'"_s),
              QStringList{u"4"_s});
}
