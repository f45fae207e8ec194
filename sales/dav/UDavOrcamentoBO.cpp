#include "sales/dav/UDavOrcamentoBO.h"

#include "catalog/products/IEstoque.h"
#include "catalog/products/ProdutoBO.h"
#include "catalog/products/UProdunid.h"
#include "core/data/ErroDao.h"
#include "core/ui/uMessageUtil.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamecf.h"
#include "platform/EBase.h"
#include "sales/dav/UDavComumBO.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/ItemBO.h"
#include "sales/model/UDavValidaEstoqueBO.h"
#include "sales/model/UPedidoi.h"

#include <QDate>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

double livreDaGradeDavOrcamento(const TCompprod &pGrade)
{
    return pGrade.Estoque - pGrade.Quantbloqueada;
}

} // namespace

TDavOrcamento::TDavOrcamento(TFbConexao &pConexao)
    : m_conexao(pConexao)
    , m_vendaBO(std::make_unique<TVendaBO>(pConexao))
{}

TDavOrcamento::~TDavOrcamento() = default;

void TDavOrcamento::ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem)
{
    try {
        if (pItem && pItem->Alterado && pItem->Status == TStatusItem::tsAtivo)
            pVenda.Itens()->Adicionar(pItem);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao processar item de venda.\r"_s + mensagemDe(e), e);
    }
}

QString TDavOrcamento::GetNumeroDAV(TVenda &pVenda)
{
    try {
        const auto &c = *pVenda.Cabecalho();
        return QDate::currentDate().toString(u"yyyy"_s)
            + m_vendaBO->GetGenerator(c.Filial ? c.Filial->Codempresa : c.Codempresa,
                                      pVenda.TipoDAV());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao gerar número DAV.\r"_s + mensagemDe(e), e);
    }
}

void TDavOrcamento::ProcessarVenda(TVenda &pVenda)
{
    using namespace UDavComumBO;
    QString chave = ChaveLog(pVenda);
    const bool pafEcf = Utilizapafecf(TParametrosBO::get().ParamEcf()) == u"S"_s;
    EmTransacao(
        m_conexao,
        [&] {
            if (const auto paramDav = ParametrosDaFilial(m_conexao, pVenda)) {
                TDavValidaEstoqueBO::getInstancia(*paramDav);
                if ((!pafEcf && TDavValidaEstoqueBO::ValidaEstoqueInclusaoItem()
                     && TDavValidaEstoqueBO::ReservaEstoqueNoFinal())
                    || (pVenda.DAVFaturado
                        && (TDavValidaEstoqueBO::ValidaEstoqueFaturar()
                            || TDavValidaEstoqueBO::ValidaEstoqueInclusaoItem())))
                    VerificaEstoque(pVenda);
            }
            if (pVenda.Gravada) {
                m_vendaBO->AtualizaPedidoC(pVenda);
                Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpAlteracao,
                         u"Orçamento já gravado anteriormente, atualizando-o."_s);
            } else {
                m_vendaBO->fInserePedidoC(pVenda);
                chave = ChaveLog(pVenda);
                Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                         u"Iniciando gravação do orçamento."_s);
            }
            if (pVenda.AposGravarCabecalho())
                pVenda.AposGravarCabecalho()();
            m_vendaBO->GeraInformacoesDAV(pVenda, u"PEDIDOC"_s, chave);
            IItemBOVenda &itemBO = *m_vendaBO->ItemBO();
            bool removeu = false;
            for (const auto &item : pVenda.Itens()->Lista()) {
                if (!item->Alterado)
                    continue;
                const auto linha = itemBO.getItem(*item, false);
                const QString produto = CodProd(*item);
                const auto antigo = m_vendaBO->RetornaD3Antigo(m_conexao, linha->CodEmpresa,
                                                               pVenda.CodigoDAV(),
                                                               linha->Produto->Codprod);
                const TGravaLog *d3 = antigo ? &*antigo : nullptr;
                const bool insere = item->Status == TStatusItem::tsAtivo
                    || (item->Status == TStatusItem::tsAlterado && !item->Gravado);
                const auto livre = [&] {
                    if (!item->DescricaoLivre.trimmed().isEmpty())
                        itemBO.GravaProdutoNaoCadastrado(*pVenda.Cabecalho(), *item);
                };
                if (insere) {
                    itemBO.InsereItem(*linha);
                    item->IdItem(linha->Id_item);
                    const auto audita = [&] {
                        Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpInclusao,
                                 u"Inserção do item ID: "_s + QString::number(linha->Id_item)
                                     + u", produto: "_s + produto);
                    };
                    if (item->Status == TStatusItem::tsAtivo) {
                        audita();
                        livre();
                    } else {
                        livre();
                        audita();
                    }
                    if (pafEcf) {
                        m_vendaBO->GravaRegistroD3(*item);
                        if (item->Sequencial > 1)
                            m_vendaBO->GravaRegistroD4(*item, TOperacao::toIncluir, nullptr);
                    }
                    m_vendaBO->GravaDocumentosAmbiente(item.get(), TOperacao::toIncluir);
                } else if (item->Status == TStatusItem::tsCancelado) {
                    linha->Cancelado = u"S"_s;
                    itemBO.AtualizaItem(*linha);
                    livre();
                    if (pafEcf) {
                        m_vendaBO->GravaRegistroD3(*item);
                        m_vendaBO->GravaRegistroD4(*item, TOperacao::toExcluir, d3);
                    }
                    m_vendaBO->GravaDocumentosAmbiente(item.get(), TOperacao::toExcluir);
                    Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpExclusao,
                             u"Exclusão do item ID: "_s + QString::number(linha->Id_item)
                                 + u", produto: "_s + produto);
                    removeu = true;
                } else if (item->Status == TStatusItem::tsAlterado) {
                    itemBO.AtualizaItem(*linha);
                    livre();
                    Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpAlteracao,
                             u"Atualização do item ID: "_s + QString::number(linha->Id_item)
                                 + u", produto: "_s + produto);
                    if (pafEcf) {
                        m_vendaBO->GravaRegistroD3(*item);
                        m_vendaBO->GravaRegistroD4(*item, TOperacao::toAlterar, d3);
                    }
                    m_vendaBO->GravaDocumentosAmbiente(item.get(), TOperacao::toAlterar);
                }
            }
            m_vendaBO->fInserePagamentos(pVenda);
            GravaFretes(*m_vendaBO, pVenda);
            GravaValoresAtacado(m_conexao, pVenda);
            if (pafEcf)
                m_vendaBO->GravaRegistroD2(pVenda);
            if (removeu)
                m_vendaBO->AjustaSequencialDAV(&pVenda);
            Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao, u"Operação finalizada."_s);
        },
        [&](const QString &) {
            Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                     u"Exceção na gravação/atualização do orçamento "_s
                         + pVenda.Cabecalho()->Codpedido);
            pVenda.Autentica();
        });
    pVenda.Gravada = true;
    pVenda.Itens()->NormalizaItens();
}

void TDavOrcamento::VerificaEstoque(TVenda &pVenda)
{
    const auto &c = *pVenda.Cabecalho();
    const QString filial = c.Filial ? c.Filial->Codempresa : c.Codempresa;
    QStringList semEstoque;
    for (const auto &item : pVenda.Itens()->Lista()) {
        if (!item || !item->Produto || item->Status == TStatusItem::tsCancelado)
            continue;
        const TProduto &produto = *item->Produto;
        double pedida = item->Quantidade;
        double livre = 0;
        switch (produto.TipoEstoque) {
        case tpLote:
        case tpSerie:
            livre = livreDaGradeDavOrcamento(TProdutoBO::get().RetornaComplementoProduto(
                produto.Codprod, filial, u"0000"_s, tpGradePadrao));
            break;
        case tpGradeComum:
        case tpGradeComposta:
            if (const TCompprod *grade = item->Grade())
                livre = livreDaGradeDavOrcamento(*grade);
            break;
        case tpGradePadrao:
        case tpGradeEspecial:
            if (produto.ColProdutoUnidade)
                if (const auto unidade =
                        produto.ColProdutoUnidade->RetornaUnidade(produto.Codprod, item->Unidade))
                    pedida *= unidade->Fatorconversao == 0 ? 1 : unidade->Fatorconversao;
            if (const auto lido = TItemBO::getInstancia(m_conexao, filial)
                                      .getProduto(produto.Codprod, filial, true, false);
                lido && lido->Estoque && lido->Estoque->RetornaTotalItens() > 0)
                livre = lido->Estoque->RetornaQuantidadeDisponivel(0);
            break;
        }
        if (livre < pedida)
            semEstoque << produto.Codprod + u" - "_s + produto.Descricao;
    }
    if (!semEstoque.isEmpty())
        TMessageUtil::Informacao(u"Os itens relacionados abaixo não possuem estoque suficiente:\r\r"_s
                                 + semEstoque.join(u"\r"_s));
}
