#pragma once
// Data access of table DAVPV_CONVENIO, found and written by branch, document and agreement.
#include "core/data/ColunasDao.h"
#include "core/data/TCondicao.h"
#include "sales/payments/UDavpv_convenio.h"

#include <QString>

#include <optional>

class TDavpv_convenioDaoImpl : private TDaoPorChave<TDavpv_convenio, TColDavpv_convenio>
{
public:
    explicit TDavpv_convenioDaoImpl(TFbConexao &pConexao);

    /// The rows the condition selects (every row for an empty one); none when no row.
    std::optional<TColDavpv_convenio> FRetornaColecao(const TCondicao &pCodicao) const;
    std::optional<TDavpv_convenio> FRetorna(const QString &pCodEmpresa, const QString &pId_davpv,
                                            const QString &pCodConvenio) const;
    /// Failures raise the shared texts of TDavpv_convenioDaoImpl.
    bool FInsere(const TDavpv_convenio &pDavpv_convenio) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_convenio &pDavpv_convenio) const;
    bool FUpdate(const TDavpv_convenio &pDavpv_convenio) const;
    bool FUpdateColecao(const TColDavpv_convenio &pDavpv_convenio) const;
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv,
                 const QString &pCodConvenio) const;
    bool FDeleta(const TDavpv_convenio &pConvenio) const;
    /// Every row of the document; false, without raising, when it has none.
    bool FDeletaTodos(const QString &pCodEmpresa, const QString &pId_davpv) const;

private:
    std::optional<TColDavpv_convenio> le(const TCondicao &pCondicao) const;
};
