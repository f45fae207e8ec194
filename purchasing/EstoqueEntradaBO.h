#pragma once
// The stock side of a supplier invoice item: its quantity and prices in the product's stock
// unit, the entry movement, its serial numbers and lots, and the undoing of all of it. Every
// write belongs to the caller's transaction; every failure is an exception.
#include "purchasing/model/UItemEntrada.h"
#include "purchasing/model/UNotaEntrada.h"

#include <QString>

class TFbConexao;

class TEstoqueEntradaBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TEstoqueEntradaBO &getInstancia();
    static TEstoqueEntradaBO &get() { return getInstancia(); }
    explicit TEstoqueEntradaBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Writes the stock of one item: pOperacao "I" new, "A" changed. Nothing for an operation
    /// that does not move stock, a service or a pre-entered invoice.
    bool gravaEstoque(const TNotaEntrada *pNota, TItemEntrada *pItem,
                      const QString &pOperacao) const;
    /// Fills the item's quantity, price, discount and unit in the stock unit; false without item.
    bool ExecutaFatorConversao(TItemEntrada *pItem) const;
    /// Rewrites the lots of every lot-controlled item, leaving those already written off; false,
    /// writing nothing, when the operation bills consigned goods.
    bool GravaLotes(const TNotaEntrada &pNota) const;
    /// Undoes the lots, serials and movement of the item before it is deleted.
    bool ExcluiMovEstoque(TNotaEntrada *pNota, TItemEntrada *pItem) const;
    static bool PossuiSeriesBloqueadas(const TItemEntrada &pItem);
    /// pSinal 1 adds the item's stock quantity to the consigned stock (received, pEstoqueConsig,
    /// or sent out), 0 takes it away, anything else leaves it.
    bool GravaEstoqueConsignado(const TItemEntrada &pItem, int pSinal, bool pEstoqueConsig) const;
    /// Whether a current entry of the serial is at the branch, not counting pDocumentoAtual's.
    bool SerieEmEstoque(const QString &pCodEmpresa, const QString &pCodProd,
                        const QString &pNumSerie, const QString &pDocumentoAtual) const;

private:
    void GravaMovimentoEstoque(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                               const QString &pOperacao) const;
    void GravaSeriesEstoque(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    void ExcluiLotes(TNotaEntrada &pNota, TItemEntrada &pItem) const;
    void ExcluiSeries(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    void ExcluiMovimentoEstoque(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    void gravaMovimento(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                        const QString &pOperacao) const;

    TFbConexao &vConexao; // not owned
};
