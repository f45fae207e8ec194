#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasAusentes.h"

#include <QSysInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {
using TAposFalha = TAtualizacaoBaseDados::TAposFalha;

class TAtualizacaoBaseDadosTest : public ::testing::Test
{
protected:
    /// A step that counts its runs and, when pFalha is given, fails with it.
    TAtualizacaoBaseDados::TPassoRotulado passo(const QString &pChave, const QString &pFalha = {},
                                                TAposFalha pAposFalha = TAposFalha::NaoGrava)
    {
        return {pChave, [this, pFalha, pAposFalha](TAtualizacaoBaseDados &a, const QString &pScript,
                                                   bool pGravar) {
                    a.ExecutaPasso(
                        pScript, pGravar, u"Script "_s + pScript,
                        [&] {
                            ++execucoes[pScript];
                            if (!pFalha.isEmpty())
                                throw EBase(pFalha);
                        },
                        pAposFalha);
                }};
    }

    void executa(std::vector<TAtualizacaoBaseDados::TPassoRotulado> pPassos,
                 const QString &pDicionario = {})
    {
        TAtualizacaoBaseDados atualizacao(
            banco.Conexao(), {},
            [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
        atualizacao.DefinePassos(std::move(pPassos));
        atualizacao.DefineDicionario(pDicionario);
        atualizacao.ExecutaAtualizacao();
    }

    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    QStringList marca()
    {
        return consulta(u"SELECT COALESCE(CAST(CAMPOINTEGER AS INTEGER), '') || '|' || "
                        u"COALESCE(CAMPOSTRING, '') "
                        u"FROM PARADIV WHERE ID_DESCRICAO IN ('ATUALIZANDO_BD', 'MAQUINA_ATLZ_BD') "
                        u"ORDER BY ID_DESCRICAO"_s);
    }

    TBancoModelo banco;
    std::map<QString, int> execucoes;
    QStringList erros;
};
} // namespace

TEST_F(TAtualizacaoBaseDadosTest, PassoBemSucedidoGravadoUmaVezEFalhoFicaPendente)
{
    const auto passos = [this] {
        return std::vector{passo(u"PASSO A"_s), passo(u"PASSO FALHO"_s, u"coluna inexistente"_s),
                           passo(u"PASSO B"_s)};
    };
    executa(passos());
    executa(passos());
    EXPECT_EQ(execucoes[u"PASSO A"_s], 1);
    EXPECT_EQ(execucoes[u"PASSO B"_s], 1);
    EXPECT_EQ(execucoes[u"PASSO FALHO"_s], 2); // not recorded: tried again by the next upgrade
    EXPECT_EQ(
        consulta(
            u"SELECT SCRIPT FROM SCRIPTS WHERE SCRIPT STARTING WITH 'PASSO' ORDER BY SCRIPT"_s),
        (QStringList{u"PASSO A"_s, u"PASSO B"_s}));
    EXPECT_EQ(erros, (QStringList{u"Script PASSO FALHO | Exceção: coluna inexistente"_s,
                                  u"Script PASSO FALHO | Exceção: coluna inexistente"_s}));
}

TEST_F(TAtualizacaoBaseDadosTest, PassoSemGravacaoRodaSempre)
{
    TAtualizacaoBaseDados::TPassoRotulado sempre = passo(u"ATUALIZANDO BANCO 28.10"_s);
    sempre.Gravar = false;
    executa({sempre});
    executa({sempre});
    EXPECT_EQ(execucoes[u"ATUALIZANDO BANCO 28.10"_s], 2);
    EXPECT_EQ(consulta(u"SELECT SCRIPT FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO BANCO 28.10'"_s),
              QStringList());
}

TEST_F(TAtualizacaoBaseDadosTest, MarcaDeAtualizacaoDuranteAExecucaoELimpaNoFim)
{
    QStringList durante;
    executa({{u"OLHA MARCA"_s,
              [&](TAtualizacaoBaseDados &, const QString &, bool) { durante = marca(); }}});
    EXPECT_EQ(durante, (QStringList{u"1|"_s, u"|"_s + QSysInfo::machineHostName()}));
    EXPECT_EQ(marca(), (QStringList{u"0|"_s, u"|"_s}));
}

TEST_F(TAtualizacaoBaseDadosTest, PassoQueEncerraAExecucaoLimpaAMarcaENaoGrava)
{
    const QString mensagem = mensagemDe([this] {
        executa({passo(u"PASSO FATAL"_s, u"gatilho inválido"_s, TAposFalha::EncerraExecucao),
                 passo(u"DEPOIS"_s)});
    });
    EXPECT_TRUE(mensagem.startsWith(u"gatilho inválido\rEBase"_s)) << mensagem.toStdString();
    EXPECT_EQ(execucoes.count(u"DEPOIS"_s), 0u);
    EXPECT_EQ(consulta(u"SELECT SCRIPT FROM SCRIPTS WHERE SCRIPT IN ('PASSO FATAL', 'DEPOIS')"_s),
              QStringList());
    EXPECT_EQ(erros, QStringList{u"Script PASSO FATAL | Exceção: gatilho inválido"_s});
    // Other logins would stay locked out until an ADMIN login.
    EXPECT_EQ(marca(), (QStringList{u"0|"_s, u"|"_s}));
}

TEST_F(TAtualizacaoBaseDadosTest, RecusaEnquantoOutraEstacaoEstaConectada)
{
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    const QString mensagem = mensagemDe([this] { executa({passo(u"PASSO A"_s)}); });
    EXPECT_EQ(
        mensagem,
        u"Outros usuários estão conectados ao banco de dados. A atualização da base de dados só "
        u"pode ser executada quando nenhuma outra conexão estiver aberta."_s);
    EXPECT_EQ(execucoes.count(u"PASSO A"_s), 0u);
    EXPECT_EQ(marca(), (QStringList{u"0|"_s, u"|"_s}));
    outra.Fecha();
    executa({passo(u"PASSO A"_s)});
    EXPECT_EQ(execucoes[u"PASSO A"_s], 1);
}

TEST_F(TAtualizacaoBaseDadosTest, ParametrosGuardadosVoltamDepoisDaVerificacao)
{
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"INSERT INTO PARACAD (CODMOEDADOLAR) VALUES ('1')"_s);
    qry.ExecSql();
    executa({});
    // Padded on the left with "0" to two characters.
    EXPECT_EQ(consulta(u"SELECT CODMOEDADOLAR FROM PARACAD"_s), QStringList{u"01"_s});
}

TEST_F(TAtualizacaoBaseDadosTest, VerificacaoComFalhaTentadaTresVezesEOsPassosRodamAssimMesmo)
{
    const QString dicionario = banco.Pasta().Escreve(u"DICIONARIO.XML"_s, R"(<?xml version="1.0"?>
<DicionarioDeDados Version="1.0"><Tabelas><Tabela Descricao="" Nome="ESQUISITA"><Campos>
<Campo Descricao="" Dominio="INEXISTENTE" Nome="A" Obrigatorio="N" Valor_Defaut=""/>
</Campos></Tabela></Tabelas></DicionarioDeDados>)");
    executa({passo(u"PASSO A"_s)}, dicionario);
    // Each try reports the column again: the error flag makes the runner check three times.
    const auto tentativas = std::count_if(erros.begin(), erros.end(), [](const QString &pErro) {
        return pErro == u"fbAtualizaEstruturaCampo | Exceção: Dominio não existe INEXISTENTE"_s;
    });
    EXPECT_EQ(tentativas, 3) << erros.join(u'\n').toStdString();
    EXPECT_EQ(execucoes[u"PASSO A"_s], 1);
}

TEST_F(TAtualizacaoBaseDadosTest, ProcedureDeReprocessamentoDoLocalTemORecursoAoLocalPadrao)
{
    struct Caso
    {
        const char *nome;
        bool tabelas;
        int erros;
        QStringList fonte; // whether the procedure's source names the locations per type
    };
    const Caso casos[] = {{"reescrita", true, 0, {u"1"_s}},
                          {"sem as tabelas do estoque local, relatada", false, 2, {}}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo local;
        if (caso.tabelas) {
            // A database whose reprocessing of a location still lacks the fallback.
            criaTabelasDoEstoqueLocal(local);
            local.Executa(u"CREATE OR ALTER PROCEDURE PREPROCESSAMOVESTOQUELOCAL (PCODEMPRESA "
                          "VARCHAR(2), PCODPROD VARCHAR(6), PCODGRADE VARCHAR(4), PDATAMOV DATE, "
                          "PTIPOMOV VARCHAR(2), PQUANTIDADE DOUBLE PRECISION, PCODLOCALIZACAO "
                          "VARCHAR(8), PESTOQUEANTERIOR DOUBLE PRECISION, PSEQUENCIA INTEGER, "
                          "PSEQUENCIAORIGINAL INTEGER, PID_ITEM INTEGER = 0) AS BEGIN END"_s);
        }
        QStringList relatados;
        TAtualizacaoBaseDados atualizacao(
            local.Conexao(), {},
            [&](const QString &f, const QString &e) { relatados << f + u" | "_s + e; }, false);
        atualizacao.PAtualizaProcReprocessaMovEstoqueLocal();
        ASSERT_EQ(relatados.size(), caso.erros) << relatados.join(u'\n').toStdString();
        const QString contexto = u"Falha ao atualizar Procedure PReprocessaMovEstoqueLocal. | "_s;
        if (caso.erros == 2) {
            EXPECT_TRUE(relatados[0].startsWith(contexto + u"Exceção: "_s));
            EXPECT_TRUE(relatados[1].startsWith(contexto + u" Exceção: "_s));
        }
        EXPECT_EQ(linhasDe(local.Conexao(),
                           u"SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = "
                           "'PREPROCESSAMOVESTOQUELOCAL' AND RDB$PROCEDURE_SOURCE CONTAINING "
                           "'CONFIGMOVESTOQUELOCAL'"_s),
                  caso.fonte);
    }
}
