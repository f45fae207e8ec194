#pragma once
// What the sale business object and the DAV processors ask of the item business object: the
// item turned into its order-item row and back, the row's writes, the record of a product typed
// without register and the fiscal printer's partial totaliser of a product.
#include <QString>

#include <memory>

class TColItens;
class TItem;
class TPedidoc;
class TPedidoi;
class TProduto;
class TVenda;

class IItemBOVenda
{
public:
    virtual ~IItemBOVenda() = default;

    /// The order-item row of the item; null when the stored item is absent.
    virtual std::shared_ptr<TPedidoi> getItem(TItem &pItem, bool pEstoqueBaixado) = 0;
    virtual std::shared_ptr<TItem> getItem(const TPedidoi &pItem, bool pEstoqueBaixado) = 0;
    /// Inserts the row and sets its Id_item.
    virtual void InsereItem(TPedidoi &pItem) = 0;
    virtual void AtualizaItem(TPedidoi &pItem) = 0;
    virtual void DeletaItem(TPedidoi &pItem) = 0;
    virtual bool GravaProdutoNaoCadastrado(TPedidoc &pCabec, TItem &pItem) = 0;
    virtual QString SituacaoTributariaDoProduto(const TProduto &pProduto) = 0;
    /// The stored items of the sale's header as items of the sale.
    virtual std::shared_ptr<TColItens> getItensDoPedido(TVenda &pVenda, bool pEstoqueBaixado,
                                                        bool pDesconsiderarItensExcluidos) = 0;
};
