#pragma once
// What the screens ask the database directly (class methods): the server's date, the next
// working day and a user's level on a menu option. Each runs its own query.
#include <QDate>
#include <QString>

class TFbConexao;

namespace UClassFuncoes::TFuncoes {

/// The server's date as "dd/mm/yyyy"; empty without a row. Errors are raised again as "Não foi
/// possível buscar a data do servidor de Dados." + CR + message + CR + the error's class name.
QString DataCorrenteSrvDados(TFbConexao &pConexao);
/// The first day on or after pData that is no Saturday, Sunday or holiday of FERIADOS ("dd/mm",
/// every year). Raises when no such day comes within a year (a table naming every day).
QDate RetornaDataUtil(const QDate &pData, TFbConexao &pConexao);
/// 3 for "ADMIN" and "MESTRE" without reading; else NivelAcess of the user's ACESSOS row of the
/// menu option read as the session reads it (NivelDoTexto: "4" is 1, consult), 0 without a row.
int RetornaNivelAcesso(TFbConexao &pConexao, const QString &pUsuario, const QString &pOpcaoMenu);

} // namespace UClassFuncoes::TFuncoes
