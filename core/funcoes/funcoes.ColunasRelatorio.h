#pragma once
// Report grids whose columns the user chose: built from the screen's VARCOREL rows, formatted
// once filled, and their order reset.
#include "core/funcoes/funcoes.Estado.h"

#include <QString>

#include <array>

class TQueryBdeDbExpress;
class TStringGrid;

namespace funcoes {

/// Form name, in upper case, of the screen whose columns are configured.
inline QString FormColunas;
/// Default order of the screen's columns; an entry with a name shorter than two characters
/// ends the list.
inline std::array<RegVarCorel, 100> OrdemColunas;

// pVarCorel is the screen's query over its VARCOREL rows; "refreshing" it opens it again.

/// Builds report, totals and (hidden) configuration grids from the rows chosen (SoSelecionadas)
/// or the default ones; true when at least one column was taken.
bool CarregaColunasRelatorio(TStringGrid &pGridRelatorio, TStringGrid &pGridTotais,
                             TStringGrid &pGridConfig, bool pSoSelecionadas,
                             TQueryBdeDbExpress &pVarCorel);
/// Formats the filled report grid and its totals with the columns' masks. A value that is no
/// number raises EConvertError.
void FormataGridRelatorio(TStringGrid &pGridRelatorio, TStringGrid &pGridTotais,
                          TStringGrid &pGridConfig);
/// Unchooses every column of the screen and restores the remembered default order.
void GravaOrdemColunasRelatorio(TQueryBdeDbExpress &pVarCorel);
/// Resets the order of every row to its default and remembers the screen's default order.
void RestauraOrdemPadraoColunas(TQueryBdeDbExpress &pVarCorel);

} // namespace funcoes
