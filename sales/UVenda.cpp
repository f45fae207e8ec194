#include "sales/UVenda.h"

#include "catalog/products/UProduto.h"
#include "core/data/ErroDao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "fiscal/nfse/UMunicipionfse.h"
#include "parameters/documents/UParamdav.h"
#include "platform/EBase.h"
#include "sales/model/UComppedidoc.h"
#include "sales/model/UDocumentoambiente.h"
#include "sales/model/UDocumentokit.h"
#include "sales/model/UPedidoIRelacionado.h"
#include "sales/model/UPedidocfretes.h"
#include "sales/model/UPedidoidevolucao.h"
#include "sales/model/UReservas.h"
#include "sales/model/UTipovenda.h"
#include "sales/model/UValoresdescontoatacado.h"
#include "sales/payments/UPagamentoColecao.h"
#include "tax/engine/UImposto.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Two places by the item's own rule: cut when it truncates, else half away from zero. The sum
// is made in extended precision and kept as a double before it is rounded.
double r2DoItemVenda(const TItem &pItem, long double pValor)
{
    const double valor = double(pValor);
    return pItem.TruncaValorItem ? funcoes::TruncaDecimais(2, valor)
                                 : funcoes::ArredondaDecimais(2, valor);
}

// Two places, an exact half going to the even neighbour.
double b2Venda(double pValor)
{
    return double(std::nearbyint(static_cast<long double>(pValor) * 100.0L) * 0.01L);
}

const QString g_gradePadraoVenda = u"0000"_s;

} // namespace

// TItem

TItem::TItem()
    : DevolucaoItens(std::make_shared<TColPedidoidevolucao>())
    , ItensRelacionados(std::make_shared<TColPedidoIRelacionado>())
    , m_impostos(std::make_shared<TImposto>())
{}

const std::shared_ptr<TImposto> &TItem::Impostos()
{
    if (!m_impostos)
        m_impostos = std::make_shared<TImposto>();
    return m_impostos;
}

double TItem::TotalBruto() const
{
    return PrecoVenda * Quantidade;
}

double TItem::TotalLiquido() const
{
    return r2DoItemVenda(*this, (static_cast<long double>(PrecoVenda) - Desconto) * Quantidade
                                    + Acrescimo);
}

double TItem::TotalLiquidoDAV() const
{
    const long double total =
        (static_cast<long double>(PrecoVenda) - Desconto + Acrescimo) * Quantidade;
    return funcoes::ArredondaDecimais(2, double(total));
}

double TItem::TotalDescontos() const
{
    return Desconto * Quantidade + DescontoRateado;
}

double TItem::Peso() const
{
    return Produto ? Produto->Peso : 0;
}

double TItem::PesoTotal() const
{
    return Produto ? Quantidade * Produto->Peso : 0;
}

double TItem::QtdePercDevolvida() const
{
    double devolvida = 0;
    double origem = 0;
    if (DevolucaoItens) {
        for (const std::shared_ptr<TPedidoidevolucao> &devolucao : *DevolucaoItens) {
            if (!devolucao)
                continue;
            devolvida += devolucao->Quantidade;
            origem += devolucao->QuantidadeOrigem;
        }
    }
    return origem > 0 ? 100 * devolvida / origem : 0;
}

QString TItem::HashCode()
{
    try {
        if (!Produto)
            throw EBase(u"Item sem produto."_s);
        QString chave = Produto->Codprod;
        const QString sequencial = QString::number(Sequencial);
        switch (Produto->TipoEstoque) {
        case tpLote:
            if (const TColLotemovbaixa *lotes = Lotes()) {
                for (const TLotemovbaixa &uso : *lotes) {
                    const QString fornecedor = uso.Lote ? uso.Lote->CodFornec : QString();
                    chave += uso.Codlote + fornecedor + sequencial;
                }
            }
            CodGrade = g_gradePadraoVenda;
            break;
        case tpSerie:
            if (const TColContser *series = Series()) {
                for (const TContser &serie : *series)
                    chave += serie.Numserie;
                chave += sequencial;
            }
            CodGrade = g_gradePadraoVenda;
            break;
        default:
            if (const TCompprod *grade = Grade()) {
                chave += grade->Codgrade + sequencial;
                CodGrade = grade->Codgrade;
            }
            break;
        }
        return chave;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao obter hashCode do item.\r"_s + mensagemDe(e));
    }
}

// TColItens

void TColItens::atualizaTotalDoCabecalho() const
{
    if (m_venda && m_venda->Cabecalho())
        m_venda->Cabecalho()->Totalpedido = TotalLiquido();
}

void TColItens::Adicionar(std::shared_ptr<TItem> pItem)
{
    try {
        m_itens.append(std::move(pItem));
        atualizaTotalDoCabecalho();
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao adicionar item à lista."_s + mensagemDe(e));
    }
}

void TColItens::Remover(const std::shared_ptr<TItem> &pItem)
{
    m_itens.removeOne(pItem);
    atualizaTotalDoCabecalho();
}

void TColItens::LimpaItens()
{
    m_itens.clear();
    m_numeroSequencial = 0;
}

const std::shared_ptr<TItem> &TColItens::getItem(qsizetype pIndice) const
{
    if (pIndice < 0 || pIndice >= m_itens.size()) {
        const std::out_of_range erro("índice " + std::to_string(pIndice) + " fora da lista");
        throw EBase(u"Erro ao obter item da lista.\r"_s
                    + u"Classe: %1 - %2."_s.arg(funcoes::NomeClasseErro(erro), mensagemDe(erro)));
    }
    return m_itens.at(pIndice);
}

std::shared_ptr<TItem> TColItens::getItem(const QString &pCodProd, const QString &pCodGrade,
                                          int pId_Item) const
{
    std::shared_ptr<TItem> achado;
    for (const std::shared_ptr<TItem> &item : m_itens) {
        if (!item->Produto || item->Produto->Codprod != pCodProd)
            continue;
        if (pCodGrade != g_gradePadraoVenda) {
            const TCompprod *grade = item->Grade();
            if (!grade || grade->Codgrade != pCodGrade)
                continue;
        }
        if (pId_Item >= 1 && item->IdItem() != pId_Item)
            continue;
        achado = item;
    }
    return achado;
}

std::shared_ptr<TItem> TColItens::getItemBySequencial(int pSequencia) const
{
    std::shared_ptr<TItem> achado;
    for (const std::shared_ptr<TItem> &item : m_itens) {
        if (item->Sequencial == pSequencia)
            achado = item;
    }
    return achado;
}

std::shared_ptr<TItem> TColItens::getItemByIDItem(int pIdItem) const
{
    std::shared_ptr<TItem> achado;
    for (const std::shared_ptr<TItem> &item : m_itens) {
        if (item->IdItem() == pIdItem)
            achado = item;
    }
    return achado;
}

std::shared_ptr<TItem> TColItens::getItemDeKit(int pIdSeqKit, const QString &pCodProd,
                                               const QString &pCodGrade) const
{
    std::shared_ptr<TItem> achado;
    for (const std::shared_ptr<TItem> &item : m_itens) {
        if (item->SequencialKit != pIdSeqKit || !item->Produto
            || item->Produto->Codprod != pCodProd)
            continue;
        QString gradeDoKit;
        if (item->Produto->Controlelote == u"S"_s || item->Produto->Controleserie == u"S"_s)
            gradeDoKit = g_gradePadraoVenda;
        else if (const TCompprod *grade = item->Grade())
            gradeDoKit = grade->Codgrade;
        else
            continue;
        if (gradeDoKit == pCodGrade)
            achado = item;
    }
    return achado;
}

void TColItens::NormalizaItens() const
{
    for (const std::shared_ptr<TItem> &item : m_itens)
        item->Alterado = false;
}

int TColItens::ItensCancelados() const
{
    int cancelados = 0;
    for (const std::shared_ptr<TItem> &item : m_itens) {
        if (item->Status == TStatusItem::tsCancelado)
            ++cancelados;
    }
    return cancelados;
}

namespace {

// total := R2 of the item (total + quantity × the item's value), over the active items.
template <class TValorDoItem>
double somaArredondadaVenda(const QList<std::shared_ptr<TItem>> &pItens, TValorDoItem pValor)
{
    double total = 0;
    for (const std::shared_ptr<TItem> &item : pItens) {
        if (item->Status == TStatusItem::tsCancelado)
            continue;
        total = r2DoItemVenda(*item,
                              total + static_cast<long double>(item->Quantidade) * pValor(*item));
    }
    return total;
}

} // namespace

double TColItens::TotalBruto() const
{
    return somaArredondadaVenda(m_itens, [](const TItem &i) { return i.PrecoVenda; });
}

double TColItens::TotalDesconto() const
{
    return somaArredondadaVenda(m_itens, [](const TItem &i) { return i.Desconto; });
}

double TColItens::TotalAcrescimo() const
{
    return somaArredondadaVenda(m_itens, [](const TItem &i) { return i.Acrescimo; });
}

double TColItens::TotalLiquido() const
{
    const QString tipoDav =
        m_venda && m_venda->Cabecalho() ? m_venda->Cabecalho()->Tipodav : QString();
    if (tipoDav == u"D"_s || tipoDav == u"O"_s || tipoDav == u"P"_s || tipoDav == u"F"_s) {
        const double total = somaArredondadaVenda(m_itens, [](const TItem &i) {
            return static_cast<long double>(i.Acrescimo) + i.PrecoVenda - i.Desconto;
        });
        return m_itens.isEmpty() ? total : b2Venda(total);
    }
    return b2Venda(TotalBruto() + TotalAcrescimo() - TotalDesconto());
}

double TColItens::TotalDescRateado() const
{
    double total = 0;
    for (const std::shared_ptr<TItem> &item : m_itens) {
        if (item->Status != TStatusItem::tsCancelado)
            total += item->DescontoRateado;
    }
    return total;
}

double TColItens::TotalPeso() const
{
    double total = 0;
    for (const std::shared_ptr<TItem> &item : m_itens) {
        if (item->Status != TStatusItem::tsCancelado)
            total += item->PesoTotal();
    }
    return total;
}

// TVenda

TVenda::TVenda()
{
    pLimpaTudo(tpNenhum);
}

TVenda::TVenda(TTipoDePedido pTipoDav, std::shared_ptr<ITipoVenda> pTipoVenda,
               TProcCallback pAposGravarCabecalho)
    : m_tipo(std::move(pTipoVenda))
    , m_aposGravarCabecalho(std::move(pAposGravarCabecalho))
{
    pLimpaTudo(pTipoDav);
}

TVenda::TVenda(std::shared_ptr<TPedidoc> pCabecalho)
{
    pLimpaTudo(tpNenhum);
    m_cabecalho = std::move(pCabecalho);
}

void TVenda::pLimpaTudo(TTipoDePedido pTipoDav)
{
    m_tipoDav = pTipoDav;
    m_cabecalho = std::make_shared<TPedidoc>();
    m_complemento.reset();
    m_itens = std::make_shared<TColItens>(this);
    m_tipoVenda.reset();
    m_parametros.reset();
    m_pagamentos = std::make_shared<TColPagamentos>(nullptr);
    m_frete = std::make_shared<TFrete>();
    m_reservaC.reset();
    m_documentosKit = std::make_shared<TColDocumentokit>();
    Observacao.clear();
    Gravada = false;
    m_municipio.reset();
    m_valoresDescontoAtacado.reset();
    IndexLista = 0;
    DAVFaturado = false;
    ExcluiPrevendaGravada = false;
    GravaFatura = TOperacao::toNenhum;
    ExibeEntrega = false;
    VendaAntigaPDVORC = false;
    if (pTipoDav == tpDavOrcamento || pTipoDav == tpDavFaturado)
        m_cabecalho->Tipodocto = u"55"_s;
}

void TVenda::AdicionarItem(const std::shared_ptr<TItem> &pItem)
{
    if (!m_tipo)
        throw EBase(u"A venda não tem processador para o seu tipo de documento."_s);
    m_tipo->ProcessarItem(*this, pItem);
}

bool TVenda::Finalizar()
{
    try {
        if (!m_tipo)
            throw EBase(u"A venda não tem processador para o seu tipo de documento."_s);
        m_tipo->ProcessarVenda(*this);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Foram detectadas inconsistências na venda.\r"_s + mensagemDe(e), e);
    }
}

void TVenda::Autentica()
{
    if (Gravada || !m_cabecalho)
        return;
    m_cabecalho->Id_davpv.clear();
    m_cabecalho->Codpedido.clear();
}

const std::shared_ptr<TMunicipionfse> &TVenda::MunicipioNFSe()
{
    if (!m_municipio)
        m_municipio = std::make_shared<TMunicipionfse>();
    return m_municipio;
}

QString TVenda::CodigoDAV() const
{
    return m_cabecalho ? m_cabecalho->Id_davpv : QString();
}

QString TVenda::CodigoPedido() const
{
    return m_cabecalho ? m_cabecalho->Codpedido : QString();
}
