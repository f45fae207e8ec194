#pragma once
// Machine and printer facts of unit funcoes.
#include <QString>
#include <QStringList>

namespace funcoes {

/// Creates the folder (and those above it) when missing; true when it exists afterwards. A
/// failure shows the alert "Erro ao criar diretório." with the system's reason and gives false.
bool CriaDiretorio(const QString &Pasta);
/// The computer name as the system reports it (see UClassFuncoes::TFuncoes::NomeComputador).
QString NomeComputador();
/// Position of the printer in the list of installed printers, counted from the end (the last
/// gives 0), comparing names ignoring case; -1 when it is not there.
int RetornaIndiceImpressora(const QString &Nome);
/// The same over a given list, for the lookup alone.
int indiceImpressora(const QString &pNome, const QStringList &pImpressoras);

} // namespace funcoes
