#pragma once
// Search grids built from the stored configuration (CONFPESQUISA: the columns and decimal places
// of each table's search) and the routines the string grids of several screens share.
#include <QRect>
#include <QString>
#include <QStringList>

class TClientDataSet;
class TDBGrid;
class TQueryBdeDbExpress;
class TStringGrid;

namespace funcoes {

/// The table whose configuration the next call reads ("CLIENTE", "COMBOPRODUTO", ...).
inline QString TabelaPesquisa;

// pConfiguracao is the screen's query "Select * From ConfPesquisa Where Tabela = :Tabela".
// A configuration that cannot be read, or has no row, leaves data and grid as they were.

/// Every floating-point field of the data gets the pattern "##0." + Decimais zeros (none for 0)
/// and shows its value formatted with it.
void ConfiguraDecimaisPesquisa(TQueryBdeDbExpress &pConfiguracao, TClientDataSet &pDados);
void ConfiguraDecimaisPesquisaCliente(TQueryBdeDbExpress &pConfiguracao, TClientDataSet &pDados);
/// One grid column per configured name, in order; for "COMBOPRODUTO" the product titles and
/// companion columns.
void ConfiguraColunasPesquisa(TQueryBdeDbExpress &pConfiguracao, TDBGrid &pGrade);
/// Also writes the search statement of pDados over pTabela. A configuration that cannot be read
/// shows the error and changes nothing; a configured name that is no plain column name raises.
void ConfiguraColunasPesquisaCliente(TQueryBdeDbExpress &pConfiguracao, TQueryBdeDbExpress &pDados,
                                     const QString &pTabela, TDBGrid &pGrade);
/// The statement ConfiguraColunasPesquisaCliente writes for the configured names.
QString SqlPesquisaCliente(const QString &pTabela, const QStringList &pNomes);

/// First row (title row included) other than pLinhaIgnorada whose cell in pColuna equals the
/// text exactly; -1 when none, and at once for a text of blanks only.
int LocalizaLinhaGrid(const TStringGrid &pGrade, int pColuna, int pLinhaIgnorada,
                      const QString &pTexto);
/// Sorts the data rows (from row 1) by one column, ignoring case: pTipo 1 a value ("." and ","
/// dropped, zero-filled to 12), 2 a "dd/mm/yyyy" date, otherwise the text as it stands.
void OrdenaGridPorColuna(TStringGrid &pGrade, int pColunaChave, int pQuantidadeColunas,
                         short pTipo);
/// Cell painter: the cells of pColunaDireita below the title row right-aligned with a margin
/// of 4 pixels; other cells are left to the grid.
void DesenhaCelulaDireita(TStringGrid &pGrade, int pColuna, int pLinha, const QRect &pRetangulo,
                          int pColunaDireita);

} // namespace funcoes
