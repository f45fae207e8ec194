#pragma once
// The processors of a DAV: TDav saves the whole sale at the end, TDavOnLine writes header and
// item at once as each item is typed, reserving its stock right away.
#include "sales/UVenda.h"

#include <QString>

#include <memory>

class TColOrccabe;
class TColPedidoc;
class TFbConexao;
class TParamdav;
class TVendaBO;

class TDav : public ITipoVenda
{
public:
    explicit TDav(TFbConexao &pConexao);
    ~TDav() override;

    /// Appends a changed active item to the sale.
    void ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem) override;
    /// Header, items, registers, mirrors, reservations, payments, freights, wholesale values and
    /// closing record in one transaction; a failure undoes it all and the sale keeps no number.
    void ProcessarVenda(TVenda &pVenda) override;
    /// The year followed by the DAV sequence of the logged branch.
    QString GetNumeroDAV(TVenda &pVenda) final;
    /// Deletes the quotation the sale was made from, inside the caller's transaction.
    void ExcluiOrcamentoAntigo(TVenda &pVenda);
    /// Whether the item's product is reserved: not when the sale came from a document of type
    /// "92" and the lots or serials free beyond the grade's free stock cover the quantity.
    bool reservaProduto(const TItem &pItem, const TVenda *pVenda);
    /// Appends the quotations, in order, to the header list (a new one when null) as sales
    /// documents of type "99" and DAV type "O", and answers the list.
    static std::shared_ptr<TColPedidoc>
    RetornaColecaoPesquisaPedidosOrc(std::shared_ptr<TColPedidoc> pPedidos,
                                     const TColOrccabe &pOrcamentos);

    TVendaBO &VendaBO() const { return *m_vendaBO; }

protected:
    TFbConexao &m_conexao; // not owned
    std::unique_ptr<TVendaBO> m_vendaBO;
    std::shared_ptr<TParamdav> m_parametros;
};

class TDavOnLine : public TDav
{
public:
    using TDav::TDav;

    /// Header and item in a transaction of their own; a failed item leaves the sale.
    void ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem) override;
    /// Payments, freights, register D2, wholesale values and, for a saved sale, its header.
    void ProcessarVenda(TVenda &pVenda) override;
};
