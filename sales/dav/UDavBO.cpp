#include "sales/dav/UDavBO.h"

#include "catalog/products/ULotes.h"
#include "catalog/products/UProduto.h"
#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/documents/UParamdav.h"
#include "platform/EBase.h"
#include "sales/EstoqueBO.h"
#include "sales/dav/UDavComumBO.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/UOrccabeDaoImpl.h"
#include "sales/model/UOrcitemDaoImpl.h"
#include "sales/model/UPedidoi.h"

#include <QDate>

using namespace Qt::StringLiterals;

TDav::TDav(TFbConexao &pConexao)
    : m_conexao(pConexao)
    , m_vendaBO(std::make_unique<TVendaBO>(pConexao))
{}

TDav::~TDav() = default;

void TDav::ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem)
{
    try {
        if (pItem && pItem->Alterado && pItem->Status == TStatusItem::tsAtivo)
            pVenda.Itens()->Adicionar(pItem);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

QString TDav::GetNumeroDAV(TVenda &pVenda)
{
    try {
        return QDate::currentDate().toString(u"yyyy"_s)
            + m_vendaBO->GetGenerator(TSessao::get().Filial().Codempresa, pVenda.TipoDAV());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao gerar número DAV.\r"_s + mensagemDe(e), e);
    }
}

void TDav::ExcluiOrcamentoAntigo(TVenda &pVenda)
{
    const auto &cabecalho = pVenda.Cabecalho();
    if (!cabecalho)
        return;
    TFbConexao &con = TConexao::get().getConn();
    const QString filial = cabecalho->Filial ? cabecalho->Filial->Codempresa
                                             : cabecalho->Codempresa;
    const QString orcamento = cabecalho->OrcAntigo;
    TOrccabeDaoImpl cab(con);
    cab.FDeleta(filial, orcamento);
    cab.DeletaOrcConvenio(filial, orcamento);
    cab.DeletaOrcErro(filial, orcamento);
    TOrcitemDaoImpl itens(con);
    if (!pVenda.Itens())
        return;
    for (const auto &item : pVenda.Itens()->Lista()) {
        const QString produto = UDavComumBO::CodProd(*item);
        itens.FDeleta(filial, orcamento, produto, item->CodGrade);
        itens.DeletaOrcItemPromocao(filial, orcamento, produto);
        itens.DeletaOrcItensKit(filial, orcamento, produto);
    }
}

bool TDav::reservaProduto(const TItem &pItem, const TVenda *pVenda)
{
    if (!pVenda || !pVenda->Cabecalho() || pVenda->Cabecalho()->Tipopedidoimportado != u"92"_s)
        return true;
    if (!pItem.Produto)
        return true;
    const QString filial = TSessao::get().Filial().Codempresa;
    const QString produto = pItem.Produto->Codprod;
    TEstoqueBO estoque(m_conexao);
    double disponivel = 0;
    switch (pItem.Produto->TipoEstoque) {
    case tpLote:
        if (const auto lotes = estoque.getLotes(produto, filial))
            disponivel = lotes->TotalQuantidadeDisponivel();
        break;
    case tpSerie:
        if (const auto series = estoque.getSerie(
                TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND TIPOMOV < 50 "
                          "AND MOVATUAL = 'S' AND TIPODOCRESERVA IS NULL AND DOCTORESERVA IS NULL"_s)
                    .Valor(u"CODPROD"_s, produto)
                    .Valor(u"CODEMPRESA"_s, filial)))
            disponivel = double(series->size());
        break;
    default:
        // A grade product has no lot or serial figure: nothing free beyond its grade, so the
        // reservation stays in most cases.
        break;
    }
    if (const auto grade = estoque.getCompProd(filial, produto, pItem.CodGrade))
        disponivel -= grade->Estoque - grade->Quantbloqueada;
    return pItem.Quantidade > disponivel;
}

void TDav::ProcessarVenda(TVenda &pVenda)
{
    using namespace UDavComumBO;
    // Every item writes and reads the same statements: each is prepared once for the save.
    ColunasDao::TPreparadas preparadas(m_conexao);
    const ColunasDao::TUsaPreparadas usaPreparadas(preparadas);
    const QString chave = ChaveLog(pVenda);
    const QString codPedido = pVenda.Cabecalho()->Codpedido;
    Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
             u"Iniciando gravação/atualização do pedido"_s + codPedido);
    EmTransacao(
        m_conexao,
        [&] {
            const auto parametros = ParametrosDaFilial(m_conexao, pVenda);
            m_parametros = parametros ? std::make_shared<TParamdav>(*parametros) : nullptr;
            if (pVenda.Gravada) {
                m_vendaBO->AtualizaPedidoC(pVenda);
                m_vendaBO->PGeraEspelhoPedidoC(pVenda, TOperacao::toAlterar);
                m_vendaBO->MontaLogPedidoEntrega(&pVenda, TSessao::get().Usuario().Usuario);
                Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                         u"Pedido já gravado anteriormente, atualizando-o."_s
                             + TSessao::get().Usuario().Usuario);
            } else {
                m_vendaBO->fInserePedidoC(pVenda);
                m_vendaBO->PGeraEspelhoPedidoC(pVenda, TOperacao::toIncluir);
                Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                         u"Iniciando gravação do pedido."_s);
            }
            TEstoqueBO estoque(m_conexao);
            IItemBOVenda &itemBO = *m_vendaBO->ItemBO();
            bool removeu = false;
            for (const auto &item : pVenda.Itens()->Lista()) {
                if (!item->Alterado)
                    continue;
                const auto linha = itemBO.getItem(*item, false);
                const QString produto = CodProd(*item);
                const bool insere = item->Status == TStatusItem::tsAtivo
                    || (item->Status == TStatusItem::tsAlterado && !item->Gravado);
                // The item's earlier D3 row goes into the D4 of a change or removal only.
                const auto antigo = insere
                                        ? std::nullopt
                                        : m_vendaBO->RetornaD3Antigo(m_conexao, linha->CodEmpresa,
                                                                     pVenda.CodigoDAV(), produto);
                const TGravaLog *d3 = antigo ? &*antigo : nullptr;
                if (insere) {
                    itemBO.InsereItem(*linha);
                    item->IdItem(linha->Id_item);
                    m_vendaBO->GravaRegistroD3(*item);
                    if (item->Sequencial > 1 && pVenda.Gravada)
                        m_vendaBO->GravaRegistroD4(*item, TOperacao::toIncluir, nullptr);
                    m_vendaBO->PGeraEspelhoPedidoI(*linha, *item, TOperacao::toIncluir);
                    estoque.ReservaItem(*item, false, false, reservaProduto(*item, &pVenda));
                    if (item->DocumentosAmbiente)
                        m_vendaBO->GravaDocumentosAmbiente(item.get(), TOperacao::toIncluir);
                    Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpInclusao,
                             u"Inserção do item "_s + QString::number(item->IdItem())
                                 + u", produto: "_s + produto);
                } else if (item->Status == TStatusItem::tsAlterado) {
                    itemBO.AtualizaItem(*linha);
                    m_vendaBO->GravaRegistroD3(*item);
                    if (pVenda.Gravada)
                        m_vendaBO->GravaRegistroD4(*item, TOperacao::toAlterar, d3);
                    m_vendaBO->PGeraEspelhoPedidoI(*linha, *item, TOperacao::toAlterar);
                    estoque.AtualizaReserva(*item, true, reservaProduto(*item, &pVenda));
                    if (item->DocumentosAmbiente)
                        m_vendaBO->GravaDocumentosAmbiente(item.get(), TOperacao::toAlterar);
                    Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpAlteracao,
                             u"Atualização do item "_s + QString::number(item->IdItem())
                                 + u", produto: "_s + produto);
                } else if (item->Status == TStatusItem::tsCancelado) {
                    itemBO.DeletaItem(*linha);
                    m_vendaBO->GravaRegistroD3(*item);
                    if (pVenda.Gravada)
                        m_vendaBO->GravaRegistroD4(*item, TOperacao::toExcluir, d3);
                    m_vendaBO->PGeraEspelhoPedidoI(*linha, *item, TOperacao::toExcluir);
                    estoque.DeletaReserva(*item, false, false, false);
                    if (item->DocumentosAmbiente)
                        m_vendaBO->GravaDocumentosAmbiente(item.get(), TOperacao::toExcluir);
                    Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpExclusao,
                             u"Exclusão do item "_s + QString::number(item->IdItem())
                                 + u", produto: "_s + produto);
                    removeu = true;
                }
            }
            // A branch without DAV parameters does not use the dispatch complement.
            estoque.ConfereReservas(pVenda, m_parametros && m_parametros->UsaExpedicaoComplemento == 1);
            m_vendaBO->fInserePagamentos(pVenda);
            GravaFretes(*m_vendaBO, pVenda);
            m_vendaBO->GravaRegistroD2(pVenda);
            if (removeu)
                m_vendaBO->AjustaSequencialDAV(&pVenda);
            GravaValoresAtacado(m_conexao, pVenda);
            m_vendaBO->GravaEncerramento(pVenda);
        },
        [&](const QString &) {
            Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                     u"Exceção na gravação/atualização do pedido "_s
                         + pVenda.Cabecalho()->Codpedido);
            pVenda.Autentica();
        });
    pVenda.Gravada = true;
    Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
             u"Finalizando operação."_s + pVenda.Cabecalho()->Codpedido);
    pVenda.Itens()->NormalizaItens();
}

void TDavOnLine::ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem)
{
    using namespace UDavComumBO;
    if (!pItem || !pItem->Alterado)
        return;
    TDav::ProcessarItem(pVenda, pItem);
    const QString chave = ChaveLog(pVenda);
    EmTransacao(
        m_conexao,
        [&] {
            GravaCabecalho(*m_vendaBO, pVenda, true);
            IItemBOVenda &itemBO = *m_vendaBO->ItemBO();
            TEstoqueBO estoque(m_conexao);
            const auto linha = itemBO.getItem(*pItem, false);
            const QString produto = CodProd(*pItem);
            const auto antigo = m_vendaBO->RetornaD3Antigo(
                m_conexao, linha->CodEmpresa, pVenda.CodigoDAV(), produto);
            const TGravaLog *d3 = antigo ? &*antigo : nullptr;
            bool removeu = false;
            switch (pItem->Status) {
            case TStatusItem::tsAtivo:
                itemBO.InsereItem(*linha);
                pItem->IdItem(linha->Id_item);
                m_vendaBO->GravaRegistroD3(*pItem);
                if (pItem->Sequencial > 1)
                    m_vendaBO->GravaRegistroD4(*pItem, TOperacao::toIncluir, nullptr);
                m_vendaBO->PGeraEspelhoPedidoI(*linha, *pItem, TOperacao::toIncluir);
                estoque.ReservaItem(*pItem, false, false, reservaProduto(*pItem, &pVenda));
                m_vendaBO->GravaDocumentosAmbiente(pItem.get(), TOperacao::toIncluir);
                Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpInclusao,
                         u"Inserção do item "_s + QString::number(pItem->IdItem())
                             + u", produto: "_s + produto);
                break;
            case TStatusItem::tsCancelado:
                itemBO.DeletaItem(*linha);
                m_vendaBO->GravaRegistroD3(*pItem);
                m_vendaBO->GravaRegistroD4(*pItem, TOperacao::toExcluir, d3);
                m_vendaBO->PGeraEspelhoPedidoI(*linha, *pItem, TOperacao::toExcluir);
                estoque.DeletaReserva(*pItem, false, false, false);
                m_vendaBO->GravaDocumentosAmbiente(pItem.get(), TOperacao::toExcluir);
                Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpExclusao,
                         u"Exclusão do item "_s + QString::number(pItem->IdItem())
                             + u", produto: "_s + produto);
                removeu = true;
                break;
            case TStatusItem::tsAlterado:
                itemBO.AtualizaItem(*linha);
                m_vendaBO->GravaRegistroD3(*pItem);
                m_vendaBO->GravaRegistroD4(*pItem, TOperacao::toAlterar, d3);
                m_vendaBO->PGeraEspelhoPedidoI(*linha, *pItem, TOperacao::toAlterar);
                estoque.AtualizaReserva(*pItem, true, reservaProduto(*pItem, &pVenda));
                m_vendaBO->GravaDocumentosAmbiente(pItem.get(), TOperacao::toAlterar);
                Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpAlteracao,
                         u"Atualização do item "_s + QString::number(pItem->IdItem())
                             + u", produto: "_s + produto);
                break;
            default:
                break;
            }
            m_vendaBO->GravaRegistroD2(pVenda);
            if (removeu)
                m_vendaBO->AjustaSequencialDAV(&pVenda);
        },
        [&](const QString &pMensagem) {
            pVenda.Itens()->Remover(pItem);
            Registra(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpDesativou,
                     u"Exceção no Item "_s + QString::number(pItem->IdItem()) + u", produto "_s
                         + CodProd(*pItem) + u". Mensagem: "_s + pMensagem);
            pVenda.Autentica();
        });
    pVenda.Gravada = true;
    pVenda.Itens()->NormalizaItem(*pItem);
}

void TDavOnLine::ProcessarVenda(TVenda &pVenda)
{
    using namespace UDavComumBO;
    const QString chave = ChaveLog(pVenda);
    const QString codPedido = pVenda.Cabecalho()->Codpedido;
    Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
             u"Iniciando gravação/atualização do pedido"_s + codPedido);
    EmTransacao(
        m_conexao,
        [&] {
            TEstoqueBO(m_conexao).ConfereReservas(pVenda, false);
            m_vendaBO->fInserePagamentos(pVenda);
            GravaFretes(*m_vendaBO, pVenda);
            m_vendaBO->GravaRegistroD2(pVenda);
            GravaValoresAtacado(m_conexao, pVenda);
            if (pVenda.Gravada) {
                m_vendaBO->AtualizaPedidoC(pVenda);
                m_vendaBO->MontaLogPedidoEntrega(&pVenda, TSessao::get().Usuario().Nome);
                Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                         u"Pedido já gravado anteriormente, atualizando-o."_s
                             + TSessao::get().Usuario().Usuario);
            }
        },
        [&](const QString &) {
            Registra(u"PEDIDOC"_s, chave, TTipoAcaoLog::tpInclusao,
                     u"Exceção na gravação/atualização do pedido "_s + codPedido);
        });
}
