#pragma once
// The two kinds of tax document: that of the invoice typing screen and that of one invoice of a
// multi-order invoicing run. They settle which header values reach the PIS/COFINS and IPI bases.
#include "tax/documents/ClasseImposto.h"

#include <QString>

#include <memory>
#include <vector>

struct TRecordParametrosVariosPedidos
{
    bool PisCofinsIncideFrete = false;
    bool PisCofinsIncideEncargos = false;
    bool PisCofinsIncideSeguro = false;
    bool PisCofinsIncideOutrasDespesas = false;
    bool PisCofinsIncideImpostoImportacao = false;
    bool PisCofinsIncideDescontos = false;
    bool PisCofinsIncideIpi = false;
    bool PisCofinsIncideIcmsST = false;
    bool IpIIncideOutrasDespesas = false;
    bool ICMSIncideOutrasDespesas = false;
    bool IpIIncideFrete = false;
    bool SomarFreteCifTotalNF = false;
    int NaoGeraPisCofins = 0;
};

// The typing screen also knows whether the PIS/COFINS base comes from the import declaration.
struct TRecordParametrosDigitacaoEmissaoNF : TRecordParametrosVariosPedidos
{
    bool BasePisCofinsIgualDI = false;
};

/// The tax document of the invoice typing screen.
class TDigitacaoEmissaoNfBO : public TDocumento
{
public:
    TRecordParametrosDigitacaoEmissaoNF Parametros;
    void SetBasePisCofinsIgualDI(bool pValor) { Parametros.BasePisCofinsIgualDI = pValor; }

    /// With the import declaration's base: applies it to the items and keeps the incidences.
    void CalculaIncidenciasPisCofins() override;
    /// The IPI base takes no header values here.
    void CalculaIncidenciasIpi() override;
    /// Each item gets its product's PIS/COFINS base of the import declaration; an item whose
    /// product has no addition (or a document without declaration) keeps its base.
    void AplicaBasePisCofinsDI();
};

class TColecaoDocumentoVariosPedidos;

/// One invoice of a multi-order invoicing run; the header discount is shared over the items of
/// every invoice of the run.
class TVariosPedidosBO : public TDocumento
{
public:
    explicit TVariosPedidosBO(TColecaoDocumentoVariosPedidos &AOwner)
        : m_colecao(&AOwner)
    {}

    TColecaoDocumentoVariosPedidos &ColecaoVariosPedidos() const { return *m_colecao; }
    TRecordParametrosVariosPedidos Parametros;
    QString NumNF;
    QString Serie;

    using TDocumento::Item;
    /// The item of the product when this is invoice VfNumNf of series VfSerie; else null.
    TItemDocumento *Item(const QString &VfNumNf, const QString &VfSerie,
                         const TIdentificacaoProduto &VfIdProduto) const;
    double PrecoVendaMedio() const;
    double QuantidadeVendida() const;
    void CalculaIncidenciasPisCofins() override;
    void CalculaIncidenciasIpi() override;

private:
    TColecaoDocumentoVariosPedidos *m_colecao;
};

/// The invoices of one multi-order invoicing run; it owns them.
class TColecaoDocumentoVariosPedidos
{
public:
    TVariosPedidosBO &Adiciona(std::unique_ptr<TVariosPedidosBO> Item);
    TVariosPedidosBO *Item(int Indice) const { return m_documentos.at(size_t(Indice)).get(); }
    int Count() const { return int(m_documentos.size()); }
    /// Number equal, series equal once trimmed; null when none.
    TVariosPedidosBO *Item(const TIdentificacaoNF &IDDocumento) const;
    TVariosPedidosBO &RetornaOuCria(const TIdentificacaoNF &IDDocumento);
    TItemDocumento *Item(const TIdentificacaoProduto &VfIdProduto) const;
    TItemDocumento *RetornaItemDocumento(const QString &VfNumNf, const QString &VfSerie,
                                         const TIdentificacaoProduto &VfIdProduto) const;
    /// A copy for VfObjDocumento of the first item of the product in the run; null when none.
    std::unique_ptr<TItemDocumento>
    RetornaCopiaItemDocumento(TDocumento &VfObjDocumento,
                              const TIdentificacaoProduto &VfIdProduto) const;
    void DeletaItemDocumento(const TIdentificacaoProduto &VfIdProduto);
    double TotalGeral() const;

private:
    std::vector<std::unique_ptr<TVariosPedidosBO>> m_documentos;
};
