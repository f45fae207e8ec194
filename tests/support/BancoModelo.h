#pragma once
// A test's own copy of a fully upgraded database: the template is made once per test run (new
// database, data dictionary, full upgrade, forced writes off) and copied for each test.
// A test program that uses it links the database library.
//
//     TBancoModelo banco;                      // fresh copy, attached
//     TQueryBdeDbExpress qry(banco.Conexao());
#include "tests/support/BancoDeTeste.h"
#include "tests/support/ConsultaDeTeste.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

class TBancoModelo : public TBancoDeTeste
{
public:
    TBancoModelo();

    /// The template file; never write to it.
    static QString CaminhoModelo();
    /// The failures the upgrade reported while the template was made (empty when it went well).
    static const QStringList &ErrosDoModelo();
};

/// A suite whose tests share one fully upgraded copy, made once for the suite: upgrading is slow,
/// and the tests only read it.
class TSuiteDoBancoModelo : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_banco = std::make_unique<TBancoModelo>(); }
    static void TearDownTestSuite() { s_banco.reset(); }
    static TFbConexao &conexao() { return s_banco->Conexao(); }
    static QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }

    static inline std::unique_ptr<TBancoModelo> s_banco;
};
