#pragma once
// Tables of the screen routines of unit funcoes (search and report-column configuration,
// printer configuration, background pictures, holidays, training videos, parameters), built from
// the columns those routines name until the data dictionary creates them; one place to replace.
#include <QStringList>

class TBancoDeTeste;

/// Creates the named tables on the test database. A name not held here (CLIENTE, CIDADES,
/// PARADIV, ...) is the read-side table, which raises for a name it does not know either.
void CriaTabelasTelas(TBancoDeTeste &pBanco, const QStringList &pTabelas);
