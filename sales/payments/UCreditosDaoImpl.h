#pragma once
// Data access of table CREDITOS. Whether a customer's credit granted in one branch serves every
// branch is the sales parameter USARCREDITOTODASFILIAIS, asked at each look-up.
#include "core/data/ColunasDao.h"
#include "core/data/TCondicao.h"
#include "sales/payments/UCreditos.h"

#include <QString>

#include <optional>

class TCreditosDaoImpl : private TDaoPorChave<TCreditos, TColCreditos>
{
public:
    explicit TCreditosDaoImpl(TFbConexao &pConexao);

    /// The rows the condition selects (every row for an empty one); none when no row.
    std::optional<TColCreditos> FRetornaColecao(const TCondicao &pCondicao) const;
    /// The row of the key, the branch judged by the shared-credit parameter: own branch when
    /// off; when on, the origin branch (pCodempresa for an empty one), then origin "0".
    std::optional<TCreditos> FRetorna(const QString &pCodempresa, const QString &pTipodocumento,
                                      const QString &pDocumento, const QString &pCodcliente,
                                      const QString &pTiporegistro,
                                      const QString &pTipodocumentobaixa,
                                      const QString &pDocumentobaixa,
                                      const QString &pCodempresaOrigem) const;
    /// The same with the record's key; errors pass unchanged.
    std::optional<TCreditos> FRetorna(const TCreditos &pCredito) const;
    /// The first row of the condition (required); raises "Erro ao buscar créditos." + CR + reason.
    std::optional<TCreditos> fRetorna(const TCondicao &pCondicao) const;
    /// The credit entry and its movements; raises "Erro ao buscar coleção de créditos." + CR +
    /// reason.
    std::optional<TColCreditos> FRetornaColecao(const TCreditos &pRegistro) const;
    /// An empty origin is written as the owning branch. Failures raise the shared texts.
    bool FInsere(const TCreditos &pCreditos) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCreditos &pCreditos) const;
    /// By the eight-column key: a row of another origin branch is never touched.
    bool FUpdate(const TCreditos &pCreditos) const;
    bool FUpdateColecao(const TColCreditos &pCreditos) const;
    /// By the seven columns; with an origin, only that origin's row.
    bool FDeleta(const QString &pCodempresa, const QString &pTipodocumento,
                 const QString &pDocumento, const QString &pCodcliente,
                 const QString &pTiporegistro, const QString &pTipodocumentobaixa,
                 const QString &pDocumentobaixa, const QString &pCodempresaOrigem = {}) const;
    /// The record's own row (eight-column key); raises "Erro ao deletar registro de crédito." +
    /// CR + reason.
    bool FDeleta(const TCreditos &pRegistro) const;
    /// Every row of the cash closing; false, without raising, when it has none.
    bool FDeleta(int pIdFechamentoCaixa) const;
    /// The customer's available credit: the positive balances of the credit entries, of the
    /// branch unless credits are shared; reservations are not subtracted. 0 for a blank
    /// customer or branch, without a query.
    double RetornaCreditoDisponivel(const QString &pCodCliente, const QString &pCodEmpresa) const;
    /// Whether the document already generated that row (in that branch unless shared).
    bool FGerouCredito(const QString &pCodempresa, const QString &pTipodocumento,
                       const QString &pDocumento, const QString &pCodcliente,
                       const QString &pTiporegistro, const QString &pTipodocumentobaixa,
                       const QString &pDocumentobaixa) const;

    /// USARCREDITOTODASFILIAIS is "S".
    bool CreditoEmTodasFiliais() const;

private:
    std::optional<TColCreditos> le(const TCondicao &pCondicao) const;
};
