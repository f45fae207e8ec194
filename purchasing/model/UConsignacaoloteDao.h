#pragma once
// Data access of table CONSIGNACAOLOTE, the lots of a consignment.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UConsignacaolote.h"

#include <optional>

class TFbConexao;

class TConsignacaoloteDao : public TDaoPorChave<TConsignacaolote, TColConsignacaolote>
{
public:
    explicit TConsignacaoloteDao(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColConsignacaolote> FRetornaColecao() const;
    std::optional<TConsignacaolote> FRetorna(int pIdconsignacaolote) const;
    /// The lot rows of one consignment; none when it has none.
    std::optional<TColConsignacaolote> RetornaConsignacaoLote(int pIdConsignacao) const;
    /// True, or raises the shared insert text of the DAO.
    bool FInsere(const TConsignacaolote &pConsignacaolote) const;
    /// False when no row has the record's id.
    bool FUpdate(const TConsignacaolote &pConsignacaolote) const;
    /// True, also when no row has the id.
    bool FDeleta(int pIdconsignacaolote) const;
    bool FInsereColecao(const TColConsignacaolote &pLista) const;
    bool FUpdateColecao(const TColConsignacaolote &pLista) const;
    /// The next value of generator GEN_IDCONSIGNACAOLOTE.
    int RetornaProximoIdConsignacaoLote() const;
};
