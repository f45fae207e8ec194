#pragma once
// The reading of a DAO's column list from a result: the value of one column as its list says,
// and a reader that finds the columns and properties once per result instead of once per row.
#include "core/data/ColunasDao.h"

#include <vector>

class TFbCampo;
struct TPropriedade;

namespace LeitorColunas {

/// The column's value as the model keeps it (no date for 30/12/1899, secrets deciphered).
QVariant valor(const TFbCampo &pCampo, const TColunaDao &pColuna);

} // namespace LeitorColunas

/// Reads the rows of one result into models of one type, as ColunasDao::Le does.
class TLeitorColunas
{
public:
    TLeitorColunas(const TColunasDao &pColunas, const TTipoModelo &pTipo)
        : m_colunas(pColunas)
        , m_tipo(pTipo)
    {}

    /// The current row into the model; the first call finds the columns in the result.
    void Le(const TQueryBdeDbExpress &pQry, void *pModelo);

private:
    const TColunasDao &m_colunas;
    const TTipoModelo &m_tipo;
    std::vector<int> m_campos; // per column: its index in the result, -1 when absent
    std::vector<const TPropriedade *> m_propriedades;
    bool m_resolvido = false;
};
