#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/session/UCadusuaDao.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/database/procedures/EstoqueDeTeste.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using TPassoBanco12 = void (TAtualizaBaseDados::*)(const QString &, bool);

struct TPassoDaSerieBanco12
{
    const char16_t *chave;
    TPassoBanco12 passo;
};
const TPassoDaSerieBanco12 g_passosBanco12[] = {
    {u"ATUALIZANDO BANCO 12.01", &TAtualizaBaseDados::pAtualizaScript1201},
    {u"ATUALIZANDO BANCO 12.05", &TAtualizaBaseDados::pAtualizaScript1205},
    {u"ATUALIZANDO BANCO 12.07b", &TAtualizaBaseDados::pAtualizaScript1207b},
    {u"ATUALIZANDO BANCO 13.02a", &TAtualizaBaseDados::pAtualizaScript1302a},
    {u"ATUALIZANDO BANCO 13.08", &TAtualizaBaseDados::pAtualizaScript1308},
    {u"ATUALIZANDO ECF 11.06", &TAtualizaBaseDados::pAtualizaScriptecf1106},
    {u"ATUALIZANDO ECF 11.07", &TAtualizaBaseDados::pAtualizaScriptecf1107},
    {u"ATUALIZANDO ECF 11.08", &TAtualizaBaseDados::pAtualizaScriptecf1108},
    {u"ATUALIZANDO ECF 11.09", &TAtualizaBaseDados::pAtualizaScriptecf1109},
    {u"ATUALIZANDO ECF 11.10", &TAtualizaBaseDados::pAtualizaScriptecf1110},
    {u"ATUALIZANDO ECF 11.11", &TAtualizaBaseDados::pAtualizaScriptecf1111},
    {u"ATUALIZANDO ECF 11.12", &TAtualizaBaseDados::pAtualizaScriptecf1112},
    {u"ATUALIZANDO ECF 12.03", &TAtualizaBaseDados::pAtualizaScriptecf1203},
    {u"ATUALIZANDO ECF 12.07", &TAtualizaBaseDados::pAtualizaScriptecf1207},
    {u"ATUALIZANDO ECF 13.05", &TAtualizaBaseDados::pAtualizaScriptecf1305},
    {u"ATUALIZANDO ECF 14.01", &TAtualizaBaseDados::pAtualizaScriptecf1401},
    {u"ATUALIZANDO POSTO 12.01a", &TAtualizaBaseDados::pAtualizaScriptPosto1201a},
    {u"ATUALIZANDO POSTO 14.09", &TAtualizaBaseDados::pAtualizaScriptPosto1409},
    {u"ATUALIZANDO VENDAS II 05.11", &TAtualizaBaseDados::pAtualizaScriptVendasII0511},
    {u"ATUALIZANDO VENDAS II 06.07", &TAtualizaBaseDados::pAtualizaScriptVendasII0607},
    {u"ATUALIZANDO VENDAS II 08.04", &TAtualizaBaseDados::pAtualizaScriptVendasII0804},
    {u"ATUALIZA PLACA VEICULO", &TAtualizaBaseDados::pAtualizaPlacaVeiculo},
    {u"ATUALIZANDO DATA E SERIE DE NF-E  INUT.", &TAtualizaBaseDados::pAtualizaNFeInutilizada},
};

QString contaScriptsBanco12(const QString &pChave)
{
    return u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + pChave + u"'"_s;
}

/// The columns of a key or index, in order, joined by ",".
QString camposDeBanco12(const QString &pNome)
{
    return u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM "
           u"RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = COALESCE((SELECT RDB$INDEX_NAME FROM "
           u"RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = '%1'), '%1') ORDER BY "
           u"RDB$FIELD_POSITION)"_s.arg(pNome);
}

/// Runs one step again on pBanco, as a pending step runs; its reported failures go to pErros.
void executaPasso(TBancoModelo &pBanco, QStringList &pErros, const QString &pChave,
                  TPassoBanco12 pPasso)
{
    pBanco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + pChave + u"'"_s);
    TAtualizaBaseDados atualiza(
        pBanco.Conexao(), {},
        [&pErros](const QString &f, const QString &e) { pErros << f + u" | "_s + e; }, false);
    (atualiza.*pPasso)(pChave, true);
    EXPECT_EQ(linhasDe(pBanco.Conexao(), contaScriptsBanco12(pChave)), QStringList{u"1"_s});
}

class TPassosBanco12Test : public ::testing::Test
{
protected:
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    void executaPasso(const QString &pChave, TPassoBanco12 pPasso)
    {
        ::executaPasso(banco, erros, pChave, pPasso);
    }

    TBancoModelo banco;
    QStringList erros;
};
} // namespace

TEST_F(TPassosBanco12Test, BancoNovoGravaCadaPassoUmaVezESegundaExecucaoNaoMuda)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const TPassoDaSerieBanco12 &p : g_passosBanco12) {
        SCOPED_TRACE(QString::fromUtf16(p.chave).toStdString());
        EXPECT_EQ(consulta(contaScriptsBanco12(QString::fromUtf16(p.chave))), QStringList{u"1"_s});
    }
    esperaSegundaAtualizacaoSemMudanca();
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TPassosBanco12Test, ColunasChavesEGeradoresDosPassos)
{
    struct Coluna
    {
        const char *coluna;   // TABLE.COLUMN
        const char *esperado; // domain|NOT NULL flag|default
    };
    const Coluna colunas[] = {
        {"CADUSUA.PRECOSAALTERAR", "VARCHAR10|0|DEFAULT '1/2/3/4/C/'"},
        {"EVENTOSCE.FUNCAO", "VARCHAR30|0|"},
        {"LOGCE.IDTRANSPORTEC", "INTEIRO|0|"},
        {"LOGCE.CODEMPRESADOC", "VARCHAR2|0|"},
        {"PISCOFINSDIFERENCIADO.ALIQUOTACOFINS", "NUMERICO|0|DEFAULT '0'"},
        {"PARAMENTREGA.NUMVIASVALEFRETE", "INTEIRO|0|DEFAULT '2'"},
        {"TRANSPORTEC.HORAFINALIZA", "VARCHAR5|0|"},
        {"PARANF.PERMITIRDTENTDIFERENTEDTMOV", "VARCHAR1|0|DEFAULT 'S'"},
        {"PEDIDOI.CODPROMO", "INTEIRO|0|"},
        {"RATEIOCXACENTROCUSTO.CONTACX", "VARCHAR7|1|"},
        {"NFENTRI.BASEST", "NUMERICO|0|DEFAULT '100'"},
        {"LOTEMOVBAIXA.DOCTOORIG", "VARCHAR10|0|"},
        {"CONSIGNACAO.SITUACAO", "VARCHAR1|0|"},
        {"MVCONSIGNACAOLOTE.CODLOTE", "VARCHAR20|0|"},
        {"CRUZCONTA.NUMORD", "VARCHAR12|1|"},
        {"TIPOSERVICOPRODUTO.CODTIPOSERVICO", "VARCHAR6|1|"},
        {"PARAORC.PRECOKIT", "INTEIRO|0|DEFAULT '0'"},
        {"PARAVEN2.RELVENDAVENDVIASP", "VARCHAR1|0|DEFAULT 'N'"},
        {"PARABAN.TIPOSENHAESTORNO", "VARCHAR1|0|DEFAULT 'A'"},
        {"ATUALIZPRECOECF.ULTPRECO", "NUMERICO|0|DEFAULT '0'"},
        {"PRODATUALIZPRECOECF.CODPROD", "CHAR6|1|"},
        {"SALDOCOMISSAO.DATAVENDA", "DATA|1|"},
        {"CADUSUA.DIGITAL3", "BLOBBINARIO|0|"},
        {"FRETECONSUMIDO.CODEMPRESABAIXA", "CHAR2|1|"},
        {"PARAMENTREGA.UNIDADECAMINHAO", "VARCHAR6|0|DEFAULT 'CM'"},
        {"PARAMECF.CREDITOTROCOCHEQUE", "CHAR1|0|DEFAULT 'T'"},
        {"SUBGRADE.DESCSUBGRADECOMPLETA", "VARCHAR50|0|"},
        {"PARATLM.PEDIRMIDIAPDV", "VARCHAR1|0|DEFAULT 'N'"},
        {"CARTCON.NUMEROPARCELAS", "INTEIRO|0|"},
        {"VENDPDV.TOTALITEM", "NUMERICO|0|"},
        {"PARAMECF.CARENCIA", "INTEIRO|0|DEFAULT '0'"},
        {"PARAWEB.TAMANHOCONTRATO", "INTEIRO|0|DEFAULT '8'"},
        // A later release widened the classification code to four characters.
        {"TRIBUTACAOICMSEMPRESA.CODCLASFIS", "VARCHAR4|0|"},
        // Step 11.12 adds it with forty characters and 14.01 widens it.
        {"PARAMECF.MENSAGEMFIXA3", "VARCHAR44|0|"},
        {"FORMAPAGTOECF.FINANCEIRA", "VARCHAR1|0|"},
        {"PEDIDOI.AUTREFIDELIZACAO", "VARCHAR10|0|"},
        {"PARAMECF.TPDOCCTF", "VARCHAR2|0|"},
        {"PARAWEB.NOMEOPERADORA", "VARCHAR15|0|"},
        {"FARMACIAPOPULARC.NOMEPACIENTE", "VARCHAR30|0|"},
        {"FARMACIAPOPULARI.CODGRADE", "GRADE|1|"},
        {"DAVTXT.ESPELHODAVTXT", "VARCHAR32|0|"},
        {"DETALHEREDUCOESZ.VALORACUMULADO", "NUMERICO|0|"},
        {"DEMAISDOCUMENTOSECF.COO", "INTEIRO|1|"},
        {"PARAMECF.USACUPOMMANIA", "VARCHAR1|0|DEFAULT 'N'"},
        {"SOFTWAREHOUSE.MD5PAF", "VARCHAR32|0|"},
        {"BOMBAS_LACRE.NUMERO_LACRE", "VARCHAR20|1|"},
        {"PARAPOSTO.TEMPOLECONCENTRADOR", "NUMERICO|0|DEFAULT '1'"},
        {"PARAVEN2.VALIDAVOIDVENDIDO", "VARCHAR1|0|DEFAULT 'S'"},
        {"SERIEPRODUCAO.IDITEMPRODUCAO", "INTEIRO|1|"},
        {"PARAVEN2.CALCULACOMISTECNICO", "VARCHAR1|0|DEFAULT 'N'"},
    };
    for (const Coluna &coluna : colunas) {
        SCOPED_TRACE(coluna.coluna);
        const QStringList partes = QString::fromUtf8(coluna.coluna).split(u'.');
        const QString esperado = QString::fromUtf8(coluna.esperado);
        EXPECT_EQ(consulta(u"SELECT RDB$FIELD_SOURCE, COALESCE(RDB$NULL_FLAG, 0), "
                           u"CAST(RDB$DEFAULT_SOURCE AS VARCHAR(100)) FROM RDB$RELATION_FIELDS "
                           u"WHERE RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'"_s.arg(
                               partes[0], partes[1])),
                  esperado.isEmpty() ? QStringList() : QStringList{esperado});
    }
    struct Chave
    {
        const char *nome;
        const char *campos;
    };
    const Chave chaves[] = {
        {"PK_EVENTOSCE", "CODEVENTO"},
        {"PK_PISCOFINSDIFER", "CODCLASFIS"},
        {"PK_RATEIOCXACENTROCUSTO",
         "CODEMPRESA,DOCUMENTO,TIPODOCTO,CODAGENTE,TIPOORIGEM,CENTROCUSTO,CONTACX"},
        {"PK_CONSIGNACAO", "IDCONSIGNACAO"},
        {"PK_CRUZCONTA", "CODCRUZCONTA,ORIGEMDESTINO,TIPODOCTO,CODDOCTO,CODAGENTE,CODEMPRESA"},
        {"CRUZCONTA_IDX1", "CODEMPRESA,PAGREC,TIPODOCTO,CODAGENTE,CODDOCTO,NUMORD"},
        {"CRUZCONTA_IDX2", "DATAMOV,CODAGENTE,CODDOCTO"},
        {"PK_TIPOSERVICOPRODUTO", "CODPROD,CODTIPOSERVICO"},
        // A database made from the current dictionary keeps the later forms of these keys.
        {"PK_PARANFE", "CODEMPRESA"},
        {"PK_TRANSPNF", "CODEMPRESA,NUMNF,SERIE"},
        {"PK_PEDIDOIRECEITUARIO", "CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD,CODGRADE"},
        {"PK_PRODATUALIZPRECOECF", "IDREL,CODPROD"},
        {"PK_FILIAISEMAIL", "CODEMPRESA,CODEMAIL"},
        {"PK_SALDOCOMISSAO", "CODVENDEDOR,DATAVENDA"},
        {"IDX_MAPARESUMO", "MAPARESUMO"},
        {"PK_TRIBUTACAOICMSEMPRESA", "CODEMPRESA,CODPROD"},
        {"PK_FORMAPAGTOECF", "CODIGO"},
        {"PK_FARMACIAPOPULARC", "CODEMPRESA,PDV,CUPOM"},
        {"PK_FARMACIAPOPULARI", "CODEMPRESA,PDV,CUPOM,ITEM,CODPROD,CODGRADE"},
        {"PK_DAVTXT", "CODEMPRESA,CODDAV"},
        {"PK_DETALHEREDUCOESZ", "CODEMPRESA,SEQUENCIA,DATAMOVIMENTO,NUMSERIE,MAQUINA"},
        {"PK_DEMAISDOCUMENTOSECF", "CODEMPRESA,MAQUINA,NUMSERIE,DATAMOVIMENTO,COO"},
        {"PK_BOMBAS_LACRE", "CODEMPRESA,CODBOMBA,NUMERO_LACRE"},
        {"FK_BOMBAS_LACRE_BOMBA", "CODEMPRESA,CODBOMBA"},
        {"SANG_CODEMPDATA", "CODEMPRESA,DATASANGRIA"},
        {"PK_SERIEPRODUCAO", "CODPRODUCAO,IDITEMPROD,NUMREG,IDITEMPRODUCAO"},
        {"SERIEPRODUCAO_IDX1", "CODPRODUCAO,IDITEMPROD,NUMREG,IDITEMPRODUCAO"},
    };
    for (const Chave &chave : chaves) {
        SCOPED_TRACE(chave.nome);
        EXPECT_EQ(consulta(camposDeBanco12(QString::fromUtf8(chave.nome))),
                  QStringList{QString::fromUtf8(chave.campos)});
    }
    for (const char *gerador :
         {"GEN_IDCONSIGNACAO", "GEN_IDCONSIGNACAOLOTE", "GEN_IDMVCONSIGNACAO",
          "GEN_IDMVCONSIGNACAOLOTE", "G_IDLOTENFE", "G_IDINUTILIZACAONFE", "GENLIBERAORC",
          "G_RELATUALIZPRECOECF", "GEN_CODFORMPGECF", "G_CODSOLICITACAO", "GEN_CODSOLICITACAO"}) {
        SCOPED_TRACE(gerador);
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '"_s
                           + QString::fromUtf8(gerador) + u"'"_s),
                  QStringList{u"1"_s});
    }
    // A new database has no column of the old numbering left.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                       u"'PARANFE' AND RDB$FIELD_NAME = 'IDNFE'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = "
                       u"'POSSUI_TITULO_ATRASO'"_s),
              QStringList{u"1"_s});
}

TEST_F(TPassosBanco12Test, ParaNFeNumeradaPassaAPorFilialEFreteGanhaAFilialDaBaixa)
{
    // PARANFE before the step: keyed by the row number IDNFE; the freight consumed keyed by the
    // branch of the row (a new database has it in its final shape, from step 11.07a).
    banco.Executa({u"DROP TABLE FRETECONSUMIDO"_s});
    banco.Executa({u"DELETE FROM PARANFE"_s, u"ALTER TABLE PARANFE DROP CONSTRAINT PK_PARANFE"_s,
                   u"ALTER TABLE PARANFE ALTER CODEMPRESA TO IDNFE"_s});
    banco.Executa({u"ALTER TABLE PARANFE ADD CONSTRAINT PK_PARANFE PRIMARY KEY (IDNFE)"_s,
                   u"CREATE TABLE FRETECONSUMIDO (IDFRETECONSUMIDO INTEGER NOT NULL, CODEMPRESA "
                   u"CHAR(2) NOT NULL, VALOR DOUBLE PRECISION, CONSTRAINT PK_FRETECONSUMIDO "
                   u"PRIMARY KEY (IDFRETECONSUMIDO, CODEMPRESA))"_s});
    banco.Executa({u"INSERT INTO PARANFE (IDNFE, VERSAOLAYOUT) VALUES ('1', '1.10')"_s,
                   u"INSERT INTO PARANFE (IDNFE, VERSAOLAYOUT) VALUES ('2', '2.00')"_s,
                   u"INSERT INTO FRETECONSUMIDO VALUES (1, '01', 10)"_s,
                   u"INSERT INTO FRETECONSUMIDO VALUES (2, '02', 20)"_s});
    executaPasso(u"ATUALIZANDO BANCO 13.08"_s, &TAtualizaBaseDados::pAtualizaScript1308);
    executaPasso(u"ATUALIZANDO BANCO 13.08"_s, &TAtualizaBaseDados::pAtualizaScript1308);
    EXPECT_EQ(erros, QStringList());
    // The parameters of the single numbering go to branch "00"; another row keeps its own.
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, VERSAOLAYOUT FROM PARANFE ORDER BY CODEMPRESA"_s),
              (QStringList{u"00|1.10"_s, u"2|2.00"_s}));
    EXPECT_EQ(consulta(camposDeBanco12(u"PK_PARANFE"_s)), QStringList{u"CODEMPRESA"_s});
    EXPECT_EQ(consulta(u"SELECT RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS WHERE "
                       u"RDB$RELATION_NAME = 'PARANFE' AND RDB$FIELD_NAME = 'CODEMPRESA'"_s),
              QStringList{u"CHAR2"_s});
    EXPECT_EQ(consulta(u"SELECT IDFRETECONSUMIDO, CODEMPRESABAIXA, VALOR FROM FRETECONSUMIDO "
                       u"ORDER BY 1"_s),
              (QStringList{u"1|01|10"_s, u"2|02|20"_s}));
    EXPECT_EQ(consulta(camposDeBanco12(u"PK_FRETECONSUMIDO"_s)),
              QStringList{u"IDFRETECONSUMIDO,CODEMPRESABAIXA"_s});
    EXPECT_EQ(consulta(u"SELECT RDB$FIELD_NAME, COALESCE(RDB$NULL_FLAG, 0) FROM "
                       u"RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'FRETECONSUMIDO' AND "
                       u"RDB$FIELD_NAME IN ('CODEMPRESA', 'CODEMPRESABAIXA') ORDER BY 1"_s),
              (QStringList{u"CODEMPRESA|0"_s, u"CODEMPRESABAIXA|1"_s}));
}

TEST_F(TPassosBanco12Test, TituloAtrasadoDoCliente)
{
    struct Caso
    {
        const char *nome;
        const char *situacao;
        const char *vencimento; // a date literal of the engine
        const char *esperado;
    };
    const Caso casos[] = {
        {"em aberto vencido ontem", "3", "YESTERDAY", "1"},
        {"situacao 1 vencido ontem", "1", "YESTERDAY", "1"},
        {"situacao 5 vencido ontem", "5", "YESTERDAY", "1"},
        {"vence amanha", "3", "TOMORROW", "0"},
        // Due today is not late before the day ends.
        {"vence hoje", "3", "TODAY", "0"},
        {"situacao 2 vencido ontem", "2", "YESTERDAY", "0"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"DELETE FROM DOCUREC"_s,
                       u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                       u"SITUACAO, DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', '1', '%1', "
                       u"CAST('%2' AS DATE))"_s.arg(QString::fromUtf8(caso.situacao),
                                                    QString::fromUtf8(caso.vencimento))});
        EXPECT_EQ(consulta(u"SELECT TITULO_ATRASO FROM POSSUI_TITULO_ATRASO('00000001')"_s),
                  QStringList{QString::fromUtf8(caso.esperado)});
    }
    // Another customer's receivables do not count.
    EXPECT_EQ(consulta(u"SELECT TITULO_ATRASO FROM POSSUI_TITULO_ATRASO('00000002')"_s),
              QStringList{u"0"_s});
}

namespace {
/// Two entries of batch "L1" of product 000001 in branch 01: 6 entered on 1 January (document
/// "B") and 8 on 1 February (document "A"), so that date and key order differ.
void entradasDoLote(TBancoModelo &pBanco)
{
    const QString entrada =
        u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
        u"NUMDOCORIG, DT_ENTRADA, QUANTIDADE, QTDEBAIXADA) VALUES ('01', '01', '000001', '%1', "
        u"'000001', 'L1', ' ', '%2', %3, 0)"_s;
    pBanco.Executa({u"DELETE FROM LOTEMOVBAIXA"_s, u"DELETE FROM LOTES"_s,
                    entrada.arg(u"B"_s, u"2020-01-01"_s, u"6"_s),
                    entrada.arg(u"A"_s, u"2020-02-01"_s, u"8"_s)});
}

QString baixa(const QString &pDocumento, int pQuantidade)
{
    return u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, "
           u"QUANTRESERVADA, QUANTIDADE) VALUES ('01', '55', '%1', '000001', 'L1', 1, 0, %2)"_s
               .arg(pDocumento)
               .arg(pQuantidade);
}

const QString g_baixadas =
    u"SELECT DOCUMENTO, QTDEBAIXADA FROM LOTES WHERE CODLOTE = 'L1' ORDER BY DOCUMENTO"_s;
} // namespace

TEST_F(TPassosBanco12Test, BaixaDoLoteNaEntradaMaisAntigaEDevolucaoNaMaisNova)
{
    executaPasso(u"ATUALIZANDO BANCO 13.02a"_s, &TAtualizaBaseDados::pAtualizaScript1302a);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                       u"'LOTEMOVBAIXA_AU0'"_s),
              QStringList{u"0"_s});
    entradasDoLote(banco);
    banco.Executa(baixa(u"V1"_s, 10));
    EXPECT_EQ(consulta(g_baixadas), (QStringList{u"A|4"_s, u"B|6"_s}));
    banco.Executa(baixa(u"V2"_s, 3));
    EXPECT_EQ(consulta(g_baixadas), (QStringList{u"A|7"_s, u"B|6"_s}));
    banco.Executa(u"DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'V2'"_s);
    EXPECT_EQ(consulta(g_baixadas), (QStringList{u"A|4"_s, u"B|6"_s}));
    banco.Executa(u"DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'V1'"_s);
    EXPECT_EQ(consulta(g_baixadas), (QStringList{u"A|0"_s, u"B|0"_s}));
}

TEST_F(TPassosBanco12Test, BaixaDoLoteAlteradaDevolveEBaixaDeNovoEUsuariosGanhamASomatoria)
{
    const QString usuario = u"INSERT INTO CADUSUA (USUARIO, IMPRIMEVENDAAPRAZO, ALFA, "
                            u"ACESSASOMATORIA) VALUES ('%1', 'N', '%2', %3)"_s;
    const QString total = TCadusuaDao::MarcadorAcessoTotal();
    banco.Executa({usuario.arg(u"TOTAL"_s, total, u"NULL"_s),
                   usuario.arg(u"COMUM"_s, u"1"_s, u"NULL"_s),
                   usuario.arg(u"ESCOLHEU"_s, total, u"'N'"_s)});
    executaPasso(u"ATUALIZANDO BANCO 12.07b"_s, &TAtualizaBaseDados::pAtualizaScript1207b);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT USUARIO, ACESSASOMATORIA FROM CADUSUA WHERE USUARIO IN "
                       u"('TOTAL', 'COMUM', 'ESCOLHEU') ORDER BY USUARIO"_s),
              (QStringList{u"COMUM|N"_s, u"ESCOLHEU|N"_s, u"TOTAL|S"_s}));

    entradasDoLote(banco);
    const QString soma = u"SELECT SUM(QTDEBAIXADA) FROM LOTES WHERE CODLOTE = 'L1'"_s;
    // More than the batch holds: every entry full, the rest recorded nowhere.
    banco.Executa(baixa(u"V1"_s, 20));
    EXPECT_EQ(consulta(g_baixadas), (QStringList{u"A|8"_s, u"B|6"_s}));
    // Each change counts once for the batch, whatever the number of its entries.
    banco.Executa(u"UPDATE LOTEMOVBAIXA SET QUANTIDADE = 10 WHERE DOCUMENTO = 'V1'"_s);
    EXPECT_EQ(consulta(soma), QStringList{u"10"_s});
    banco.Executa(u"UPDATE LOTEMOVBAIXA SET QUANTIDADE = 12 WHERE DOCUMENTO = 'V1'"_s);
    EXPECT_EQ(consulta(soma), QStringList{u"12"_s});
    banco.Executa(u"DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'V1'"_s);
    EXPECT_EQ(consulta(g_baixadas), (QStringList{u"A|0"_s, u"B|0"_s}));
}

TEST_F(TPassosBanco12Test, GeradoresDeOrcamentoPorFilialEGuardaDaImportacao)
{
    banco.Executa({u"DELETE FROM FILIAIS"_s, u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')"_s,
                   u"CREATE TABLE LIBERAORC (CODORC VARCHAR(8))"_s});
    if (consulta(u"SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GENORC'"_s).isEmpty())
        banco.Executa(u"CREATE GENERATOR GENORC"_s);
    if (consulta(u"SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GENORC02'"_s).isEmpty())
        banco.Executa(u"CREATE GENERATOR GENORC02"_s);
    banco.Executa({u"SET GENERATOR GENORC TO 150"_s, u"SET GENERATOR GENORC02 TO 200"_s,
                   u"SET GENERATOR G_IDLOTENFE TO 500"_s, u"SET GENERATOR GENLIBERAORC TO 7"_s,
                   u"INSERT INTO LIBERAORC VALUES ('OS000009')"_s});
    executaPasso(u"ATUALIZANDO BANCO 13.02a"_s, &TAtualizaBaseDados::pAtualizaScript1302a);
    EXPECT_EQ(erros, QStringList());
    const QString valores =
        u"SELECT GEN_ID(GENORC01, 0), GEN_ID(GENORC02, 0), GEN_ID(G_IDLOTENFE, 0), "
        u"GEN_ID(GENLIBERAORC, 0) FROM RDB$DATABASE"_s;
    // A branch's generator already past the common one is never lowered.
    EXPECT_EQ(consulta(valores), QStringList{u"150|200|500|7"_s});
    banco.Executa(u"INSERT INTO LIBERAORC VALUES ('00000042')"_s);
    executaPasso(u"ATUALIZANDO BANCO 13.02a"_s, &TAtualizaBaseDados::pAtualizaScript1302a);
    EXPECT_EQ(consulta(valores), QStringList{u"150|200|500|42"_s});

    const QString pedido = u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODORC, "
                           u"CODEMPRESAORC) VALUES ('01', '55', '%1', %2, '01')"_s;
    banco.Executa({pedido.arg(u"00000001"_s, u"'00000010'"_s),
                   // Orders of no quotation never meet the guard.
                   pedido.arg(u"00000002"_s, u"''"_s), pedido.arg(u"00000003"_s, u"''"_s)});
    try {
        banco.Executa(pedido.arg(u"00000004"_s, u"'00000010'"_s));
        ADD_FAILURE() << "a quotation became a second sales document";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            u"Este orçamento não pode ser importado, pois já foi finalizado por outro Pdv."_s))
            << e.what();
    }
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO LIKE '0000000_'"_s),
              QStringList{u"3"_s});
}

TEST(TPassosBanco12EstoqueTest, TurnoPercentualAlteraOMovimentoSemReprocessar)
{
    TEstoqueDeTeste estoque;
    estoque.Move({"01", 1, 10, 2, "E1"});
    estoque.Move({"01", 2, 5, 2, "E2"});
    QStringList erros;
    executaPasso(estoque, erros, u"ATUALIZANDO BANCO 13.08"_s,
                 &TAtualizaBaseDados::pAtualizaScript1308);
    EXPECT_EQ(erros, QStringList());
    const QString turnos = u"SELECT DOCUMENTO, COALESCE(TURNO, '-'), QUANTIDADE FROM MVGERAL "
                           u"ORDER BY DOCUMENTO"_s;
    const QStringList antes = linhasDe(estoque.Conexao(), turnos);
    // The marker keeps the other changes and the old turn, and reprocesses nothing.
    estoque.Executa(u"UPDATE MVGERAL SET TURNO = '%', QUANTIDADE = 7 WHERE DOCUMENTO = 'E1'"_s);
    EXPECT_EQ(linhasDe(estoque.Conexao(), turnos),
              (QStringList{antes[0].section(u'|', 0, 1) + u"|7"_s, antes[1]}));
    ASSERT_TRUE(estoque.Linha(u"E2"_s).has_value());
    EXPECT_DOUBLE_EQ(estoque.Linha(u"E2"_s)->estoqant, 10);
    // Any other change reprocesses the movements after it.
    estoque.Executa(u"UPDATE MVGERAL SET QUANTIDADE = 8 WHERE DOCUMENTO = 'E1'"_s);
    EXPECT_DOUBLE_EQ(estoque.Linha(u"E2"_s)->estoqant, 8);
}

TEST_F(TPassosBanco12Test, FormaDePagamentoDoPdvNumeradaPeloGerador)
{
    banco.Executa(u"SET GENERATOR GEN_CODFORMPGECF TO 40"_s);
    banco.Executa({u"INSERT INTO FORMAPAGTOECF (CODIGO, DESCRICAO) VALUES (7, 'DINHEIRO')"_s,
                   u"INSERT INTO FORMAPAGTOECF (DESCRICAO) VALUES ('CARTAO')"_s});
    EXPECT_EQ(consulta(u"SELECT CODIGO, DESCRICAO FROM FORMAPAGTOECF ORDER BY CODIGO"_s),
              (QStringList{u"41|DINHEIRO"_s, u"42|CARTAO"_s}));
}

TEST_F(TPassosBanco12Test, ColunasDoPdvEmLinhasAnterioresGanhamOPadraoEAFidelizacaoCresce)
{
    // The point-of-sale tables before steps 11.06 to 12.03: without the columns.
    banco.Executa({u"ALTER TABLE PARAMECF DROP CARENCIA"_s,
                   u"ALTER TABLE PARAMECF DROP PERCDESCONTOMAXIMO"_s,
                   u"ALTER TABLE PARAWEB DROP TAMANHOCONTRATO"_s,
                   u"ALTER TABLE PEDIDOI DROP AUTREFIDELIZACAO"_s});
    banco.Executa({u"DELETE FROM PARAMECF"_s, u"DELETE FROM PARAWEB"_s,
                   u"INSERT INTO PARAMECF (CODEMPRESA) VALUES ('01')"_s,
                   u"INSERT INTO PARAWEB (PRECOPARCELA) VALUES (NULL)"_s});
    const QString dominio = u"SELECT RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS WHERE "
                            u"RDB$RELATION_NAME = 'PEDIDOI' AND RDB$FIELD_NAME = "
                            u"'AUTREFIDELIZACAO'"_s;
    // Added wide by 12.03 where 11.06 never ran ...
    executaPasso(u"ATUALIZANDO ECF 12.03"_s, &TAtualizaBaseDados::pAtualizaScriptecf1203);
    EXPECT_EQ(consulta(dominio), QStringList{u"VARCHAR10"_s});
    banco.Executa(u"ALTER TABLE PEDIDOI DROP AUTREFIDELIZACAO"_s);
    // ... and widened where it did.
    executaPasso(u"ATUALIZANDO ECF 11.06"_s, &TAtualizaBaseDados::pAtualizaScriptecf1106);
    EXPECT_EQ(consulta(dominio), QStringList{u"VARCHAR8"_s});
    executaPasso(u"ATUALIZANDO ECF 12.03"_s, &TAtualizaBaseDados::pAtualizaScriptecf1203);
    EXPECT_EQ(consulta(dominio), QStringList{u"VARCHAR10"_s});
    executaPasso(u"ATUALIZANDO ECF 11.09"_s, &TAtualizaBaseDados::pAtualizaScriptecf1109);
    executaPasso(u"ATUALIZANDO ECF 11.10"_s, &TAtualizaBaseDados::pAtualizaScriptecf1110);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CARENCIA, PERCDESCONTOMAXIMO FROM PARAMECF"_s),
              QStringList{u"0|0"_s});
    EXPECT_EQ(consulta(u"SELECT TAMANHOCONTRATO FROM PARAWEB"_s), QStringList{u"8"_s});
}

TEST_F(TPassosBanco12Test, FechamentoDoPostoGuardaUmaLinhaPorChaveEConcentradorGanhaZeros)
{
    // The closure and pump tables of a fuel station before the steps: no key, repeated keys.
    banco.Executa({u"CREATE TABLE FECHAMI (CODEMPRESA CHAR(2), DTENCERRA DATE, CODTURNO CHAR(2), "
                   u"CODBICO CHAR(2), LITROS DOUBLE PRECISION)"_s,
                   u"CREATE TABLE BOMBAS (CODBOMBA CHAR(2), CODCONCENTRADOR VARCHAR(6))"_s});
    const QString fecham = u"INSERT INTO FECHAMI VALUES ('01', '2014-03-05', '1', '%1', %2)"_s;
    banco.Executa(
        {fecham.arg(u"01"_s, u"10"_s), fecham.arg(u"01"_s, u"11"_s), fecham.arg(u"02"_s, u"20"_s)});
    struct Caso
    {
        const char *antes;
        const char *depois;
    };
    const Caso casos[] = {
        {"7", "007"}, {"42", "042"}, {"123", "123"}, {"1234", "1234"}, {"", "000"}};
    int bomba = 0;
    for (const Caso &caso : casos)
        banco.Executa(u"INSERT INTO BOMBAS VALUES ('%1', '%2')"_s.arg(++bomba).arg(
            QString::fromUtf8(caso.antes)));
    executaPasso(u"ATUALIZANDO POSTO 12.01a"_s, &TAtualizaBaseDados::pAtualizaScriptPosto1201a);
    executaPasso(u"ATUALIZANDO POSTO 14.09"_s, &TAtualizaBaseDados::pAtualizaScriptPosto1409);
    EXPECT_EQ(erros, QStringList());
    // The first row stored of a repeated key stays, the single one too.
    EXPECT_EQ(consulta(u"SELECT CODBICO, LITROS FROM FECHAMI ORDER BY CODBICO"_s),
              (QStringList{u"01|10"_s, u"02|20"_s}));
    EXPECT_EQ(consulta(camposDeBanco12(u"PK_FECHAMI"_s)),
              QStringList{u"CODEMPRESA,DTENCERRA,CODTURNO,CODBICO"_s});
    bomba = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.antes);
        EXPECT_EQ(
            consulta(u"SELECT CODCONCENTRADOR FROM BOMBAS WHERE CODBOMBA = '%1'"_s.arg(++bomba)),
            QStringList{QString::fromUtf8(caso.depois)});
    }
}

TEST_F(TPassosBanco12Test, PedidoImpressoComoCupomMantemAOperacao)
{
    executaPasso(u"ATUALIZANDO ECF 14.01"_s, &TAtualizaBaseDados::pAtualizaScriptecf1401);
    EXPECT_EQ(erros, QStringList());
    struct Caso
    {
        const char *nome;
        const char *prioridade; // PARAMECF.PRIORIDADEESTOQUEECF, SQL value
        const char *numCupom;   // SQL value
        const char *operacao;   // CODOPER after the update
    };
    const Caso casos[] = {
        {"cupom sem prioridade do ecf", "'N'", "'000123'", "001"},
        {"cupom com prioridade do ecf", "'S'", "'000123'", "002"},
        {"sem cupom", "'N'", "NULL", "002"},
        {"filial sem parametro", "NULL", "'000123'", "002"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"DELETE FROM PEDIDOC"_s, u"DELETE FROM PARAMECF"_s,
                       u"INSERT INTO PARAMECF (CODEMPRESA, PRIORIDADEESTOQUEECF) VALUES ('01', "
                       u"%1)"_s.arg(QString::fromUtf8(caso.prioridade)),
                       u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, STATUSPEDIDO, "
                       u"NUMCUPOM, CODOPER) VALUES ('01', '55', '00000001', '02', %1, '001')"_s.arg(
                           QString::fromUtf8(caso.numCupom)),
                       u"UPDATE PEDIDOC SET CODOPER = '002'"_s});
        EXPECT_EQ(consulta(u"SELECT CODOPER FROM PEDIDOC"_s),
                  QStringList{QString::fromUtf8(caso.operacao)});
    }
}

TEST_F(TPassosBanco12Test, PlacaDaNotaDeEntradaVemDaTransportadora)
{
    banco.Executa({u"DELETE FROM NFENTRC"_s, u"DELETE FROM TRANSPT"_s,
                   u"INSERT INTO TRANSPT (CODTRANSPT, PLACA) VALUES ('0001', 'ABC12345')"_s});
    const QString nota = u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODTRANSPT, "
                         u"PLACAVEICULO) VALUES ('01', '000001', '%1', %2, %3)"_s;
    banco.Executa({nota.arg(u"1"_s, u"'0001'"_s, u"NULL"_s), nota.arg(u"2"_s, u"NULL"_s, u"NULL"_s),
                   nota.arg(u"3"_s, u"'0001'"_s, u"'XYZ9876'"_s)});
    executaPasso(u"ATUALIZA PLACA VEICULO"_s, &TAtualizaBaseDados::pAtualizaPlacaVeiculo);
    EXPECT_EQ(erros, QStringList());
    // Eight characters give the first seven; no carrier, no plate; a typed plate stays.
    EXPECT_EQ(consulta(u"SELECT NUMERONF, COALESCE(PLACAVEICULO, '-') FROM NFENTRC ORDER BY "
                       u"NUMERONF"_s),
              (QStringList{u"1|ABC1234"_s, u"2|-"_s, u"3|XYZ9876"_s}));
}

TEST_F(TPassosBanco12Test, InutilizacaoDaNFeGanhaSerieEDataDoRetorno)
{
    const QString linha = u"INSERT INTO INUTILIZACAONFE (IDINUTILIZACAONFE, STATUS, XMLRETORNO) "
                          u"VALUES (%1, '%2', '%3')"_s;
    const QString retorno = u"<retInutNFe><infInut><serie>1</serie><dhRecbto>2014-03-05T10:20:30"
                            u"-03:00</dhRecbto></infInut></retInutNFe>"_s;
    banco.Executa({u"DELETE FROM INUTILIZACAONFE"_s, linha.arg(u"1"_s, u"A"_s, retorno),
                   linha.arg(u"2"_s, u"A"_s, u"<retInutNFe/>"_s),
                   linha.arg(u"3"_s, u"R"_s, retorno)});
    executaPasso(u"ATUALIZANDO DATA E SERIE DE NF-E  INUT."_s,
                 &TAtualizaBaseDados::pAtualizaNFeInutilizada);
    EXPECT_EQ(erros, QStringList());
    // A return without the tags and a rejected voiding stay as they were.
    EXPECT_EQ(consulta(u"SELECT IDINUTILIZACAONFE, COALESCE(SERIE, '-'), COALESCE(EXTRACT(DAY "
                       u"FROM DATA) || '/' || EXTRACT(MONTH FROM DATA) || '/' || EXTRACT(YEAR "
                       u"FROM DATA), '-') FROM INUTILIZACAONFE ORDER BY 1"_s),
              (QStringList{u"1|1|5/3/2014"_s, u"2|-|-"_s, u"3|-|-"_s}));
}
