#pragma once
// A database for the login: a copy of the template with a company, three branches (the third
// inactive), ADMIN with password "ADMIN", the users JOAO (password "123", may change the date) and MARIA (password "456",
// deactivated), and JOAO's rights in the materials module; the program's shared connection
// points at it while the object lives.

#include "tests/support/BancoModelo.h"

#include <QDate>
#include <QString>

class TFbConexao;

class TBancoDoLogin
{
public:
    TBancoDoLogin();
    ~TBancoDoLogin();
    TBancoDoLogin(const TBancoDoLogin &) = delete;
    TBancoDoLogin &operator=(const TBancoDoLogin &) = delete;

    /// The program's shared connection, on this database.
    TFbConexao &Conexao();
    void Executa(const QStringList &pComandos) { vBanco.Executa(pComandos); }
    /// The first column of the first row, as text; empty without a row.
    QString Le(const QString &pSql);
    /// The first column of the first row, as a date; invalid without a row.
    QDate LeData(const QString &pSql);

private:
    TBancoModelo vBanco;
};
