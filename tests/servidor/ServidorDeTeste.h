#pragma once
// The Firebird server the test run started (test.sh, scripts/servidor-firebird.sh): its address
// and users, and databases on it. Without a server the tests report themselves skipped, with the
// reason, never passed.
#include "platform/db/FbConexao.h"
#include "tests/support/PastaTemporaria.h"

#include <QString>

#include <gtest/gtest.h>

struct TServidorDeTeste
{
    /// "127.0.0.1/porta"
    QString Endereco;
    QString SenhaSysdba;
    /// A user that is neither SYSDBA nor the owner of the databases it did not create.
    QString UsuarioPosto;
    QString SenhaPosto;

    /// The run's server; null when there is none, with the reason in MotivoAusencia().
    static const TServidorDeTeste *Disponivel();
    static QString MotivoAusencia();

    /// "host/porta:caminho" of a file on the server's machine (this one).
    QString Conexao(const QString &pCaminho) const { return Endereco + u':' + pCaminho; }
    TFbParametros ComoSysdba(const QString &pCaminho) const;
    TFbParametros ComoPosto(const QString &pCaminho) const;
};

#define TK_PULA_SEM_SERVIDOR()                                                                     \
    do {                                                                                           \
        if (!TServidorDeTeste::Disponivel())                                                       \
            GTEST_SKIP() << TServidorDeTeste::MotivoAusencia().toStdString();                      \
    } while (false)

/// A copy of a template file in a folder of the test's own, reached only through the server
/// (the embedded engine of this process never opens it, so the two never share the file),
/// dropped when the test ends.
class TBancoNoServidor
{
public:
    explicit TBancoNoServidor(const QString &pModelo);
    ~TBancoNoServidor();
    TBancoNoServidor(const TBancoNoServidor &) = delete;
    TBancoNoServidor &operator=(const TBancoNoServidor &) = delete;

    const QString &Arquivo() const { return m_arquivo; }
    TFbParametros Parametros() const;
    /// A connection of the test as SYSDBA, already attached.
    TFbConexao &Conexao() { return m_conexao; }
    void Executa(const QString &pSql);

private:
    TPastaTemporaria m_pasta;
    QString m_arquivo;
    TFbConexao m_conexao;
};
