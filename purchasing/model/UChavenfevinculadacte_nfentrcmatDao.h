#pragma once
// Data access of table CHAVENFEVINCULADACTE_NFENTRCMAT.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UChavenfevinculadacte_nfentrcmat.h"

#include <QString>

#include <optional>

class TChavenfevinculadacte_nfentrcmatDao
    : private TDaoPorChave<TChavenfevinculadacte_nfentrcmat, TColChavenfevinculadacte_nfentrcmat>
{
public:
    explicit TChavenfevinculadacte_nfentrcmatDao(TFbConexao &pConexao);

    /// Every row for an empty condition; a condition that holds its own WHERE is taken as it
    /// stands. None when no row matches.
    std::optional<TColChavenfevinculadacte_nfentrcmat>
    FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TChavenfevinculadacte_nfentrcmat> FRetorna(int pCodigo) const;
    /// The first row the database gives for the key; none when no CT-e lists it.
    std::optional<TChavenfevinculadacte_nfentrcmat> FRetorna(const QString &pChaveNfe) const;
    /// Writes the row's own Codigo; true, or raises the shared texts of the DAO.
    bool FInsere(const TChavenfevinculadacte_nfentrcmat &pObjeto) const;
    bool FInsereColecao(const TColChavenfevinculadacte_nfentrcmat &pLista) const;
    /// Never changes Codigo; false when no row has it.
    bool FUpdate(const TChavenfevinculadacte_nfentrcmat &pObjeto) const;
    bool FUpdateColecao(const TColChavenfevinculadacte_nfentrcmat &pLista) const;
    bool FDeleta(int pCodigo) const;
};
