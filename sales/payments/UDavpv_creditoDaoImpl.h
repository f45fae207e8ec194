#pragma once
// Data access of table DAVPV_CREDITO. A row is found, changed and removed by its eight-column
// key, so a reservation of a credit of another origin branch is never touched.
#include "core/data/ColunasDao.h"
#include "core/data/TCondicao.h"
#include "sales/payments/UDavpv_credito.h"

#include <QString>

#include <optional>

class TDavpv_creditoDaoImpl : private TDaoPorChave<TDavpv_credito, TColDavpv_credito>
{
public:
    explicit TDavpv_creditoDaoImpl(TFbConexao &pConexao);

    /// The rows the condition selects (every row for an empty one); none when no row.
    std::optional<TColDavpv_credito> FRetornaColecao(const TCondicao &VfCondicao) const;
    std::optional<TDavpv_credito>
    FRetorna(const QString &pCodEmpresa, const QString &pId_davpv, const QString &pTipodocumento,
             const QString &pDocumento, const QString &pTiporegistro,
             const QString &pTipodocumentobaixa, const QString &pDocumentobaixa,
             const QString &pCodEmpresaOrigem) const;
    /// Raises "Erro ao buscar crédito." + CR + reason.
    std::optional<TDavpv_credito> Fretorna(const TDavpv_credito &pCredito) const;
    /// The total one sales document reserves; 0 when it has none.
    double FRetorna(const QString &pCodEmpresa, const QString &pId_davPv) const;
    /// Failures raise the shared texts of TDavpv_creditoDaoImpl.
    bool FInsere(const TDavpv_credito &pDavpv_credito) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_credito &pDavpv_credito) const;
    /// The amount of the record's own row.
    bool FUpdate(const TDavpv_credito &pDavpv_credito) const;
    bool FUpdateColecao(const TColDavpv_credito &pDavpv_credito) const;
    /// The row of that key; an empty origin: the rows of every origin.
    bool FDeleta(const QString &pCodEmpresa, const QString &pId_davpv,
                 const QString &pTipodocumento, const QString &pDocumento,
                 const QString &pTiporegistro, const QString &pTipodocumentobaixa,
                 const QString &pDocumentobaixa, const QString &pCodEmpresaOrigem = {}) const;
    /// The record's own row; raises "Erro ao deletar crédito." + CR + reason.
    bool fDeleta(const TDavpv_credito &pCredito) const;
    /// "SELECT VALORRESERVADO FROM DAVPV_CREDITO", without a condition.
    static QString FRetornaSqlValorUtilizado();
    /// VALORRESERVADO of the first row the condition selects (not a sum); 0 when none.
    /// Raises "Erro ao buscar valor utilizado." + CR + reason.
    double RetornaValorUtilizado(const TCondicao &pCondicao) const;
};
