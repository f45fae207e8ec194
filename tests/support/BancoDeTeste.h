#pragma once
// A fresh embedded database (SQL dialect 1, WIN1252) in a test's own temporary folder: a copy of
// a template created once per test run with forced writes off, dropped when the test ends.
#include "platform/db/FbConexao.h"
#include "tests/support/PastaTemporaria.h"

#include <QString>
#include <QStringList>

class TBancoDeTeste
{
public:
    TBancoDeTeste();
    /// A copy of another template file (one already made, such as the upgraded template).
    explicit TBancoDeTeste(const QString &pModelo);
    ~TBancoDeTeste();
    TBancoDeTeste(const TBancoDeTeste &) = delete;
    TBancoDeTeste &operator=(const TBancoDeTeste &) = delete;

    /// Connection text of the database (a file path: the embedded engine).
    QString Caminho() const { return m_caminho; }
    TFbParametros Parametros() const;
    /// The test user and password, for a database at pCaminho.
    static TFbParametros ParametrosDe(const QString &pCaminho);
    /// A connection of the test, already attached.
    TFbConexao &Conexao() { return m_conexao; }
    /// Runs each statement in a transaction of its own (DDL and small fixtures).
    void Executa(const QStringList &pComandos);
    void Executa(const QString &pComando) { Executa(QStringList{pComando}); }
    const TPastaTemporaria &Pasta() const { return m_pasta; }
    /// Waits until another connection runs a statement (it is then waiting on a lock): tests of
    /// two workstations must not commit before the other one has started, however slow the
    /// machine.
    void EsperaOutraConexaoBloqueada();

private:
    TPastaTemporaria m_pasta;
    QString m_caminho;
    TFbConexao m_conexao;
};
