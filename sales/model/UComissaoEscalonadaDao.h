#pragma once
// Data access of table CAD_COMISSAO_ESCALONADA, the bands of the staggered commission.
#include "core/data/UGenericDAO.h"
#include "sales/model/UComissaoEscalonada.h"

#include <optional>

class TFbConexao;

class TComissaoEscalonadaDao : public TGenericDAOTipado<TComissaoEscalonada>
{
public:
    explicit TComissaoEscalonadaDao(TFbConexao &pConexao);

    /// The bands the condition selects, in the order the database gives; none when none.
    std::optional<TColComissaoEscalonada> RetornaColecao(const TCondicao &pCondicao);
    /// Stops at the first failure, which raises.
    bool InsereColecao(TColComissaoEscalonada &pColComissaoEscalonada);
};
