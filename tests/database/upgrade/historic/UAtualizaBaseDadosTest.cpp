#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasAusentes.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using TForma = TAtualizaBaseDados::TFormaErro;

class TAtualizaBaseDadosTest : public ::testing::Test
{
protected:
    TAtualizaBaseDados::TPassoHistorico
    passo(const QString &pChave, TForma pForma = TForma::Relatorio, const QString &pFalha = {})
    {
        return {pChave, [this, pForma, pFalha](TAtualizaBaseDados &a, const QString &pScript,
                                               bool pGravar) {
                    a.ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, pForma, [&] {
                        executados << pScript;
                        if (!pFalha.isEmpty())
                            throw EBase(pFalha);
                    });
                }};
    }

    void executa(std::vector<TAtualizaBaseDados::TPassoHistorico> pPassos)
    {
        TAtualizaBaseDados atualizacao(
            banco.Conexao(), {},
            [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
        atualizacao.DefinePassos(std::move(pPassos));
        atualizacao.AtualizaScripts();
    }

    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
    QStringList executados;
    QStringList erros;
};
} // namespace

TEST_F(TAtualizaBaseDadosTest, SemOPassoBaseSoAvisa)
{
    banco.Executa(u"DELETE FROM SCRIPTS"_s);
    executa({passo(u"ATUALIZANDO BANCO 10.05d"_s)});
    EXPECT_EQ(
        mensagens.alertas(),
        QStringList{
            u"Existem atualizações anteriores para serem rodadas. Entre em contato com o suporte"_s});
    EXPECT_EQ(executados, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS"_s), QStringList{u"0"_s});
}

TEST_F(TAtualizaBaseDadosTest, PassoFalhoEmQualquerFormaRelatadoENaoGravado)
{
    struct Caso
    {
        const char *nome;
        TForma forma;
        QStringList caixas;
    };
    const Caso casos[] = {
        {"silenciosa", TForma::Silenciosa, {}},
        {"mensagem", TForma::Mensagem, {u"Erro :tabela travada"_s}},
        {"relatorio", TForma::Relatorio, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        erros.clear();
        mensagens.limpa();
        const QString chave = u"PASSO "_s + QString::fromUtf8(caso.nome);
        executa({passo(chave, caso.forma, u"tabela travada"_s), passo(u"SEGUINTE"_s)});
        EXPECT_EQ(erros, QStringList{u"Script "_s + chave + u" | Exceção: tabela travada"_s});
        EXPECT_EQ(mensagens.informacoes(), caso.caixas);
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"0"_s});
    }
    // The step after a failed one runs, once, and is recorded.
    EXPECT_EQ(executados.count(u"SEGUINTE"_s), 1);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = 'SEGUINTE'"_s),
              QStringList{u"1"_s});
}

TEST_F(TAtualizaBaseDadosTest, PassoDeOutroModuloNuncaRoda)
{
    std::vector<TAtualizaBaseDados::TPassoHistorico> passos{passo(u"ATUALIZANDO VORTALIM"_s)};
    passos.front().Modulo = u"PED"_s;
    executa(passos);
    EXPECT_EQ(executados, QStringList());
}

TEST_F(TAtualizaBaseDadosTest, DataDeMovimentoVaziaRecebeHoje)
{
    UAtualizaBaseDados::DataMovimento().clear();
    executa({});
    EXPECT_EQ(UAtualizaBaseDados::DataMovimento(), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    UAtualizaBaseDados::DataMovimento() = u"01/02/2020"_s;
    executa({});
    EXPECT_EQ(UAtualizaBaseDados::DataMovimento(), u"01/02/2020"_s);
}

TEST_F(TAtualizaBaseDadosTest, TriggersOfflineVoltamAtivosQuandoUmPassoEncerraAExecucao)
{
    banco.Executa(
        {u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO BANCO NOVO DAV'"_s,
         u"CREATE TRIGGER CADUSUA_INC FOR CADUSUA ACTIVE AFTER INSERT POSITION 0 AS BEGIN END"_s,
         u"CREATE TRIGGER CADUSUA_ALT FOR CADUSUA INACTIVE AFTER UPDATE POSITION 0 AS BEGIN END"_s});
    const QString ativos =
        u"SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING WITH "
        u"'CADUSUA_' AND RDB$TRIGGER_INACTIVE = 0"_s;
    QStringList duranteOPasso;
    const auto desliga = [](TAtualizaBaseDados &a, const QString &, bool) {
        a.pAtivaDesativaTriggersOffline(false);
    };
    const auto liga = [](TAtualizaBaseDados &a, const QString &, bool) {
        a.pAtivaDesativaTriggersOffline(true);
    };
    executa({{QString(), desliga},
             {u"ATUALIZANDO BANCO NOVO DAV"_s,
              [&](TAtualizaBaseDados &, const QString &, bool) {
                  duranteOPasso = consulta(ativos);
                  throw EBase(u"Erro ao preparar banco de dados para o DAV."_s);
              }},
             {QString(), liga}});
    EXPECT_EQ(duranteOPasso, QStringList());
    // Back on, and the one that was inactive before stays so.
    EXPECT_EQ(consulta(ativos), QStringList{u"CADUSUA_INC"_s});
    EXPECT_EQ(
        erros,
        QStringList{
            u"Erro na atualização do banco de dados. | Exceção: Erro ao preparar banco de dados "
            u"para o DAV."_s});
}

namespace {
const QString g_objetosEstoqueLocal =
    u"SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME LIKE '%LOCAL%' "
    "UNION ALL SELECT TRIM(RDB$TRIGGER_NAME) || ' ' || RDB$TRIGGER_TYPE || ' ' || "
    "RDB$TRIGGER_SEQUENCE || ' ' || RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
    "WHERE TRIM(RDB$TRIGGER_NAME) LIKE '%MOVESTOQUELOCAL' "
    "UNION ALL SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
    "WHERE RDB$GENERATOR_NAME = 'G_SEQUENCIA_MOVESTOQUELOCAL' ORDER BY 1"_s;

/// A step as the real ones are written: base operations only, each checking the catalogue.
TAtualizaBaseDados::TPassoHistorico passoReal(const QString &pChave,
                                              std::function<void(TAtualizaBaseDados &)> pCorpo)
{
    return {pChave, [pCorpo](TAtualizaBaseDados &a, const QString &pScript, bool pGravar) {
                a.ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript,
                                        TForma::Relatorio, [&] { pCorpo(a); });
            }};
}
} // namespace

TEST_F(TAtualizaBaseDadosTest, ProceduresDoEstoqueLocalSoComOControleLigado)
{
    TAtualizaBaseDados atualizacao(
        banco.Conexao(), {},
        [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
    atualizacao.AtualizaProceduresEstoqueLocal();
    EXPECT_EQ(consulta(g_objetosEstoqueLocal), QStringList());

    criaTabelasDoEstoqueLocal(banco, false);
    banco.Executa(
        u"INSERT INTO MOVESTOQUELOCAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, "
        "CODPROD, CODGRADE, DT_MOVIMENTO, TIPOMOV, CODLOCALIZACAO, QUANTIDADE, SEQUENCIA, "
        "ID_ITEM) VALUES ('01', 'F', '000001', 'NF1', '000001', '0000', '2024-01-06', '01', "
        "'DEP', 10, 50, 0)"_s);
    atualizacao.AtualizaProceduresEstoqueLocal();
    EXPECT_EQ(erros, QStringList());
    // before insert, update and delete (types 1, 3, 5), position 0, active
    EXPECT_EQ(consulta(g_objetosEstoqueLocal),
              (QStringList{u"G_SEQUENCIA_MOVESTOQUELOCAL"_s, u"MVGERAL_BD_MOVESTOQUELOCAL 5 0 0"_s,
                           u"MVGERAL_BI_MOVESTOQUELOCAL 1 0 0"_s,
                           u"MVGERAL_BU_MOVESTOQUELOCAL 3 0 0"_s, u"PINICIAALTERAESTOQUELOCAL"_s,
                           u"PMOVIMENTAESTOQUELOCAL"_s, u"PMOVIMENTAINVENTESTOQUELOCAL"_s,
                           u"PREPROCESSAMOVESTOQUELOCAL"_s, u"PRETORNAESTOQUELOCALANTERIOR"_s}));
    // the next sequence comes after the stored one
    EXPECT_GT(consulta(u"SELECT GEN_ID(G_SEQUENCIA_MOVESTOQUELOCAL, 1) FROM RDB$DATABASE"_s)
                  .value(0)
                  .toInt(),
              50);
}

TEST_F(TAtualizaBaseDadosTest, FalhaNasProceduresDoEstoqueLocalParaALista)
{
    // Control on, but the table of the locations per movement type is missing.
    if (!consulta(u"SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                  u"'CONFIGMOVESTOQUELOCAL'"_s)
             .isEmpty())
        banco.Executa(u"DROP TABLE CONFIGMOVESTOQUELOCAL"_s);
    banco.Executa(u"INSERT INTO PARATLM (CONTESTOQUELOCAL, IMP_PADRAO_BOL_MANUAL, "
                  "UN_SAIDA_PROD_FATOR_CONVERSAO) VALUES (1, 'N', 'N')"_s);
    TAtualizaBaseDados atualizacao(
        banco.Conexao(), {},
        [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
    atualizacao.AtualizaProceduresEstoqueLocal();
    ASSERT_EQ(erros.size(), 2);
    EXPECT_TRUE(erros[0].startsWith(
        u"Falha ao atualizar Procedure PReprocessaMovEstoqueLocal. | Exceção: "_s))
        << erros[0].toStdString();
    EXPECT_TRUE(
        erros[1].startsWith(u"AtualizaProceduresEstoqueLocal | Erro ao atualizar triggers e "
                            "procedures de Estoque por Local: "_s))
        << erros[1].toStdString();
    EXPECT_EQ(consulta(g_objetosEstoqueLocal),
              (QStringList{u"G_SEQUENCIA_MOVESTOQUELOCAL"_s, u"PRETORNAESTOQUELOCALANTERIOR"_s}));
}

TEST_F(TAtualizaBaseDadosTest, ColunaNotNullComPadraoEmTabelaComLinhasRodaENaoMudaNadaDeNovo)
{
    banco.Executa({u"CREATE TABLE TK_CORES (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10))"_s,
                   u"INSERT INTO TK_CORES VALUES (1, 'azul')"_s,
                   u"INSERT INTO TK_CORES VALUES (2, 'verde')"_s});
    const auto corpo = [](TAtualizaBaseDados &a) {
        a.fbAtualizaCampo(u"TK_CORES"_s, u"ATIVO"_s, u"VARCHAR1"_s, u"NOT NULL"_s, u"S"_s);
        // Data work after the column, in the same step.
        a.fbAtualizaDados(u"A"_s, u"TK_CORES"_s, u"ATIVO = 'N'"_s, u"ID = 2"_s);
    };
    const QString chave = u"ATUALIZANDO BANCO 10.05d"_s;
    // A key the model recorded stands here for a step still to run.
    banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s);
    executa({passoReal(chave, corpo)});
    EXPECT_EQ(erros, QStringList());
    const QStringList linhas = consulta(u"SELECT ID, ATIVO FROM TK_CORES ORDER BY ID"_s);
    EXPECT_EQ(linhas, (QStringList{u"1|S"_s, u"2|N"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
              QStringList{u"1"_s});

    // Again, as after a lost record: no DDL and the same rows.
    banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s);
    TRegistroDdl ddl(banco.Conexao());
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    executa({passoReal(chave, [](TAtualizaBaseDados &a) {
        a.fbAtualizaCampo(u"TK_CORES"_s, u"ATIVO"_s, u"VARCHAR1"_s, u"NOT NULL"_s, u"S"_s);
    })});
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(ddl.Comandos(), QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
    EXPECT_EQ(consulta(u"SELECT ID, ATIVO FROM TK_CORES ORDER BY ID"_s), linhas);
}

TEST_F(TAtualizaBaseDadosTest, PassoQueFalhaNoMeioNaoEGravadoECompletaNaProximaExecucao)
{
    banco.Executa({u"CREATE TABLE TK_CORES (ID INTEGER NOT NULL PRIMARY KEY)"_s,
                   u"INSERT INTO TK_CORES VALUES (1)"_s});
    bool falha = true;
    const auto corpo = [&falha](TAtualizaBaseDados &a) {
        a.fbAtualizaCampo(u"TK_CORES"_s, u"NOME"_s, u"VARCHAR50"_s, QString(), u"sem nome"_s);
        if (falha)
            throw EBase(u"queda no meio do passo"_s);
        a.fbAtualizaCampo(u"TK_CORES"_s, u"ATIVO"_s, u"VARCHAR1"_s, u"NOT NULL"_s, u"S"_s);
    };
    const QString chave = u"ATUALIZANDO BANCO 10.07a"_s;
    const QString gravado =
        u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO BANCO 10.07a'"_s;
    banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s);
    executa({passoReal(chave, corpo)});
    EXPECT_EQ(erros, QStringList{u"Script "_s + chave + u" | Exceção: queda no meio do passo"_s});
    EXPECT_EQ(consulta(gravado), QStringList{u"0"_s});
    // What ran before the failure stays committed.
    EXPECT_EQ(consulta(u"SELECT NOME FROM TK_CORES"_s), QStringList{u"sem nome"_s});

    falha = false;
    erros.clear();
    executa({passoReal(chave, corpo)});
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(gravado), QStringList{u"1"_s});
    EXPECT_EQ(consulta(u"SELECT NOME, ATIVO FROM TK_CORES"_s), QStringList{u"sem nome|S"_s});
}

TEST_F(TAtualizaBaseDadosTest, GatilhoQueBarraNaoDisparaNaAlteracaoDoPassoEVoltaAtivo)
{
    banco.Executa(
        {u"CREATE EXCEPTION TK_BARRADO 'gatilho disparou'"_s,
         u"CREATE TABLE TK_CORES (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10))"_s,
         u"INSERT INTO TK_CORES VALUES (1, 'azul')"_s,
         u"CREATE TRIGGER TK_CORES_BU FOR TK_CORES ACTIVE BEFORE UPDATE POSITION 0 AS "
         u"BEGIN EXCEPTION TK_BARRADO; END"_s});
    const QString ativo =
        u"SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TK_CORES_BU'"_s;
    struct Caso
    {
        const char *nome;
        const char16_t *chave;
        const char16_t *campos;
        bool transacaoDoPasso; // the step's own statement left open before the update
        QStringList nomes;
    };
    const Caso casos[] = {
        {"alteracao", u"PASSO ALTERA", u"NOME = 'verde'", false, {u"verde"_s}},
        {"depois de gravar", u"PASSO GRAVA E ALTERA", u"NOME = 'rosa'", true,
         {u"rosa"_s, u"rosa"_s}},
        {"alteracao que falha", u"PASSO FALHA", u"NAO_HA = 1", false, {u"rosa"_s, u"rosa"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        erros.clear();
        executa({passoReal(QString::fromUtf16(caso.chave), [&caso](TAtualizaBaseDados &a) {
            if (caso.transacaoDoPasso) {
                a.IniciaTransacao(1);
                a.qryAtualizacao->SQL(u"INSERT INTO TK_CORES VALUES (2, 'preto')"_s);
                a.qryAtualizacao->ExecSql();
            }
            a.fbAtualizaDados(u"A"_s, u"TK_CORES"_s, QString::fromUtf16(caso.campos), QString());
        })});
        EXPECT_EQ(consulta(u"SELECT NOME FROM TK_CORES ORDER BY ID"_s), caso.nomes);
        EXPECT_EQ(consulta(ativo), QStringList{u"0"_s});
        EXPECT_EQ(erros.isEmpty(), QString::fromUtf16(caso.chave) != u"PASSO FALHA"_s)
            << erros.join(u'\n').toStdString();
    }
    // Active again: a plain update is refused by it.
    EXPECT_THROW(banco.Executa(u"UPDATE TK_CORES SET NOME = 'x'"_s), std::exception);
}
