#pragma once
// Selection grids: ticking rows, the "all" box, sorting by a column title and the cell painters.
#include "platform/ui/TDBGrid.h"

#include <QColor>
#include <QRect>
#include <QString>

class QCheckBox;
class QObject;
class TClientDataSet;
class TImageList;

namespace funcoes {

/// Toggles MARCADOR ("S"/"N") of the current row; ticking the last unticked row ticks the "all"
/// box (rows with other values count as ticked), unticking unticks it.
void MarcaRegistroGrid(TDBGrid *pGrid, TClientDataSet &pDataSet, QCheckBox *pCheckBox);
/// Toggles the set's first field, whatever its name: "S" and "N", "1" and "0" (any other value
/// becomes "1").
void InverteMarcador(QObject *Sender, TClientDataSet &pDataSet);
/// "Marcador" of every row "S" when the box is ticked, "N" otherwise.
void MarcaTodos(TClientDataSet &pDataSet, const QCheckBox &pCheckBox);
void MarcaTodosValor(TClientDataSet &pDataSet, const QString &pValor);

/// Column-drawing handler that paints the tick images (image 1 ticked, 0 unticked).
void DesenhaMarcadorGrid(TDBGrid &Sender, const QRect &Rect, int DataCol,
                         const TImageList &pImagens, TGridDrawState State, TColumn &Column);
/// Alternating row colours; with pDestaque every row takes pCorImpar and white text. Errors are
/// raised again as "Erro ao desenhar celula do grid." followed by their text.
void DesenhaLinhaZebrada(TClientDataSet &pDataSet, TDBGrid &pGrid, const QRect &Rect, int DataCol,
                         TColumn &Column, TGridDrawState State, const QColor &pCorPar,
                         const QColor &pCorImpar, bool pDestaque);

/// Sorts the grid's set by the clicked column: ascending, then descending (index
/// "<FIELD>_INV", made once), then ascending again. Nothing when pDataSet is closed.
void OrdenaColunaGridCds(TColumn &Column, const TClientDataSet &pDataSet);
/// Hand cursor over the title row, the default cursor elsewhere (grid coordinates).
void CursorTituloGrid(TDBGrid &pGrid, int X, int Y);

} // namespace funcoes
