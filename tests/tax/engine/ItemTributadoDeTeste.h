#pragma once
// A sale and an item the tax engine reads through its interface: plain fields, an item of
// quantity 1 whose net total is its price (quantity and gross total may be given).
#include "catalog/products/UProduto.h"
#include "sales/model/UPedidoc.h"
#include "tax/engine/UItemTributado.h"

#include <map>
#include <memory>
#include <optional>

class TVendaDeTeste : public IVendaTributada
{
public:
    std::shared_ptr<TPedidoc> cabecalho = std::make_shared<TPedidoc>();
    TTipoNF tipoNF = TTipoNF::nfeProduto;
    QList<IItemTributado *> itens;

    std::shared_ptr<TPedidoc> CabecalhoVenda() const override { return cabecalho; }
    TTipoNF TipoNFVenda() const override { return tipoNF; }
    QString CodcidadeMunicipioNFSe() const override { return QString(); }
    QList<IItemTributado *> ItensTributados() const override { return itens; }
    double ValorAFRMMVenda() const override { return 0.0; }
    double deducaoIss = 0.0;
    double VlrDeducaoBaseIssVenda() const override { return deducaoIss; }
    QString documentoImportacao;
    QString NumDocumentoImportacaoVenda() const override { return documentoImportacao; }
    bool basePisCofinsDI = false;
    bool BasePisCofinsIgualDIVenda() const override { return basePisCofinsDI; }
    std::map<QString, double> basesPisCofinsDI;
    std::optional<double> VlrBasePisCofinsDIVenda(const QString &pCodProd) const override
    {
        const auto achada = basesPisCofinsDI.find(pCodProd);
        return achada == basesPisCofinsDI.end() ? std::nullopt : std::optional(achada->second);
    }
};

class TItemDeTeste : public IItemTributado
{
public:
    explicit TItemDeTeste(TVendaDeTeste *pVenda)
        : venda(pVenda)
    {}
    TVendaDeTeste *venda;
    std::shared_ptr<TProduto> produto = std::make_shared<TProduto>();
    TImposto impostos;
    bool bloqueado = true;
    int idTributacao = -1;
    int motivo = -1;

    IVendaTributada *VendaItem() const override { return venda; }
    std::shared_ptr<TProduto> ProdutoItem() const override { return produto; }
    TImposto &ImpostosItem() override { return impostos; }
    bool CanceladoItem() const override { return cancelado; }
    QString CodCidadeServPrestItem() const override { return QString(); }
    void DefinePerfilImpostoItem(bool pBloquear, int pId) override
    {
        bloqueado = pBloquear;
        idTributacao = pId;
    }
    int MotivoDesoneracaoItem() const override { return motivo; }
    void DefineMotivoDesoneracaoItem(int pMotivo) override { motivo = pMotivo; }

    // An item of quantity 1 whose net total is its price.
    double liquido = 0.0;
    bool cancelado = false;
    TRateioItem rateio;
    std::optional<double> preco; // the net total when not given
    double PrecoVendaItem() const override { return preco.value_or(liquido); }
    double DescontoItem() const override { return 0.0; }
    double AcrescimoItem() const override { return 0.0; }
    double quantidade = 1.0;
    double QuantidadeItem() const override { return quantidade; }
    double TotalLiquidoItem() const override { return liquido; }
    bool TruncaValorItem() const override { return false; }
    double OutrasDespesasItem() const override { return 0.0; }
    TRateioItem RateioItem() const override { return rateio; }
    void DefineRateioItem(const TRateioItem &pRateio) override { rateio = pRateio; }

    std::optional<double> bruto; // the net total when not given
    QString unidade = QStringLiteral("UN");
    QString grade = QStringLiteral("0000");
    double peso = 0.0;
    bool tributacaoAtualizada = true;
    bool usaStDifal = false;
    bool temDesonerado = false;
    double TotalBrutoItem() const override { return bruto.value_or(liquido); }
    QString UnidadeItem() const override { return unidade; }
    QString CodGradeItem() const override { return grade; }
    double PesoItem() const override { return peso; }
    bool TributacaoAtualizadaItem() const override { return tributacaoAtualizada; }
    bool UsaICMSSTDifalItem() const override { return usaStDifal; }
    bool TemICMSDesoneradoItem() const override { return temDesonerado; }
};
