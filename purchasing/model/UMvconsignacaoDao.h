#pragma once
// Data access of table MVCONSIGNACAO, the movements of the consignments.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UMvconsignacao.h"

#include <optional>

class TFbConexao;

class TMvconsignacaoDao : public TDaoPorChave<TMvconsignacao, TColMvconsignacao>
{
public:
    explicit TMvconsignacaoDao(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColMvconsignacao> FRetornaColecao() const;
    /// The movements of one consignment, in the order they were recorded; none without any.
    std::optional<TColMvconsignacao> FRetornaColecao(int pIdConsignacao) const;
    std::optional<TMvconsignacao> FRetorna(int pIdmvconsignacao) const;
    /// The first movement the condition selects; none for an empty condition (nothing is read).
    std::optional<TMvconsignacao> FRetorna(const TCondicao &pCondicao) const;
    /// The first movement of that type, document, agent and quantity on the consignment, when
    /// the consignment is of that product and grade.
    std::optional<TMvconsignacao>
    RetornaExisteMovimento(const QString &pCodfornec, const QString &pDocumento,
                           const QString &pTipoMov, const QString &pCodprod,
                           const QString &pCodgrade, double pQuantidade, int pIdConsignacao) const;
    /// True, or raises the shared insert text of the DAO.
    bool FInsere(const TMvconsignacao &pMvconsignacao) const;
    /// False when no row has the record's id.
    bool FUpdate(const TMvconsignacao &pMvconsignacao) const;
    /// True, also when no row has the id.
    bool FDeleta(int pIdmvconsignacao) const;
    bool FInsereColecao(const TColMvconsignacao &pLista) const;
    bool FUpdateColecao(const TColMvconsignacao &pLista) const;
    /// The next value of generator GEN_IDMVCONSIGNACAO.
    int RetornaProximoIdMvConsignacao() const;
};
