#pragma once
// Data access of table LOTES, the lots of products under lot control.
#include "catalog/products/ULotes.h"
#include "core/data/TCondicao.h"

#include <optional>

class TFbConexao;

/// Databases upgraded far enough give every lot a generated ID, by which lots are then updated;
/// older ones are addressed by the table's seven-column key.
class TLotesDaoImpl
{
public:
    explicit TLotesDaoImpl(TFbConexao &pConexao);

    /// The lots the condition selects (every lot for an empty one), by expiry date then lot
    /// code; none when no lot qualifies.
    std::optional<TColLotes> FRetornaColecao(const TCondicao &pCondicao) const;
    /// True, or raises. With the ID column the generated ID goes into pLotes; an ID of 0 back
    /// raises "Não foi possível gravar o lote. As triggers no banco de dados possívelmente estão
    /// desativadas.".
    bool FInsere(TLotes &pLotes) const;
    /// Writes the quantities, dates, prices and reservation; whether a row changed.
    bool FUpdate(const TLotes &pLotes) const;

private:
    TFbConexao &vConexao; // not owned
    bool m_temId = false;
};
