#pragma once
// The light tax model an invoice typing screen keeps beside its datasets: a document of items
// with the header values spread over them, per-tax entries that mirror the items, the
// PIS/COFINS bases and retentions and the approximate tax burden shown to the consumer.
#include "tax/config/UCargatrib.h"
#include "tax/documents/UClassPisCofins.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TFbConexao;
class TInfoImportacaoNFE;
class TDocumento;
class TItemDocumento;

enum TTipoDocumento { tEntrada, tSaida, tNulo };
enum TTipoItem { tTerceiros, tPropria, tImportado, tServico, tNaoDefinido };

struct TIdentificacaoProduto
{
    QString CodProd;
    QString CodGrade;
};

struct TIdentificacaoNF
{
    QString NumNF;
    QString Serie;
};

class TConverterTipos
{
public:
    /// From the CFOP's first digit: 1-3 entry, 5, 6, 7 or 9 exit, else none.
    static TTipoDocumento TipoDocumento(const QString &pCFOP);
    /// The whole text in upper case: "S", "T", "P", "I"; anything else undefined.
    static TTipoItem TipoProduto(const QString &pTipoProd);
};

/// The PIS/COFINS entry of a document item: its base comes from the item and the document's
/// incidences, and it works out the PIS, COFINS and CSLL retained on service items.
class TPisCofins : public TClassPisCofins
{
public:
    explicit TPisCofins(TItemDocumento &Aowner);

    TItemDocumento &Item() const { return *m_item; }
    /// The item's fixed base when it is 0 or more, else its value plus the incidence. Not
    /// rounded.
    double BasePis() const override;
    /// The header values that reach this item's base, less its discount incidence.
    double IncidenciaBasePisCofins() const;
    double TotalRateado() const;
    double TotalRateadoComDesconto() const;
    double ValorPis() const;
    double ValorCofins() const;
    double ValorPisRetido() const;
    double ValorCofinsRetido() const;
    double ValorCSLLRetido() const;
    /// The three retentions rounded one by one; 0 below the document's minimum.
    double ValorRetido() const;

    /// The default PIS/COFINS data of a product for an operation, read from PRODUTODETALHE
    /// and PARATLM.
    static std::unique_ptr<TClassPisCofins>
    RetornaDadosPisCofins(TFbConexao &pConexao, const QString &pCodEmpresa, const QString &pCodProd,
                          int pNaoGeraPisCofins, TTipoDocumento pTipoDocumento);

private:
    double baseRetencao() const;
    TItemDocumento *m_item;
};

class TColPisCofins : public TClassColPisCofins
{
public:
    explicit TColPisCofins(TDocumento &Aowner)
        : m_documento(&Aowner)
    {}
    TPisCofins *Item(int Indice) const;
    TPisCofins *Item(const TIdentificacaoProduto &IdProduto) const;
    double BasePis() const;
    double BaseCofins() const { return BasePis(); }
    double ValorPis() const;
    double ValorCofins() const;
    double ValorPisRetido() const;
    double ValorCofinsRetido() const;
    double ValorCSLLRetido() const;
    /// The entries' retentions, each rounded; 0 when the sum is below the document's minimum.
    double ValorRetido() const;

private:
    TDocumento *m_documento;
};

class TIcms
{
public:
    explicit TIcms(TItemDocumento &pItem)
        : Item(&pItem)
    {}
    TItemDocumento *Item;
};

/// Setting a value of the entry recalculates the document's incidences.
class TIpi
{
public:
    explicit TIpi(TItemDocumento &pItem)
        : Item(&pItem)
    {}
    TItemDocumento *Item;
    double ValorIpi() const { return m_valorIpi; }
    double BaseIpi() const { return m_baseIpi; }
    double AliqIpi() const { return m_aliqIpi; }
    void SetValorIpi(double pValor);
    void SetBaseIpi(double pValor);
    void SetAliqIpi(double pValor);
    /// The item's share of the header values that enter the IPI base.
    double IncidenciaBaseIpi() const;

private:
    double m_valorIpi = 0.0;
    double m_baseIpi = 0.0;
    double m_aliqIpi = 0.0;
};

class TIcmsST
{
public:
    explicit TIcmsST(TItemDocumento &pItem)
        : Item(&pItem)
    {}
    TItemDocumento *Item;
    double ValorIcmsST() const { return m_valorIcmsST; }
    double BaseIcmsST() const { return m_baseIcmsST; }
    void SetValorIcmsST(double pValor);
    void SetBaseIcmsST(double pValor);

private:
    double m_valorIcmsST = 0.0;
    double m_baseIcmsST = 0.0;
};

/// The entries of one tax, in the order of the items; the document owns them.
template <class TEntrada> class TColImpostoDocumento
{
public:
    explicit TColImpostoDocumento(TDocumento &Aowner)
        : Documento(&Aowner)
    {}
    TEntrada &PAdiciona(std::unique_ptr<TEntrada> pEntrada)
    {
        m_entradas.push_back(std::move(pEntrada));
        return *m_entradas.back();
    }
    int PContador() const { return int(m_entradas.size()) - 1; }
    TEntrada *Item(int Indice) const { return m_entradas.at(size_t(Indice)).get(); }
    /// The first entry whose item has the product and grade; null when none.
    TEntrada *Item(const TIdentificacaoProduto &IdProduto) const;
    TDocumento *Documento;

protected:
    std::vector<std::unique_ptr<TEntrada>> m_entradas;
};

using TColIcms = TColImpostoDocumento<TIcms>;
class TColIpi : public TColImpostoDocumento<TIpi>
{
public:
    using TColImpostoDocumento<TIpi>::TColImpostoDocumento;
    double ValorIpi() const;
};
class TColIcmsST : public TColImpostoDocumento<TIcmsST>
{
public:
    using TColImpostoDocumento<TIcmsST>::TColImpostoDocumento;
    double ValorIcmsST() const;
    double BaseIcmsST() const;
};

/// An item of a tax document. Setting its IPI or ICMS-ST value or base reaches the entry of
/// its product in the document's collection.
class TItemDocumento
{
public:
    explicit TItemDocumento(TDocumento &Aowner);

    TDocumento &Documento() const { return *m_documento; }
    /// A new item of pItemDocumento's document (or of Aowner), not yet in its list, with the
    /// values a copy carries (not the screen's id, IPI framing, IPI CST, NBS, ST rate and
    /// margin, fixed base or discount percentage).
    static std::unique_ptr<TItemDocumento> CopiaItemDocumento(const TItemDocumento &pItemDocumento);
    static std::unique_ptr<TItemDocumento> CopiaItemDocumento(TDocumento &Aowner,
                                                              const TItemDocumento &pItemDocumento);

    QString CodProd;
    QString TipoProd; ///< "S" service, "T", "P", "I"
    QString CodGrade = QStringLiteral("0000");
    double Quantidade = 0.0;
    double PrecoUnit = 0.0;
    QString CodCsosn;
    QString CodTribut;          ///< ICMS code, origin digit first
    double DescontoValor = 0.0; ///< per unit
    double DescontoPercentual = 0.0;
    bool RetemPisCofins = false;
    int IdItem = 0;
    QString CodEnqIPI;
    double AliqIcm = 0.0;
    QString CstPis;
    QString CstIpi;
    double AliqPis = 0.0;
    bool Pis_ST = false;
    double BasePisCofins = -1.0; ///< fixed from outside; -1: not fixed
    QString CstCofins;
    double AliqCofins = 0.0;
    bool Cofins_ST = false;
    double IncidenciaDescontoItemBasePisCofins = 0.0;
    double AliqISS = 0.0;
    double AliqIcmsST = 0.0;
    double PercMVAICMSST = 0.0;
    QString NCM;
    QString NBS;
    TRegistroCargatrib objCargaTributaria; ///< approximate tax burden of the item's code

    /// The first four characters.
    QString CFOP() const { return m_cfop.left(4); }
    void SetCFOP(const QString &pCFOP) { m_cfop = pCFOP; }
    double AliqIpi() const { return m_aliqIpi; }
    double ValorIpi() const { return m_valorIpi; }
    double BaseIpi() const { return m_baseIpi; }
    double ValorIcmsST() const { return m_valorIcmsST; }
    double BaseIcmsST() const { return m_baseIcmsST; }
    double BaseIcm() const { return 0.0; } ///< nothing assigns it
    /// Stores the rate on the item's IPI entry too, without recalculating.
    void SetAliqIpi(double pValor);
    void SetValorIpi(double pValor);
    void SetBaseIpi(double pValor);
    void SetValorIcmsST(double pValor);
    void SetBaseIcmsST(double pValor);

    TIdentificacaoProduto IDProduto() const { return {CodProd, CodGrade}; }
    TTipoDocumento TipoDocumento() const;
    /// From TipoProd's first character as stored: "T", "P", "I", "S"; else undefined.
    TTipoItem RetornaTipoProduto() const;
    bool Servico() const { return RetornaTipoProduto() == tServico; }

    double ValorProduto() const { return PrecoUnit * Quantidade; }
    double ValorProdutoComDesconto() const { return ValorProduto() - Quantidade * DescontoValor; }
    /// The value net of the item's discount and of its share of the header discount over the
    /// items of the kind (goods for any goods kind, services, or all for tNaoDefinido).
    double ValorComDescontoCabecalho(TTipoItem TipoItem) const;
    double TotalRateado() const { return ValorComDescontoCabecalho(tPropria); }
    double FreteRateado() const;
    double ValorOutrasDespesasRateado() const;
    double DescontoGeralItem() const;

    // Shares of the item, fractions between 0 and 1; nothing rounded.
    double PercentualRateioItemGeral() const;
    double PercentualRateioItemGeralComDescontoUnitario() const;
    double PercentualRateioItemGeralSomenteIcms() const;
    double PercentualRateioItemSomenteProduto() const;
    double PercentualRateioItemSomenteProdutoComDescontoUnitario() const;
    double PercentualRateioItemSomenteProdutoComIcms() const;
    double PercentualRateioItemSomenteProdutoComIPI() const;
    double PercentualRateioItemSomenteProdutoComIcmsST() const;
    double PercentualRateioItemSomenteServico() const;

    // Approximate tax burden.
    /// Looks the item's NCM (or a service's NBS) up in the burden table of the branch; an item
    /// without NCM keeps its record. A code that is no integer raises the conversion error.
    void PCarregaCargaTributaria(const QString &VCodEmpresa, TFbConexao &vConexao);
    double ValorCalculoCargaTributaria() const { return ValorComDescontoCabecalho(tNaoDefinido); }
    double TotalAproximadoTributosFederais() const;
    double TotalAproximadoTributosEstaduais() const;
    double TotalAproximadoTributosMunicipais() const;
    QDateTime VigenciaFim() const { return objCargaTributaria.DataFim; }

private:
    TDocumento *m_documento;
    QString m_cfop;
    double m_aliqIpi = 0.0;
    double m_valorIpi = 0.0;
    double m_baseIpi = 0.0;
    double m_valorIcmsST = 0.0;
    double m_baseIcmsST = 0.0;
};

/// A list of items of documents (not owning them).
class TColItemDocumento
{
public:
    void Adiciona(TItemDocumento *pItem) { m_itens.append(pItem); }
    TItemDocumento *Item(int Indice) const { return m_itens.at(Indice); }
    TItemDocumento *Item(const TIdentificacaoProduto &IdProduto) const;
    int Count() const { return int(m_itens.size()); }

private:
    QList<TItemDocumento *> m_itens;
};

/// The tax document. Each header change recalculates the incidences through the two
/// operations its kind of document supplies.
class TDocumento
{
public:
    TDocumento();
    virtual ~TDocumento();
    TDocumento(const TDocumento &) = delete;
    TDocumento &operator=(const TDocumento &) = delete;

    QString CodEmpresa;
    QString CodTipoOperacao;
    double ValorFreteAutonomo = 0.0;
    QString CodRegTribut;
    double PercCsll = 0.0;
    double PercPIS = 0.0;
    double PercCOFINS = 0.0;
    double PercIRRF = 0.0;
    double PercINSS = 0.0;
    double VlrMinPISCOFINS = 0.0;
    double ValorAcrescimo = 0.0;
    bool RetemIss = false;
    TFbConexao *Conexao = nullptr; ///< for the burden sentence; not owned

    double IncidenciaOutrasDespesasBasePisCofins = 0.0;
    double IncidenciaEncargos = 0.0;
    double IncidenciaFreteBasePisCofins = 0.0;
    double IncidenciaImpostoImportacaoBasePisCofins = 0.0;
    double IncidenciaSeguroBasePisCofins = 0.0;
    double IncidenciaValorIpiBasePisCofins = 0.0;
    double IncidenciaIcmsStBasePisCofins = 0.0;
    double IncidenciaFreteBaseIpi = 0.0;
    double IncidenciaOutrasBaseIpi = 0.0;
    double IncidenciaImpostoImportacaoBaseIpi = 0.0;
    double IncidenciaIcmsStBaseIpi = 0.0;

    /// The first four characters.
    QString CFOP() const { return m_cfop.left(4); }
    void SetCFOP(const QString &pCFOP) { m_cfop = pCFOP; }
    TTipoDocumento TipoDocumento() const { return TConverterTipos::TipoDocumento(CFOP()); }
    int TipoFrete() const { return m_tipoFrete; }
    double ValorFrete() const { return m_valorFrete; }
    double OutrasDespesas() const { return m_outrasDespesas; }
    double DescontoValor() const { return m_descontoValor; }
    double DescontoPercentual() const { return m_descontoPercentual; }
    double ValorSeguro() const { return m_valorSeguro; }
    double Encargos() const { return m_encargos; }
    void SetTipoFrete(int pValor);
    void SetValorFrete(double pValor);
    void SetOutrasDespesas(double pValor);
    void SetDescontoValor(double pValor);
    void SetDescontoPercentual(double pValor);
    void SetValorSeguro(double pValor);
    void SetEncargos(double pValor);

    TColPisCofins &ColPisCofins() const { return *m_colPisCofins; }
    TColIcms &ColIcms() const { return *m_colIcms; }
    TColIpi &ColIpi() const { return *m_colIpi; }
    TColIcmsST &ColIcmsSt() const { return *m_colIcmsSt; }
    const TInfoImportacaoNFE *ColImpostoImportacao() const { return m_importacao; }
    /// Not owned: it must outlive the document's use of it.
    void SetaColecaoImpostoImportacao(const TInfoImportacaoNFE *ColecaoImportacaoNFE)
    {
        m_importacao = ColecaoImportacaoNFE;
    }

    /// Takes the item in, with its entries in the four collections, and recalculates.
    TItemDocumento &Adiciona(std::unique_ptr<TItemDocumento> Item);
    int Count() const { return int(m_itens.size()); }
    TItemDocumento *Item(int Indice) const { return m_itens.at(size_t(Indice)).get(); }
    TItemDocumento *Item(const TIdentificacaoProduto &IdProduto) const;
    /// Takes the first item of the product out of the list; its entries stay in the
    /// collections (the item lives on with the document, so they stay valid).
    void Delete(const TIdentificacaoProduto &IdProduto);

    double ValorTotalProdutos() const;
    double ValorTotalProdutosComDesconto() const;
    double ValorTotalServicos() const;
    double ValorTotalServicosComDesconto() const;
    double ValorTotalGeral() const;
    double ValorTotalGeralComDesconto() const;
    double DescontoGeral() const;
    double DescontoItens() const;
    double DescontoGeralCabecalho() const;

    virtual void CalculaIncidenciasPisCofins() = 0;
    virtual void CalculaIncidenciasIpi() = 0;
    void RecalculaIncidencias();

    // Approximate tax burden.
    void PRecarregaCargaTributaria(const QString &vCodEmpresa, TFbConexao &vConexao);
    double TotalAproximadoTributosFederais() const;
    double TotalAproximadoTributosFederais(TTipoItem pTipoItem) const;
    double TotalAproximadoTributosFederais(const TColItemDocumento &pItens) const;
    double TotalAproximadoTributosEstaduais() const;
    double TotalAproximadoTributosEstaduais(TTipoItem pTipoItem) const;
    double TotalAproximadoTributosEstaduais(const TColItemDocumento &pItens) const;
    double TotalAproximadoTributosMunicipais() const;
    double TotalAproximadoTributosMunicipais(TTipoItem pTipoItem) const;
    double TotalAproximadoTributosMunicipais(const TColItemDocumento &pItens) const;
    double ValorTotalCalculoCargaTributaria() const;
    double ValorTotalCalculoCargaTributaria(TTipoItem pTipoItem) const;
    double ValorTotalCalculoCargaTributaria(const TColItemDocumento &pItens) const;
    /// The sentence of Law 12.741/2012 for the additional data; empty when PARANF says not to
    /// compute it, when every amount is 0 or when there are no items.
    QString DadosAdicionaisLeiFederal_12_741_2012() const;
    QString DadosAdicionaisLeiFederal_12_741_2012SoServicos() const;
    QString DadosAdicionaisLeiFederal_12_741_2012SoProduto() const;
    QString DadosAdicionaisLeiFederal_12_741_2012(const TColItemDocumento &ColItemDocumento) const;
    QString MontaTextoLeiTransparencia(double Fed, double Est, double Mun) const;

private:
    double soma(double (TItemDocumento::*pValor)() const, TTipoItem pTipoItem) const;
    double soma(double (TItemDocumento::*pValor)() const, const TColItemDocumento &pItens) const;

    QString m_cfop;
    int m_tipoFrete = 0;
    double m_valorFrete = 0.0;
    double m_outrasDespesas = 0.0;
    double m_descontoValor = 0.0;
    double m_descontoPercentual = 0.0;
    double m_valorSeguro = 0.0;
    double m_encargos = 0.0;
    std::vector<std::unique_ptr<TItemDocumento>> m_itens;
    std::vector<std::unique_ptr<TItemDocumento>> m_itensRetirados;
    std::unique_ptr<TColPisCofins> m_colPisCofins;
    std::unique_ptr<TColIcms> m_colIcms;
    std::unique_ptr<TColIpi> m_colIpi;
    std::unique_ptr<TColIcmsST> m_colIcmsSt;
    const TInfoImportacaoNFE *m_importacao = nullptr;
};

/// An ordered list of documents (not owning them).
class TColDocumento
{
public:
    void Adiciona(TDocumento *pDocumento) { m_documentos.append(pDocumento); }
    TDocumento *Item(int Indice) const { return m_documentos.at(Indice); }
    int Count() const { return int(m_documentos.size()); }

private:
    QList<TDocumento *> m_documentos;
};

template <class TEntrada>
TEntrada *TColImpostoDocumento<TEntrada>::Item(const TIdentificacaoProduto &IdProduto) const
{
    for (const auto &entrada : m_entradas)
        if (entrada->Item->CodProd == IdProduto.CodProd
            && entrada->Item->CodGrade == IdProduto.CodGrade)
            return entrada.get();
    return nullptr;
}
