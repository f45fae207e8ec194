#include "sales/model/UVendaBC.h"

#include "catalog/products/UProdgradeDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "parameters/company/UFiliaisDao.h"
#include "parameters/company/UForpgtoDao.h"
#include "parameters/documents/UFormapagtodavDaoImpl.h"
#include "parameters/documents/UParamdavDao.h"
#include "parameters/documents/UUsuarioalteraprecodavDaoImpl.h"
#include "partners/records/UBancosDao.h"
#include "partners/records/UCartconDao.h"
#include "partners/records/UClienteDao.h"
#include "partners/records/UContasDao.h"
#include "partners/records/UFinanceiraDao.h"
#include "partners/records/UProfissionalDao.h"
#include "partners/records/UVendedorDaoImpl.h"
#include "sales/EstoqueBO.h"
#include "sales/model/ItemBO.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UTipovendaDao.h"
#include "sales/model/UVerificaUtilizacaoDoDAV.h"

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TVendaBC> g_instanciaVendaBC;

/// Runs pLeitura; a failure is raised again as pPrefixo followed by its message.
template <class F> auto comPrefixoVendaBC(const QString &pPrefixo, F pLeitura)
{
    try {
        return pLeitura();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pPrefixo + mensagemDe(e), e);
    }
}

} // namespace

TVendaBC &TVendaBC::getInstancia(TFbConexao &pConexao, TTipoDePedido pTipoDav,
                                 const QString &pCodEmpresa)
{
    if (!g_instanciaVendaBC)
        g_instanciaVendaBC = std::make_unique<TVendaBC>(pConexao, pTipoDav, pCodEmpresa);
    return *g_instanciaVendaBC;
}

TVendaBC &TVendaBC::getInstancia(TFbConexao &pConexao)
{
    return getInstancia(pConexao, tpNenhum, QString());
}

void TVendaBC::destruirInstancia()
{
    g_instanciaVendaBC.reset();
}

TVendaBC::TVendaBC(TFbConexao &pConexao, TTipoDePedido pTipoDav, const QString &pCodEmpresa)
    : MConexao(pConexao)
    , MEmpresaLogada(pCodEmpresa)
    , MTipoDAV(pTipoDav)
    , m_itemBO(&TItemBO::getInstancia(pConexao, pCodEmpresa))
    , m_estoqueBO(&TEstoqueBO::getInstancia())
{}

std::optional<TCliente> TVendaBC::getCliente(const QString &pCodigo) const
{
    return TClienteDao(MConexao).FRetorna(pCodigo);
}

std::optional<TColCliente> TVendaBC::getClientesListaCompleto() const
{
    return TClienteDao(MConexao).FRetornaColecao();
}

std::optional<TColCliente> TVendaBC::getClientesListaRapida() const
{
    return TClienteDao(MConexao).FRetornaColecao();
}

std::optional<TCartcon> TVendaBC::getConvenio(const QString &pCodConvenio) const
{
    return TCartconDao(MConexao).FRetorna(pCodConvenio);
}

std::optional<TColCartcon> TVendaBC::getConvenios(const TCondicao &pCondicao) const
{
    return TCartconDao(MConexao).FRetornaColecao(pCondicao);
}

std::optional<TFinanceira> TVendaBC::getFinanceira(const QString &pCodigo) const
{
    return TFinanceiraDaoImpl(MConexao).FRetorna(pCodigo);
}

std::optional<TColFinanceira> TVendaBC::getFinanceiras(const TCondicao &pCondicao,
                                                       const TCondicao &pJoin) const
{
    return TFinanceiraDaoImpl(MConexao).FRetornaColecao(pCondicao, pJoin);
}

std::optional<TColProfissional> TVendaBC::getProfissionais() const
{
    return TProfissionalDao(MConexao).FRetornaColecao();
}

std::optional<TProfissional> TVendaBC::getProfissional(const QString &pCodigo,
                                                       const QString &pCodEmpresa) const
{
    return TProfissionalDao(MConexao).FRetorna(pCodigo, pCodEmpresa);
}

std::optional<TProfissional> TVendaBC::getProfissionalSemEmpresa(const QString &pCodigo) const
{
    return TProfissionalDao(MConexao).RetornaSemEmpresa(pCodigo);
}

std::optional<TTipovenda> TVendaBC::getTipoDeVenda(const QString &pCodigo) const
{
    return TTipovendaDao(MConexao).FRetorna(pCodigo, false);
}

std::optional<TColTipovenda> TVendaBC::getTiposDeVenda(bool pSomenteAtivos) const
{
    return TTipovendaDao(MConexao).FRetornaColecao(TCondicao(), pSomenteAtivos);
}

std::optional<TVendedor> TVendaBC::getVendedor(const QString &pCodigo,
                                               bool pPeloCodBarrasVend) const
{
    return TVendedorDaoImpl(MConexao).FRetorna(pCodigo, pPeloCodBarrasVend);
}

std::optional<TColVendend> TVendaBC::getVendedores(const TCondicao &pCondicao) const
{
    return TVendedorDaoImpl(MConexao).FRetornaColecao(pCondicao);
}

std::optional<TColVendendSimples> TVendaBC::getVendedoresSimples(const TCondicao &pCondicao) const
{
    return TVendedorDaoImpl(MConexao).FRetornaColecaoSimples(pCondicao);
}

std::optional<TForpgto> TVendaBC::getFormaDePagamento(const QString &pCodigo) const
{
    return TForpgtoDao(MConexao).FRetorna(pCodigo);
}

std::optional<TColForpgto> TVendaBC::getFormasDePagamentos(const TCondicao &pCondicao) const
{
    return TForpgtoDao(MConexao).FRetornaColecao(pCondicao);
}

std::optional<TColPlanosfinanc> TVendaBC::getPlanosDeFinanciamento(const TCondicao &pCondicao) const
{
    return TPlanosfinancDaoImpl(MConexao).FRetornaColecao(pCondicao);
}

std::optional<TColAgencia> TVendaBC::getAgencias(const TCondicao &pCondicao) const
{
    return TAgenciaDao(MConexao).FRetornaColecao(pCondicao);
}

std::optional<TColBancos> TVendaBC::getBancos(const TCondicao &pCondicao) const
{
    return TBancosDao(MConexao).FRetornaColecao(pCondicao);
}

std::optional<TColContas> TVendaBC::getContas(const TCondicao &pCondicao) const
{
    return TContasDao(MConexao).FRetornaColecao(pCondicao);
}

std::optional<TBancos> TVendaBC::getBanco(const QString &pCodBanco) const
{
    return comPrefixoVendaBC(QString(), [&] { return TBancosDao(MConexao).FRetorna(pCodBanco); });
}

std::optional<TAgencia> TVendaBC::getAgencia(const QString &pCodBanco,
                                             const QString &pCodAgencia) const
{
    return comPrefixoVendaBC(
        QString(), [&] { return TAgenciaDao(MConexao).FRetorna(pCodBanco, pCodAgencia); });
}

std::optional<TProdgrade> TVendaBC::getPrecoPorGrade(const QString &pCodProduto,
                                                     const QString &pCodGrade) const
{
    return TProdgradeDaoImpl(MConexao).FRetorna(pCodProduto, pCodGrade);
}

std::shared_ptr<TPedidoc> TVendaBC::getPedidoC(const TCondicao &pCondicao, bool pBuscaItens,
                                               bool pBuscaVendaPerdida) const
{
    return comPrefixoVendaBC(u"Erro ao buscar pedidoC.\r"_s, [&] {
        return TPedidocDaoImpl(MConexao).FRetorna(pCondicao, pBuscaItens, pBuscaVendaPerdida);
    });
}

std::optional<TParamdav> TVendaBC::getParametrosDAV(const QString &pCodEmpresa) const
{
    return comPrefixoVendaBC(u"Erro ao obter parâmetros do DAV.\r"_s,
                             [&] { return TParamdavDao(MConexao).FRetorna(pCodEmpresa); });
}

std::optional<TFormapagtodav> TVendaBC::getFormasDePagamento(const QString &pCodEmpresa) const
{
    return comPrefixoVendaBC(u"Erro ao obter formas de pagamento.\r"_s,
                             [&] { return TFormapagtodavDaoImpl(MConexao).FRetorna(pCodEmpresa); });
}

std::optional<TFiliais> TVendaBC::getFilial(const QString &pCodEmpresa) const
{
    return comPrefixoVendaBC(u"Erro ao obter filial.\r"_s,
                             [&] { return TFiliaisDao(MConexao).FRetorna(pCodEmpresa); });
}

bool TVendaBC::fUsuarioPodeAlterarPreco(const QString &pCodEmpresa,
                                        const QString &pNomeUsuario) const
{
    return comPrefixoVendaBC(u"\r"_s, [&] {
        return TUsuarioalteraprecodavDaoImpl(MConexao)
            .FRetorna(pCodEmpresa, pNomeUsuario)
            .has_value();
    });
}

bool TVendaBC::PedidoJaImportado(const QString &pCodEmpresa, const QString &pCodPedido,
                                 const QString &pCodCliente, bool pIsOrcamento) const
{
    return comPrefixoVendaBC(u"Erro ao verificar se pedido já foi importado.\r"_s, [&] {
        return TVerificaUtilizacaoDoDAV::JaFoiImportado(MConexao, pCodEmpresa, pCodPedido,
                                                        pCodCliente, pIsOrcamento);
    });
}

bool TVendaBC::PedidoValido(const QString &pCodEmpresa, const QString &pCodPedido,
                            const QString &pCodCliente) const
{
    return comPrefixoVendaBC(u"Erro ao verificar se pedido já foi importado.\r"_s, [&] {
        return TVerificaUtilizacaoDoDAV::Valido(MConexao, pCodEmpresa, pCodPedido, pCodCliente);
    });
}

QString TVendaBC::RetornaPedidoJaImportado(const QString &pCodEmpresa, const QString &pCodPedido,
                                           const QString &pCodCliente, bool pIsOrcamento) const
{
    return comPrefixoVendaBC(u"Erro ao verificar os dados do pedido importado.\r"_s, [&] {
        return TVerificaUtilizacaoDoDAV::RetornaPedidoJaImportado(MConexao, pCodEmpresa, pCodPedido,
                                                                  pCodCliente, pIsOrcamento);
    });
}

bool TVendaBC::VerificaOrcamentoPreVenda(const QString &pCodPedido, const QString &pCodEmpresa,
                                         bool pOrcamento) const
{
    return comPrefixoVendaBC(u"Houve um erro ao consultar o orçamento de Pré-venda.\r"_s, [&] {
        const QString tipoDav =
            pOrcamento ? u"PEDIDOC.TIPODAV = 'O'"_s : u"PEDIDOC.TIPODAV <> 'O'"_s;
        return getPedidoC(TCondicao(u"PEDIDOC.CODEMPRESA = :CODEMPRESA AND "
                                    "PEDIDOC.TIPOPEDIDO = '55' AND "
                                    "PEDIDOC.CODPEDIDO = :CODPEDIDO AND "_s
                                    + tipoDav + u" AND COALESCE(PEDIDOC.ID_DAVPV, '') <> ''"_s)
                              .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                              .Valor(u"CODPEDIDO"_s, pCodPedido),
                          false, false)
               != nullptr;
    });
}
