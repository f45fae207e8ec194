#pragma once
// What a statement reads back, for the tests that look at the stored form of a row.
#include "core/data/QueryBdeDbExpress.h"
#include "tests/support/BancoModelo.h"

#include <QString>
#include <QStringList>

/// Every field of the first row as text ("<null>" for a null), none when there is no row.
inline QStringList valoresGravados(TBancoModelo &pBanco, const QString &pSql)
{
    TQueryBdeDbExpress qry(pBanco.Conexao());
    qry.SQL(pSql);
    qry.Open();
    QStringList valores;
    if (qry.Eof())
        return valores;
    for (int i = 0; i < qry.FieldCount(); ++i)
        valores << (qry.Fields(i).IsNull() ? QStringLiteral("<null>") : qry.Fields(i).AsString());
    return valores;
}
