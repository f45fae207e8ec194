#pragma once
// Named parameters (":NOME") of an SQL text turned into the positional marks the engine takes.
#include <QString>
#include <QStringList>

struct TSqlPosicional
{
    QString Sql;       ///< the text with each parameter replaced by '?'
    QStringList Nomes; ///< name of each '?' in order, upper case; a name may repeat
};

/// Skips string literals in both quote styles (a doubled quote stays inside), q'…' literals with
/// any delimiter, "--" and "/* */" comments. The body of a PSQL module (CREATE/ALTER/RECREATE
/// PROCEDURE, TRIGGER, FUNCTION, PACKAGE) and of an EXECUTE BLOCK uses ":VARIAVEL" for its own
/// variables, so such a text is left as it is.
TSqlPosicional traduzParametrosNomeados(const QString &pSql);
