#pragma once
// The fiscal alert: the monthly reminder, shown at login, to generate the Sintegra file of the
// month before.

#include <QDate>
#include <QString>

class TFbConexao;

class TConfigAlertaFiscalController
{
public:
    /// Warns the logged user when the branch's active alert lists them and today lies in the
    /// due window of a month whose file is not in the log yet. A database error or a start date
    /// that is no date reaches the caller.
    static void ValidaAlertaFiscal(const QString &pCodEmpresa);
    /// The same on a given connection and day, for the logged user pUsuario.
    static void ValidaAlertaFiscal(TFbConexao &pConexao, const QString &pCodEmpresa,
                                   const QString &pUsuario, const QDate &pHoje);
};
