#pragma once
// Data access of table DAVPV_RECEBERMANUALPARC.
#include "core/data/ColunasDao.h"
#include "sales/payments/UDavpv_recebermanualparc.h"
#include "sales/payments/UDavpv_recebermanualcab.h"

#include <QString>

#include <optional>

class TDavpv_recebermanualparcDaoImpl : private TDaoPorChave<TDavpv_recebermanualparc, TColDavpv_recebermanualparc>
{
public:
    explicit TDavpv_recebermanualparcDaoImpl(TFbConexao &pConexao);

    /// The instalments the condition selects (every one for an empty condition), by number;
    /// none when no row.
    std::optional<TColDavpv_recebermanualparc> FRetornaColecao(const TCondicao &pCriterio) const;
    /// The instalments of the header's document.
    std::optional<TColDavpv_recebermanualparc> FRetornaColecao(const TDavpv_recebermanualcab &pCabecalho) const;
    /// The first instalment of the document found, in no particular order.
    std::optional<TDavpv_recebermanualparc> FRetorna(const QString &pCodEmpresa, const QString &pId_davpv) const;
    /// True when a row was written; failures raise the shared texts of TDavpv_recebermanualparcDaoImpl.
    bool FInsere(const TDavpv_recebermanualparc &pObj) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_recebermanualparc &pLista) const;
    bool FUpdate(const TDavpv_recebermanualparc &pObj) const;
    bool FUpdateColecao(const TColDavpv_recebermanualparc &pLista) const;
    /// Every row of the document; false, without raising, when there was none.
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const;
};
