#pragma once
// Writes the financing of an invoiced sale (FINANCIAMENTO) and works out the retention fee the
// finance company keeps, from its plans (PLANOSFINANC). Opens no transaction.
#include <QDateTime>
#include <QString>

class TFbConexao;
class TFormaPagamentoPelvora;

class TFormaFinanciamentoDAO
{
public:
    explicit TFormaFinanciamentoDAO(TFbConexao &pConexao)
        : vfConexao(pConexao)
    {}

    /// Nothing without a finance company; the value stored adds insurance and both TACs.
    void PGravaFinanciamento(const QString &VpCodEmpresa, const QString &VpTipoPedido,
                             const QString &VpCodPedido,
                             const TFormaPagamentoPelvora &VpFormaPagamento) const;
    /// With PARAPDV.RETENCAOLIMITEALEMMAXIMO "S", from the plan's coefficient of index
    /// VfIndiceCoeficiente (0 for 15 days before, 3 for the day itself, then steps of 5 days),
    /// truncated to cents; otherwise the discounts of the simulated receivables. 0 for a plan
    /// that does not exist.
    double FCalculaTaxaRetencao(const QString &VfCodEmpresa, const QString &VfCodFinanceira,
                                const QString &VfFormaPgto, const QString &VfCodPlano,
                                const QString &VfCodOPerc, double VfValorFinanciado,
                                double VfVlrSeguro, int VfIndiceCoeficiente,
                                const QDateTime &VfDataMovimento) const;

private:
    TFbConexao &vfConexao; // not owned
};

/// The PLANOSFINANC column of coefficient index pIndice: COEFICIENTEMENOS15 for 0,
/// COEFICIENTE00 for 3, COEFICIENTEMAIS150 for 33; empty outside 0 to 33.
QString colunaCoeficienteFinanciamento(int pIndice);
/// The retention rate of a plan of pParcelas instalments at coefficient pCoeficiente:
/// (1 - 1 / (n x c)) x 100, or |pTaxaRetencao| for a zero total or product, or when it passes
/// |pLimite|.
double taxaRetencaoFinanciamento(double pTotal, int pParcelas, double pCoeficiente,
                                 double pTaxaRetencao, double pLimite);
