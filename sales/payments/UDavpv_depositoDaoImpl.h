#pragma once
// Data access of table DAVPV_DEPOSITO, one row per branch and sales document.
#include "core/data/ColunasDao.h"
#include "sales/payments/UDavpv_deposito.h"

#include <QString>

#include <optional>

class TDavpv_depositoDaoImpl : private TDaoPorChave<TDavpv_deposito, TColDavpv_deposito>
{
public:
    explicit TDavpv_depositoDaoImpl(TFbConexao &pConexao);

    /// The whole table; none when it is empty.
    std::optional<TColDavpv_deposito> FRetornaColecao() const;
    std::optional<TDavpv_deposito> FRetorna(const QString &pCodEmpresa,
                                            const QString &pId_davpv) const;
    /// Failures raise the shared texts of TDavpv_depositoDaoImpl.
    bool FInsere(const TDavpv_deposito &pDavpv_deposito) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_deposito &pDavpv_deposito) const;
    bool FUpdate(const TDavpv_deposito &pDavpv_deposito) const;
    bool FUpdateColecao(const TColDavpv_deposito &pDavpv_deposito) const;
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const;

private:
    std::optional<TColDavpv_deposito> le(const TCondicao &pCondicao) const;
};
