#pragma once
// The one lookup object behind the sales and invoice typing screens: customers, agreements,
// finance companies, professionals, sale types, sellers, payment forms and plans, banks,
// branches, DAV parameters and sales-document headers, each read through the DAO that owns the
// table, and a few checks on sales documents.
#include "catalog/products/UProdgrade.h"
#include "core/session/UFiliais.h"
#include "parameters/company/UForpgto.h"
#include "parameters/documents/UFormapagtodav.h"
#include "parameters/documents/UParamdav.h"
#include "partners/records/UBancos.h"
#include "partners/records/UCartcon.h"
#include "partners/records/UCliente.h"
#include "partners/records/UContas.h"
#include "partners/records/UFinanceira.h"
#include "partners/records/UProfissional.h"
#include "partners/records/UVendedor.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UTipoDePedidoUtil.h"
#include "sales/model/UTipovenda.h"

#include <QString>

#include <memory>
#include <optional>

class TCondicao;
class TEstoqueBO;
class TFbConexao;
class TItemBO;

class TVendaBC
{
public:
    /// The one lookup object: the first call makes it with that connection, document kind and
    /// branch; later calls get it unchanged, whatever they pass.
    static TVendaBC &getInstancia(TFbConexao &pConexao, TTipoDePedido pTipoDav,
                                  const QString &pCodEmpresa);
    static TVendaBC &getInstancia(TFbConexao &pConexao);
    /// Tests start from a new one.
    static void destruirInstancia();

    TVendaBC(TFbConexao &pConexao, TTipoDePedido pTipoDav, const QString &pCodEmpresa);

    TTipoDePedido TipoDAV() const { return MTipoDAV; }
    const QString &EmpresaLogada() const { return MEmpresaLogada; }
    TItemBO &ItemBO() const { return *m_itemBO; }
    TEstoqueBO &EstoqueBO() const { return *m_estoqueBO; }

    // Lookups: none when nothing is found; failures pass unchanged unless said.

    std::optional<TCliente> getCliente(const QString &pCodigo) const;
    std::optional<TColCliente> getClientesListaCompleto() const;
    std::optional<TColCliente> getClientesListaRapida() const;
    std::optional<TCartcon> getConvenio(const QString &pCodConvenio) const;
    std::optional<TColCartcon> getConvenios(const TCondicao &pCondicao) const;
    std::optional<TFinanceira> getFinanceira(const QString &pCodigo) const;
    std::optional<TColFinanceira> getFinanceiras(const TCondicao &pCondicao,
                                                 const TCondicao &pJoin) const;
    std::optional<TColProfissional> getProfissionais() const;
    std::optional<TProfissional> getProfissional(const QString &pCodigo,
                                                 const QString &pCodEmpresa) const;
    std::optional<TProfissional> getProfissionalSemEmpresa(const QString &pCodigo) const;
    /// Inactive types too.
    std::optional<TTipovenda> getTipoDeVenda(const QString &pCodigo) const;
    std::optional<TColTipovenda> getTiposDeVenda(bool pSomenteAtivos) const;
    std::optional<TVendedor> getVendedor(const QString &pCodigo, bool pPeloCodBarrasVend) const;
    std::optional<TColVendend> getVendedores(const TCondicao &pCondicao) const;
    std::optional<TColVendendSimples> getVendedoresSimples(const TCondicao &pCondicao) const;
    std::optional<TForpgto> getFormaDePagamento(const QString &pCodigo) const;
    std::optional<TColForpgto> getFormasDePagamentos(const TCondicao &pCondicao) const;
    std::optional<TColPlanosfinanc> getPlanosDeFinanciamento(const TCondicao &pCondicao) const;
    std::optional<TColAgencia> getAgencias(const TCondicao &pCondicao) const;
    std::optional<TColBancos> getBancos(const TCondicao &pCondicao) const;
    std::optional<TColContas> getContas(const TCondicao &pCondicao) const;
    /// Raises the reason in an error of its own.
    std::optional<TBancos> getBanco(const QString &pCodBanco) const;
    std::optional<TAgencia> getAgencia(const QString &pCodBanco, const QString &pCodAgencia) const;
    std::optional<TProdgrade> getPrecoPorGrade(const QString &pCodProduto,
                                               const QString &pCodGrade) const;
    /// Raises "Erro ao buscar pedidoC.\r" and the reason.
    std::shared_ptr<TPedidoc> getPedidoC(const TCondicao &pCondicao, bool pBuscaItens,
                                         bool pBuscaVendaPerdida) const;
    /// Raises "Erro ao obter parâmetros do DAV.\r" and the reason.
    std::optional<TParamdav> getParametrosDAV(const QString &pCodEmpresa) const;
    /// Raises "Erro ao obter formas de pagamento.\r" and the reason.
    std::optional<TFormapagtodav> getFormasDePagamento(const QString &pCodEmpresa) const;
    /// Raises "Erro ao obter filial.\r" and the reason.
    std::optional<TFiliais> getFilial(const QString &pCodEmpresa) const;

    // Checks.

    /// Whether the user is in the branch's list of users who may change prices on DAV. Raises
    /// "\r" and the reason.
    bool fUsuarioPodeAlterarPreco(const QString &pCodEmpresa, const QString &pNomeUsuario) const;
    /// Both raise "Erro ao verificar se pedido já foi importado.\r" and the reason.
    bool PedidoJaImportado(const QString &pCodEmpresa, const QString &pCodPedido,
                           const QString &pCodCliente, bool pIsOrcamento) const;
    bool PedidoValido(const QString &pCodEmpresa, const QString &pCodPedido,
                      const QString &pCodCliente) const;
    /// Raises "Erro ao verificar os dados do pedido importado.\r" and the reason.
    QString RetornaPedidoJaImportado(const QString &pCodEmpresa, const QString &pCodPedido,
                                     const QString &pCodCliente, bool pIsOrcamento) const;
    /// Whether a pre-sale ("55" with a point-of-sale id) of that number is a quotation
    /// (pOrcamento) or not. Raises "Houve um erro ao consultar o orçamento de Pré-venda.\r" and
    /// the reason.
    bool VerificaOrcamentoPreVenda(const QString &pCodPedido, const QString &pCodEmpresa,
                                   bool pOrcamento) const;

private:
    TFbConexao &MConexao; // not owned
    QString MEmpresaLogada;
    TTipoDePedido MTipoDAV;
    TItemBO *m_itemBO;       // the program's one, not owned
    TEstoqueBO *m_estoqueBO; // the program's one, not owned
};
