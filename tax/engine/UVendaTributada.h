#pragma once
// The sale aggregate as the tax engine reads it: a TVenda and its items behind the engine's
// interface. The sale's own fields keep their names; this only maps them.
#include "sales/UVenda.h"
#include "tax/engine/UItemTributado.h"

#include <map>
#include <memory>

class TInfoImportacaoNFE;
class TVendaTributada;

/// One TItem of a sale as the engine reads it; made by its TVendaTributada.
class TItemTributado : public IItemTributado
{
public:
    TItemTributado(TVendaTributada *pVenda, std::shared_ptr<TItem> pItem);

    const std::shared_ptr<TItem> &Item() const { return m_item; }

    IVendaTributada *VendaItem() const override;
    std::shared_ptr<TProduto> ProdutoItem() const override { return m_item->Produto; }
    TImposto &ImpostosItem() override { return *m_item->Impostos(); }
    bool CanceladoItem() const override { return m_item->Status == TStatusItem::tsCancelado; }
    QString CodCidadeServPrestItem() const override { return m_item->CodCidadeServPrest; }
    void DefinePerfilImpostoItem(bool pBloquearAlteracaoItemNF,
                                 int pId_PerfilImposto_Tributacao) override;
    int MotivoDesoneracaoItem() const override { return m_item->MotivoDesoneracao; }
    void DefineMotivoDesoneracaoItem(int pMotivo) override { m_item->MotivoDesoneracao = pMotivo; }

    double PrecoVendaItem() const override { return m_item->PrecoVenda; }
    double DescontoItem() const override { return m_item->Desconto; }
    double AcrescimoItem() const override { return m_item->Acrescimo; }
    double QuantidadeItem() const override { return m_item->Quantidade; }
    double TotalLiquidoItem() const override { return m_item->TotalLiquido(); }
    bool TruncaValorItem() const override { return m_item->TruncaValorItem; }
    double OutrasDespesasItem() const override { return m_item->OutrasDespesasItem; }
    TRateioItem RateioItem() const override;
    void DefineRateioItem(const TRateioItem &pRateio) override;
    double TotalBrutoItem() const override { return m_item->TotalBruto(); }
    QString UnidadeItem() const override { return m_item->Unidade; }
    QString CodGradeItem() const override { return m_item->CodGrade; }
    double PesoItem() const override { return m_item->Peso(); }
    bool TributacaoAtualizadaItem() const override { return m_item->TributacaoAtualizada; }
    bool UsaICMSSTDifalItem() const override { return m_item->UsaICMSSTDifal; }
    bool TemICMSDesoneradoItem() const override { return m_item->TemICMSDesonerado; }

private:
    TVendaTributada *m_venda; // not owned
    std::shared_ptr<TItem> m_item;
};

/// A TVenda as the engine reads it. The sale is not owned and must outlive this; the item
/// views follow the sale's item list on every read, and a view stays valid while its item is
/// in the list.
class TVendaTributada : public IVendaTributada
{
public:
    explicit TVendaTributada(TVenda &pVenda);
    TVendaTributada(const TVendaTributada &) = delete;
    TVendaTributada &operator=(const TVendaTributada &) = delete;

    TVenda &Venda() const { return m_venda; }

    /// What only a sale being invoiced carries; a sale being typed keeps the defaults.
    TTipoNF TipoNF = TTipoNF::nfIndefinido;
    double ValorAFRMM = 0.0;
    double VlrDeducaoBaseIss = 0.0;
    QString NumDocumentoImportacao;
    bool BasePisCofinsIgualDI = false;
    /// The invoice's import data, whose additions give the PIS/COFINS base per product.
    std::shared_ptr<const TInfoImportacaoNFE> InfoImportacao;

    std::shared_ptr<TPedidoc> CabecalhoVenda() const override { return m_venda.Cabecalho(); }
    TTipoNF TipoNFVenda() const override { return TipoNF; }
    QString CodcidadeMunicipioNFSe() const override;
    QList<IItemTributado *> ItensTributados() const override;
    double ValorAFRMMVenda() const override { return ValorAFRMM; }
    double VlrDeducaoBaseIssVenda() const override { return VlrDeducaoBaseIss; }
    QString NumDocumentoImportacaoVenda() const override { return NumDocumentoImportacao; }
    bool BasePisCofinsIgualDIVenda() const override { return BasePisCofinsIgualDI; }
    std::optional<double> VlrBasePisCofinsDIVenda(const QString &pCodProd) const override;

    /// The view of an item of the sale; null for an item not in its list.
    TItemTributado *ItemTributado(const std::shared_ptr<TItem> &pItem) const;

private:
    TVenda &m_venda;
    // One view per item, kept while the item is in the sale so the engine's pointers hold.
    mutable std::map<const TItem *, std::unique_ptr<TItemTributado>> m_itens;
};
