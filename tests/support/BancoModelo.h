#pragma once
// A test's own copy of a fully upgraded database: the template is made once per test run (new
// database, data dictionary, full upgrade, forced writes off) and copied for each test.
// A test program that uses it links the database library.
//
//     TBancoModelo banco;                      // fresh copy, attached
//     TQueryBdeDbExpress qry(banco.Conexao());
#include "tests/support/BancoDeTeste.h"

#include <QString>
#include <QStringList>

class TBancoModelo : public TBancoDeTeste
{
public:
    TBancoModelo();

    /// The template file; never write to it.
    static QString CaminhoModelo();
    /// The failures the upgrade reported while the template was made (empty when it went well).
    static const QStringList &ErrosDoModelo();
};
