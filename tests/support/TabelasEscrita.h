#pragma once
// Tables the posting routines of unit funcoes write and read, built from the columns their
// routines name, with the widths of the data dictionary; one place to replace when the template
// database holds them all.
#include <QStringList>

class TBancoDeTeste;

/// Creates the named tables on the test database; raises for a name it does not know.
void CriaTabelasEscrita(TBancoDeTeste &pBanco, const QStringList &pTabelas);
