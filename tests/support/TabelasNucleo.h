#pragma once
// The tables of users, rights, audit trail, branches and their registers, built from their
// column lists until the data dictionary creates them; one place to replace then.
#include <QString>
#include <QStringList>

class TBancoDeTeste;

/// Creates the named tables (with their generators and triggers) on the test database:
/// CADUSUA, ACESSOS, MOVLOG, FILIAIS, ABERTURACAIXA, CAMPOSOBRIGATORIOS,
/// CAMPOSHABILITADOSUSUARIO, PARAWEB, IGFMAQUINA. Raises for a name it does not know.
void CriaTabelasNucleo(TBancoDeTeste &pBanco, const QStringList &pTabelas);
