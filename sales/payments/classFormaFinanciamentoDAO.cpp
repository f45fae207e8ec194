#include "sales/payments/classFormaFinanciamentoDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "finance/payments/classCondicaoPagamento.h"
#include "finance/payments/classCondicaoPagamentoDAO.h"
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "sales/payments/UFinanciamentoDaoImpl.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString colunaCoeficienteFinanciamento(int pIndice)
{
    if (pIndice < 0 || pIndice > 33)
        return QString();
    const int dias = (pIndice - 3) * 5;
    if (dias < 0)
        return u"COEFICIENTEMENOS"_s + QString::number(-dias);
    if (dias == 0)
        return u"COEFICIENTE00"_s;
    return u"COEFICIENTEMAIS"_s + QString::number(dias);
}

double taxaRetencaoFinanciamento(double pTotal, int pParcelas, double pCoeficiente,
                                 double pTaxaRetencao, double pLimite)
{
    const double produto = pParcelas * pCoeficiente;
    double taxa = std::fabs(pTaxaRetencao);
    if (pTotal != 0 && produto != 0 && std::isfinite(produto))
        taxa = (1 - 1 / produto) * 100;
    if (taxa > std::fabs(pLimite))
        taxa = std::fabs(pTaxaRetencao);
    return taxa;
}

void TFormaFinanciamentoDAO::PGravaFinanciamento(
    const QString &VpCodEmpresa, const QString &VpTipoPedido, const QString &VpCodPedido,
    const TFormaPagamentoPelvora &VpFormaPagamento) const
{
    const TFormaFinanciamento &f = VpFormaPagamento.Financiamento;
    if (f.CodFinanceira.isEmpty())
        return;
    comPrefixoDeErro(u"Falha ao gravar financiamento. Motivo: "_s, [&] {
        TFinanciamento linha;
        linha.Codempresa = VpCodEmpresa;
        linha.Codvenda = VpCodPedido;
        linha.Tipovenda = VpTipoPedido;
        linha.Codfinanceira = f.CodFinanceira;
        linha.Descformapgto = f.DescFormaPgto;
        linha.Codplano = f.CodPlano;
        linha.Valorfinanciado = f.ValorFinanciado + f.SeguroFinanciamento + f.Tac + f.TacLoja;
        linha.Valorentrada = f.ValorEntrada;
        linha.Valormensalidade = f.ValorMensalidade;
        linha.Datafinanciamento = QDateTime(f.DataFinanciamento.date(), QTime(0, 0));
        linha.Dataentrada = QDateTime(f.DataEntrada.date(), QTime(0, 0));
        linha.Segurofinanciamento = f.SeguroFinanciamento;
        linha.Numprestacoes = f.NumPrestacoes;
        linha.Valorretencao = f.ValorRetencao;
        linha.Valorreceber = f.ValorReceber;
        linha.Tac = f.Tac;
        linha.Tacloja = f.TacLoja;
        linha.Coeficiente = f.Coeficiente;
        TFinanciamentoDaoImpl(vfConexao).FInsere(linha);
    });
}

double TFormaFinanciamentoDAO::FCalculaTaxaRetencao(
    const QString &VfCodEmpresa, const QString &VfCodFinanceira, const QString &VfFormaPgto,
    const QString &VfCodPlano, const QString &VfCodOPerc, double VfValorFinanciado,
    double VfVlrSeguro, int VfIndiceCoeficiente, const QDateTime &VfDataMovimento) const
{
    QString alemDoMaximo;
    {
        TQueryBdeDbExpress qry(vfConexao);
        qry.SQL(u"SELECT FIRST 1 RETENCAOLIMITEALEMMAXIMO FROM PARAPDV"_s);
        qry.Open();
        if (!qry.Eof())
            alemDoMaximo = qry.Fields(0).AsString().trimmed();
    }

    TQueryBdeDbExpress plano(vfConexao);
    plano.SQL(u"SELECT * FROM PLANOSFINANC WHERE CODFINANCEIRA = :CODFINANCEIRA"
              " AND CODFORMAPGTO = :CODFORMAPGTO AND CODPLANO = :CODPLANO"_s);
    plano.ParamByName(u"CODFINANCEIRA"_s).AsString(VfCodFinanceira);
    plano.ParamByName(u"CODFORMAPGTO"_s).AsString(VfFormaPgto);
    plano.ParamByName(u"CODPLANO"_s).AsString(VfCodPlano);
    plano.Open();
    const double tac = plano.Eof() ? 0 : plano.FieldByName(u"TAC"_s).AsFloat();
    const double tacLoja = plano.Eof() ? 0 : plano.FieldByName(u"TACLOJA"_s).AsFloat();

    if (alemDoMaximo != u"S"_s) {
        TCondicaoPagamento condicao;
        condicao.Vinculo = tvFinanceira;
        condicao.CodVinculo = VfCodFinanceira;
        condicao.CodPlanoVinculo = VfCodPlano;
        condicao.CodFormaVinculo = VfFormaPgto;
        condicao.CodEmpresa = VfCodEmpresa;
        condicao.DataMov = VfDataMovimento;
        condicao.DataEmissao = VfDataMovimento;
        condicao.CodOper = VfCodOPerc;
        condicao.ValorTotal = VfValorFinanciado;
        condicao.ValorTacVinculo = tac;
        condicao.ValorTacLojaVinculo = tacLoja;
        condicao.ValorSeguroVinculo = VfVlrSeguro;
        plano.Close();
        TCondicaoPagamentoDAO(vfConexao).FSimulaReceber(condicao, 0);
        double taxa = 0;
        for (const TParcelas &parcela : condicao.ColecaoParcelas)
            taxa += parcela.ValorDesconto;
        return taxa;
    }

    const QString coluna = colunaCoeficienteFinanciamento(VfIndiceCoeficiente);
    if (plano.Eof())
        return 0;
    const double total = VfValorFinanciado + tac + tacLoja;
    // An index outside the plan's columns leaves no coefficient: the plan's own rate applies.
    const double taxa = taxaRetencaoFinanciamento(
        total, qRound(plano.FieldByName(u"NUMPARC"_s).AsFloat()),
        coluna.isEmpty() ? 0 : plano.FieldByName(coluna).AsFloat(),
        plano.FieldByName(u"TAXARETENCAO"_s).AsFloat(),
        plano.FieldByName(u"RETENCAOLIMITEALEMMAXIMO"_s).AsFloat());
    return funcoes::TruncaDecimais(2, total * taxa / 100);
}
