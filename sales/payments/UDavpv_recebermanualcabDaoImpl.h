#pragma once
// Data access of table DAVPV_RECEBERMANUALCAB.
#include "core/data/ColunasDao.h"
#include "sales/payments/UDavpv_recebermanualcab.h"

#include <QString>

#include <optional>

class TDavpv_recebermanualcabDaoImpl : private TDaoPorChave<TDavpv_recebermanualcab, TColDavpv_recebermanualcab>
{
public:
    explicit TDavpv_recebermanualcabDaoImpl(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColDavpv_recebermanualcab> FRetornaColecao() const;
    /// The header with its instalments.
    std::optional<TDavpv_recebermanualcab> FRetorna(const QString &pCodEmpresa, const QString &pId_davpv) const;
    /// True when a row was written; failures raise the shared texts of TDavpv_recebermanualcabDaoImpl.
    bool FInsere(const TDavpv_recebermanualcab &pObj) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_recebermanualcab &pLista) const;
    bool FUpdate(const TDavpv_recebermanualcab &pObj) const;
    bool FUpdateColecao(const TColDavpv_recebermanualcab &pLista) const;
    /// Every row of the document; false, without raising, when there was none.
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const;
};
