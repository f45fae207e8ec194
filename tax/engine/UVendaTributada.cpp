#include "tax/engine/UVendaTributada.h"

#include "fiscal/nfse/UMunicipionfse.h"
#include "invoicing/model/UInfoImportacaoNFE.h"
#include "tax/engine/UImposto.h"

#include <set>

TItemTributado::TItemTributado(TVendaTributada *pVenda, std::shared_ptr<TItem> pItem)
    : m_venda(pVenda)
    , m_item(std::move(pItem))
{}

IVendaTributada *TItemTributado::VendaItem() const
{
    return m_venda;
}

void TItemTributado::DefinePerfilImpostoItem(bool pBloquearAlteracaoItemNF,
                                             int pId_PerfilImposto_Tributacao)
{
    m_item->BloquearAlteracaoItemNF = pBloquearAlteracaoItemNF;
    m_item->Id_PerfilImposto_Tributacao = pId_PerfilImposto_Tributacao;
}

TRateioItem TItemTributado::RateioItem() const
{
    return {m_item->DescontoRateado, m_item->FreteRateado, m_item->OutrasDespRateado,
            m_item->SeguroRateado};
}

void TItemTributado::DefineRateioItem(const TRateioItem &pRateio)
{
    m_item->DescontoRateado = pRateio.DescontoRateado;
    m_item->FreteRateado = pRateio.FreteRateado;
    m_item->OutrasDespRateado = pRateio.OutrasDespRateado;
    m_item->SeguroRateado = pRateio.SeguroRateado;
}

TVendaTributada::TVendaTributada(TVenda &pVenda)
    : m_venda(pVenda)
{}

QString TVendaTributada::CodcidadeMunicipioNFSe() const
{
    const std::shared_ptr<TMunicipionfse> &municipio = m_venda.MunicipioNFSe();
    return municipio ? municipio->Codcidade : QString();
}

QList<IItemTributado *> TVendaTributada::ItensTributados() const
{
    QList<IItemTributado *> lista;
    std::set<const TItem *> presentes;
    if (const std::shared_ptr<TColItens> &itens = m_venda.Itens()) {
        lista.reserve(itens->QtdDeItens());
        for (const std::shared_ptr<TItem> &item : itens->Lista()) {
            if (!item)
                continue;
            std::unique_ptr<TItemTributado> &visao = m_itens[item.get()];
            if (!visao)
                visao = std::make_unique<TItemTributado>(const_cast<TVendaTributada *>(this), item);
            presentes.insert(item.get());
            lista.append(visao.get());
        }
    }
    std::erase_if(m_itens, [&](const auto &par) { return !presentes.contains(par.first); });
    return lista;
}

TItemTributado *TVendaTributada::ItemTributado(const std::shared_ptr<TItem> &pItem) const
{
    for (IItemTributado *item : ItensTributados()) {
        auto *visao = static_cast<TItemTributado *>(item);
        if (visao->Item() == pItem)
            return visao;
    }
    return nullptr;
}

std::optional<double> TVendaTributada::VlrBasePisCofinsDIVenda(const QString &pCodProd) const
{
    if (!InfoImportacao)
        return std::nullopt;
    const std::shared_ptr<TProdutoAdicao> adicao = InfoImportacao->ProdutoAdicao(pCodProd);
    if (!adicao)
        return std::nullopt;
    return adicao->VlrBasePisCoFins;
}
