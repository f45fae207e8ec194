#pragma once
// Data access of table MVCONSIGNACAOLOTE, the lots of the consignment movements.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UMvconsignacaolote.h"

#include <optional>

class TFbConexao;

class TMvconsignacaoloteDao : public TDaoPorChave<TMvconsignacaolote, TColMvconsignacaolote>
{
public:
    explicit TMvconsignacaoloteDao(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColMvconsignacaolote> FRetornaColecao() const;
    std::optional<TMvconsignacaolote> FRetorna(int pIdmvconsignacaolote) const;
    /// The lot rows of one movement with only their ids filled; empty when there are none.
    TColMvconsignacaolote RetornaMvConsigLote(int pIdMvConsig) const;
    /// What is still open of lot pCodLote of consignment pIdConsignacao: its quantities in the
    /// opening movements ("01", "05") less those in every other movement; 0 without movements.
    double RetornaQuantidadeDisponivel(int pIdConsignacao, const QString &pCodLote) const;
    /// True, or raises the shared insert text of the DAO.
    bool FInsere(const TMvconsignacaolote &pMvconsignacaolote) const;
    /// False when no row has the record's id.
    bool FUpdate(const TMvconsignacaolote &pMvconsignacaolote) const;
    /// True, also when no row has the id.
    bool FDeleta(int pIdmvconsignacaolote) const;
    bool FInsereColecao(const TColMvconsignacaolote &pLista) const;
    bool FUpdateColecao(const TColMvconsignacaolote &pLista) const;
    /// The next value of generator GEN_IDMVCONSIGNACAOLOTE.
    int RetornaProximoIdMvConsignacaoLote() const;
};
