#include "sales/dav/UDocumentoBO.h"

#include "catalog/products/UContserDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "finance/bank/UMovibanDao.h"
#include "finance/cash/UMovimenDao.h"
#include "finance/cheques/UPretercDaoImpl.h"
#include "finance/payables/UPcontasDao.h"
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "finance/receivables/UDocurecDao.h"
#include "invoicing/model/UNfsaidcDao.h"
#include "parameters/company/UCdopercDao.h"
#include "partners/records/UBancosDao.h"
#include "partners/records/UClienteDao.h"
#include "partners/records/UContasDao.h"
#include "partners/records/UTransptDao.h"
#include "sales/UVenda.h"
#include "sales/model/UDav_encerramentoDaoImpl.h"
#include "sales/model/UOrccabeDaoImpl.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UReservas.h"
#include "sales/model/UReservascDaoImpl.h"
#include "sales/model/UReservasiDaoImpl.h"
#include "sales/payments/UCreditosDaoImpl.h"
#include "stock/lots/ULotemovbaixaDaoImpl.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool algumVazioDocumentoBO(std::initializer_list<QString> pValores)
{
    for (const QString &v : pValores)
        if (v.trimmed().isEmpty())
            return true;
    return false;
}

TCondicao condicaoCreditoDocumentoBO(const QString &pCodempresa, const QString &pTipopedido,
                                     const QString &pCodpedido)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA "
                     "AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA AND TIPOREGISTRO = 'M'"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPODOCUMENTOBAIXA"_s, pTipopedido)
        .Valor(u"DOCUMENTOBAIXA"_s, pCodpedido);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TTotais

void TTotais::Inicializa(const TPedidoc *pObjeto, bool pTrunc, bool pConsideraDesconto,
                         bool pSomaIPI)
{
    vObjeto = pObjeto;
    vTrunc = pTrunc;
    vConsideraDesconto = pConsideraDesconto;
    vSomaIPI = pSomaIPI;
}

double TTotais::TotalItem(const TPedidoi *pItem) const
{
    if (!pItem)
        return 0.0;
    const double valor = (pItem->Precounit - pItem->Descontovlr + pItem->Acrescimovlr)
        * pItem->Quantidade;
    return vTrunc ? UClassFuncoes::TFuncoes::fTrunc(2, valor)
                  : UClassFuncoes::TFuncoes::FRoundCientifico(2, valor);
}

double TTotais::Itens() const
{
    if (!vObjeto || !vObjeto->Itens)
        return 0.0;
    double total = 0.0;
    for (const TPedidoi &item : *vObjeto->Itens)
        total += TotalItem(&item);
    return total;
}

double TTotais::IPI() const
{
    if (!vObjeto || !vObjeto->Itens)
        return 0.0;
    double total = 0.0;
    for (const TPedidoi &item : *vObjeto->Itens)
        total += UClassFuncoes::TFuncoes::FRoundCientifico(2, item.Aliqipi * item.Totalrateado
                                                                  / 100.0);
    return total;
}

double TTotais::Documento() const
{
    if (!vObjeto)
        return 0.0;
    double total = Itens() + vObjeto->Outrasdespesas + vObjeto->Seguro;
    if (vSomaIPI)
        total += IPI();
    const QString frete = vObjeto->Tipofrete;
    if (frete.isEmpty() || frete == u"2"_s || frete == u"3"_s || frete == u"5"_s)
        total += vObjeto->Frete;
    if (vConsideraDesconto)
        total -= vObjeto->Descontovlr;
    return total;
}

// ---------------------------------------------------------------------------------------------
// TDocumentoBO

TDocumentoBO &TDocumentoBO::getInstancia()
{
    static TDocumentoBO instancia;
    return instancia;
}

TFbConexao &TDocumentoBO::conexao() const { return TConexao::get().getConn(); }

bool TDocumentoBO::ExcluiReservaOrcamento(const TOrcitem &pItem)
{
    const QString filial = pItem.Filial ? pItem.Filial->Codempresa : QString();
    TReservascDaoImpl cabecalhos(conexao());
    const std::optional<TReservasc> reserva = cabecalhos.FRetorna(
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"_s)
            .Valor(u"CODEMPRESA"_s, filial)
            .Valor(u"CODORC"_s, pItem.Codorc),
        true);
    if (reserva) {
        TReservasiDaoImpl itens(conexao());
        if (reserva->Itens)
            for (const TReservasi &linha : *reserva->Itens)
                itens.FDeleta(linha);
        cabecalhos.FDeleta(reserva->Codreserva);
    }
    return true;
}

std::shared_ptr<TPedidoc> TDocumentoBO::OrccabeToPedidoc(const TOrccabe &pOrccabe,
                                                         bool pExcluiReserva, bool pTipoDav)
{
    auto pedido = std::make_shared<TPedidoc>();
    TPedidoc &p = *pedido;
    if (pOrccabe.Filial)
        p.Filial = std::make_shared<TFiliais>(*pOrccabe.Filial);
    if (pOrccabe.Vendedor)
        p.Vendedor = std::make_shared<TVendedor>(*pOrccabe.Vendedor);
    if (pOrccabe.Vendedor2)
        p.Vendedor2 = std::make_shared<TVendedor>(*pOrccabe.Vendedor2);
    p.Descontovlr = pOrccabe.Descontovalor;
    p.Descontoperc = pOrccabe.Descontoperc;
    p.Codtranspt = pOrccabe.Codtranspt;
    p.Datapedido = pOrccabe.Dataorcamento;
    p.Hora = pOrccabe.Horafechamento;
    p.Dataentrega = pOrccabe.Dtentrega;
    p.Horaentrega = pOrccabe.Horaentrega;
    p.Observacao = pOrccabe.Observacao;
    p.Observacao1 = pOrccabe.Observacao;
    if (pTipoDav) {
        p.Tipopedido = u"55"_s;
        p.Tipodav = u"O"_s;
        p.Codpedido = pOrccabe.Codorc;
        p.OrcAntigo = pOrccabe.Codorc;
    } else {
        p.Tipopedido = u"99"_s;
        p.Codorc = pOrccabe.Codorc;
        if (pOrccabe.Filial)
            p.Filialorc = std::make_shared<TFiliais>(*pOrccabe.Filial);
    }
    p.Comissao = pOrccabe.Vendedor ? pOrccabe.Vendedor->Comissao : 0.0;
    if (pOrccabe.Cliente)
        p.Cliente = std::make_shared<TCliente>(*pOrccabe.Cliente);
    if (pOrccabe.Cliente2)
        p.Cliente2 = std::make_shared<TCliente>(*pOrccabe.Cliente2);
    p.Tipofrete = u"1"_s;
    p.Frete = pOrccabe.Frete;
    p.Codprazo = pOrccabe.Codprazo;
    p.Vlracrescimo = 0;
    p.Dtvalidadedocto = pOrccabe.Validade;
    if (!p.TipoVenda)
        p.TipoVenda = std::make_shared<TTipovenda>();
    p.TipoVenda->Codtvenda = pOrccabe.Codtvenda;
    if (!p.Itens)
        p.Itens = std::make_shared<TColPedidoi>();
    if (pOrccabe.Itens) {
        int posicao = 0;
        for (const TOrcitem &orcItem : *pOrccabe.Itens) {
            TPedidoi item;
            item.Id_item = posicao++;
            item.CodEmpresa = orcItem.Filial ? orcItem.Filial->Codempresa : QString();
            item.Tipopedido = u"99"_s;
            item.CodCliente = pOrccabe.Cliente ? pOrccabe.Cliente->Codcliente : QString();
            if (orcItem.Produto)
                item.Produto = std::make_shared<TProduto>(*orcItem.Produto);
            item.Codgrade = orcItem.Codgrade;
            item.Quantidade = orcItem.Quantidade;
            item.Descontovlr = orcItem.Descontovlr;
            item.Precounit = orcItem.Precounit;
            item.Qtdeunidpadrao = orcItem.Quantidade;
            item.Comprimento = orcItem.Comprimento;
            item.Largura = orcItem.Largura;
            item.Unidadesaida = orcItem.Produto ? orcItem.Produto->Unidadesaida : QString();
            if (pTipoDav)
                item.ItemOrcAntigo = true;
            if (pExcluiReserva)
                ExcluiReservaOrcamento(orcItem);
            p.Itens->append(item);
        }
    }
    return pedido;
}

std::shared_ptr<TPedidoc> TDocumentoBO::RetornaOrcCabeToPedidoc(const TCondicao &pCondicao)
{
    const std::optional<TOrccabe> orcamento = TOrccabeDaoImpl(conexao()).FRetorna(pCondicao, true);
    if (!orcamento)
        return nullptr;
    return OrccabeToPedidoc(*orcamento, false, true);
}

std::optional<TOrccabe> TDocumentoBO::RetornaOrcamento(const QString &pCodempresa,
                                                       const QString &pCodOrc)
{
    return TOrccabeDaoImpl(conexao()).FRetorna(
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"_s)
            .Valor(u"CODEMPRESA"_s, pCodempresa)
            .Valor(u"CODORC"_s, pCodOrc),
        true);
}

std::optional<TColOrccabe> TDocumentoBO::RetornaColecaoOrcamento(
    const QString &pCodEmpresa, const QString &pCodCliente, const QString &pRotas,
    const QString &pFaturado, const QDate &pDataIni, const QDate &pDataFim,
    const TEventProgress &pProgresso)
{
    return TOrccabeDaoImpl(conexao()).RetornaColecaoOrcamento(pCodEmpresa, pCodCliente, pRotas,
                                                              pFaturado, pDataIni, pDataFim,
                                                              pProgresso);
}

TTotais &TDocumentoBO::Totaliza(const TPedidoc *pObjeto, bool pTrunc, bool pConsideraDesconto,
                                bool pSomaIPI)
{
    if (!vTotais)
        vTotais = std::make_unique<TTotais>();
    vTotais->Inicializa(pObjeto, pTrunc, pConsideraDesconto, pSomaIPI);
    return *vTotais;
}

std::optional<TCliente> TDocumentoBO::RetornaCliente(const QString &pCodcliente)
{
    return TClienteDao(conexao()).FRetorna(pCodcliente);
}

std::optional<TBancos> TDocumentoBO::RetornaBancos(const QString &pCodBanco)
{
    return TBancosDao(conexao()).FRetorna(pCodBanco);
}

std::optional<TColBancos> TDocumentoBO::RetornaColBancos()
{
    return TBancosDao(conexao()).FRetornaColecao(TCondicao());
}

std::optional<TAgencia> TDocumentoBO::RetornaAgencia(const QString &pCodbanco,
                                                     const QString &pCodagen)
{
    return TAgenciaDao(conexao()).FRetorna(pCodbanco, pCodagen);
}

std::optional<TColAgencia> TDocumentoBO::RetornaColAgencia(const TCondicao &pCondicao)
{
    return TAgenciaDao(conexao()).FRetornaColecao(pCondicao);
}

std::optional<TContas> TDocumentoBO::RetornaContas(const QString &pCodbanco,
                                                   const QString &pCodagen, const QString &pConta)
{
    return TContasDao(conexao()).FRetorna(pCodbanco, pCodagen, pConta);
}

std::optional<TColContas> TDocumentoBO::RetornaColContas(const TCondicao &pCondicao)
{
    return TContasDao(conexao()).FRetornaColecao(pCondicao);
}

std::optional<TColPcontas> TDocumentoBO::RetornaColPcontas(const TCondicao &pCondicao)
{
    return TPcontasDao(conexao()).FRetornaColecao(pCondicao);
}

std::optional<TColTranspt> TDocumentoBO::RetornaColTranspt()
{
    return TTransptDao(conexao()).FRetornaColecao();
}

std::optional<TCdoperc> TDocumentoBO::RetornaCdoperc(const QString &pCodOper)
{
    return TCdopercDaoImpl(conexao()).FRetorna(pCodOper);
}

std::optional<TColCdoperc> TDocumentoBO::RetornaColecaoCdOperc(const TCondicao &pCondicao)
{
    return TCdopercDaoImpl(conexao()).FRetornaColecao(pCondicao);
}

std::optional<TNfsaidc> TDocumentoBO::RetornaNfsaidc(const QString &pCodEmpresa,
                                                     const QString &pTipoPedido,
                                                     const QString &pCodPedido,
                                                     const QString &pCodCliente)
{
    return TNfsaidcDao(conexao()).FRetorna(
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = "
                  ":CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND COALESCE(CANCELADO, 'N') <> 'S'"_s)
            .Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"TIPOPEDIDO"_s, pTipoPedido)
            .Valor(u"CODPEDIDO"_s, pCodPedido)
            .Valor(u"CODCLIENTE"_s, pCodCliente),
        true);
}

std::shared_ptr<TPedidoc> TDocumentoBO::RetornaPedido(const QString &pCodempresa,
                                                      const QString &pTipopedido,
                                                      const QString &pCodpedido, int pEcfNfce)
{
    return TPedidocDaoImpl(conexao()).FRetorna(pCodempresa, pTipopedido, pCodpedido, true,
                                               QString(), false, u"ORDER BY PEDIDOI.ID_ITEM"_s,
                                               pEcfNfce, false);
}

std::optional<TColPedidoc> TDocumentoBO::RetornaColecaoPedido(const TFiltros &pFiltros,
                                                              const TEventProgress &pProgresso)
{
    return TPedidocDaoImpl(conexao()).RetornaColecaoPedido(pFiltros, pProgresso);
}

std::optional<TColPedidoc> TDocumentoBO::RetornaColecaoPedido(
    const QString &pCodEmpresa, const QString &pTipoPedido, const QString &pCodCliente,
    const QString &pRotas, const QString &pCodContEntrega, const QString &pFaturado,
    const QDate &pDataIni, const QDate &pDataFim, const TEventProgress &pProgresso,
    int pDAV_DAVOrcamento)
{
    const QString tipo = pTipoPedido.trimmed();
    TPedidocDaoImpl dao(conexao());
    if (pDAV_DAVOrcamento != 2 && (tipo == u"55"_s || tipo == u"51"_s))
        return dao.RetornaColecaoPedido(pCodEmpresa, pTipoPedido, pCodCliente, pRotas,
                                        pCodContEntrega, pFaturado, pDataIni, pDataFim,
                                        pProgresso, pDAV_DAVOrcamento);
    if (tipo == u"56"_s)
        return dao.RetornaColecaoNFCe(pCodEmpresa, pTipoPedido, pCodCliente, pRotas,
                                      pCodContEntrega, pFaturado, pDataIni, pDataFim, pProgresso,
                                      pDAV_DAVOrcamento);
    if (pDAV_DAVOrcamento == 2 && tipo == u"55"_s)
        return dao.RetornaColecaoOrcNovo(pCodEmpresa, pTipoPedido, pCodCliente, pRotas,
                                         pCodContEntrega, pFaturado, pDataIni, pDataFim,
                                         pProgresso, pDAV_DAVOrcamento);
    return std::nullopt;
}

QString TDocumentoBO::retornaTextoTipoDocumentoPedidoImportador(const QString &pCodEmpresa,
                                                                const QString &pTipoPedido,
                                                                const QString &pCodPedido)
{
    switch (TPedidocDaoImpl(conexao()).BuscaDocumento(pCodEmpresa, pTipoPedido, pCodPedido)) {
    case tdCupomFiscal:
        return u"IMPORTADO PARA CUPOM FISCAL"_s;
    case tdNFCe:
        return u"IMPORTADO PARA NFC-e"_s;
    case tdSAT:
        return u"IMPORTADO PARA SAT"_s;
    case tdNF:
        return u"IMPORTADO PARA NOTA FISCAL"_s;
    case tdPDV:
        return u"IMPORTADO PARA PDV"_s;
    case tdDAV:
        return u"IMPORTADO PARA DAV"_s;
    case tdOS:
        return u"IMPORTADO PARA OS "_s;
    case tdDAVNaoFiscal:
        return u"IMPORTADO PARA PRÉ-VENDA"_s;
    default:
        return QString();
    }
}

bool TDocumentoBO::gerouFinanceiro(const QString &pCodempresa, const QString &pTipopedido,
                                   const QString &pCodpedido)
{
    if (pCodempresa.isEmpty() || pTipopedido.isEmpty() || pCodpedido.isEmpty())
        return false;
    const QString origem = pTipopedido + pCodpedido;
    TFbConexao &con = conexao();
    return TDocurecDao(con).FRetornaColecao(pCodempresa, origem).has_value()
        || TMovimenDao(con).FRetornaColecao(pCodempresa, origem).has_value()
        || TMovibanDao(con).FRetornaColecao(pCodempresa, origem, pCodempresa).has_value()
        || TPretercDaoImpl(con).FRetornaColecaoChequesPedido(pCodempresa, origem).has_value()
        || TCreditosDaoImpl(con)
               .FRetornaColecao(condicaoCreditoDocumentoBO(pCodempresa, pTipopedido, pCodpedido))
               .has_value();
}

bool TDocumentoBO::gerouFinanceiro(const TPedidoc &pPedido)
{
    if (algumVazioDocumentoBO({pPedido.Codempresa, pPedido.Codpedido, pPedido.Tipopedido}))
        return false;
    return gerouFinanceiro(pPedido.Codempresa, pPedido.Tipopedido, pPedido.Codpedido);
}

bool TDocumentoBO::gerouFinanceiro(const TPedidoImportador &pPedido, bool pPrevenda)
{
    if (algumVazioDocumentoBO({pPedido.codEmpresa, pPedido.codPedido, pPedido.tipoPedido}))
        return false;
    if (pPrevenda) {
        if (pPedido.codCliente.trimmed().isEmpty())
            return false;
        return gerouFinanceiroPreVenda(pPedido.codEmpresa, pPedido.tipoPedido, pPedido.codPedido,
                                       pPedido.codCliente, QString());
    }
    const std::shared_ptr<TPedidoc> pedido = TPedidocDaoImpl(conexao()).FRetorna(
        pPedido.codEmpresa, pPedido.tipoPedido, pPedido.codPedido, true);
    return pedido && gerouFinanceiro(*pedido);
}

bool TDocumentoBO::gerouFinanceiroPreVenda(const QString &pCodempresa, const QString &pTipopedido,
                                           const QString &pCodpedido, const QString &pCodcliente,
                                           const QString &ptabela)
{
    if (pCodempresa.isEmpty() || pTipopedido.isEmpty() || pCodpedido.isEmpty())
        return false;
    const QString origem = pTipopedido + pCodpedido;
    TFbConexao &con = conexao();
    if (ptabela == u"DOCUREC"_s) {
        TDocurecDao dao(con);
        return dao.FRetorna(pCodempresa, pCodcliente, origem).has_value()
            || dao.RetornaNumDocOrigem(pCodempresa, origem).has_value();
    }
    if (ptabela == u"MOVIMEN"_s)
        return TMovimenDao(con).FRetorna(pCodempresa, origem).has_value();
    if (ptabela == u"MOVIBAN"_s)
        return TMovibanDao(con).FRetorna(pCodempresa, pCodempresa, origem).has_value();
    if (ptabela == u"PRETERC"_s)
        return TPretercDaoImpl(con).FRetorna(pCodempresa, origem).has_value();
    if (ptabela == u"CREDITOS"_s)
        return TCreditosDaoImpl(con)
            .fRetorna(condicaoCreditoDocumentoBO(pCodempresa, pTipopedido, pCodpedido))
            .has_value();
    return false;
}

int TDocumentoBO::davGerouTrocoCredito(const TFormaPagamentoPelvora &pFormaPagamento)
{
    try {
        if (pFormaPagamento.ColecaoPedidos.isEmpty())
            return 0;
        const QString dav = pFormaPagamento.ColecaoPedidos.first().CodDav;
        if (dav.isEmpty())
            return 0;
        const std::optional<TDav_encerramento> encerramento =
            TDav_encerramentoDaoImpl(conexao()).FRetorna(dav, pFormaPagamento.CodEmpresaLogada);
        if (!encerramento)
            return 0;
        if (encerramento->TrocoGerado > 0)
            return 1;
        if (encerramento->CreditoGerado > 0)
            return 2;
        return 0;
    } catch (const std::exception &) {
        return 0;
    }
}

void TDocumentoBO::ExcluiReservaPedido(TFbConexao &pConexao, const QString &pCodempresa,
                                       const QString &pTipoPedido, const QString &pCodPedido,
                                       bool pIsDav, bool pExcluiReservaSerie)
{
    TReservascDaoImpl reservas(pConexao);
    if (!reservas.ExisteReservaPedido(pCodempresa, pCodPedido, pTipoPedido))
        return;
    reservas.DeletaReservaDoPedido(pCodempresa, pCodPedido, pTipoPedido);
    TLotemovbaixaDaoImpl(pConexao).DeletaReservaDoPedido(pCodempresa, pTipoPedido, pCodPedido,
                                                         pIsDav);
    if (pExcluiReservaSerie)
        TContserDaoImpl(pConexao).DeletaReservaDoPedido(pCodempresa, pTipoPedido, pCodPedido);
}

QString TDocumentoBO::VerificaPedidoDuplicadoPortoSeguro(const QString &pCodDAV)
{
    return TPedidocDaoImpl(conexao()).VerificaPedidoDuplicadoPortoSeguro(pCodDAV);
}

bool TDocumentoBO::ApagaPedidoDuplicadoPortoSeguro(const QString &pCodempresa,
                                                   const QString &pTipopedido,
                                                   const QString &pCodpedido)
{
    return TPedidocDaoImpl(conexao()).FDeleta(pCodempresa, pTipopedido, pCodpedido);
}

bool TDocumentoBO::VerificaSeHouveAlteracaoNoPedido(const TVenda *pVenda, bool pPreVenda,
                                                    bool &pCancelado)
{
    pCancelado = false;
    return comMotivoDeErro(
        u"Houve um problema ao verificar se houve alguma alteração no pedido."_s, [&] {
            if (!pVenda || !pVenda->Cabecalho())
                return false;
            const TPedidoc &cabecalho = *pVenda->Cabecalho();
            const TInformacaoPedido gravado = TPedidocDaoImpl(conexao()).VerificaSePedidoFoiAlterado(
                cabecalho.Codempresa, cabecalho.Tipopedido, cabecalho.Codpedido, pPreVenda);
            if (!gravado.PedidoExiste)
                return false;
            if (gravado.Faturado == u"X"_s && cabecalho.Faturado != gravado.Faturado) {
                pCancelado = true;
                return true;
            }
            if (std::fabs(gravado.TotalPedido - cabecalho.Totalpedido) > 0.001)
                return true;
            return pVenda->Itens() && pVenda->Itens()->QtdDeItens() != gravado.QtdeItens;
        });
}
