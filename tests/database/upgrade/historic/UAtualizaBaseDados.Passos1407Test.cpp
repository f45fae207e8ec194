#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The keys of the steps 14.07 to 17.08.
const char16_t *const g_chavesPassos1407[] = {
    u"ATUALIZANDO COMPRAS 14.07",
    u"ATUALIZANDO BANCO 14.07",
    u"ATUALIZANDO BANCO 14.12",
    u"ATUALIZANDO BANCO 15.04",
    u"ATUALIZANDO BANCO 15.07",
    u"ATUALIZANDO BANCO 15.10",
    u"ATUALIZANDO BANCO 16.03",
    u"ATUALIZANDO BANCO 16.12",
    u"ATUALIZANDO BANCO 17.02 NOTA FISCAL",
    u"ATUALIZANDO ECF 16.01",
    u"ATUALIZANDO ECF 17.05",
    u"ATUALIZANDO BANCO 17.04",
    u"ATUALIZANDO BANCO 17.08",
    u"ATUALIZANDO BANCO 17.04 NOTA FISCAL",
    u"ATUALIZANDO BANCO 17.05",
};

/// One upgraded database for the whole suite: upgrading is slow and these tests only read.
class TPassos1407NovoBancoTest : public TSuiteDoBancoModelo
{
};

/// A database of its own per test, with an upgrader and the failures it reported.
class TPassos1407Test : public ::testing::Test
{
protected:
    TPassos1407Test()
        : atualizacao(
            banco.Conexao(), {},
            [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false)
    {}
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    void executa(const QStringList &pComandos) { banco.Executa(pComandos); }
    /// Runs one step under its key as the driver does: the key is pending, then recorded.
    void passo(const QString &pChave, void (TAtualizaBaseDados::*pMetodo)(const QString &, bool))
    {
        executa({u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + pChave + u"'"_s});
        (atualizacao.*pMetodo)(pChave, true);
    }

    TBancoModelo banco;
    QStringList erros;
    TAtualizaBaseDados atualizacao;
};
} // namespace

TEST_F(TPassos1407NovoBancoTest, NovoBancoGravaCadaPassoUmaVezSemErros)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const char16_t *chave : g_chavesPassos1407) {
        const QString texto = QString::fromUtf16(chave);
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + texto + u"'"_s),
                  QStringList{u"1"_s});
    }
    EXPECT_EQ(TAtualizacaoBaseDados(conexao(), {}, {}, false).DiferencasEstrutura(), QStringList());
}

TEST_F(TPassos1407NovoBancoTest, ColunasEChavesDosPassos)
{
    struct Caso
    {
        const char16_t *tabela;
        const char16_t *campo;
        const char16_t *dominio;
    };
    const Caso casos[] = {
        {u"PARACMP", u"CONTROLAR_OC", u"VARCHAR1"},
        {u"OCCABEC", u"DATAENTREGA", u"DATA"},
        {u"MVTURNO", u"NUMORD", u"VARCHAR15"},
        {u"TURNOS", u"DESCRICAO", u"VARCHAR20"},
        {u"PDVFISC", u"NUMSERIEDESCRIPTOGRAFADO", u"VARCHAR80"},
        {u"PEDIDOC", u"PEDIDOCOMPRA", u"VARCHAR15"},
        {u"ENCELIQ", u"SEQUENCIA", u"INTEIRO"},
        {u"MVUSOSERIAL", u"CODDOCTO", u"VARCHAR8"},
        {u"SPEDREGISTROF600", u"CNPJ", u"VARCHAR14"},
        {u"FILIAIS", u"FORMAAPURACAOLPRESUMIDO", u"INTEIRO"},
        {u"NFSAIDC", u"VALORBASEICM", u"NUMERICO"},
        {u"TIPOPROFISSIONAL", u"DESCTIPOPROF", u"VARCHAR30"},
        {u"PARAORC", u"GERARESERVA", u"INTEIRO"},
        {u"CADSUBDIVPROD", u"PERCENTUAL", u"NUMERICO"},
        {u"LIQRATPAGAR", u"SEQUENCIA", u"INTEIRO"},
        {u"OCCABEC_AGRUP", u"DATAENTREGA", u"DATA"},
        {u"CFPS", u"DESCRICAO", u"VARCHAR100"},
        {u"SUBST_PLACA_ELETRONICA", u"CPFTECNICO", u"VARCHAR18"},
        {u"CONFERENCIAOC_ITENS", u"QUANTIDADE", u"NUMERICO"},
        {u"VERSAOEXEKOV", u"VERSAOEXENFSE", u"VARCHAR15"},
        {u"VENDPDV", u"VALORTOTAL", u"NUMERICO"},
    };
    for (const Caso &caso : casos) {
        const QString tabela = QString::fromUtf16(caso.tabela);
        const QString campo = QString::fromUtf16(caso.campo);
        SCOPED_TRACE((tabela + u"."_s + campo).toStdString());
        EXPECT_EQ(consulta(u"SELECT RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS WHERE "
                           u"RDB$RELATION_NAME = '"_s
                           + tabela + u"' AND RDB$FIELD_NAME = '"_s + campo + u"'"_s),
                  QStringList{QString::fromUtf16(caso.dominio)});
    }
    for (const char16_t *procedimento : {u"PNUMORDTURNO", u"PCONTROLETURNO"}) {
        const QString nome = QString::fromUtf16(procedimento);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = '"_s
                           + nome + u"'"_s),
                  QStringList{u"1"_s});
    }
}

TEST_F(TPassos1407NovoBancoTest, LinhasPadraoDasTabelasDeCodigos)
{
    struct Caso
    {
        const char16_t *sql;
        const char16_t *esperado;
    };
    // Row counts and first/last codes as the fiscal code tables list them.
    const Caso casos[] = {
        {u"SELECT COUNT(*), MIN(CODCSOSN), MAX(CODCSOSN) FROM CSOSN", u"30|0101|2900"},
        // Code 66 comes from the runner's step 26.08.
        // With the four correction and disassembly types of step 22.08.
        {u"SELECT COUNT(*), MIN(CODIGO), MAX(CODIGO) FROM TIPOMOVIMENTACAO", u"44|01|98"},
        {u"SELECT COUNT(*) FROM SPEDAGUACCONSUMO", u"26"},
        {u"SELECT COUNT(*) FROM SPEDCOMUNITPASSINANTE", u"6"},
        {u"SELECT COUNT(*) FROM SPEDENERGIACCONSUMO", u"8"},
        {u"SELECT COUNT(*) FROM SPEDENERGIAGTENSAO", u"14"},
        {u"SELECT COUNT(*) FROM SPEDENERGIATPLIGACAO", u"3"},
        {u"SELECT COUNT(*), MIN(MODELO), MAX(MODELO) FROM MODELOSNF", u"31|01|8B"},
        {u"SELECT COUNT(*) FROM TIPODEPRODUTO", u"12"},
        {u"SELECT DESCRICAO FROM STATUSCONFERENCIA ORDER BY CODIGO", u"Em Aberto"},
        {u"SELECT DESCRICAO FROM TIPOMOVIMENTACAO WHERE CODIGO = '55'", u"Saída do PDV"},
        {u"SELECT DESCRICAO FROM MODELOSNF WHERE MODELO = '55'", u"Nota Fiscal Eletrônica"},
    };
    for (const Caso &caso : casos) {
        const QString sql = QString::fromUtf16(caso.sql);
        SCOPED_TRACE(sql.toStdString());
        const QStringList linhas = consulta(sql);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas.first(), QString::fromUtf16(caso.esperado));
    }
}

TEST_F(TPassos1407NovoBancoTest, TrintaCSOSNPadrao)
{
    // The CSOSN codes of the simplified tax regime, for origins 0, 1 and 2.
    const std::pair<const char16_t *, const char16_t *> csosn[] = {
        {u"101", u"TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO"},
        {u"102", u"TRIBUTADA PELO SIMPLES NACIONAL SEM PERMISSAO DE CREDITO"},
        {u"103", u"ISENCAO DO ICMS NO SIMPLES NACIONAL PARA FAIXA DE RECEITA BRUTA"},
        {u"201",
         u"TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO E COBRANCA ICMS POR ST"},
        {u"202",
         u"TRIBUTADA PELO SIMPLES NACIONAL SEM PERMISSAO DE CREDITO E COBRANCA ICMS POR ST"},
        {u"203", u"ISENCAO ICMS NO SIMPLES PARA FAIXA DE RECEITA BRUTA E COBRANCA ICMS POR ST"},
        {u"300", u"IMUNE"},
        {u"400", u"NAO TRIBUTADA PELO SIMPLES NACIONAL"},
        {u"500", u"ICMS COBRADO ANTERIORMENTE POR ST (SUBSTITUIDO) OU POR ANTECIPACAO"},
        {u"900", u"OUTROS"},
    };
    QStringList esperadas;
    for (const QString &origem : {u"0"_s, u"1"_s, u"2"_s})
        for (const auto &[codigo, descricao] : csosn)
            esperadas << origem + QString::fromUtf16(codigo) + u"|"_s
                             + QString::fromUtf16(descricao);
    EXPECT_EQ(consulta(u"SELECT CODCSOSN, DESCRICAO FROM CSOSN ORDER BY CODCSOSN"_s), esperadas);
}

TEST_F(TPassos1407Test, CSOSNPresentesFicamComoEstao)
{
    executa({u"DELETE FROM CSOSN"_s,
             u"INSERT INTO CSOSN (CODCSOSN, DESCRICAO) VALUES ('0101', 'MINHA')"_s});
    atualizacao.PIncluiCSOSNPadrao();
    atualizacao.PIncluiCSOSNPadrao();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CSOSN"_s), QStringList{u"30"_s});
    EXPECT_EQ(consulta(u"SELECT DESCRICAO FROM CSOSN WHERE CODCSOSN = '0101'"_s),
              QStringList{u"MINHA"_s});
}

TEST_F(TPassos1407Test, GeraReservaViraInteiro)
{
    struct Caso
    {
        const char *nome;
        const char16_t *antigo; ///< NULL for none
        const char16_t *novo;
    };
    const Caso casos[] = {
        {"S", u"'S'", u"2"},  {"N", u"'N'", u"3"},     {"nulo", u"NULL", u"3"},
        {"um", u"'1'", u"1"}, {"outro", u"'X'", u"3"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // PARAORC as earlier releases held it: a one-letter text.
        executa({u"DELETE FROM PARAORC"_s, u"ALTER TABLE PARAORC DROP GERARESERVA"_s});
        executa({u"ALTER TABLE PARAORC ADD GERARESERVA VARCHAR(1)"_s});
        // Two rows holding the same old value: the table has no order, so which row the step
        // reads first is the engine's choice, and the value read applies to every row.
        const QString insercao = u"INSERT INTO PARAORC (GERARESERVA) VALUES ("_s
                                 + QString::fromUtf16(caso.antigo) + u")"_s;
        executa({insercao, insercao});
        atualizacao.PDrop_Cria_GeraReserva();
        EXPECT_EQ(erros, QStringList());
        EXPECT_EQ(consulta(u"SELECT DISTINCT GERARESERVA FROM PARAORC"_s),
                  QStringList{QString::fromUtf16(caso.novo)});
        EXPECT_EQ(consulta(u"SELECT RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS WHERE "
                           u"RDB$RELATION_NAME = 'PARAORC' AND RDB$FIELD_NAME = 'GERARESERVA'"_s),
                  QStringList{u"INTEIRO"_s});
    }
}

TEST_F(TPassos1407Test, ContatosNumeradosPorClienteENovaChave)
{
    // CLIENTECONTATOS as earlier releases held it: keyed by the contact's name.
    executa({u"DROP TRIGGER CLIENTECONTATOS_BI0"_s});
    executa({u"ALTER TABLE CLIENTECONTATOS DROP CONSTRAINT PK_CLIENTECONTATOS"_s});
    executa({u"ALTER TABLE CLIENTECONTATOS DROP CODCLIENTECONTATOS"_s});
    executa({u"ALTER TABLE CLIENTECONTATOS ADD CONSTRAINT PK_CLIENTECONTATOS PRIMARY KEY "
             u"(CODCLIENTE, CONTATO)"_s});
    executa({u"INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO) VALUES ('00000001', 'ANA')"_s,
             u"INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO) VALUES ('00000001', 'BIA')"_s,
             u"INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO) VALUES ('00000002', 'CAIO')"_s});
    atualizacao.PAtualizaChaveClienteContatos();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODCLIENTE, CONTATO, CODCLIENTECONTATOS FROM CLIENTECONTATOS "
                       u"ORDER BY CODCLIENTE, CODCLIENTECONTATOS"_s),
              (QStringList{u"00000001|ANA|1"_s, u"00000001|BIA|2"_s, u"00000002|CAIO|1"_s}));
    // A new contact takes the next number whatever the insert gives.
    executa({u"INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO, CODCLIENTECONTATOS) VALUES "
             u"('00000001', 'BIA', 77)"_s});
    EXPECT_EQ(consulta(u"SELECT MAX(CODCLIENTECONTATOS) FROM CLIENTECONTATOS WHERE CODCLIENTE = "
                       u"'00000001'"_s),
              QStringList{u"3"_s});
    EXPECT_EQ(consulta(u"SELECT LIST(TRIM(S.RDB$FIELD_NAME)) FROM RDB$RELATION_CONSTRAINTS RC "
                       u"JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                       u"WHERE RC.RDB$RELATION_NAME = 'CLIENTECONTATOS' AND "
                       u"RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s),
              QStringList{u"CODCLIENTE,CODCLIENTECONTATOS"_s});
}

TEST_F(TPassos1407Test, RegimeTributarioDasFiliais)
{
    executa({u"DELETE FROM FILIAIS"_s, u"DELETE FROM PARAMSPED"_s, u"DELETE FROM PARANFE"_s,
             u"DELETE FROM PARANFSE"_s});
    for (const QString &filial : {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s})
        executa({u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('"_s + filial + u"')"_s});
    executa({u"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'R', FORMAAPURACAOLPRESUMIDO = 7 WHERE "
             u"CODEMPRESA = '05'"_s,
             u"INSERT INTO PARAMSPED (CODEMPRESA, REGIMECONTABIL, APURACAOLUCROPRES) VALUES "
             u"('01', 'P', 'C')"_s,
             u"INSERT INTO PARAMSPED (CODEMPRESA, REGIMECONTABIL, APURACAOLUCROPRES) VALUES "
             u"('02', 'P', 'C')"_s,
             u"INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('02', '1')"_s,
             u"INSERT INTO PARANFSE (CODEMPRESA, OPTANTESIMPLES, DIRETORIOTEMP, "
             u"ARQUIVOCERTIFICACAO) VALUES ('03', '2', '', '')"_s});
    atualizacao.PAtualizaRegimeTributarioFiliais();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, REGIMETRIBUTARIO, FORMAAPURACAOLPRESUMIDO FROM "
                       u"FILIAIS ORDER BY CODEMPRESA"_s),
              (QStringList{u"01|P|0"_s, u"02|S|-1"_s, u"03|R|-1"_s, u"04||-1"_s, u"05|R|7"_s}));
    EXPECT_EQ(atualizacao.MFiliaisNaoConfiguradas_RegTribut, u"04, "_s);
}

TEST_F(TPassos1407Test, TotalDoPedidoRateadoPelosItens)
{
    passo(u"ATUALIZANDO BANCO 17.04"_s, &TAtualizaBaseDados::pAtualizaScript1704);
    ASSERT_EQ(erros, QStringList());
    executa(
        {u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DESCONTOPERC, "
         u"DESCONTOVLR, VLRACRESCIMO) VALUES ('01', '51', '00000001', '00000001', 10, 5, 3)"_s,
         u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
         u"CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, "
         u"IDSEQKIT) VALUES ('01', '51', '00000001', '00000001', '000001', '0000', 2, 10, 0, 1, "
         u"'', '', 1, 0)"_s,
         u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
         u"CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, "
         u"IDSEQKIT) VALUES ('01', '51', '00000001', '00000001', '000002', '0000', 1, 30, 0, 2, "
         u"'', '', 2, 0)"_s,
         u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI('01', '51', '00000001', '00000001')"_s});
    EXPECT_EQ(consulta(u"SELECT TOTALPEDIDO FROM PEDIDOC"_s), QStringList{u"43"_s});
    EXPECT_EQ(consulta(u"SELECT TOTALITEM, TOTALRATEADO FROM PEDIDOI ORDER BY CODPROD"_s),
              (QStringList{u"20|17,2"_s, u"30|25,8"_s}));
}

TEST_F(TPassos1407Test, DescontoDaNotaRateadoPelosItens)
{
    atualizacao.PAlteraProcedurePRateia_Desc_NFSaidI(u"rateio"_s);
    ASSERT_EQ(erros, QStringList());
    struct Caso
    {
        const char *nome;
        const char16_t *descontoVlr;
        const char16_t *descontoPerc;
        const char16_t *itens; ///< "quantidade, preço" of the two items
        QStringList esperado;  ///< DESCRATEADO|TOTALRATEADO per item
    };
    const Caso casos[] = {
        {"valor", u"10", u"0", u"3, 10|7, 10", {u"3|27"_s, u"7|63"_s}},
        {"valor e percentual", u"5", u"10", u"2, 10|1, 30", {u"4|16"_s, u"6|24"_s}},
        {"itens sem valor", u"10", u"0", u"1, 0|2, 0", {u"0|0"_s, u"0|0"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        executa({u"DELETE FROM NFSAIDI"_s, u"DELETE FROM NFSAIDC"_s});
        executa({u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DESCONTOVLR, DESCONTOPERC) "
                 u"VALUES ('01', '00000001', '1', "_s
                 + QString::fromUtf16(caso.descontoVlr) + u", "_s
                 + QString::fromUtf16(caso.descontoPerc) + u")"_s});
        const QStringList itens = QString::fromUtf16(caso.itens).split(u'|');
        for (qsizetype i = 0; i < itens.size(); ++i)
            executa({u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, "
                     u"QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '00000001', '1', "
                     u"'00000%1', '0000', %2, 0)"_s.arg(i + 1)
                         .arg(itens[i])});
        executa({u"EXECUTE PROCEDURE PRATEIA_DESC_NFSAIDI('01', '00000001', '1')"_s});
        EXPECT_EQ(consulta(u"SELECT DESCRATEADO, TOTALRATEADO FROM NFSAIDI ORDER BY CODPROD"_s),
                  caso.esperado);
    }
}

TEST_F(TPassos1407Test, IncidenciaPisCofinsPorTipoDeOperacao)
{
    // CDOPERC before the flags.
    for (const QString &campo :
         {u"PISCOFINSINCIDEFRETE"_s, u"PISCOFINSINCIDEENCARGOS"_s, u"PISCOFINSINCIDEDESCONTOS"_s,
          u"PISCOFINSINCIDEIPI"_s, u"PISCOFINSINCIDESEGURO"_s, u"PISCOFINSINCIDEOUTRASDESPESAS"_s,
          u"PISCOFINSINCIDEIMPIMPORTACAO"_s, u"PISCOFINSINCIDEICMSST"_s})
        executa({u"ALTER TABLE CDOPERC DROP "_s + campo});
    executa({u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NAOGERAPISCOFINS) VALUES ('001', '3', "
             u"0)"_s,
             u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NAOGERAPISCOFINS) VALUES ('002', '3', "
             u"1)"_s,
             u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NAOGERAPISCOFINS) VALUES ('003', '9', "
             u"0)"_s});
    atualizacao.PIncidenciaPisCofins();
    EXPECT_EQ(erros, QStringList());
    const QString sql =
        u"SELECT CODOPER, PISCOFINSINCIDEFRETE, PISCOFINSINCIDEOUTRASDESPESAS, "
        u"PISCOFINSINCIDEDESCONTOS, PISCOFINSINCIDEIPI, PISCOFINSINCIDEICMSST FROM CDOPERC "
        u"ORDER BY CODOPER"_s;
    const QStringList esperado{u"001|S|S|S|N|N"_s, u"002|N|N|N|N|N"_s, u"003|S|N|N|S|N"_s};
    EXPECT_EQ(consulta(sql), esperado);
    // With the last flag in place the values are not set again.
    executa({u"UPDATE CDOPERC SET PISCOFINSINCIDEFRETE = 'N'"_s});
    atualizacao.PIncidenciaPisCofins();
    EXPECT_EQ(consulta(u"SELECT DISTINCT PISCOFINSINCIDEFRETE FROM CDOPERC"_s),
              QStringList{u"N"_s});
}

TEST_F(TPassos1407Test, SaldoDiarioSegueOMovimentoDeCaixa)
{
    passo(u"ATUALIZANDO BANCO 16.03"_s, &TAtualizaBaseDados::pAtualizaScript1603);
    ASSERT_EQ(erros, QStringList());
    executa({u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2020-03-09', "
             u"100)"_s,
             u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2020-03-12', "
             u"120)"_s,
             u"INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, DT_MOVIMENTO, VALORMOV, DC) VALUES "
             u"('000000000001', '01', '2020-03-10', 50, 'D')"_s});
    EXPECT_EQ(consulta(u"SELECT EXTRACT(DAY FROM DATASALDO), SALDO FROM SALDOST ORDER BY "
                       u"DATASALDO"_s),
              (QStringList{u"9|100"_s, u"10|50"_s, u"12|70"_s}));
}

TEST_F(TPassos1407Test, CentroDeCustoEmUsoNaoSeExclui)
{
    atualizacao.fbAtualizaException(u"ENAO_EXCLUI_CENTROCUSTO"_s,
                                    u"Não será possível excluir este centro custo,pois já existe "
                                    u"movimentações para este centro custo."_s);
    atualizacao.PCriaTriggerCentroCusto();
    ASSERT_EQ(erros, QStringList());
    executa({u"INSERT INTO CENTROCUSTO (CENTROCUSTO) VALUES ('0000001')"_s,
             u"INSERT INTO CENTROCUSTO (CENTROCUSTO) VALUES ('0000002')"_s,
             u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, "
             u"CENTROCUSTO) VALUES ('01', 'DP', '1', '000001', '2020-01-01', '0000001')"_s});
    try {
        executa({u"DELETE FROM CENTROCUSTO WHERE CENTROCUSTO = '0000001'"_s});
        ADD_FAILURE() << "um centro de custo em uso foi excluído";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"pois já existe movimentações"_s))
            << e.what();
    }
    executa({u"DELETE FROM CENTROCUSTO WHERE CENTROCUSTO = '0000002'"_s});
    EXPECT_EQ(consulta(u"SELECT CENTROCUSTO FROM CENTROCUSTO"_s), QStringList{u"0000001"_s});
}

TEST_F(TPassos1407Test, ChaveDosTurnosComOutroNomeViraPkMvturno)
{
    executa({u"ALTER TABLE MVTURNO DROP CONSTRAINT PK_MVTURNO"_s});
    executa({u"ALTER TABLE MVTURNO ADD CONSTRAINT CHAVE_ANTIGA PRIMARY KEY (CODEMPRESA, "
             u"DTMOVIMENTO, CODTURNO, CODVENDEDOR)"_s});
    passo(u"ATUALIZANDO ECF 16.01"_s, &TAtualizaBaseDados::pAtualizaScriptecf1601);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME = 'MVTURNO' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s),
              QStringList{u"PK_MVTURNO"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO ECF 16.01'"_s),
              QStringList{u"1"_s});
}

TEST_F(TPassos1407Test, PedidoDoPdvRepetidoNaFilialRecusado)
{
    passo(u"ATUALIZANDO BANCO 16.03"_s, &TAtualizaBaseDados::pAtualizaScript1603);
    ASSERT_EQ(erros, QStringList());
    const QString insere = u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                           u"VALUES ('01', '%1', '00000009', '%2')"_s;
    executa({insere.arg(u"55"_s, u"00000001"_s)});
    try {
        executa({insere.arg(u"55"_s, u"00000002"_s)});
        ADD_FAILURE() << "o pedido repetido foi aceito";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            u"O Pedido já existe para esta empresa para outro cliente !"_s))
            << e.what();
    }
    executa({insere.arg(u"01"_s, u"00000002"_s)});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000009'"_s),
              QStringList{u"2"_s});
}
