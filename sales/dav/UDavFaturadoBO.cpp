#include "sales/dav/UDavFaturadoBO.h"

#include "catalog/products/ProdutoBO.h"
#include "catalog/products/UCompprod.h"
#include "catalog/products/UContser.h"
#include "catalog/products/UContserDaoImpl.h"
#include "catalog/products/ULotemovbaixa.h"
#include "catalog/products/ULotes.h"
#include "catalog/products/UProduto.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/session/USessao.h"
#include "core/session/UsuarioBO.h"
#include "parameters/company/UParafat.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "platform/EBase.h"
#include "sales/EstoqueBO.h"
#include "sales/ItemBaixarBO.h"
#include "sales/dav/UDavComumBO.h"
#include "sales/dav/UDavFaturamentoBO.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/dav/UVendaBO.h"
#include "sales/dav/UVendaPerdidaBO.h"
#include "sales/model/UComissaoEscalonadaController.h"
#include "sales/model/UDavValidaEstoqueBO.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UReservas.h"
#include "sales/payments/UPagamentoColecao.h"
#include "stock/lots/ULotesDaoImpl.h"

#include <QDate>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<TParamdav> parametrosDaFilialLogadaDavFaturado()
{
    const std::optional<TParamdav> p =
        TParametrosBO::get().getParamdav(TSessao::get().Filial().Codempresa);
    return std::make_shared<TParamdav>(p ? *p : TParamdav());
}

bool ehServicoDavFaturado(const TItem &pItem)
{
    return pItem.Produto && pItem.Produto->Tipoprod == u"S"_s;
}

bool ehLoteDavFaturado(const TItem &pItem)
{
    return pItem.Produto && pItem.Produto->TipoEstoque == tpLote;
}

QString filialDavFaturado(const TPedidoc &pCabecalho)
{
    return pCabecalho.Filial && !pCabecalho.Filial->Codempresa.isEmpty()
        ? pCabecalho.Filial->Codempresa
        : pCabecalho.Codempresa;
}

/// The item record with the staggered commission of a document whose operation pays it.
std::shared_ptr<TPedidoi> registroDoItemDavFaturado(TFbConexao &pConexao, IItemBOVenda &pItemBO,
                                                    TVenda &pVenda, TItem &pItem)
{
    std::shared_ptr<TPedidoi> linha = pItemBO.getItem(pItem, false);
    const auto &operacao = pVenda.Cabecalho()->Operacao;
    if (linha && operacao && operacao->Comissao == u"S"_s
        && TParametrosBO::get().ParaFat().Tipo_Comissao_Escalonada
            == TParafat::tcePorDescontoConcedido)
        linha->Comissaoperc =
            TComissaoEscalonadaController(pConexao).atualizaComissaoComDescontoDocumento(pItem);
    return linha;
}

void produtoNaoCadastradoDavFaturado(IItemBOVenda &pItemBO, TVenda &pVenda, TItem &pItem)
{
    if (!pItem.DescricaoLivre.trimmed().isEmpty())
        pItemBO.GravaProdutoNaoCadastrado(*pVenda.Cabecalho(), pItem);
}

QString textoItemDavFaturado(const QString &pAcao, int pNumero, const TItem &pItem)
{
    return pAcao + QString::number(pNumero) + u", produto: "_s + UDavComumBO::CodProd(pItem);
}

/// The item's reservation written after the document commits its print count again.
void reescreveImpressoesDavFaturado(TFbConexao &pConexao, TVendaBO &pVendaBO, TVenda &pVenda,
                                    int pImpressoes)
{
    if (pImpressoes < 1)
        return;
    try {
        TEscopoTransacao escopo(pConexao);
        if (pVendaBO.AtualizaVezesImpresso(&pVenda, pImpressoes))
            escopo.Confirma();
        else
            escopo.Cancela();
    } catch (const std::exception &e) {
        // The save itself is already settled; the count is only logged when it cannot follow.
        qWarning("%s", qUtf8Printable(mensagemDe(e)));
    }
}

/// The free stock of a grade row net of what other documents block.
double livreDavFaturado(const std::optional<TCompprod> &pGrade)
{
    return pGrade ? pGrade->Estoque - pGrade->Quantbloqueada : 0.0;
}

// Who holds an item's reservation: the derived products of a subdivided product, else the
// product whose stock a product lowers, else the item itself.
class TReservaDoItemDavFaturado
{
public:
    explicit TReservaDoItemDavFaturado(TFbConexao &pConexao)
        : m_estoque(pConexao)
        , m_subdivisao(pConexao)
    {}
    const TEstoqueBO &Estoque() const { return m_estoque; }
    bool Subdividido(const TItem &pItem)
    {
        return pItem.Produto && m_subdivisao.ExisteSubdivisao(pItem.Produto->Codprod);
    }
    void Reserva(TItem &pItem, bool pDecisao, bool pPelaSubdivisao = true)
    {
        if (pPelaSubdivisao && Subdividido(pItem))
            m_subdivisao.ReservaEstoque(pItem);
        else if (const QString baixa = prodBaixa(pItem); !baixa.isEmpty())
            m_estoque.ReservaItemProdBaixa(pItem, false, false, pDecisao, baixa);
        else
            m_estoque.ReservaItem(pItem, false, false, pDecisao);
    }
    void Atualiza(TItem &pItem, bool pDecisao)
    {
        if (Subdividido(pItem))
            m_subdivisao.AtualizaReserva(pItem);
        else if (const QString baixa = prodBaixa(pItem); !baixa.isEmpty())
            m_estoque.AtualizaReservaProdBaixa(pItem, true, pDecisao, baixa);
        else
            m_estoque.AtualizaReserva(pItem, true, pDecisao);
    }
    void Deleta(TItem &pItem)
    {
        if (Subdividido(pItem))
            m_subdivisao.DeletaReserva(pItem);
        else if (const QString baixa = prodBaixa(pItem); !baixa.isEmpty())
            m_estoque.DeletaReservaProdBaixa(pItem, baixa);
        else
            m_estoque.DeletaReserva(pItem, false, false, false);
    }
    /// The planned lot quantities of a document that does not reserve.
    void RegistraPrevistos(TItem &pItem)
    {
        if (Subdividido(pItem))
            m_subdivisao.ReservaEstoque(pItem);
        else
            m_estoque.ReservaItem(pItem, false, false, false);
    }

private:
    static QString prodBaixa(const TItem &pItem)
    {
        return pItem.Produto ? pItem.Produto->Codprodbaixa.trimmed() : QString();
    }

    TEstoqueBO m_estoque;
    TItemBaixarBO m_subdivisao;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// TDavFaturado

TDavFaturado::TDavFaturado(TFbConexao &pConexao)
    : m_conexao(pConexao)
    , m_vendaBO(std::make_unique<TVendaBO>(pConexao))
    , m_parametros(parametrosDaFilialLogadaDavFaturado())
{}

TDavFaturado::~TDavFaturado() = default;

QString TDavFaturado::GetNumeroDAV(TVenda &pVenda)
{
    try {
        return QString::number(TSessao::get().DataMov().year()).rightJustified(4, u'0')
            + m_vendaBO->GetGenerator(filialDavFaturado(*pVenda.Cabecalho()), pVenda.TipoDAV());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao gerar número DAV.\r"_s + mensagemDe(e), e);
    }
}

void TDavFaturado::ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem)
{
    if (!pItem || !pItem->Alterado)
        return;
    m_vendaBO->GeraInformacoesDAV(pVenda, u"PEDIDOI"_s, UDavComumBO::ChaveLog(pVenda));
    if (pItem->Status == TStatusItem::tsAtivo)
        pVenda.Itens()->Adicionar(pItem);
}

bool TDavFaturado::reservaProduto(const TItem &pItem, const TVenda *pVenda)
{
    // The decision of a DAV, taken on this processor's connection.
    return TDav(m_conexao).reservaProduto(pItem, pVenda);
}

bool TDavFaturado::estoqueVerificado(const TVenda &pVenda) const
{
    TDavValidaEstoqueBO::getInstancia(*m_parametros);
    bool quer = (TDavValidaEstoqueBO::ValidaEstoqueInclusaoItem()
                 && TDavValidaEstoqueBO::ReservaEstoqueNoFinal())
        || (pVenda.DAVFaturado && TDavValidaEstoqueBO::ValidaEstoqueFaturar())
        || (pVenda.DAVFaturado && TDavValidaEstoqueBO::ValidaEstoqueInclusaoItem());
    if (quer && (m_parametros->ValidarEstoque == 0 || m_parametros->ValidarEstoque == 3)) {
        const int acao = m_parametros->AcaoAoValidarEstoque;
        if (acao != 2 && acao != 3)
            quer = false;
        else
            for (const auto &item : pVenda.Itens()->Lista())
                if (item->LibProdComSenhaAlcada == 1) {
                    quer = false;
                    break;
                }
    }
    return quer;
}

bool TDavFaturado::VerificaEstoque(TVenda &pVenda, bool pLevantaExcecao)
{
    TPedidoc &cabecalho = *pVenda.Cabecalho();
    const QString filial = filialDavFaturado(cabecalho);
    TEstoqueBO estoque(m_conexao);
    TDavValidaEstoqueBO::getInstancia(*m_parametros);
    QStringList faltas;
    for (const auto &item : pVenda.Itens()->Lista()) {
        if (item->Status == TStatusItem::tsCancelado || !item->Produto)
            continue;
        const TProduto &produto = *item->Produto;
        double desejada = item->Quantidade;
        double livre = 0;
        switch (produto.TipoEstoque) {
        case tpLote:
        case tpSerie:
            livre = livreDavFaturado(estoque.getCompProd(filial, produto.Codprod, u"0000"_s));
            break;
        case tpGradeComum:
        case tpGradeComposta:
            livre = livreDavFaturado(estoque.getCompProd(filial, produto.Codprod, item->CodGrade));
            break;
        default:
            if (!produto.Codprodbaixa.trimmed().isEmpty()) {
                // Sold in place of another product: that product's stock and quantity count.
                livre = livreDavFaturado(estoque.getCompProd(TSessao::get().Filial().Codempresa,
                                                             produto.Codprodbaixa,
                                                             item->CodGrade));
                if (produto.Fatorconvbaixa != 0) {
                    if (produto.Multdivbaixa == u"M"_s)
                        desejada *= produto.Fatorconvbaixa;
                    else if (produto.Multdivbaixa == u"D"_s)
                        desejada /= produto.Fatorconvbaixa;
                }
            } else {
                livre = livreDavFaturado(
                    estoque.getCompProd(filial, produto.Codprod, item->CodGrade));
            }
            break;
        }
        if (pVenda.Gravada && TDavValidaEstoqueBO::ReservaEstoqueNoFinal())
            livre += desejada;
        if (livre < 0)
            livre = 0;
        if (ehServicoDavFaturado(*item))
            continue;
        if (desejada - livre > 0.0001) {
            faltas << produto.Codprod + u"-"_s + produto.Descricao;
            if (m_parametros->ValidaQtdePerdida == 1) {
                const auto perdidas = TVendaPerdidaBO(m_conexao).ControlaQtdePerdida(
                    pVenda, produto, item->Unidade, funcoes::StrZero(item->CodGrade, 4),
                    item->PrecoVenda, item->TotalLiquido(), desejada, livre, false, false);
                if (perdidas)
                    cabecalho.VendaPerdida = std::make_shared<TColVendaPerdida>(*perdidas);
            }
        }
    }
    if (pLevantaExcecao && !faltas.isEmpty())
        throw EBase(u"Os itens abaixo não possuem estoque suficiente:\r"_s + faltas.join(u'\r'));
    return faltas.isEmpty();
}

void TDavFaturado::VerificaLotesDisponiveis(TVenda &pVenda)
{
    TLotesDaoImpl lotes(m_conexao);
    QStringList faltas;
    for (const auto &item : pVenda.Itens()->Lista()) {
        if (item->Status == TStatusItem::tsCancelado || !ehLoteDavFaturado(*item))
            continue;
        const TColLotemovbaixa *usos = item->Lotes();
        if (!usos)
            continue;
        for (const TLotemovbaixa &uso : *usos) {
            const double emEstoque =
                lotes.FRetornaEstoqueLote(uso.CodEmpresa, uso.CodProd, uso.Codlote.trimmed());
            if (uso.QuantPrevista > emEstoque)
                faltas << item->Produto->Codprod + u"-"_s + item->Produto->Descricao
                        + u"-Lote:"_s + uso.Codlote.trimmed();
        }
    }
    if (!faltas.isEmpty())
        throw EBase(u"Os itens abaixo não possuem Série ou Lote disponível:\r"_s
                    + faltas.join(u'\r'));
}

bool TDavFaturado::ValidarItens(TVenda &pVenda)
{
    using UDavComumBO::Registra;
    TPedidoc &cabecalho = *pVenda.Cabecalho();
    try {
        TDavValidaEstoqueBO::getInstancia(*m_parametros);
        const bool noFinal = TDavValidaEstoqueBO::ReservaEstoqueNoFinal();
        const bool semReserva = TDavValidaEstoqueBO::NaoReservaEstoque();
        IItemBOVenda &itemBO = *m_vendaBO->ItemBO();
        TReservaDoItemDavFaturado reservas(m_conexao);
        const TEstoqueBO &estoque = reservas.Estoque();
        bool removeu = false;
        auto registraPrevistos = [&](TItem &pItem) {
            TColLotemovbaixa *usos = pItem.Lotes();
            for (TLotemovbaixa &uso : *usos)
                uso.Quantreservada = 0;
            if (usos->isEmpty())
                return;
            reservas.RegistraPrevistos(pItem);
            Registra(u"PEDIDOI"_s, m_chave, TTipoAcaoLog::tpInclusao,
                     textoItemDavFaturado(u"Registrando qt prevista do lote, item "_s,
                                          pItem.IdItem(), pItem));
        };
        auto insere = [&](TItem &pItem, TPedidoi &pLinha) {
            Registra(u"PEDIDOI"_s, m_chave, TTipoAcaoLog::tpInclusao,
                     textoItemDavFaturado(u"Inserção do item "_s, pItem.IdItem(), pItem));
            itemBO.InsereItem(pLinha);
            pItem.IdItem(pLinha.Id_item);
            produtoNaoCadastradoDavFaturado(itemBO, pVenda, pItem);
        };
        auto reserva = [&](TItem &pItem) {
            reservas.Reserva(pItem, reservaProduto(pItem, &pVenda));
            Registra(u"PEDIDOI"_s, m_chave, TTipoAcaoLog::tpInclusao,
                     textoItemDavFaturado(u"Reserva efetuada, item "_s, pItem.IdItem(), pItem));
        };
        for (const auto &ptr : pVenda.Itens()->Lista()) {
            TItem &item = *ptr;
            if (!item.Alterado)
                continue;
            const std::shared_ptr<TPedidoi> linha =
                registroDoItemDavFaturado(m_conexao, itemBO, pVenda, item);
            const bool servico = ehServicoDavFaturado(item);
            const bool comLotes = ehLoteDavFaturado(item) && item.Lotes();
            switch (item.Status) {
            case TStatusItem::tsAtivo:
                insere(item, *linha);
                if (semReserva && !servico && comLotes)
                    registraPrevistos(item);
                if (noFinal && !servico) {
                    if (comLotes)
                        for (TLotemovbaixa &uso : *item.Lotes()) {
                            uso.Quantreservada = uso.QuantPrevista;
                            uso.Documento = cabecalho.Codpedido;
                            uso.Id_item = item.IdItem();
                            uso.QuantPrevista = 0;
                        }
                    reserva(item);
                }
                if (item.DocumentosAmbiente)
                    m_vendaBO->GravaDocumentosAmbiente(&item, TOperacao::toIncluir);
                break;
            case TStatusItem::tsCancelado:
                itemBO.DeletaItem(*linha);
                produtoNaoCadastradoDavFaturado(itemBO, pVenda, item);
                if (noFinal)
                    reservas.Deleta(item);
                if (semReserva && ehLoteDavFaturado(item))
                    estoque.DeletaReserva(item, true, false, false);
                if (item.DocumentosAmbiente)
                    m_vendaBO->GravaDocumentosAmbiente(&item, TOperacao::toExcluir);
                Registra(u"PEDIDOI"_s, m_chave, TTipoAcaoLog::tpExclusao,
                         textoItemDavFaturado(u"Exclusão do item "_s, item.IdItem(), item));
                removeu = true;
                break;
            case TStatusItem::tsAlterado:
                if (noFinal && !servico && comLotes) {
                    for (TLotemovbaixa &uso : *item.Lotes()) {
                        uso.Documento = cabecalho.Codpedido;
                        uso.Id_item = item.IdItem();
                        if (std::fabs(uso.Quantreservada) < 0.0001 && uso.QuantPrevista > 0.0001)
                            uso.Quantreservada = uso.QuantPrevista;
                        uso.QuantPrevista = 0;
                    }
                }
                if (!item.Gravado) {
                    insere(item, *linha);
                    if (noFinal && !servico && !pVenda.DAVFaturado)
                        reserva(item);
                } else {
                    itemBO.AtualizaItem(*linha);
                    produtoNaoCadastradoDavFaturado(itemBO, pVenda, item);
                    Registra(u"PEDIDOI"_s, m_chave, TTipoAcaoLog::tpAlteracao,
                             textoItemDavFaturado(u"Atualização do item "_s, item.IdItem(), item));
                    if (noFinal && !servico) {
                        if (item.Produto && item.Produto->TipoEstoque == tpSerie) {
                            estoque.DeletaReserva(item, true, false, false);
                            estoque.ReservaItemDeSerie(item);
                        } else {
                            reservas.Atualiza(item, reservaProduto(item, &pVenda));
                        }
                        Registra(u"PEDIDOI"_s, m_chave, TTipoAcaoLog::tpAlteracao,
                                 textoItemDavFaturado(u"Reserva atualizada, item "_s,
                                                      item.IdItem(), item));
                    } else if (semReserva && !servico && comLotes) {
                        estoque.DeletaReservaLotePorIdItem(filialDavFaturado(cabecalho),
                                                           cabecalho.Tipopedido,
                                                           cabecalho.Codpedido,
                                                           item.Produto->Codprod, item.IdItem());
                        registraPrevistos(item);
                    }
                }
                if (item.DocumentosAmbiente)
                    m_vendaBO->GravaDocumentosAmbiente(&item, TOperacao::toAlterar);
                break;
            default:
                break;
            }
        }
        return removeu;
    } catch (const std::exception &e) {
        try {
            Registra(u"PEDIDOC"_s, m_chave, TTipoAcaoLog::tpInclusao,
                     u"Exceção no ValidarItens do pedido "_s + cabecalho.Codpedido);
        } catch (const std::exception &) {
        }
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

void TDavFaturado::ProcessarVenda(TVenda &pVenda)
{
    using UDavComumBO::Registra;
    TPedidoc &cabecalho = *pVenda.Cabecalho();
    m_chave = UDavComumBO::ChaveLog(pVenda);
    int impressoes = 0;
    auto aposFalha = [&](const QString &) {
        Registra(u"PEDIDOC"_s, m_chave, TTipoAcaoLog::tpInclusao,
                 u"Exceção na gravação/atualização do pedido "_s + cabecalho.Codpedido);
        pVenda.Autentica();
    };
    try {
        TDavValidaEstoqueBO::getInstancia(*m_parametros);
        const bool verificou = estoqueVerificado(pVenda);
        try {
            if (verificou)
                VerificaEstoque(pVenda, true);
            if (TDavValidaEstoqueBO::NaoReservaEstoque())
                VerificaLotesDisponiveis(pVenda);
        } catch (const std::exception &e) {
            aposFalha(mensagemDe(e));
            throw;
        }
        const bool perdidas = m_parametros->ValidaQtdePerdida == 1
            && (TDavValidaEstoqueBO::ValidaEstoqueInclusaoItem() || verificou
                || (cabecalho.VendaPerdida && !cabecalho.VendaPerdida->isEmpty()));
        // The questions of the save are asked before its transaction holds any row.
        TVendaPerdidaBO vendaPerdida(m_conexao);
        const bool gravaPerdidas = perdidas && cabecalho.VendaPerdida
            && !cabecalho.VendaPerdida->isEmpty() && vendaPerdida.ConfirmaQtdePerdida(pVenda);
        TDavFaturamentoBO faturamento(m_conexao);
        if (pVenda.DAVFaturado)
            faturamento.RespondePerguntas(pVenda);
        UDavComumBO::EmTransacao(
            m_conexao,
            [&] {
                m_vendaBO->GeraInformacoesDAV(pVenda, u"PEDIDOC"_s, m_chave);
                const TColPagamentos *pagamentos = pVenda.Pagamentos().get();
                if (pagamentos && !pagamentos->Creditos.isEmpty())
                    cabecalho.Desccredito = pagamentos->Creditos.TotalUtilizado();
                if (pVenda.Gravada) {
                    if (pVenda.DAVFaturado) {
                        cabecalho.Usuario = TSessao::get().Usuario().Usuario;
                        cabecalho.CodTurno = TUsuarioBO::get().RetornaTurnoUsuario(
                            filialDavFaturado(cabecalho), cabecalho.Usuario, 0,
                            TSessao::get().DataMov());
                    }
                    Registra(u"PEDIDOC"_s, m_chave, TTipoAcaoLog::tpInclusao,
                             u"Pedido já gravado anteriormente, atualizando-o."_s);
                    impressoes = m_vendaBO->ConsultaImpressoes(&pVenda);
                    m_vendaBO->AtualizaPedidoC(pVenda);
                    if (pVenda.ReservaC()
                        && pVenda.ReservaC()->Cliente->Codcliente != cabecalho.Codcliente) {
                        pVenda.ReservaC()->Cliente->Codcliente = cabecalho.Codcliente;
                        m_vendaBO->AtualizaReservaC(pVenda);
                    }
                    m_vendaBO->MontaLogPedidoEntrega(&pVenda, TSessao::get().Usuario().Nome);
                } else {
                    m_chave = UDavComumBO::ChaveLog(pVenda);
                    Registra(u"PEDIDOC"_s, m_chave, TTipoAcaoLog::tpInclusao,
                             u"Iniciando gravação do pedido."_s);
                    m_vendaBO->fInserePedidoC(pVenda);
                }
                if (pVenda.AposGravarCabecalho())
                    pVenda.AposGravarCabecalho()();
                const bool removeu = ValidarItens(pVenda);
                TItemBaixarBO(m_conexao).ConfereReserva(pVenda);
                m_vendaBO->fInserePagamentos(pVenda);
                UDavComumBO::GravaFretes(*m_vendaBO, pVenda);
                if (removeu)
                    m_vendaBO->AjustaSequencialDAV(&pVenda);
                UDavComumBO::GravaValoresAtacado(m_conexao, pVenda);
                m_vendaBO->GravaEncerramento(pVenda);
                if (perdidas) {
                    vendaPerdida.ExcluirQtdePerdida(pVenda);
                    if (gravaPerdidas)
                        vendaPerdida.SalvaQtdePerdida(pVenda);
                }
                faturamento.AtualizaItens(*m_vendaBO, pVenda);
                if (pVenda.DAVFaturado) {
                    faturamento.baixaEstoque(pVenda);
                    faturamento.gravaEncerramento(pVenda);
                    faturamento.gravaFinanceiro(pVenda);
                    faturamento.setaFaturado(pVenda);
                    if (const auto orcamento = TPedidocDaoImpl(m_conexao).RetornaPedidoImportadoOrc(
                            filialDavFaturado(cabecalho), cabecalho.Codpedido,
                            cabecalho.Tipopedido))
                        TPedidocDaoImpl(m_conexao).SetaFaturado(*orcamento);
                }
                pVenda.Gravada = true;
                Registra(u"PEDIDOC"_s, m_chave, TTipoAcaoLog::tpInclusao,
                         u"Operação finalizada."_s);
                pVenda.Itens()->NormalizaItens();
            },
            aposFalha);
    } catch (const std::exception &e) {
        reescreveImpressoesDavFaturado(m_conexao, *m_vendaBO, pVenda, impressoes);
        lancaMantendoCodigos(mensagemDe(e), e);
    }
    reescreveImpressoesDavFaturado(m_conexao, *m_vendaBO, pVenda, impressoes);
}

// ---------------------------------------------------------------------------------------------
// TDavFaturadoOnLine

TDavFaturadoOnLine::TDavFaturadoOnLine(TFbConexao &pConexao)
    : TDav(pConexao)
{
    m_parametros = parametrosDaFilialLogadaDavFaturado();
}

bool TDavFaturadoOnLine::reservaProdutoOnLine(const TItem &pItem, const TVenda *pVenda)
{
    const bool testaSempre =
        m_parametros->AcaoAoValidarEstoque == 2 || pItem.LibProdComSenhaAlcada != 0;
    if (!testaSempre || !pItem.Produto)
        return reservaProduto(pItem, pVenda);
    const QString filial = TSessao::get().Filial().Codempresa;
    const QString produto = pItem.Produto->Codprod;
    TEstoqueBO estoque(m_conexao);
    double disponivel = 0;
    if (pItem.Produto->TipoEstoque == tpLote) {
        if (const auto lotes = estoque.getLotes(produto, filial))
            disponivel = lotes->TotalQuantidadeDisponivel();
    } else if (pItem.Produto->TipoEstoque == tpSerie) {
        if (const auto series = estoque.getSerie(
                TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND TIPOMOV < 50 "
                          "AND MOVATUAL = 'S' AND TIPODOCRESERVA IS NULL AND DOCTORESERVA IS NULL"_s)
                    .Valor(u"CODPROD"_s, produto)
                    .Valor(u"CODEMPRESA"_s, filial)))
            disponivel = double(series->size());
    }
    disponivel -= livreDavFaturado(estoque.getCompProd(filial, produto, pItem.CodGrade));
    return pItem.Quantidade > disponivel;
}

void TDavFaturadoOnLine::CarregaSeriesReservadas(TItem &pItem)
{
    if (!pItem.Venda || !pItem.Produto)
        return;
    const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
    std::optional<TColContser> series = TContserDaoImpl(m_conexao).FRetornaColecao(
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND DOCTORESERVA = :DOCTORESERVA "
                  "AND CODPROD = :CODPROD AND ID_ITEM_RESERVA = :ID_ITEM_RESERVA"_s)
            .Valor(u"CODEMPRESA"_s, filialDavFaturado(cabecalho))
            .Valor(u"DOCTORESERVA"_s, cabecalho.Codpedido)
            .Valor(u"CODPROD"_s, pItem.Produto->Codprod)
            .Valor(u"ID_ITEM_RESERVA"_s, pItem.IdItem()));
    if (series)
        pItem.EstoqueVariacao = *series;
}

void TDavFaturadoOnLine::ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem)
{
    using namespace UDavComumBO;
    if (!pItem || !pItem->Alterado)
        return;
    TDav::ProcessarItem(pVenda, pItem);
    const QString chave = ChaveLog(pVenda);
    EmTransacao(
        m_conexao,
        [&] {
            m_vendaBO->GeraInformacoesDAV(pVenda, u"PEDIDOI"_s, chave);
            GravaCabecalho(*m_vendaBO, pVenda, false);
            if (pVenda.AposGravarCabecalho())
                pVenda.AposGravarCabecalho()();
            IItemBOVenda &itemBO = *m_vendaBO->ItemBO();
            TReservaDoItemDavFaturado reservas(m_conexao);
            TItem &item = *pItem;
            const auto linha = registroDoItemDavFaturado(m_conexao, itemBO, pVenda, item);
            bool removeu = false;
            switch (item.Status) {
            case TStatusItem::tsAtivo:
                itemBO.InsereItem(*linha);
                item.IdItem(linha->Id_item);
                produtoNaoCadastradoDavFaturado(itemBO, pVenda, item);
                if (!ehServicoDavFaturado(item) && m_parametros->AcaoAoValidarEstoque != 2
                    && item.LibProdComSenhaAlcada == 0) {
                    const bool decisao = reservaProdutoOnLine(item, &pVenda);
                    // A subdivided product reserves its derived products only when reserved.
                    reservas.Reserva(item, decisao, decisao);
                }
                if (item.Produto && item.Produto->TipoEstoque == tpSerie)
                    CarregaSeriesReservadas(item);
                m_vendaBO->GravaDocumentosAmbiente(&item, TOperacao::toIncluir);
                Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpInclusao,
                         textoItemDavFaturado(u"Inserção do item "_s, item.Sequencial, item));
                break;
            case TStatusItem::tsCancelado:
                itemBO.DeletaItem(*linha);
                produtoNaoCadastradoDavFaturado(itemBO, pVenda, item);
                reservas.Deleta(item);
                pVenda.Itens()->Remover(pItem);
                m_vendaBO->GravaDocumentosAmbiente(&item, TOperacao::toExcluir);
                Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpExclusao,
                         textoItemDavFaturado(u"Exclusão do item "_s, item.Sequencial, item));
                removeu = true;
                break;
            case TStatusItem::tsAlterado:
                itemBO.AtualizaItem(*linha);
                produtoNaoCadastradoDavFaturado(itemBO, pVenda, item);
                reservas.Atualiza(item, reservaProdutoOnLine(item, &pVenda));
                m_vendaBO->GravaDocumentosAmbiente(&item, TOperacao::toAlterar);
                Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpAlteracao,
                         textoItemDavFaturado(u"Atualização do item "_s, item.Sequencial, item));
                break;
            default:
                break;
            }
            if (removeu)
                m_vendaBO->AjustaSequencialDAV(&pVenda);
        },
        [&](const QString &pMensagem) {
            pVenda.Itens()->Remover(pItem);
            Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpDesativou,
                     u"Exceção no Item "_s + QString::number(pItem->Sequencial) + u", produto "_s
                         + CodProd(*pItem) + u". Mensagem: "_s + pMensagem);
            pVenda.Autentica();
        });
    pVenda.Gravada = true;
    pVenda.Itens()->NormalizaItem(*pItem);
}

void TDavFaturadoOnLine::ProcessarVenda(TVenda &pVenda)
{
    using namespace UDavComumBO;
    TPedidoc &cabecalho = *pVenda.Cabecalho();
    const QString chave = ChaveLog(pVenda);
    const QString codPedido = cabecalho.Codpedido;
    Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
             u"Iniciando gravação/atualização do pedido"_s + codPedido);
    TDavFaturamentoBO faturamento(m_conexao);
    if (pVenda.DAVFaturado)
        faturamento.RespondePerguntas(pVenda);
    TVendaPerdidaBO vendaPerdida(m_conexao);
    const bool gravaPerdidas = m_parametros->ValidaQtdePerdida == 1 && cabecalho.VendaPerdida
        && !cabecalho.VendaPerdida->isEmpty() && vendaPerdida.ConfirmaQtdePerdida(pVenda);
    EmTransacao(
        m_conexao,
        [&] {
            TEstoqueBO(m_conexao).ConfereReservas(pVenda, false);
            m_vendaBO->fInserePagamentos(pVenda);
            GravaFretes(*m_vendaBO, pVenda);
            m_vendaBO->GeraInformacoesDAV(pVenda, u"PEDIDOC"_s, chave);
            GravaValoresAtacado(m_conexao, pVenda);
            const TColPagamentos *pagamentos = pVenda.Pagamentos().get();
            if (pagamentos && !pagamentos->Creditos.isEmpty())
                cabecalho.Desccredito = pagamentos->Creditos.TotalUtilizado();
            const QString login = TSessao::get().Usuario().Usuario;
            if (pVenda.Gravada) {
                if (pVenda.DAVFaturado) {
                    cabecalho.Usuario = login;
                    cabecalho.CodTurno = TUsuarioBO::get().RetornaTurnoUsuario(
                        filialDavFaturado(cabecalho), login, 0, TSessao::get().DataMov());
                }
                m_vendaBO->AtualizaPedidoC(pVenda);
                if (pVenda.ReservaC() && pVenda.ReservaC()->Cliente->Codcliente != cabecalho.Codcliente) {
                    pVenda.ReservaC()->Cliente->Codcliente = cabecalho.Codcliente;
                    m_vendaBO->AtualizaReservaC(pVenda);
                }
                m_vendaBO->MontaLogPedidoEntrega(&pVenda, TSessao::get().Usuario().Nome);
                Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                         u"Pedido já gravado anteriormente, atualizando-o."_s + login);
            } else {
                // A document without items has no header yet: it is written here.
                m_vendaBO->fInserePedidoC(pVenda);
                Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                         u"Gravando do pedido."_s + login);
            }
            if (pVenda.AposGravarCabecalho())
                pVenda.AposGravarCabecalho()();
            m_vendaBO->GravaEncerramento(pVenda);
            if (gravaPerdidas)
                vendaPerdida.SalvaQtdePerdida(pVenda);
            faturamento.AtualizaItens(*m_vendaBO, pVenda);
            if (pVenda.DAVFaturado) {
                faturamento.baixaEstoque(pVenda);
                faturamento.gravaEncerramento(pVenda);
                faturamento.gravaFinanceiro(pVenda);
                faturamento.setaFaturado(pVenda);
            }
        },
        [&](const QString &) {
            Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                     u"Exceção na gravação/atualização do pedido "_s + codPedido);
        });
    pVenda.Gravada = true;
}
