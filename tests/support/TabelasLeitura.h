#pragma once
// Tables the read-side routines of unit funcoes look at, built from the columns those routines
// name until the data dictionary creates them; one place to replace then.
#include <QStringList>

class TBancoDeTeste;

/// Creates the named tables on the test database; raises for a name it does not know.
void CriaTabelasLeitura(TBancoDeTeste &pBanco, const QStringList &pTabelas);
