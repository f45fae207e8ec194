#pragma once
// The rows a query returns, for comparing with the rows a test expects.
#include <QString>
#include <QStringList>

class TFbConexao;

/// One text per row: its columns trimmed and joined by "|".
QStringList linhasDe(TFbConexao &pConexao, const QString &pSql);
