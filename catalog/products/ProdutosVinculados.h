#pragma once
// The totals of the two registers that tie one product to others (items to write off,
// subdivisions).
#include <QList>

namespace ProdutosVinculados {

/// Sum of Percentual (or Fatorconversao) over the list; 0 for an empty one.
template <class T> double somaPercentual(const QList<T> &pLista)
{
    double total = 0.0;
    for (const T &item : pLista)
        total += item.Percentual;
    return total;
}

template <class T> double somaFatorconversao(const QList<T> &pLista)
{
    double total = 0.0;
    for (const T &item : pLista)
        total += item.Fatorconversao;
    return total;
}

} // namespace ProdutosVinculados
