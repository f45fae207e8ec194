#include "finance/payments/classFormaPagamentoPelvora.h"

#include "core/util/Util.FormatoNumero.h"

using namespace Qt::StringLiterals;

TFormaConvenio::TFormaConvenio(const QString &pCodConvenio, const QString &pMatricula,
                               const QString &pConveniado, const QString &pCodPrazo,
                               const QString &pCodAutorizacao, const QString &pDoctoAutorizacao,
                               double pValor, bool pProcessado, TTipoFormaPagamento pFormaPagto,
                               TModeloCartao pModeloCartao)
    : CodConvenio(pCodConvenio)
    , Matricula(pMatricula)
    , Conveniado(pConveniado)
    , CodPrazo(pCodPrazo)
    , CodAutorizacao(pCodAutorizacao)
    , DoctoAutorizacao(pDoctoAutorizacao)
    , FormaDePagamento(pFormaPagto)
    , Processado(pProcessado)
    , ModeloCartao(pModeloCartao)
    , FValorConv(pValor)
{}

double TFormaConvenio::ValorConv() const
{
    if (FValorConv != 0.0)
        return FValorConv;
    double total = 0.0;
    for (const TFormaConvenio &item : Itens)
        total += item.ValorConv();
    return total;
}

double TFormaPagamentoPelvora::RFinanciamento() const
{
    return Financiamento.ValorFinanciado > 0.0 ? Financiamento.ValorFinanciado : 0.0;
}

double TFormaPagamentoPelvora::RBanco() const
{
    double total = 0.0;
    for (const TFormaBanco &banco : ListaBanco.Itens)
        total += banco.ValorMov;
    return total;
}

double TFormaPagamentoPelvora::RConvenio() const
{
    double total = 0.0;
    for (const TFormaConvenio &convenio : ListaConvenio.Itens)
        total += convenio.ValorConv();
    return total;
}

double TFormaPagamentoPelvora::RCheque() const
{
    double total = 0.0;
    for (const TFormaCheque &cheque : ListaCheque.Itens)
        if (cheque.AVista())
            total += cheque.ValorCheque;
    return total;
}

double TFormaPagamentoPelvora::RChequePreDatado() const
{
    double total = 0.0;
    for (const TFormaCheque &cheque : ListaCheque.Itens)
        if (!cheque.AVista())
            total += cheque.ValorCheque;
    return total;
}

double TFormaPagamentoPelvora::TotalFormaPagamento() const
{
    return RDinheiro() + RAprCredito() + RConvenio() + RCheque() + RChequePreDatado() + RReceber()
           + RFinanciamento() + RBanco() + RPagtoDigital() - Troco;
}

QStringList TFormaPagamentoPelvora::ResumoFormaPagamento() const
{
    const std::pair<QString, double> formas[] = {
        {u"Aproveit.crédito"_s, RAprCredito()},
        {u"        Banco"_s, RBanco()},
        {u"       Cheque"_s, RCheque()},
        {u"Cheque Pré-Datado"_s, RChequePreDatado()},
        {u"     Convênio"_s, RConvenio()},
        {u"     Dinheiro"_s, RDinheiro()},
        {u"Financiamento"_s, RFinanciamento()},
        {u"      Receber"_s, RReceber()},
        {u"Carteira Digital"_s, RPagtoDigital()},
    };
    QStringList resumo;
    for (const auto &[rotulo, valor] : formas)
        if (valor > 0.0)
            resumo << rotulo + u": "_s + u"R$"_s + u" "_s
                          + TFormatoNumero::FormatFloat(u"#,###,##0.00"_s, valor);
    return resumo;
}

bool TFormaPagamentoPelvora::PagamentoAVista() const
{
    // Any part on term makes the whole payment a term one, whatever order the parts come in.
    bool aVista = false;
    bool aPrazo = false;

    if (AprCredito > 0.0 || Dinheiro > 0.0)
        aVista = true;
    for (const TFormaBanco &banco : ListaBanco.Itens)
        if (banco.ValorMov > 0.0)
            aVista = true;

    for (const TFormaCheque &cheque : ListaCheque.Itens) {
        if (cheque.ValorCheque <= 0.0)
            continue;
        if (cheque.EntradaCheque == cheque.EmissaoCheque)
            aVista = true;
        else
            aPrazo = true;
    }

    for (const TFormaConvenio &convenio : ListaConvenio.Itens) {
        if (convenio.ValorConv() <= 0.0)
            continue;
        if (convenio.CodPrazo == u"000"_s)
            aVista = true;
        else if (!convenio.CodPrazo.isEmpty())
            aPrazo = true;
    }

    if (Financiamento.ValorFinanciado > 0.0)
        aPrazo = true;

    if (Receber.ValorTotal > 0.0) {
        if (Receber.CodPrazo == u"000"_s)
            aVista = true;
        else if (!Receber.CodPrazo.isEmpty())
            aPrazo = true;
    }
    for (const TParcelas &parcela : Receber.ColecaoParcelas) {
        if (parcela.DataVencimento.date() == DataMov.date())
            aVista = true;
        else
            aPrazo = true;
    }

    return aVista && !aPrazo;
}

bool TFormaPagamentoPelvora::TEFPendente() const
{
    for (const TFormaConvenio &convenio : ListaConvenio.Itens)
        if (convenio.FormaDePagamento == tfCartaoTEF && !convenio.Processado)
            return true;
    return false;
}
