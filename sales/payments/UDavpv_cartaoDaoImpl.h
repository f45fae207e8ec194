#pragma once
// Data access of table DAVPV_CARTAO, found and written by branch, document and card
// administrator.
#include "core/data/ColunasDao.h"
#include "core/data/TCondicao.h"
#include "sales/payments/UDavpv_cartao.h"

#include <QString>

#include <optional>

class TDavpv_cartaoDaoImpl : private TDaoPorChave<TDavpv_cartao, TColDavpv_cartao>
{
public:
    explicit TDavpv_cartaoDaoImpl(TFbConexao &pConexao);

    /// The rows the condition selects (every row for an empty one); none when no row.
    std::optional<TColDavpv_cartao> FRetornaColecao(const TCondicao &pCodicao) const;
    std::optional<TDavpv_cartao> FRetorna(const QString &pCodEmpresa, const QString &pId_davpv,
                                            const QString &pCodAdm) const;
    /// Failures raise the shared texts of TDavpv_cartaoDaoImpl.
    bool FInsere(const TDavpv_cartao &pDavpv_cartao) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_cartao &pDavpv_cartao) const;
    bool FUpdate(const TDavpv_cartao &pDavpv_cartao) const;
    bool FUpdateColecao(const TColDavpv_cartao &pDavpv_cartao) const;
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv,
                 const QString &pCodAdm) const;
    bool FDeleta(const TDavpv_cartao &pCartao) const;
    /// Every row of the document; false, without raising, when it has none.
    bool FDeletaTodos(const QString &pCodEmpresa, const QString &pId_davpv) const;

private:
    std::optional<TColDavpv_cartao> le(const TCondicao &pCondicao) const;
};
