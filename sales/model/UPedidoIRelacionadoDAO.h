#pragma once
// Data access of table PEDIDOIRELACIONADO: the quantity of an item of a document taken from an
// item of an origin document (a shipment of a future delivery from the invoice that billed it),
// the sums already taken, and the rows of a future-delivery sale or shipment.
#include "core/data/ColunasDao.h"
#include "sales/model/UPedidoIRelacionado.h"

#include <optional>

class TFbConexao;

class TPedidoIRelacionadoDAO
{
public:
    explicit TPedidoIRelacionadoDAO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Failures of the writes raise the shared texts of TPedidoIRelacionadoDAO.
    bool Insere(const TPedidoIRelacionado &pPedidoIRelacionado) const;
    /// Stop at the first false; true for an empty list.
    bool InsereColecao(const TColPedidoIRelacionado &pPedidoIRelacionado) const;
    /// QUANTIDADE of the row whose other fifteen columns equal the object's.
    bool Update(const TPedidoIRelacionado &pPedidoIRelacionado) const;
    bool UpdateColecao(const TColPedidoIRelacionado &pPedidoIRelacionado) const;
    /// By the arguments that are set: a kind of -1, empty texts and numbers not above 0 (id of
    /// the origin item included) set no condition.
    bool Deleta(int pTipoRelacionado, const QString &pCodempresa, const QString &pTipopedido,
                const QString &pCodpedido, const QString &pCodprod, const QString &pCodgrade,
                int pSequencia, int pId_item, const QString &pCodEstoque,
                const QString &pTipoEstoque, const QString &pDoctoOrigem,
                const QString &pCompDoctoOrigem, const QString &pTipoDoctoOrigem,
                int pId_ItemOrigem) const;
    /// The rows of one document item, with the item's unit. None when none.
    std::optional<TColPedidoIRelacionado> Retorna(int pTipoRelacionado,
                                                  const QString &pCodEmpresa,
                                                  const QString &pTipoPedido,
                                                  const QString &pCodPedido,
                                                  const QString &pCodProd,
                                                  const QString &pCodGrade, int pSequencia,
                                                  int pId_item) const;
    std::optional<TColPedidoIRelacionado> RetornaColecao(const TCondicao &pCondicao) const;
    /// The quantity other documents (pIdItem -1) or other items already took from an origin
    /// item; -1 for pId_ItemOrigem or pIdItem switches that test off. 0 when none.
    double RetornaQuantidade(int pTipoRelacionado, const QString &pCodempresa,
                             const QString &pTipoPedido, const QString &pCodPedido,
                             const QString &pComplDocumento, const QString &pDocumentoOrigem,
                             const QString &pCodprod, const QString &pCodGrade,
                             const QString &pCodEstoque, int pId_ItemOrigem, int pIdItem,
                             bool pFaturado) const;
    /// The same without the invoiced test, never counting lots already written off.
    double RetornaQuantidadeLote(int pTipoRelacionado, const QString &pCodempresa,
                                 const QString &pTipoPedido, const QString &pCodPedido,
                                 const QString &pComplDocumento, const QString &pDocumentoOrigem,
                                 const QString &pCodprod, const QString &pCodGrade,
                                 const QString &pCodEstoque, int pId_ItemOrigem,
                                 int pIdItem) const;
    /// pBuscaPorNFOrigem: every shipment of a sale invoice; else the rows of one shipment.
    std::optional<TColPedidoIRelacionado>
    RetornaColNFVendaEntregaFutura(bool pBuscaPorNFOrigem, const QString &pCodEmpresa,
                                   const QString &pTipoPedido, const QString &pCodPedido,
                                   const QString &pSerie, const QString &pNumNF,
                                   const QString &pCodprod, const QString &pCodgrade,
                                   int pID_ItemOrigem) const;

private:
    enum class TSoma { Faturado, NaoFaturado, Lote };
    double soma(TSoma pSoma, int pTipoRelacionado, const QString &pCodempresa,
                const QString &pTipoPedido, const QString &pCodPedido,
                const QString &pComplDocumento, const QString &pDocumentoOrigem,
                const QString &pCodprod, const QString &pCodGrade, const QString &pCodEstoque,
                int pId_ItemOrigem, int pIdItem) const;
    std::optional<TColPedidoIRelacionado> le(const QString &pSql, const TCondicao &pValores) const;

    TFbConexao &vConexao; // not owned
};
