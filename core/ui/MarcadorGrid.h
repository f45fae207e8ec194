#pragma once
// The tick of a selection grid's rows, shared by the two families of grid routines: one keeps
// "S"/"N" in a text field, the other 1/0 in an integer field.
#include "platform/ui/TDBGrid.h"

#include <QRect>
#include <QString>

class QCheckBox;
class TClientDataSet;

struct TValoresMarcador
{
    QString campo;      // field name, matched ignoring case
    QString marcado;    // as text: "S" or "1"
    QString desmarcado; // "N" or "0"
};

/// Toggles the marker of the current row and keeps the "all" box in step: ticking the last
/// unticked row ticks it, unticking any row unticks it. Nothing on a closed or empty set; the
/// caller suspends the grid's updates as it needs.
void alternaMarcadorAtual(TClientDataSet &pDataSet, const TValoresMarcador &pValores,
                          QCheckBox *pCheckBoxTodos);

/// Writes the value into the field of every row, then goes back to the first row. Nothing when
/// the set's controls are already disabled (a toggle of one row is running and ticked the "all"
/// box), when it is closed or empty.
void marcaTodasAsLinhas(TClientDataSet &pDataSet, const QString &pCampo, const QString &pValor);

/// First step of the marker painters: light blue on the selected row of a set with rows, white
/// elsewhere, black text, and the grid's own drawing of the cell.
void pintaFundoMarcador(TDBGrid &pGrid, const QRect &pRect, int pDataCol, TColumn &pColuna,
                        TGridDrawState pEstado);
