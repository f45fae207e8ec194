#pragma once
// What unit funcoes asks the operating system: the machine and its printers, running programs,
// the internet, the time zone and the files of a folder.
#include <QNetworkInformation>
#include <QString>
#include <QStringList>

#include <functional>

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

/// Running processes whose executable name or full path equals the name, ignoring case.
int QuantidadeProcessos(const QString &pNomeExe);
/// Ends the processes this program started whose executable name equals the name exactly;
/// "Falha ao encerrar o processo !" for each one that could not be ended.
void EncerraProcesso(const QString &pNomeExe);

/// True when the system reports a connection (or cannot tell); else, when asked, the alert.
bool ExisteConexaoInternet(bool pAvisa);
/// The same for a reachability the caller already has.
bool ExisteConexaoInternet(bool pAvisa, QNetworkInformation::Reachability pAlcance);

/// The local zone has daylight saving time.
bool PossuiHorarioVerao();
/// Local time is now two hours behind UTC (daylight saving in force in the Brasília zone).
bool HorarioVeraoAtivo();
/// The parameter HORARIO_VERAO_ATIVO of the branch parameters; set by the parameters layer
/// (unset: 0).
extern std::function<int()> ParametroHorarioVeraoAtivo;
/// UTC offset of the zone's standard time as "-03:00", one hour less when asked to consider
/// daylight saving, it is in force and the parameter is above 0. Errors are raised again as
/// "Erro ao buscar fuso horário:" and their text.
void RetornaFusoHorario(bool pConsideraHorarioVerao, QString &pFuso);

/// Folder + "/" + name of each file of the folder and, when asked, of each sub-folder (no
/// recursion); empty for a missing folder.
QStringList ListaArquivosPasta(const QString &pPasta, bool pIncluiSubPastas);
/// Every bit of the mask is set in the value.
bool PossuiAtributo(int pValor, int pMascara);

} // namespace funcoes
