#pragma once
// The sale being invoiced: the sale aggregate with the invoice's own fields and the totals of
// its items' taxes. It takes over the parts of the sale it wraps, so both see the same items.
#include "sales/UVenda.h"
#include "tax/engine/UVendaTributada.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class TColNFeCupom;
class TColPedidoc;
class TColRestituicaoicmsstdev;
class TComplnf;
class TComplnfe;
class TFormaPagamentoPelvora;
class TInfoExportacaoNFE;
class TInfoImportacaoNFE;
class TNfSaidcCreditoICMS;
class TNfsaidcapuracaoicmsst;
class TNfsaidcressarcimentost;
class TTranspnf;

/// The federal taxes retained on a goods invoice, as the user typed them.
class TRetencoesimpostosprodutos
{
public:
    double Bcirrf = 0, Aliqirrf = 0, Vlrretirrf = 0;
    double Bcinss = 0, Aliqinss = 0, Vlrretinss = 0;
    double Bccsll = 0, Aliqcsll = 0, Vlrretcsll = 0;
    double Bcpis = 0, Aliqpis = 0, Vlrretpis = 0;
    double Bccofins = 0, Aliqcofins = 0, Vlrretcofins = 0;

    double TotalRetencoes() const
    {
        return Vlrretirrf + Vlrretinss + Vlrretcsll + Vlrretpis + Vlrretcofins;
    }
    double TotalRetPisCofins() const { return Vlrretpis + Vlrretcofins + Vlrretcsll; }
};

class TVendaNF : public TVenda
{
public:
    /// An empty sale of no document kind.
    TVendaNF();
    /// A new goods invoice over a new sale of that kind.
    TVendaNF(TTipoDePedido pTipoDav, std::shared_ptr<ITipoVenda> pTipoVenda);
    /// Takes over the parts of pVenda, which keeps sharing them; its items now belong here.
    explicit TVendaNF(TVenda &pVenda);

    TTipoNF TipoNF = TTipoNF::nfeProduto;
    QString NumNF;
    QString SerieNF;
    QDate DataEmissao;
    QString HoraEmissao;
    QDate DataSaida;
    QString HoraSaida;
    QDate DataEntrega;
    QString HoraEntrega;
    QString TipoFreteAutonomo;
    QString DadosAdicionais;
    QString Campolivre1, Campolivre2, Campolivre3, Campolivre4;
    double Campolivre5 = 0, Campolivre6 = 0, Campolivre7 = 0, Campolivre8 = 0;
    QDate Campolivre9;
    QString Anotacoes;
    QString ObsLivros;
    double TotalNFe = 0;
    double TotalNFSe = 0;
    QString CodCuponsFiscais;
    bool EmitirDanfe = true;
    /// Written by TotalRetencoes.
    QString DetalheRetencoes;
    QString NumNotaRemessaProduto;
    QString SerieNfRemessaProduto;
    double VlrDeducaoBaseIss = 0;
    bool ImpDanfeDireto = false;
    bool EnviarEmail = true;
    int TipoSaldoCredor = 0;
    TRetencoesimpostosprodutos RetencoesImpostosProduto;
    bool BasePisCofinsIgualDI = false;
    QString NumeroNFSubstituida;
    QString SerieNFSubstituida;
    double ValorRestituicaoICMSST = 0;
    double PercMVAICMSST = 0;
    QDate Dt_creditamentoicmsop;
    int QtdViasNFLote = 0;
    double VlrNotaComplementoFCP = 0;
    double VlrNotaComplementoFCPST = 0;
    double AliqNotaComplementoFCP = 0;
    double AliqNotaComplementoFCPST = 0;
    QString Notaempenho;
    QString Numeropedido;
    QString Numerocontrato;
    QString NumeroCTEAnulacao;
    QString SerieCTEAnulacao;
    double ValorCTEAnulacao = 0;
    double AliqIcms = 0;
    QString MatriculaCei;
    QString NumeroArt;
    bool Cancelado = false;

    // Records of the invoice held while it is prepared; none until a caller sets them.
    std::shared_ptr<TFormaPagamentoPelvora> FormaPagamento;
    std::shared_ptr<TColPedidoc> ColPedidos;
    std::shared_ptr<TColNFeCupom> ColCupons;
    std::shared_ptr<TNfsaidcressarcimentost> RessarcimentoICMSST;
    std::shared_ptr<TNfsaidcapuracaoicmsst> ApuracaoICMSST;
    std::shared_ptr<TColRestituicaoicmsstdev> ColRestituicaoicmsstdev;
    std::shared_ptr<TNfSaidcCreditoICMS> CreditoICMS;

    // Records read before any was set give an empty one, kept from then on.
    const std::shared_ptr<TTranspnf> &Transporte();
    void Transporte(std::shared_ptr<TTranspnf> p) { m_transporte = std::move(p); }
    const std::shared_ptr<TComplnf> &ComplementoNF();
    void ComplementoNF(std::shared_ptr<TComplnf> p) { m_complementoNF = std::move(p); }
    const std::shared_ptr<TComplnfe> &ComplementoNFe();
    void ComplementoNFe(std::shared_ptr<TComplnfe> p) { m_complementoNFe = std::move(p); }
    /// Its AFRMM is the one the tax engine spreads over the goods items.
    const std::shared_ptr<TInfoImportacaoNFE> &InfoImportacao();
    void InfoImportacao(std::shared_ptr<TInfoImportacaoNFE> p) { m_infoImportacao = std::move(p); }
    const std::shared_ptr<TInfoExportacaoNFE> &InfoExportacao();
    void InfoExportacao(std::shared_ptr<TInfoExportacaoNFE> p) { m_infoExportacao = std::move(p); }

    QString ObsCampo() const { return m_obsCampo; }
    /// Keeps the first 20 characters, trimmed.
    void ObsCampo(const QString &pValor) { m_obsCampo = pValor.left(20).trimmed(); }
    QString ObsTexto() const { return m_obsTexto; }
    /// Keeps the first 60 characters, trimmed.
    void ObsTexto(const QString &pValor) { m_obsTexto = pValor.left(60).trimmed(); }

    /// The sale as the tax engine reads it, with this invoice's kind, ISS deduction and the AFRMM
    /// of its import data.
    TVendaTributada &Tributada();

    // Totals that keep the last sum: without items they give what was kept or assigned.
    double TotalICMS();
    void TotalICMS(double p) { m_totalICMS = p; }
    double TotalBaseICMS();
    void TotalBaseICMS(double p) { m_totalBaseICMS = p; }
    double TotalICMSST();
    void TotalICMSST(double p) { m_totalICMSST = p; }
    double TotalBaseICMSST();
    void TotalBaseICMSST(double p) { m_totalBaseICMSST = p; }
    double TotalIPI();
    void TotalIPI(double p) { m_totalIPI = p; }
    double TotalBaseIPI();
    void TotalBaseIPI(double p) { m_totalBaseIPI = p; }
    double TotalIPIDevolucao();
    void TotalIPIDevolucao(double p) { m_totalIPIDevolucao = p; }
    double TotalICMSUFDest();
    void TotalICMSUFDest(double p) { m_totalICMSUFDest = p; }
    double TotalICMSUFRemet();
    void TotalICMSUFRemet(double p) { m_totalICMSUFRemet = p; }
    double TotalFCPUFDest();
    void TotalFCPUFDest(double p) { m_totalFCPUFDest = p; }
    double Totalfcp();
    double Totalfcpst();
    /// The FCP given back on a return; 0 for a normal-regime branch that is not returning a
    /// purchase.
    double TotalfcpDevol();
    double TotalICMSDesonerado();

    // Totals computed on each read.
    double TotalReducaoICMS();
    double TotalICMSReducao();
    double TotalBaseICMSReducao();
    double TotalCreditoICMS();
    double TotalBCMonoRet();
    double TotalICMSMonoRet();
    double TotalFreteAutonomo();
    double TotalBaseFreteAutonomo();
    double TotalPis();
    double TotalBasePis();
    double TotalCofins();
    double TotalBaseCofins();
    double TotalIRRF();
    double TotalBaseIRRF();
    double TotalCSLL();
    double TotalBaseCSLL();
    double TotalINSS();
    double TotalBaseINSS();
    double TotalISS();
    double TotalBaseISS();
    double TotalRetPisCofins();
    double TotalPisRetido();
    double TotalCofinsRetido();
    double TotalBasePisCofinsRetido();
    double TotalII();
    double TotalAFRMM();
    double TotalSiscomex();
    double TotalDespAdu();
    double TotalItemProduto();
    double TotalItemServico();
    double TotalOutrasDespesasItem();
    double TotalCreditoISS();
    double TotalTribAproxFed();
    double TotalTribAproxEst();
    double TotalTribAproxMun();
    double TotalTribAproxGeral();
    /// The retained taxes of the service items; writes DetalheRetencoes.
    double TotalRetencoes();
    QString AliquotasISS();
    double AliquotaCreditoISS();
    /// The service invoice's total for a service invoice, else the goods invoice's.
    double TotalNota() const;
    QString MsgTributAproximados();

private:
    bool temItens() const;
    double guardada(double &pGuardado, double (*pTotal)(const IVendaTributada &));

    std::unique_ptr<TVendaTributada> m_tributada;
    std::shared_ptr<TTranspnf> m_transporte;
    std::shared_ptr<TComplnf> m_complementoNF;
    std::shared_ptr<TComplnfe> m_complementoNFe;
    std::shared_ptr<TInfoImportacaoNFE> m_infoImportacao;
    std::shared_ptr<TInfoExportacaoNFE> m_infoExportacao;
    QString m_obsCampo;
    QString m_obsTexto;
    double m_totalICMS = 0, m_totalBaseICMS = 0, m_totalICMSST = 0, m_totalBaseICMSST = 0;
    double m_totalIPI = 0, m_totalBaseIPI = 0, m_totalIPIDevolucao = 0;
    double m_totalICMSUFDest = 0, m_totalICMSUFRemet = 0, m_totalFCPUFDest = 0;
    double m_totalfcp = 0, m_totalfcpst = 0, m_totalICMSDesonerado = 0;
};

/// The invoices of one invoicing run; it does not own them.
class TColVendaNF
{
public:
    void Adiciona(TVendaNF *pObjVendaNF) { m_lista.append(pObjVendaNF); }
    /// 0-based; a position outside the list raises.
    TVendaNF *Retorna(qsizetype pIndex) const;
    qsizetype Count() const { return m_lista.size(); }
    /// Services: the service totals of the service invoices; goods: the goods totals of the
    /// others; any other kind: every invoice's total.
    double TotalGeral(TTipoNF pTipoNF) const;

private:
    QList<TVendaNF *> m_lista;
};
