#pragma once
// Data access of table DAVPV_TICKET, one row per branch and sales document.
#include "core/data/ColunasDao.h"
#include "sales/payments/UDavpv_ticket.h"

#include <QString>

#include <optional>

class TDavpv_ticketDaoImpl : private TDaoPorChave<TDavpv_ticket, TColDavpv_ticket>
{
public:
    explicit TDavpv_ticketDaoImpl(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColDavpv_ticket> FRetornaColecao() const;
    std::optional<TDavpv_ticket> FRetorna(const QString &pCodEmpresa, const QString &pId_davpv) const;
    /// True when a row was written; failures raise the shared texts of TDavpv_ticketDaoImpl.
    bool FInsere(const TDavpv_ticket &pObj) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_ticket &pLista) const;
    bool FUpdate(const TDavpv_ticket &pObj) const;
    bool FUpdateColecao(const TColDavpv_ticket &pLista) const;
    /// False, without raising, when the document has no row.
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const;
};
