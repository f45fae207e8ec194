#pragma once
// A listing of a register screen on the system's text print engine: the print dialog, the page
// header and the printer settings of the screen come from the printing subsystem, which installs
// itself here at start-up; the screen gives the header texts and prints the body.
#include <QString>

#include <functional>

class QWidget;
class TFbConexao;
class TMotorImpressaoTexto;

struct TListagemTexto
{
    QString NomeTela; // the key of the screen's printer settings
    QString Titulo;
    QString Direita2; // right text of the second header line
    QString Colunas1; // column headers, "text,column;text,column"
    QString Colunas2;
    int LarguraPagina = 80;
    std::function<void(TMotorImpressaoTexto &)> Corpo;
};

namespace ListagemTexto {

/// Shows the print dialog over pDono and prints; false when the user cancelled it.
using TImpressora =
    std::function<bool(TFbConexao &pConexao, QWidget *pDono, const TListagemTexto &pListagem)>;

/// Installs the print service (the program at start-up, tests with an engine of their own).
void Define(TImpressora pImpressora);
/// Prints through the installed service; raises when none is installed. False when cancelled.
bool Imprime(TFbConexao &pConexao, QWidget *pDono, const TListagemTexto &pListagem);

} // namespace ListagemTexto
