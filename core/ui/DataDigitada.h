#pragma once
// Completion of dates typed short into masked edits, and the checks of date edits, shared by the
// class routines and the routines of unit funcoes.
#include <QDate>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

struct TDataCompletada
{
    QString texto;
    bool anoIncompleto = false; // a single year digit was left at the end
};

/// How the two families differ: the class routines take the blanks out of the year alone and
/// read the tail of the trimmed text; unit funcoes takes the year from the text without any blank.
enum class TModoCompletaData { SoAno, TextoTodo };

/// Completes a day, day and month, or a two- or three-digit year from today and the pivot year
/// (below it 20xx, else 19xx). A year typed with letters throws the conversion error.
TDataCompletada completaData(const QString &pTexto, const QDate &pHoje, int pAnoBase,
                             TModoCompletaData pModo);

/// The window system's "Alerta" box of the date checks.
void alertaData(const QString &pTexto);
/// Focus when the edit can take it (visible and enabled).
void focaSePuder(QWidget *pCampo);

using TCompletaTexto = std::function<QString(const QString &)>;

struct TTextosCampoData
{
    QString emBranco; // after the name
    QString invalida;
};

/// One date edit: completed and written back as dd/mm/yyyy; a blank edit (unless allowed) or an
/// invalid date is told, its page shown, an invalid text cleared and the edit focused. A
/// disabled edit passes. Errors of the completion other than conversion reach the caller.
bool validaCampoData(QLineEdit *pCampo, const TCompletaTexto &pCompleta, const QString &pNome,
                     bool pPermiteVazio, const TTextosCampoData &pTextos);

/// A start and end pair, checking the edit pQual names ("Ini" or "Fim"). With pOrdemNoInicio,
/// leaving the start with a start after the end is refused as well.
bool validaPeriodo(QLineEdit *pIni, QLineEdit *pFim, const QString &pNomeIni,
                   const QString &pNomeFim, const QString &pQual, bool pOrdemNoInicio,
                   const TCompletaTexto &pCompleta);

/// "data inicial" as "Data inicial".
QString primeiraLetraMaiuscula(const QString &pTexto);
