#pragma once
// Data access of table DAVPV_DINHEIRO, one row per branch and sales document.
#include "core/data/ColunasDao.h"
#include "sales/payments/UDavpv_dinheiro.h"

#include <QString>

#include <optional>

class TDavpv_dinheiroDaoImpl : private TDaoPorChave<TDavpv_dinheiro, TColDavpv_dinheiro>
{
public:
    explicit TDavpv_dinheiroDaoImpl(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColDavpv_dinheiro> FRetornaColecao() const;
    std::optional<TDavpv_dinheiro> FRetorna(const QString &pCodEmpresa, const QString &pId_davpv) const;
    /// True when a row was written; failures raise the shared texts of TDavpv_dinheiroDaoImpl.
    bool FInsere(const TDavpv_dinheiro &pObj) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_dinheiro &pLista) const;
    bool FUpdate(const TDavpv_dinheiro &pObj) const;
    bool FUpdateColecao(const TColDavpv_dinheiro &pLista) const;
    /// False, without raising, when the document has no row.
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const;
    /// Replaces the document's row or inserts it; failures raise the insert text.
    bool FInsereUpdate(const TDavpv_dinheiro &pDinheiro) const;
};
