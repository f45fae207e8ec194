#pragma once
// Serial numbers of a document's items (CONTSER) looked up on the screen's own query, which is
// put back as it was; and the saved statement and row of a query for the screens themselves.
#include "core/funcoes/funcoes.Abertura.h"

#include <QString>
#include <QStringList>

class TCondicao;
class TQueryBdeDbExpress;

namespace funcoes {

/// The last movement number of the serial number in the logged branch, or 0. With Manter and a
/// row found, the query stays on that row.
int UltimoMovimentoSerie(TQueryBdeDbExpress &Consulta, const QString &NumSerie,
                         const QString &CodProd, bool Manter);
/// Deletes the CONTSER row the query is on when Movimento (not 0) is the serial's last
/// movement. False otherwise and on any failure.
bool ExcluiMovimentoSerie(TQueryBdeDbExpress &Consulta, const QString &NumSerie,
                          const QString &CodProd, int Movimento);
/// CONTSER rows of a document; the agent counts only for entries (types up to 50), CodProd "*"
/// for every product, IdItem 0 for every item. A type that is no number raises EConvertError.
int QuantidadeSeriesDocumento(TQueryBdeDbExpress &Consulta, const QString &CodProd,
                              const QString &CodEmpresa, const QString &TipoMov,
                              const QString &Documento, const QString &CodigoAgente, int IdItem);
/// Lists the document's serial numbers still to be moved, aligned with their products (the
/// products given narrow the list), and counts them; with Faixa, an entry's first row counts
/// the numbers of its range.
void ConfereSeriesDocumento(TQueryBdeDbExpress &Consulta, QStringList &ListaSeries,
                            QStringList &ListaProdutos, const QString &CodEmpresa,
                            const QString &TipoMov, const QString &Documento,
                            const QString &CodigoAgente, const QString &CodProd, int &Quantidade,
                            bool Faixa);
/// "Select * From " the table (which must exist) and the condition; whether a row came. With
/// Manter and a row, the query stays open on it. False on any failure.
bool ReabreQueryTabela(TQueryBdeDbExpress &Consulta, const QString &Tabela,
                       const TCondicao &Condicao, bool Manter);
/// The statement and current row of an open query; false without a current row. Queries have
/// no filter here: Filtrado is always false.
bool SalvaPosicaoQuery(TQueryBdeDbExpress &Consulta, QString &Texto, bool &Filtrado,
                       TPosicaoQuery &Posicao);
/// Reopens the statement and goes to the saved row (or the first when it is gone or not asked).
void RestauraPosicaoQuery(TQueryBdeDbExpress &Consulta, const QString &Texto, bool Filtrado,
                          TPosicaoQuery &Posicao, bool ComPosicao);

} // namespace funcoes
