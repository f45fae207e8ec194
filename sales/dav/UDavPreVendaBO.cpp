#include "sales/dav/UDavPreVendaBO.h"

#include "core/data/ErroDao.h"
#include "core/session/USessao.h"
#include "parameters/documents/UParamdav.h"
#include "platform/EBase.h"
#include "sales/EstoqueBO.h"
#include "sales/dav/UDavComumBO.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/UPedidoi.h"

using namespace Qt::StringLiterals;

TDavPreVenda::TDavPreVenda(TFbConexao &pConexao)
    : m_conexao(pConexao)
    , m_vendaBO(std::make_unique<TVendaBO>(pConexao))
{}

TDavPreVenda::~TDavPreVenda() = default;

void TDavPreVenda::ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem)
{
    if (pItem && pItem->Alterado && pItem->Status == TStatusItem::tsAtivo)
        pVenda.Itens()->Adicionar(pItem);
}

QString TDavPreVenda::GetNumeroDAV(TVenda &pVenda)
{
    const auto &c = *pVenda.Cabecalho();
    return m_vendaBO->GetGenerator(c.Filial ? c.Filial->Codempresa : c.Codempresa,
                                   pVenda.TipoDAV());
}

void TDavPreVenda::ProcessarVenda(TVenda &pVenda)
{
    using namespace UDavComumBO;
    EmTransacao(
        m_conexao,
        [&] {
            const auto parametros = ParametrosDaFilial(m_conexao, pVenda);
            m_parametros = parametros ? std::make_shared<TParamdav>(*parametros) : nullptr;
            if (pVenda.Gravada) {
                m_vendaBO->AtualizaPedidoC(pVenda);
                m_vendaBO->PGeraEspelhoPedidoC(pVenda, TOperacao::toAlterar);
                m_vendaBO->MontaLogPedidoEntrega(&pVenda, TSessao::get().Usuario().Nome);
            } else {
                m_vendaBO->fInserePedidoC(pVenda);
                m_vendaBO->PGeraEspelhoPedidoC(pVenda, TOperacao::toIncluir);
            }
            IItemBOVenda &itemBO = *m_vendaBO->ItemBO();
            TEstoqueBO estoque(m_conexao);
            for (const auto &item : pVenda.Itens()->Lista()) {
                if (!item->Alterado)
                    continue;
                const auto linha = itemBO.getItem(*item, false);
                switch (item->Status) {
                case TStatusItem::tsAtivo:
                    itemBO.InsereItem(*linha);
                    item->IdItem(linha->Id_item);
                    m_vendaBO->PGeraEspelhoPedidoI(*linha, *item, TOperacao::toIncluir);
                    estoque.ReservaItem(*item, false, false, true);
                    if (item->DocumentosAmbiente)
                        m_vendaBO->GravaDocumentosAmbiente(item.get(), TOperacao::toIncluir);
                    break;
                case TStatusItem::tsCancelado:
                    linha->Cancelado = u"S"_s;
                    itemBO.AtualizaItem(*linha);
                    m_vendaBO->PGeraEspelhoPedidoI(*linha, *item, TOperacao::toExcluir);
                    estoque.DeletaReserva(*item, false, false, false);
                    m_vendaBO->GravaDocumentosAmbiente(item.get(), TOperacao::toExcluir);
                    break;
                case TStatusItem::tsAlterado:
                    itemBO.AtualizaItem(*linha);
                    m_vendaBO->PGeraEspelhoPedidoI(*linha, *item, TOperacao::toAlterar);
                    estoque.AtualizaReserva(*item, false, true);
                    m_vendaBO->GravaDocumentosAmbiente(item.get(), TOperacao::toAlterar);
                    break;
                default:
                    break;
                }
            }
            estoque.ConfereReservas(pVenda,
                                    m_parametros && m_parametros->UsaExpedicaoComplemento == 1);
            m_vendaBO->fInserePagamentos(pVenda);
            GravaFretes(*m_vendaBO, pVenda);
            GravaValoresAtacado(m_conexao, pVenda);
        },
        [&](const QString &) { pVenda.Autentica(); });
    pVenda.Gravada = true;
    pVenda.Itens()->NormalizaItens();
}

void TDavPreVenda::processaItemOnLine(TVenda &pVenda, const std::shared_ptr<TItem> &pItem,
                                      const TModoOnLine &pModo)
{
    using namespace UDavComumBO;
    if (!pItem || !pItem->Alterado)
        return;
    TDavPreVenda::ProcessarItem(pVenda, pItem);
    EmTransacao(
        m_conexao,
        [&] {
            GravaCabecalho(*m_vendaBO, pVenda, true);
            IItemBOVenda &itemBO = *m_vendaBO->ItemBO();
            TEstoqueBO estoque(m_conexao);
            const auto linha = itemBO.getItem(*pItem, false);
            switch (pItem->Status) {
            case TStatusItem::tsAtivo:
                itemBO.InsereItem(*linha);
                pItem->IdItem(linha->Id_item);
                m_vendaBO->PGeraEspelhoPedidoI(*linha, *pItem, TOperacao::toIncluir);
                estoque.ReservaItem(*pItem, false, false, true);
                if (pModo.documentosAmbiente)
                    m_vendaBO->GravaDocumentosAmbiente(pItem.get(), TOperacao::toIncluir);
                break;
            case TStatusItem::tsCancelado:
                linha->Cancelado = u"S"_s;
                itemBO.AtualizaItem(*linha);
                m_vendaBO->PGeraEspelhoPedidoI(*linha, *pItem, TOperacao::toExcluir);
                estoque.DeletaReserva(*pItem, false, false, false);
                if (pModo.documentosAmbiente)
                    m_vendaBO->GravaDocumentosAmbiente(pItem.get(), TOperacao::toExcluir);
                break;
            case TStatusItem::tsAlterado:
                itemBO.AtualizaItem(*linha);
                if (pModo.registroD4)
                    m_vendaBO->GravaRegistroD4(*pItem, TOperacao::toAlterar, nullptr);
                m_vendaBO->PGeraEspelhoPedidoI(*linha, *pItem, TOperacao::toAlterar);
                estoque.AtualizaReserva(*pItem, false, true);
                if (pModo.documentosAmbiente)
                    m_vendaBO->GravaDocumentosAmbiente(pItem.get(), TOperacao::toAlterar);
                break;
            default:
                break;
            }
        },
        [&](const QString &) {
            pVenda.Itens()->Remover(pItem);
            pVenda.Autentica();
        });
    pVenda.Gravada = true;
    pVenda.Itens()->NormalizaItem(*pItem);
}

void TDavPreVenda::finalizaOnLine(TVenda &pVenda, bool pValoresAtacado, bool pLogEntrega)
{
    using namespace UDavComumBO;
    EmTransacao(
        m_conexao,
        [&] {
            TEstoqueBO(m_conexao).ConfereReservas(pVenda, false);
            m_vendaBO->fInserePagamentos(pVenda);
            GravaFretes(*m_vendaBO, pVenda);
            if (pValoresAtacado)
                GravaValoresAtacado(m_conexao, pVenda);
            if (pVenda.Gravada) {
                m_vendaBO->AtualizaPedidoC(pVenda);
                if (pLogEntrega)
                    m_vendaBO->MontaLogPedidoEntrega(&pVenda, TSessao::get().Usuario().Nome);
            }
        },
        {});
}

void TtpPedido::ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem)
{
    processaItemOnLine(pVenda, pItem, {true, false});
}

void TtpPedido::ProcessarVenda(TVenda &pVenda)
{
    finalizaOnLine(pVenda, false, false);
}

void TDavPreVendaOnLine::ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem)
{
    processaItemOnLine(pVenda, pItem, {false, true});
}

void TDavPreVendaOnLine::ProcessarVenda(TVenda &pVenda)
{
    finalizaOnLine(pVenda, true, true);
}
