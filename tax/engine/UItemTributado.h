#pragma once
// What the tax engine reads and writes of a sale and of its items. The sale aggregate and the
// sale being invoiced implement it, so the engine depends on no more of them than this.
#include "tax/engine/UImposto.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class TPedidoc;
class TProduto;

/// Kind of invoice of a sale being invoiced.
enum class TTipoNF {
    nfeProduto,
    nfeServico,
    nfeConjugada,
    nfeComplemento,
    nfPapel,
    nfIndefinido,
    nfeComplementoImportacao
};

class IItemTributado;

/// The shares of the header values an item takes.
struct TRateioItem
{
    double DescontoRateado = 0.0;
    double FreteRateado = 0.0;
    double OutrasDespRateado = 0.0; // also the item's own other expenses
    double SeguroRateado = 0.0;
};

class IVendaTributada
{
public:
    virtual ~IVendaTributada() = default;
    /// Null for a sale not yet given its header. The header carries the customer, the branch
    /// and the operation the engine reads.
    virtual std::shared_ptr<TPedidoc> CabecalhoVenda() const = 0;
    virtual TTipoNF TipoNFVenda() const = 0;
    /// The city code of the sale's NFS-e municipality; empty when there is none.
    virtual QString CodcidadeMunicipioNFSe() const = 0;
    /// The items in document order; the list does not own them.
    virtual QList<IItemTributado *> ItensTributados() const = 0;
    /// The AFRMM of an import; 0 for a sale that is none.
    virtual double ValorAFRMMVenda() const = 0;
    virtual double VlrDeducaoBaseIssVenda() const = 0;
    /// The import document number of the invoice's import data; empty without one.
    virtual QString NumDocumentoImportacaoVenda() const = 0;
    /// The goods' PIS/COFINS base is the one the import declaration gives each product.
    virtual bool BasePisCofinsIgualDIVenda() const = 0;
    /// The PIS/COFINS base of the declaration's addition of that product; none when the
    /// declaration has no addition of it.
    virtual std::optional<double> VlrBasePisCofinsDIVenda(const QString &pCodProd) const = 0;
};

class IItemTributado
{
public:
    virtual ~IItemTributado() = default;
    /// Null for an item not yet in a sale.
    virtual IVendaTributada *VendaItem() const = 0;
    /// Null for an item without product.
    virtual std::shared_ptr<TProduto> ProdutoItem() const = 0;
    virtual TImposto &ImpostosItem() = 0;
    /// The item's status is "cancelled" (tsCancelado).
    virtual bool CanceladoItem() const = 0;
    /// The city where the service is rendered; empty for the sale's.
    virtual QString CodCidadeServPrestItem() const = 0;
    /// Set from the tax profile that taxes the item (false and 0 without one).
    virtual void DefinePerfilImpostoItem(bool pBloquearAlteracaoItemNF,
                                         int pId_PerfilImposto_Tributacao) = 0;
    virtual int MotivoDesoneracaoItem() const = 0;
    virtual void DefineMotivoDesoneracaoItem(int pMotivo) = 0;

    // What the apportionment of the header reads and writes.
    virtual double PrecoVendaItem() const = 0;
    virtual double DescontoItem() const = 0;  // per unit
    virtual double AcrescimoItem() const = 0; // for the whole item
    virtual double QuantidadeItem() const = 0;
    virtual double TotalLiquidoItem() const = 0;
    virtual bool TruncaValorItem() const = 0;
    virtual double OutrasDespesasItem() const = 0;
    virtual TRateioItem RateioItem() const = 0;
    virtual void DefineRateioItem(const TRateioItem &pRateio) = 0;

    // What the computation of the taxes reads besides.
    virtual double TotalBrutoItem() const = 0; // price × quantity
    virtual QString UnidadeItem() const = 0;
    virtual QString CodGradeItem() const = 0;
    virtual double PesoItem() const = 0;
    /// The item's ST parameters were loaded already.
    virtual bool TributacaoAtualizadaItem() const = 0;
    virtual bool UsaICMSSTDifalItem() const = 0;
    virtual bool TemICMSDesoneradoItem() const = 0;
};
