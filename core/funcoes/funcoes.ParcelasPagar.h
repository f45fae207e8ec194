#pragma once
// Instalments of payables from a payment term (CONDPAG), or from instalments the user typed.
#include "core/funcoes/funcoes.Estado.h"

#include <QList>
#include <QString>

class TClientDataSet;
class TQueryBdeDbExpress;

namespace funcoes {

/// Appends one row per instalment (CodDocto, Dt_Vencimento, ValorDocto) to Destino. Each value
/// is in cents and the last takes the residue, so the instalments add up to ValorTotal less
/// ValorEntrada. Raises "Código do prazo não cadastrado!" + CR + "Contas a pagar não será
/// gerado!" for a term Prazos (open on CONDPAG) does not hold, before anything is written.
void GeraParcelasPagar(TQueryBdeDbExpress &Prazos, TClientDataSet &Destino,
                       const QString &NumDocto, double ValorTotal, double ValorEntrada,
                       const QString &DataBase, const QString &CodPrazo,
                       const QList<Registro> &Parcelas);

} // namespace funcoes
