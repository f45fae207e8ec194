#pragma once
// Profitability of sale lines and the commission of a quotation after its discount and term
// losses. One object per computation on the shared connection; the state fields carry values
// from one call to the next, as the callers expect.
#include "core/funcoes/funcoes.Estado.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class TFbConexao;
class TQueryBdeDbExpress;

/// The payment term last loaded (CONDPAG row).
struct TCondPagRent
{
    QString CodPrazo;
    int TipoVenda = 0;
    int TipoIntegracao = 0;
    double TxEmissaoBoleto = 0;
    QString UtilizaConvenio;
    std::array<int, 12> Prazo{};
    std::array<double, 12> Percent{};
};

/// Inputs of the present value of one payment.
struct TEntradaValorPresente
{
    QString Documento;                ///< "Orc" or "Ped"
    QList<double> ValoresParcelas;    ///< read for "Orc" with "C"
    QString Prazo = QStringLiteral("1"); ///< "1": first payment of a quotation
    QString TipoIntegracao;           ///< "3": one instalment per period; "4": one settlement
    QString TipoPagamento;            ///< "F": financing; "C": card or agreement
    double ValorBase = 0;
    double TaxaRetencao = 0;          ///< %
    double ValorSegundoPagamento = 0;
    double TaxaDiaria = 0;
    double DiasCompensacao = 0;
    double ValorParcela = 0;
    int NumParcelas = 0;
    QString Entrada;                  ///< "S": first instalment paid at the sale
};

/// The quotation values the commission reads.
struct TOrcamentoComissao
{
    QString CodPrazo;
    QString CodPrazo2;
    QString VendaTroca;
    double TotalOrcamento = 0;
    double DescontoValor = 0;
    double DescPromocao = 0;
    double DescontoPerc = 0;
    double DescontoDevol = 0;
    std::array<double, 6> VlrParc{};
    std::array<QDate, 6> VencParc{};
    double VlrParc01_2 = 0;
    QDate VencParc01_2;
    QDate DataOrcamento;
    double VlrEntrada = 0;
    int NumParc = 0;
};

/// One cheque of a sale being closed; a list ends at the first empty cheque number.
struct TRegCheque
{
    QString MDt_Emissao; ///< "dd/mm/yyyy"
    QString MDt_Entrada; ///< "dd/mm/yyyy": the day it is deposited
    QString MCodClienteCh;
    QString MCGCCPF;
    QString MSacado;
    QString MCodBanco;
    QString MCodAgen;
    QString MBanco;
    QString MConta;
    QString MNumCheque;
    double MValor = 0;
};

/// One agreement payment; a list ends at the first empty code.
struct DadosConvenio
{
    QString Codigo;
    QString Matricula;
    QString Conveniado;
    double ValorConv = 0;
    QString ContaCaixa;
    QString CodAutorizacao;
    QString DoctoAutorizacao;
};

/// The financing of a sale by a finance company.
struct DadosFinanc
{
    bool GeraCxa = false;
    bool GeraRec = false;
    bool Seguro = false;
    bool Entrada = false;
    QString EmpresaCxa;
    QString EmpresaRec;
    QString CodFinanc;
    QString CodPlano;
    int DiasComp = 0;
    int QtdeParc = 0;
    int FormaPgto = 0; ///< 0: booklet ("Carnet"); other: post-dated cheques
    double VlrFinanc = 0;
    double Tac = 0;
    double TAcLoja = 0;
    double VlrSeguro = 0;
    double VlrRetencao = 0;
    double Mensalidade = 0;
    QString Coeficiente;
};

/// The results of one line and the running totals of the sale (which the caller zeroes).
struct TResultadoRentabilidade
{
    double MAquisicao = 0;
    double MValorDaVenda = 0;
    double MQtdeVendida = 0;
    double MOperacional = 0;
    double MCustoParcVd = 0;
    double MComissao = 0;
    double MImpostos = 0;
    double MDescontoPV = 0;
    double MTxEmissaoBoleto = 0;
    double MOutros = 0;
    double MCustoTotVd = 0;
    double MMargemBrtLcr = 0;
    double MMargemOpLcr = 0;
    double MPercLucroBrt = 0;
    double MPercLucroOpe = 0;
    double MTotCustoParcVd = 0;
    double MTotValorDaVenda = 0;
    double MTotComissao = 0;
    double MTotImpostos = 0;
    double MTotDescontoPV = 0;
    double MTotTxEmissaoBoleto = 0;
    double MTotOutros = 0;
    double MTotCustoTotVd = 0;
    double MTotMargemBrtLcr = 0;
    double MTotMargemOpLcr = 0;
    double MTotPercLucroBrt = 0;
    double MTotPercLucroOpe = 0;
};

/// A line of a sale being closed, with its payment still in memory.
struct TEntradaRentEncPDV
{
    QString VfOrcamentoOuPedido = QStringLiteral("Ped");
    QString VfOpcaoDeCalculo; ///< "Produto" or "Frete"
    QString vfCodVendedor;
    double VfCustoOp = 0; ///< % of the sale, when the product has none
    double VfCustoVd = 0; ///< taxes, % of the sale
    double VfCustoFn = 0; ///< other costs, % of the sale
    QList<double> VfVlrParcelas = QList<double>(7, 0);
    QList<QDate> VfDtParcelas = QList<QDate>(7);
    QList<TRegCheque> VfArrayChq;
    QList<DadosConvenio> VfArrayConvenio;
    DadosFinanc VfDadosFinanc;
    QList<funcoes::Registro> VfMatrizGeraRec;
    double VfVlrReceber = 0;
    double VfComissao = 0;
    QDate VfDtPedido;
    QString VfCodProd;
    QString VfCodPrazo;
    double VfQuantidade = 0;
    double VfPrecoUnit = 0;
    double VfDescontoVlr = 0;
    double VfTotalPedido = 0;
    double VfFrete = 0;
};

class TdmRentabilidade
{
public:
    /// Not owned.
    explicit TdmRentabilidade(TFbConexao &pConexao);

    /// Daily rate of a monthly one: (1 + m)^(1/30) - 1; 0 for a rate of -1 or below.
    static double TaxaDiaria(double pTaxaMensal);
    /// What pValor received pDias days after the sale loses against cash.
    static double PerdaValorPresente(double pValor, double pTaxaDiaria, double pDias);

    bool FIncluiComissaoRentabilidade() const;
    /// Loads the term into CondPag; true when its TIPOVENDA is above 1. No row: an empty term.
    bool FCarregaCondPag(const QString &pCodPrazo);
    /// Unit cost by PARARENTABILIDADE.TIPOCUSTO; 0 without a row.
    double FCustoAquisicao(const QString &pCodEmpresa, const QString &pCodProd,
                           const QDate &pData, const QString &pCodGrade) const;
    /// The instalments of pTotal by the loaded term, the last one taking the rounding rest;
    /// nothing past the lists' ends is written.
    void ColocaDadosNasParcelas(QList<double> &pValores, const QDate &pDataReceber,
                                int &pQtdeParcelas, QList<QDate> &pVencimentos,
                                double pTotal) const;
    /// The first 7 values to 0; the due dates stay.
    static void LimpaArray(QList<double> &pValores, const QList<QDate> &pVencimentos);
    /// The financial cost of one payment; sets MVlrTxRentencao.
    double FValorPresente(const TEntradaValorPresente &pEntrada);
    /// TotalOrcamento of the exchange quotation; 0 when there is none.
    double SelecionaValorDaTroca(const QString &pCodEmpresa, const QString &pCodTroca) const;
    /// (precounit - descontovlr) x quantidade over the order's lines not cancelled.
    double FTotalItensPedido(const QString &pCodEmpresa, const QString &pCodPedido,
                             const QString &pTipoPedido) const;
    /// Commission of a line of sale value pValor by PARARENTABILIDADE.TIPOCOMISSAO.
    double FComissaoLinha(double pValor, double pComissaoDav, const QString &pCodVendedor,
                          const QString &pCodProd) const;

    /// Reads the quotation header the present value of a quotation uses.
    void AbreOrcamento(const QString &pCodEmpresa, const QString &pCodOrc);

    /// Cost and margin of one line of a sale being closed; overwrites the line outputs and adds
    /// to the totals. Divisions by a zero quantity, value or total give 0.
    void PCalculaValoresRentEncPDV(const TEntradaRentEncPDV &pEntrada, TResultadoRentabilidade &r);
    /// The financial cost of the payment in memory; the slip fees and the sums paid by cheque,
    /// agreement and financing come back through the last arguments.
    double FCustoFinanceiroPDV(const TEntradaRentEncPDV &pEntrada, double &pTaxaBoletos,
                               double &pSomaPagamentos);

    /// Cost and margin of one line of a stored quotation ("Orc": ORCCABE and ORCITEM) or order
    /// ("Ped": PEDIDOC and PEDIDOI), both rows open in the queries; the results rounded to 2
    /// places but for MTotValorDaVenda. MTotComissao is read for quotations.
    void PCalculaValoresRentabilidade(const QString &VfOrcamentoOuPedido,
                                      const QString &VfOpcaoDeCalculo, double VfCustoOp,
                                      double VfCustoVd, double VfCustoFn,
                                      const QList<double> &VfVlrParcelas,
                                      const QList<QDate> &VfDtParcelas,
                                      const TQueryBdeDbExpress &qryItem,
                                      const TQueryBdeDbExpress &qryVendasCabec,
                                      TResultadoRentabilidade &r, double MTotTroca = 0);
    /// Financial cost of one payment ("1" or "2") of the quotation read by AbreOrcamento.
    double FCustoFinanceiroOrcamento(const QString &pCodPrazo, const QString &pPrazo,
                                     const QList<double> &pValores, const QList<QDate> &pDatas,
                                     int pQtdeBoletos);
    /// Financial cost of the stored order's payment.
    double FCustoFinanceiroPedido(const TQueryBdeDbExpress &pCabec, const QString &pCodPrazo);

    // Commission of a quotation.
    /// Rules of the term from DESCPRAZOS, or the PARATLM defaults; true with a DESCPRAZOS row.
    bool FCarregaDescPrazos(const QString &pCodPrazo);
    void PAplicaPerdas(double pDiasExcedidos, double pPontosDesconto);
    /// Commission of payment MPrazo (1 or 2) of the stored quotation.
    double PCalculaComissao(int MPrazo, const QString &VfCodEmpresa, const QString &VfCodOrc);
    /// The same for a quotation still being edited.
    double PCalculaComissaoFinalOrc(int MPrazo, const TOrcamentoComissao &pOrc);

    double MVlrTxRentencao = 0;
    double MVlrTotTxRentencao = 0;
    double MComissaoInicial = 0;
    double MPerdaDesconto = 0;
    double MPerdaPrazo = 0;
    double MPrazoMaximo = 0;
    double grPerdaDesconto = 0;
    double grPerdaPrazo = 0;
    double grComissaoFinal = 0;
    double MPreValorPresente = 0;

    TCondPagRent CondPag;

private:
    struct TParaTlmComissao
    {
        double ComissaoMinima = 0;
        double PercPerdaDevol = 0;
        double PrazoMaxCob = 0;
        double PerdaDescCartao = 0;
    };
    TParaTlmComissao leParaTlm() const;
    double taxaDiariaPdv() const;
    double custoOperacionalProduto(const QString &pCodProd) const;
    QString lePrazoCartao() const;
    int tipoVenda(const QString &pCodPrazo) const;
    double calculaComissao(int MPrazo, const TOrcamentoComissao &pOrc, bool pFinalOrc);

    struct TEncefatRent
    {
        double VlrReceber = 0;
        double VlrConvenio = 0;
        double VlrFinanc = 0;
        double VlrDesconto = 0;
        std::optional<double> Total;
    };
    TEncefatRent PAbreEnceFat(const TQueryBdeDbExpress &pCabec) const;
    QDate FDataReceber(const TQueryBdeDbExpress &pCabec) const;

    TFbConexao &vConexao; // not owned
    double vTaxaBoletos = 0; // slip fees of the payment last costed
    QString vCodOrcamento;
    double vParcelaOrcamento = 0; // the header's VLRPARC
    std::optional<TOrcamentoComissao> vOrcamento; // header read by AbreOrcamento
};
