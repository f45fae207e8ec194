#pragma once
// The purchase-order business object: reading, numbering, writing, deleting, checking and
// closing purchase orders. It opens no transaction of its own beyond keeping a multi-table
// write whole inside the caller's.
#include "finance/payables/UDocupag.h"
#include "purchasing/model/UComprador.h"
#include "purchasing/model/UOccabec.h"

#include <QString>

#include <optional>

class TCondicao;
class TFbConexao;
class TNotaEntrada;

class TOrdemComprasBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TOrdemComprasBO &getInstancia();
    explicit TOrdemComprasBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The order with its items (an empty list when none qualifies); none without a header.
    /// With pValidaConferencia and the check required (PARACMP.CONFERENCIAOC 1), only the items
    /// counted in the check and not delivered beyond the counted quantity.
    std::optional<TOccabec> RetornaOrdemCompra(const QString &pCodEmpresa,
                                               const QString &pNumeroOC,
                                               bool pValidaConferencia) const;
    /// Headers only, ordered by number; blank arguments do not filter.
    std::optional<TColOccabec> RetornaListaOrdensCompra(const QString &pCodEmpresa,
                                                        const QString &pNumeroOC,
                                                        const QString &pCodFornecedor) const;
    std::optional<TOccabec> RetornaOrdemCompraPorCodB2B(const QString &pCodPedidoB2B) const;
    /// The header by the caller's whole statement tail and the items by another.
    std::optional<TOccabec> RetornaOrdemCompraB2B(const TCondicao &pCondicao,
                                                  const TCondicao &pCodicaoItens) const;
    /// True when no item of a product with grades is still on grade "0000".
    bool VerificaItensNaoFinalizados(const TOccabec &pOrdemCompra) const;
    /// "CST code description" + CR per item whose CST is not bound to the receipt's CFOPs and
    /// that has no tax profile for the receipt's branch and operation; empty when all pass, and
    /// when no item's CST is bound to any CFOP at all.
    QString VerificaCSTItensOC(const TNotaEntrada &pNota, const TOccabec &pOrdemCompra) const;
    /// The same for one product, without the tax profile.
    QString VerificaCSTItemOC(const TNotaEntrada &pNota, const QString &pCodItem) const;
    /// The message for an order already closed, or without products, for the branch; empty
    /// otherwise.
    QString ConfereOCFechadaPorEmpresa(const QString &pCodEmpresa,
                                       const QString &pNumeroOC) const;
    /// True when an item of the order in the logged branch is of a serial-controlled product.
    bool VerificaItemControleSerie(const TOccabec &pOrdemCompra) const;
    bool OrdemCompraConferida(const QString &pNumeroOC) const;
    /// "code - description" per product of the order without a usable conversion factor.
    QString VerificaItemFatorConversao(const TOccabec &pOrdemCompra) const;
    /// The forecast payables of the order; an empty list when none.
    TColDocupag RetornaParcelas(const QString &pNumOrdOC) const;
    bool ZeraEntregasNegativas(TOccabec &pOrdemCompra) const;
    /// Closes the order when everything ordered was delivered, exactly; nothing for no order.
    void FecharOrdemCompraEntradaProduto(TOccabec *pOrdemCompra) const;
    bool AtualizouAliquotaIcmsItensOC(const TOcitens &pItemOC) const;
    std::optional<TComprador> RetornaComprador(const QString &pCodComprador) const;
    std::optional<TColComprador> RetornaCompradores() const;
    /// The next order number, six digits, always above every number stored.
    QString ProximoNumeroOC() const;
    /// The next movement number, twelve digits.
    QString ProximoNumOrd() const;
    /// "I" inserts the order; any other action updates the header and replaces the items.
    bool GravaOrdemCompra(const TOccabec &pOrdemCompra, const QString &vAcao) const;
    bool ExcluiOrdemCompra(const TOccabec &pOrdemCompra) const;
    /// The currency conversion and IPI-base switch the order totals use in this run.
    TContextoTotaisOC ContextoTotais() const;

private:
    TColOcitens itensDe(const TCondicao &pCondicao) const;
    /// True when the product is missing or its CST is bound to some CFOP.
    bool cstAConferir(const QString &pCodItem) const;
    /// The line of the product when its CST is not bound to the receipt's CFOPs (and, with
    /// pUsaPerfil, it has no tax profile); empty otherwise.
    QString linhaCSTSemVinculo(const TNotaEntrada &pNota, const QString &pCodItem,
                               bool pUsaPerfil) const;

    TFbConexao &vConexao; // not owned
};
