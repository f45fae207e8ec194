#pragma once
// The sales item business object: turns a stored document item (PEDIDOI) into the working item of
// a sale and back, loads a product with its stock, writes the items, keeps the free description
// of generic products (PRDNCAD), gives the one-letter tax situation of a product and reads an
// item's vehicle data. It opens no transaction: the caller's holds what it writes.
#include "catalog/products/UProduto.h"
#include "sales/EstoqueBO.h"
#include "sales/model/UDocumentoambiente.h"
#include "sales/model/UPedidoi.h"

#include <QString>

#include <memory>
#include <optional>

class TFbConexao;
class TItem;
class TColItens;
class TPedidoc;
class TVenda;

class TItemBO
{
public:
    /// The one item business object of the program: the first call makes it with that
    /// connection and branch; later calls get it unchanged, whatever they pass.
    static TItemBO &getInstancia(TFbConexao &pConexao, const QString &pCodEmpresa);
    /// The same, made on the shared connection for the logged branch.
    static TItemBO &getInstancia();
    /// Tests start from a new one.
    static void destruirInstancia();

    TItemBO(TFbConexao &pConexao, const QString &pCodEmpresa);

    TFbConexao &Conexao() const { return MConexao; }
    const QString &EmpresaLogada() const { return MEmpresaLogada; }
    const TEstoqueBO &EstoqueBO() const { return vEstoqueBO; }

    /// The stored item of a working item of a sale (the sale's header gives the key and the
    /// customer); pEstoqueBaixado is not used. Raises "Erro ao preparar item de pedido.\r" and
    /// the reason.
    TPedidoi getItem(TItem &pItem, bool pEstoqueBaixado) const;
    /// The working item of a stored one, with its product's stock, sale unit, stock variation
    /// (written off or reserved, as pEstoqueBaixado says), rooms and vehicle data.
    std::shared_ptr<TItem> getItem(const TPedidoi &pItem, bool pEstoqueBaixado);

    /// The working items of a header (in a collection of no sale); null when it has no item list.
    std::shared_ptr<TColItens> getItensDoPedido(const TPedidoc &pPedidoC, bool pEstoqueBaixado);
    /// The working items of the sale's header, tied to the sale; cancelled items left out with
    /// pDesconsiderarItensExcluidos. A point-of-sale sale whose sale type grants a percentage
    /// discount loads each unit price as the apportioned total over the standard quantity. Null
    /// when the header has no item list.
    std::shared_ptr<TColItens> getItensDoPedido(TVenda &pVenda, bool pEstoqueBaixado,
                                                bool pDesconsiderarItensExcluidos);

    /// The product with the stock holder of its stock kind in pCodEmpresa; none when there is
    /// none. A failure raises a plain error with the same message.
    std::optional<TProduto> getProduto(const QString &pCodProd, const QString &pCodEmpresa,
                                       bool pForcaBuscaCod, bool pProdDetalhe,
                                       bool pRetornaProdutoBasico = false,
                                       bool pForcaBuscaCodBarra = false,
                                       bool pRetornaProdAvulsoInexistente = false) const;

    /// Keeps the PRDNCAD row of the item in step with its status: active inserts, cancelled
    /// deletes, changed updates or inserts; tsNenhum writes nothing and answers false.
    bool GravaProdutoNaoCadastrado(const TPedidoc *pCabec, const TItem *pItem) const;
    /// Whether the PEDIDOI row exists. Raises "Erro ao verificar se item já está gravado.\r" and
    /// the reason.
    bool ItemJaGravado(const QString &pCodEmpresa, const QString &pTipoPedido,
                       const QString &pCodPedido, const QString &pCodProduto,
                       const QString &pCodGrade, int pSequencial, int pIdItem) const;
    /// "S" service, "F" tax substitution, "T" taxed, "N" not taxed, "I" exempt. Raises "Erro ao
    /// obter situação tributária do produto.\r" and the reason.
    QString SituacaoTributariaDoProduto(const TProduto &pProduto) const;

    /// Gives the item the next GEN_IDITEM value as its id, then inserts it.
    void InsereItem(TPedidoi &pItem) const;
    /// Updates the row only when it is found (by the key without the grade).
    void AtualizaItem(const TPedidoi &pItem) const;
    void DeletaItem(const TPedidoi &pItem) const;

    /// The vehicle data of the item; none when there is none or no item.
    std::optional<TPedidoiVeiculo> RetornaPedidoiVeiculo(const TPedidoi *pItem) const;

    /// The staggered commission of the item by the discount it carries (100 less its net value
    /// over its gross value, cut to 2 decimals), for the kind set in the invoicing parameters;
    /// 0 without item. Raises "Houve um erro ao retornar o percentual de comissão do item\r" and
    /// the reason.
    double retornaPercentualComissao(const TItem *pItem) const;

private:
    std::shared_ptr<TItem> converteItem(const TPedidoi &pItem, bool pEstoqueBaixado) const;
    /// Whether the additional quantity travels: the parameter and the product ask for it and
    /// the value is above 0.
    bool usaQuantidadeAdicional(const TProduto *pProduto, double pValor) const;

    TFbConexao &MConexao; // not owned
    QString MEmpresaLogada;
    TEstoqueBO vEstoqueBO;
    bool vUsouDescTPVendaPDV = false;
};
