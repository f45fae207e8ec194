#pragma once
// The sale aggregate: one sales document in memory while it is typed, tested, saved and
// invoiced. The sale, its items and its parts are shared: the invoice-side sale takes over the
// same header, items and payments, so each part lives while someone holds it.
#include "catalog/products/UCompprod.h"
#include "catalog/products/UContser.h"
#include "catalog/products/ULotemovbaixa.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UTipoDePedidoUtil.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <variant>

class TColDocumentoambiente;
class TColDocumentokit;
class TColPagamentos;
class TColPedidoIRelacionado;
class TColPedidoidevolucao;
class TColValoresdescontoatacado;
class TComppedidoc;
class TFrete;
class TImposto;
class TMunicipionfse;
class TParamdav;
class TPedidoiVeiculo;
class TProduto;
class TReservasc;
class TTipovenda;
class TVenda;
class TItem;
class TColItens;

/// State of an item in its document; stored by ordinal.
enum class TStatusItem { tsAtivo, tsCancelado, tsAlterado, tsNenhum };
/// Operation on a record; stored by ordinal.
enum class TOperacao {
    toNenhum,
    toIncluir,
    toAlterar,
    toConsultar,
    toExcluir,
    toGravar,
    toFaturar
};

/// No code when empty.
using TProcCallback = std::function<void()>;

/// The processor that knows how one kind of document is saved.
class ITipoVenda
{
public:
    virtual ~ITipoVenda() = default;
    virtual void ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem) = 0;
    virtual void ProcessarVenda(TVenda &pVenda) = 0;
    virtual QString GetNumeroDAV(TVenda &pVenda) = 0;
};

/// The stock an item is served from, by the product's stock kind: the lot uses of a lot
/// product, the serial records of a serial product, the grade stock row of a grade product.
using TEstoqueVariacao = std::variant<std::monostate, TColLotemovbaixa, TColContser, TCompprod>;

class TItem
{
    Q_GADGET
    Q_PROPERTY(int Sequencial MEMBER Sequencial)
    Q_PROPERTY(int SequencialKit MEMBER SequencialKit)
    Q_PROPERTY(int SeqEntrega MEMBER SeqEntrega)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double PrecoVenda MEMBER PrecoVenda)
    Q_PROPERTY(double Desconto MEMBER Desconto)
    Q_PROPERTY(double VarDesconto MEMBER VarDesconto)
    Q_PROPERTY(double Acrescimo MEMBER Acrescimo)
    Q_PROPERTY(double VarTotalLiquido MEMBER VarTotalLiquido)
    Q_PROPERTY(double DescontoRateado MEMBER DescontoRateado)
    Q_PROPERTY(double FreteRateado MEMBER FreteRateado)
    Q_PROPERTY(double OutrasDespRateado MEMBER OutrasDespRateado)
    Q_PROPERTY(double OutrasDespesasItem MEMBER OutrasDespesasItem)
    Q_PROPERTY(double SeguroRateado MEMBER SeguroRateado)
    Q_PROPERTY(bool Alterado MEMBER Alterado)
    Q_PROPERTY(bool Gravado MEMBER Gravado)
    Q_PROPERTY(bool TruncaValorItem MEMBER TruncaValorItem)
    Q_PROPERTY(QString CodGrade MEMBER CodGrade)
    Q_PROPERTY(QString DescricaoLivre MEMBER DescricaoLivre)
    Q_PROPERTY(QString Unidade MEMBER Unidade)
    Q_PROPERTY(QString HoraInclusao MEMBER HoraInclusao)
    Q_PROPERTY(QString CodFCI MEMBER CodFCI)
    Q_PROPERTY(QString CodCidadeServPrest MEMBER CodCidadeServPrest)
    Q_PROPERTY(QDateTime Dt_Inclusao MEMBER Dt_Inclusao)
    Q_PROPERTY(bool TemICMSDesonerado MEMBER TemICMSDesonerado)
    Q_PROPERTY(int MotivoDesoneracao MEMBER MotivoDesoneracao)
    Q_PROPERTY(double NumPecas MEMBER NumPecas)
    Q_PROPERTY(double Comprimento MEMBER Comprimento)
    Q_PROPERTY(double Espessura MEMBER Espessura)
    Q_PROPERTY(double Largura MEMBER Largura)
    Q_PROPERTY(bool UsaICMSSTDifal MEMBER UsaICMSSTDifal)
    Q_PROPERTY(bool BloquearAlteracaoItemNF MEMBER BloquearAlteracaoItemNF)
    Q_PROPERTY(int Id_PerfilImposto_Tributacao MEMBER Id_PerfilImposto_Tributacao)
    Q_PROPERTY(double Descontopercentual MEMBER Descontopercentual)
    Q_PROPERTY(QString TipoPreco MEMBER TipoPreco)
    Q_PROPERTY(double PrecoEspecial MEMBER PrecoEspecial)
    Q_PROPERTY(QString LegendaPrecoUtilizado MEMBER LegendaPrecoUtilizado)
    Q_PROPERTY(int LibProdComSenhaAlcada MEMBER LibProdComSenhaAlcada)
    Q_PROPERTY(int DescontoTipoVenda MEMBER DescontoTipoVenda)
    Q_PROPERTY(int AcrescimoTipoVenda MEMBER AcrescimoTipoVenda)
    Q_PROPERTY(int ItemRequerSenhaAoGravar MEMBER ItemRequerSenhaAoGravar)
    Q_PROPERTY(double ComissaoPerc MEMBER ComissaoPerc)
    Q_PROPERTY(double Quantidade_Adicional MEMBER Quantidade_Adicional)
    Q_PROPERTY(double VlrPautaFiscal MEMBER VlrPautaFiscal)
    Q_PROPERTY(bool TributacaoAtualizada MEMBER TributacaoAtualizada)
public:
    TItem();

    /// The sale the item belongs to (a TVenda or an invoice-side sale); not owned.
    TVenda *Venda = nullptr;
    TEstoqueVariacao EstoqueVariacao;
    TStatusItem Status = TStatusItem::tsAtivo;
    std::shared_ptr<TProduto> Produto;
    std::shared_ptr<TColPedidoidevolucao> DevolucaoItens;
    std::shared_ptr<TColPedidoIRelacionado> ItensRelacionados;
    std::shared_ptr<TColDocumentoambiente> DocumentosAmbiente; // none until a caller sets them
    std::shared_ptr<TPedidoiVeiculo> PedidoiVeiculo;
    int Sequencial = 0;
    int SequencialKit = 0;
    int SeqEntrega = 0;
    double Quantidade = 0;
    double PrecoVenda = 0;
    double Desconto = 0; ///< per unit
    double VarDesconto = 0;
    double Acrescimo = 0;
    double VarTotalLiquido = 0;
    double DescontoRateado = 0;
    double FreteRateado = 0;
    double OutrasDespRateado = 0;
    double OutrasDespesasItem = 0;
    double SeguroRateado = 0;
    bool Alterado = false;
    bool Gravado = false;
    bool TruncaValorItem = false; ///< values cut, not rounded, to 2 places
    QString CodGrade;             ///< "0000" is the standard grade
    QString DescricaoLivre;
    QString Unidade;
    QString HoraInclusao;
    QString CodFCI;
    QString CodCidadeServPrest;
    QDateTime Dt_Inclusao;
    bool TemICMSDesonerado = false;
    int MotivoDesoneracao = 0;
    double NumPecas = 0;
    double Comprimento = 0;
    double Espessura = 0;
    double Largura = 0;
    bool UsaICMSSTDifal = false;
    bool BloquearAlteracaoItemNF = false;
    int Id_PerfilImposto_Tributacao = 0;
    double Descontopercentual = 0;
    QString TipoPreco;
    double PrecoEspecial = 0;
    QString LegendaPrecoUtilizado;
    int LibProdComSenhaAlcada = 0; ///< 1: released with a supervisor's password
    int DescontoTipoVenda = 0;
    int AcrescimoTipoVenda = 0;
    int ItemRequerSenhaAoGravar = 0;
    double ComissaoPerc = 0;
    double Quantidade_Adicional = 0;
    double VlrPautaFiscal = 0;
    bool TributacaoAtualizada = false;

    int IdItem() const { return m_idItem; }
    /// Keeps the id held so far in OldIdItem.
    void IdItem(int pIdItem)
    {
        m_oldIdItem = m_idItem;
        m_idItem = pIdItem;
    }
    int OldIdItem() const { return m_oldIdItem; }
    /// Created again when it was cleared.
    const std::shared_ptr<TImposto> &Impostos();
    void Impostos(std::shared_ptr<TImposto> pImpostos) { m_impostos = std::move(pImpostos); }

    /// Price × quantity, not rounded.
    double TotalBruto() const;
    /// (price − discount) × quantity + surcharge, the surcharge a total for the item.
    double TotalLiquido() const;
    /// (price − discount + surcharge) × quantity, the surcharge per unit; always rounded.
    double TotalLiquidoDAV() const;
    double TotalDescontos() const;
    double Peso() const;
    double PesoTotal() const;
    double QtdePercDevolvida() const;
    /// The product code with the item's lots, serials or grade, and sets CodGrade to match.
    QString HashCode();

    /// The lot uses, serials or grade row held; null when the variation is of another kind.
    TColLotemovbaixa *Lotes() { return std::get_if<TColLotemovbaixa>(&EstoqueVariacao); }
    const TColLotemovbaixa *Lotes() const
    {
        return std::get_if<TColLotemovbaixa>(&EstoqueVariacao);
    }
    TColContser *Series() { return std::get_if<TColContser>(&EstoqueVariacao); }
    const TColContser *Series() const { return std::get_if<TColContser>(&EstoqueVariacao); }
    TCompprod *Grade() { return std::get_if<TCompprod>(&EstoqueVariacao); }
    const TCompprod *Grade() const { return std::get_if<TCompprod>(&EstoqueVariacao); }
    bool TemEstoqueVariacao() const
    {
        return !std::holds_alternative<std::monostate>(EstoqueVariacao);
    }

private:
    int m_idItem = 0;
    int m_oldIdItem = 0;
    std::shared_ptr<TImposto> m_impostos;
};

/// The ordered items of a sale. It shares its items and never owns them alone.
class TColItens
{
public:
    explicit TColItens(TVenda *pVenda)
        : m_venda(pVenda)
    {}

    /// Appends, then sets the sale header's Totalpedido to TotalLiquido.
    void Adicionar(std::shared_ptr<TItem> pItem);
    void Remover(const std::shared_ptr<TItem> &pItem);
    /// Empties the list and the sequence counter.
    void LimpaItens();
    /// 0-based; a position outside the list raises.
    const std::shared_ptr<TItem> &getItem(qsizetype pIndice) const;
    /// The last item of the product; a grade other than "0000" must be the grade of its stock
    /// row, an id of 1 or more its IdItem.
    std::shared_ptr<TItem> getItem(const QString &pCodProd, const QString &pCodGrade,
                                   int pId_Item) const;
    std::shared_ptr<TItem> getItemBySequencial(int pSequencia) const;
    std::shared_ptr<TItem> getItemByIDItem(int pIdItem) const;
    std::shared_ptr<TItem> getItemDeKit(int pIdSeqKit, const QString &pCodProd,
                                        const QString &pCodGrade) const;
    void NormalizaItem(TItem &pItem) const { pItem.Alterado = false; }
    void NormalizaItens() const;

    int QtdDeItens() const { return int(m_itens.size()); }
    int ItensCancelados() const;
    double TotalBruto() const;
    double TotalDesconto() const;
    double TotalAcrescimo() const;
    double TotalLiquido() const;
    double TotalDescRateado() const;
    double TotalPeso() const;
    TVenda *Venda() const { return m_venda; }
    void Venda(TVenda *pVenda) { m_venda = pVenda; }
    /// Each read gives the counter plus one and keeps it: 1, 2, 3 ...
    int NumeroSequencial() { return ++m_numeroSequencial; }
    void NumeroSequencial(int pValor) { m_numeroSequencial = pValor; }

    const QList<std::shared_ptr<TItem>> &Lista() const { return m_itens; }

private:
    void atualizaTotalDoCabecalho() const;

    TVenda *m_venda; // not owned
    QList<std::shared_ptr<TItem>> m_itens;
    int m_numeroSequencial = 0;
};

class TVenda
{
public:
    /// A sale of kind tpNenhum, without processor.
    TVenda();
    TVenda(TTipoDePedido pTipoDav, std::shared_ptr<ITipoVenda> pTipoVenda,
           TProcCallback pAposGravarCabecalho);
    /// A sale over a header already read.
    explicit TVenda(std::shared_ptr<TPedidoc> pCabecalho);
    /// The sale being invoiced derives from it.
    virtual ~TVenda() = default;
    // The item list points back at its sale.
    TVenda(const TVenda &) = delete;
    TVenda &operator=(const TVenda &) = delete;

    /// Resets every part for a new document of that kind; the processor, the callback and the
    /// changed flag stay.
    void pLimpaTudo(TTipoDePedido pTipoDav);
    /// Hands the item to the processor; its failure is raised as it came.
    void AdicionarItem(const std::shared_ptr<TItem> &pItem);
    /// Has the processor save the sale; a failure raises "Foram detectadas inconsistências na
    /// venda.\r" and the processor's message.
    bool Finalizar();
    /// A sale never saved loses its numbers, so the next attempt draws new ones.
    void Autentica();

    const std::shared_ptr<ITipoVenda> &Tipo() const { return m_tipo; }
    void Tipo(std::shared_ptr<ITipoVenda> p) { m_tipo = std::move(p); }
    TTipoDePedido TipoDAV() const { return m_tipoDav; }
    void TipoDAV(TTipoDePedido p) { m_tipoDav = p; }
    /// May be null only for a sale given a null header.
    const std::shared_ptr<TPedidoc> &Cabecalho() const { return m_cabecalho; }
    void Cabecalho(std::shared_ptr<TPedidoc> p) { m_cabecalho = std::move(p); }
    const std::shared_ptr<TComppedidoc> &CabecalhoComplemento() const { return m_complemento; }
    void CabecalhoComplemento(std::shared_ptr<TComppedidoc> p) { m_complemento = std::move(p); }
    const std::shared_ptr<TColItens> &Itens() const { return m_itens; }
    void Itens(std::shared_ptr<TColItens> p) { m_itens = std::move(p); }
    const std::shared_ptr<TTipovenda> &TipoVenda() const { return m_tipoVenda; }
    void TipoVenda(std::shared_ptr<TTipovenda> p) { m_tipoVenda = std::move(p); }
    /// The caller's document parameters.
    const std::shared_ptr<const TParamdav> &Parametros() const { return m_parametros; }
    void Parametros(std::shared_ptr<const TParamdav> p) { m_parametros = std::move(p); }
    const std::shared_ptr<TColPagamentos> &Pagamentos() const { return m_pagamentos; }
    void Pagamentos(std::shared_ptr<TColPagamentos> p) { m_pagamentos = std::move(p); }
    const std::shared_ptr<TFrete> &Frete() const { return m_frete; }
    void Frete(std::shared_ptr<TFrete> p) { m_frete = std::move(p); }
    const std::shared_ptr<TReservasc> &ReservaC() const { return m_reservaC; }
    void ReservaC(std::shared_ptr<TReservasc> p) { m_reservaC = std::move(p); }
    const std::shared_ptr<TColDocumentokit> &DocumentosKit() const { return m_documentosKit; }
    void DocumentosKit(std::shared_ptr<TColDocumentokit> p) { m_documentosKit = std::move(p); }
    /// An empty municipality is made on the first read.
    const std::shared_ptr<TMunicipionfse> &MunicipioNFSe();
    void MunicipioNFSe(std::shared_ptr<TMunicipionfse> p) { m_municipio = std::move(p); }
    const std::shared_ptr<TColValoresdescontoatacado> &ValoresDescontoAtacado() const
    {
        return m_valoresDescontoAtacado;
    }
    void ValoresDescontoAtacado(std::shared_ptr<TColValoresdescontoatacado> p)
    {
        m_valoresDescontoAtacado = std::move(p);
    }
    const TProcCallback &AposGravarCabecalho() const { return m_aposGravarCabecalho; }

    /// The header's DAV number and order code; empty without a header.
    QString CodigoDAV() const;
    QString CodigoPedido() const;

    QString Observacao;
    bool Gravada = false;
    bool Alterado = false;
    bool DAVFaturado = false;
    int IndexLista = 0;
    /// The saved pre-sale is being deleted: its reservations go whatever its operation.
    bool ExcluiPrevendaGravada = false;
    TOperacao GravaFatura = TOperacao::toNenhum;
    bool ExibeEntrega = false;
    bool VendaAntigaPDVORC = false;

private:
    std::shared_ptr<ITipoVenda> m_tipo;
    TTipoDePedido m_tipoDav = tpNenhum;
    std::shared_ptr<TPedidoc> m_cabecalho;
    std::shared_ptr<TComppedidoc> m_complemento;
    std::shared_ptr<TColItens> m_itens;
    std::shared_ptr<TTipovenda> m_tipoVenda;
    std::shared_ptr<const TParamdav> m_parametros;
    std::shared_ptr<TColPagamentos> m_pagamentos;
    std::shared_ptr<TFrete> m_frete;
    std::shared_ptr<TReservasc> m_reservaC;
    std::shared_ptr<TColDocumentokit> m_documentosKit;
    std::shared_ptr<TMunicipionfse> m_municipio;
    std::shared_ptr<TColValoresdescontoatacado> m_valoresDescontoAtacado;
    TProcCallback m_aposGravarCabecalho;
};
