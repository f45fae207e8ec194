#pragma once
// Tables the posting routines of unit funcoes write and read, built from the columns their
// routines name, with the widths of the data dictionary; one place to replace when the template
// database holds them all.
#include <QStringList>

class TBancoDeTeste;

/// Creates the named tables on the test database. A name not held here (PARACAD, MOVIREC,
/// FILIAIS, ...) is the read-side table, which raises for a name it does not know either.
void CriaTabelasEscrita(TBancoDeTeste &pBanco, const QStringList &pTabelas);
