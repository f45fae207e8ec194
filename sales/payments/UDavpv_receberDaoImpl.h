#pragma once
// Data access of table DAVPV_RECEBER.
#include "core/data/ColunasDao.h"
#include "sales/payments/UDavpv_receber.h"

#include <QString>

#include <optional>

class TDavpv_receberDaoImpl : private TDaoPorChave<TDavpv_receber, TColDavpv_receber>
{
public:
    explicit TDavpv_receberDaoImpl(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColDavpv_receber> FRetornaColecao() const;
    std::optional<TDavpv_receber> FRetorna(const QString &pCodEmpresa, const QString &pId_davpv) const;
    /// True when a row was written; failures raise the shared texts of TDavpv_receberDaoImpl.
    bool FInsere(const TDavpv_receber &pObj) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_receber &pLista) const;
    bool FUpdate(const TDavpv_receber &pObj) const;
    bool FUpdateColecao(const TColDavpv_receber &pLista) const;
    /// Every row of the document; false, without raising, when there was none.
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const;
};
