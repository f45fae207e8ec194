#pragma once
// The processors of a billed DAV: the sale is saved and, when marked billed, invoiced in the same
// transaction (stock lowered, closing and financial rows, invoiced mark). TDavFaturado writes the
// whole sale at the end, checking stock and lots first; TDavFaturadoOnLine writes and reserves
// each item as it is typed and finishes the document at the end.
#include "sales/UVenda.h"
#include "sales/dav/UDavBO.h"

#include <QString>

#include <memory>
#include <optional>

class TFbConexao;
class TParamdav;
class TVendaBO;

class TDavFaturado : public ITipoVenda
{
public:
    explicit TDavFaturado(TFbConexao &pConexao);
    ~TDavFaturado() override;

    /// A changed item gets its DAV information and, when active, joins the sale; nothing is
    /// written.
    void ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem) override;
    /// Stock and lot checks, then header, items, payments, freights, closing, lost sales and,
    /// for a billed sale, its invoicing, all in one transaction.
    void ProcessarVenda(TVenda &pVenda) override;
    /// The year of the movement date followed by the DAV sequence of the header's branch.
    QString GetNumeroDAV(TVenda &pVenda) override;
    bool reservaProduto(const TItem &pItem, const TVenda *pVenda);

    /// Lists the items whose free stock does not cover them (lost sales registered in the header
    /// when the branch records them); raises with the list when pLevantaExcecao.
    bool VerificaEstoque(TVenda &pVenda, bool pLevantaExcecao);
    /// Raises naming each planned lot use that its lot's stock does not cover.
    void VerificaLotesDisponiveis(TVenda &pVenda);
    /// Writes the changed items; true when one was deleted.
    bool ValidarItens(TVenda &pVenda);

    TVendaBO &VendaBO() const { return *m_vendaBO; }

private:
    bool estoqueVerificado(const TVenda &pVenda) const;

    TFbConexao &m_conexao; // not owned
    std::unique_ptr<TVendaBO> m_vendaBO;
    std::shared_ptr<TParamdav> m_parametros;
    QString m_chave;
};

class TDavFaturadoOnLine : public TDav
{
public:
    explicit TDavFaturadoOnLine(TFbConexao &pConexao);

    /// Header and item, with its reservation, in a transaction of their own.
    void ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem) override;
    /// Payments, freights, header, closing and lost sales and, for a billed sale, its invoicing.
    void ProcessarVenda(TVenda &pVenda) override;
    /// The serials reserved for the item become its stock variation.
    void CarregaSeriesReservadas(TItem &pItem);
    /// The DAV decision, testing the free quantity also when the stock action is 2 or the item
    /// was released with a supervisor's password.
    bool reservaProdutoOnLine(const TItem &pItem, const TVenda *pVenda);
};
