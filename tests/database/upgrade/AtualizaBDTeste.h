#pragma once
// Fixture of the upgrade-operation tests: a scratch dialect-1 database, an upgrader on it and the
// progress and error texts its callbacks received.
#include "database/upgrade/UUtilsAtualizaBD.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TAtualizaBaseDados;

using TErroRecebido = std::pair<QString, QString>; // context, text

class TAtualizaBDTeste : public ::testing::Test
{
protected:
    TAtualizaBDTeste();

    TUtilsAtualizaBD &utils() { return *m_utils; }
    /// A new upgrader with the integration switch on or off.
    void recriaUtils(bool pSysIntegracao);
    TFbConexao &conexao() { return m_banco.Conexao(); }
    void executa(const QStringList &pComandos) { m_banco.Executa(pComandos); }
    void executa(const QString &pComando) { m_banco.Executa(pComando); }
    /// The first column of the first row as text ("<nenhuma>" without rows, "<null>" for NULL).
    QString valor(const QString &pSql);
    /// The domains most tests use: CHAR2, VARCHAR10, VARCHAR20, VARCHAR50, INTEIRO, NUMERICO, DATA.
    void criaDominios();
    TRetratoCatalogo retrato() { return TRetratoCatalogo::Tira(conexao()); }
    /// DDL statements run since the database was made.
    QStringList comandosDdl() const { return m_ddl.Comandos(); }
    /// Runs pChamada and expects it to issue no DDL and to leave the catalogue exactly as it is.
    void esperaSemMudanca(const std::function<void()> &pChamada);

    std::vector<TErroRecebido> m_erros;
    std::vector<std::pair<int, QString>> m_progresso;

private:
    TBancoDeTeste m_banco;
    TRegistroDdl m_ddl{m_banco.Conexao()};
    std::unique_ptr<TUtilsAtualizaBD> m_utils;
};

/// Both upgraders on pConexao, as the upgrade screen runs them; the failures they report, each as
/// "context: text".
QStringList atualizaBancoCompleto(TFbConexao &pConexao);

/// One historic step run again as the driver runs it, its key made pending first, under the
/// common frame with pContexto; the failures it reports, each as "context | text".
QStringList rodaPassoHistorico(TFbConexao &pConexao, const QString &pChave,
                               const QString &pContexto,
                               void (TAtualizaBaseDados::*pMetodo)());
/// The step of pChave in the driver's list run again, its key made pending first; the failures
/// it reports, each as "context | text".
QStringList rodaPassoHistorico(TFbConexao &pConexao, const QString &pChave);
/// The upgraded template upgraded once more, both upgraders as the upgrade screen runs them: a
/// second upgrade of identical copies always ends the same, so it runs and is checked once per
/// test run, and each test reads a copy of its own.
class TBancoSegundaAtualizacao : public TBancoDeTeste
{
public:
    TBancoSegundaAtualizacao();
    /// What the second upgrade did that it must not: the failures it reported, then the changes
    /// it made to the catalogue and to SCRIPTS.
    static const QStringList &Erros();
};

/// A second full upgrade of the upgraded template: no failure, the catalogue and SCRIPTS unchanged.
void esperaSegundaAtualizacaoSemMudanca();
