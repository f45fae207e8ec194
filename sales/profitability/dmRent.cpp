#include "sales/profitability/dmRent.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "finance/payments/classCondicaoPagamento.h"
#include "finance/payments/classCondicaoPagamentoDAO.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A division whose divisor is 0 (or whose result is no finite number) gives 0.
double divideRent(double pDividendo, double pDivisor)
{
    if (pDivisor == 0)
        return 0;
    const double r = pDividendo / pDivisor;
    return std::isfinite(r) ? r : 0;
}

double campoFloatRent(const TQueryBdeDbExpress &pQry, const QString &pCampo)
{
    return pQry.FieldByName(pCampo).IsNull() ? 0 : pQry.FieldByName(pCampo).AsFloat();
}

} // namespace

TdmRentabilidade::TdmRentabilidade(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

double TdmRentabilidade::TaxaDiaria(double pTaxaMensal)
{
    if (pTaxaMensal <= -1)
        return 0;
    return std::pow(1 + pTaxaMensal, 1.0 / 30.0) - 1;
}

double TdmRentabilidade::PerdaValorPresente(double pValor, double pTaxaDiaria, double pDias)
{
    const double fator = std::pow(1 + pTaxaDiaria, pDias);
    if (fator == 0 || !std::isfinite(fator))
        return 0;
    return pValor - pValor / fator;
}

bool TdmRentabilidade::FIncluiComissaoRentabilidade() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select first 1 INCLUICOMISSAORENTABILIDADE from PARAPDV"_s);
    qry.Open();
    return !qry.IsEmpty() && qry.FieldByName(u"INCLUICOMISSAORENTABILIDADE"_s).AsString() == u"S"_s;
}

bool TdmRentabilidade::FCarregaCondPag(const QString &pCodPrazo)
{
    CondPag = TCondPagRent();
    CondPag.CodPrazo = pCodPrazo;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select * from CONDPAG where CODPRAZO = :CODPRAZO"_s);
    qry.ParamByName(u"CODPRAZO"_s).AsString(pCodPrazo);
    qry.Open();
    if (qry.IsEmpty())
        return false;
    CondPag.TipoVenda = qry.FieldByName(u"TIPOVENDA"_s).AsInteger();
    CondPag.TipoIntegracao = qry.FieldByName(u"TIPOINTEGRACAO"_s).AsInteger();
    CondPag.TxEmissaoBoleto = campoFloatRent(qry, u"TXEMISSAOBOLETO"_s);
    CondPag.UtilizaConvenio = qry.FieldByName(u"UTILIZACONVENIO"_s).AsString();
    for (int i = 0; i < 12; ++i) {
        CondPag.Prazo[i] = qry.FieldByName(u"PRAZO%1"_s.arg(i + 1)).AsInteger();
        CondPag.Percent[i] = campoFloatRent(qry, u"PERCENT%1"_s.arg(i + 1));
    }
    return CondPag.TipoVenda > 1;
}

double TdmRentabilidade::FCustoAquisicao(const QString &pCodEmpresa, const QString &pCodProd,
                                         const QDate &pData, const QString &pCodGrade) const
{
    TQueryBdeDbExpress par(vConexao);
    par.SQL(u"select first 1 TIPOCUSTO from PARARENTABILIDADE"_s);
    par.Open();
    const int tipo = par.IsEmpty() ? 0 : par.FieldByName(u"TIPOCUSTO"_s).AsInteger();

    const auto doCompProd = [&](const QString &pCampo) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"select %1 from COMPPROD where CODPROD = :CODPROD and CODEMPRESA = :CODEMPRESA"_s
                    .arg(pCampo));
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.Open();
        return qry.IsEmpty() ? 0.0 : campoFloatRent(qry, pCampo);
    };
    const auto doMovimento = [&](const QString &pCampo) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"select first 1 %1 from MVGERAL where CODEMPRESA = :CODEMPRESA and "
                "CODPROD = :CODPROD and CODGRADE = :CODGRADE and DT_MOVIMENTO <= :DATA "
                "order by DT_MOVIMENTO desc, SEQUENCIA desc"_s.arg(pCampo));
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
        qry.ParamByName(u"DATA"_s).AsDate(pData);
        qry.Open();
        return qry.IsEmpty() ? doCompProd(pCampo) : campoFloatRent(qry, pCampo);
    };

    switch (tipo) {
    case 2:
        return doMovimento(u"PRECOCUSTO"_s);
    case 3:
        return doMovimento(u"PRECOMEDIO"_s);
    case 4:
        return doCompProd(u"PRECOMEDIO"_s);
    case 5: {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"select PRECOCUSTO from CUSTOGERENCIAL where CODPROD = :CODPROD and "
                "CODEMPRESA = :CODEMPRESA and CODGRADE = :CODGRADE"_s);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
        qry.Open();
        return qry.IsEmpty() ? 0.0 : campoFloatRent(qry, u"PRECOCUSTO"_s);
    }
    default:
        return doCompProd(u"PRECOCUSTO"_s);
    }
}

void TdmRentabilidade::ColocaDadosNasParcelas(QList<double> &pValores, const QDate &pDataReceber,
                                              int &pQtdeParcelas, QList<QDate> &pVencimentos,
                                              double pTotal) const
{
    int n = 1;
    for (int k = 12; k >= 2; --k)
        if (CondPag.Prazo[k - 1] != 0) {
            n = k;
            break;
        }
    pQtdeParcelas = n;
    double soma = 0;
    for (int i = 1; i <= n; ++i) {
        const double perc = CondPag.Percent[i - 1];
        double valor = funcoes::ArredondaMascara(2, perc != 0 ? pTotal * perc / 100 : pTotal / n);
        soma += valor;
        if (i == n)
            valor += pTotal - soma;
        if (i - 1 < pValores.size())
            pValores[i - 1] = valor;
        if (i - 1 < pVencimentos.size())
            pVencimentos[i - 1] = pDataReceber.addDays(CondPag.Prazo[i - 1]);
    }
}

void TdmRentabilidade::LimpaArray(QList<double> &pValores, const QList<QDate> &)
{
    for (qsizetype i = 0; i < 7 && i < pValores.size(); ++i)
        pValores[i] = 0;
}

double TdmRentabilidade::FValorPresente(const TEntradaValorPresente &e)
{
    const double d = e.TaxaDiaria;
    const double c = e.DiasCompensacao;
    const bool entrada = e.Entrada == u"S"_s;
    if (e.Documento == u"Orc"_s) {
        const double vlrParc01 = vOrcamento ? vOrcamento->VlrParc[0] : 0;
        if (e.TipoPagamento == u"C"_s) {
            if (e.Prazo == u"1"_s) {
                const double r = e.TaxaRetencao > 0 ? vlrParc01 * e.TaxaRetencao / 100 : 0;
                MVlrTxRentencao = r;
                double n = 0;
                for (qsizetype i = 0; i < 6 && i < e.ValoresParcelas.size(); ++i) {
                    const double v = e.ValoresParcelas[i];
                    if (v <= 0)
                        continue;
                    if (e.TipoIntegracao == u"3"_s)
                        n = double(i + 1) * c;
                    else if (e.TipoIntegracao == u"4"_s)
                        n = c;
                    MPreValorPresente += PerdaValorPresente(v - r, d, n);
                }
            } else if (e.ValorSegundoPagamento > 0) {
                MPreValorPresente += PerdaValorPresente(e.ValorSegundoPagamento, d, c);
            }
        } else if (e.TipoPagamento == u"F"_s) {
            double r = 0;
            if (e.TaxaRetencao > 0)
                r = entrada ? e.TaxaRetencao * e.ValorParcela * (e.NumParcelas + 1) / 100
                            : e.NumParcelas * e.ValorParcela * e.TaxaRetencao / 100;
            MVlrTxRentencao = r;
            int qtde = 0;
            double a = 0;
            if (e.TipoIntegracao == u"3"_s) {
                qtde = entrada ? e.NumParcelas + 1 : e.NumParcelas;
                a = divideRent(qtde * e.ValorParcela - r, qtde);
            } else if (e.TipoIntegracao == u"4"_s) {
                qtde = 1;
                a = vlrParc01 - r;
            }
            for (int k = 1; k <= qtde; ++k) {
                const double n = e.TipoIntegracao == u"4"_s ? c
                                 : entrada                  ? (k - 1) * c
                                                            : k * c;
                MPreValorPresente += PerdaValorPresente(a, d, n);
            }
        }
        return MPreValorPresente;
    }
    if (e.Documento != u"Ped"_s)
        return 0;
    if (e.TipoPagamento == u"C"_s) {
        const double r = e.TaxaRetencao > 0 ? e.ValorBase * e.TaxaRetencao / 100 : 0;
        MVlrTxRentencao = r;
        return PerdaValorPresente(e.ValorBase - r, d, c) + r;
    }
    if (e.TipoPagamento == u"F"_s) {
        const double r =
            e.TaxaRetencao > 0 ? e.NumParcelas * e.ValorParcela * e.TaxaRetencao / 100 : 0;
        MVlrTxRentencao = r;
        int qtde = 0;
        double a = 0;
        if (e.TipoIntegracao == u"3"_s) {
            qtde = e.NumParcelas;
            a = divideRent(e.NumParcelas * e.ValorParcela - r, e.NumParcelas);
        } else if (e.TipoIntegracao == u"4"_s) {
            qtde = 1;
            a = e.ValorBase - r;
        }
        double soma = 0;
        for (int k = 1; k <= qtde; ++k) {
            double n = k * c;
            if (e.TipoIntegracao == u"4"_s)
                n = c;
            else if (entrada && qtde > 1)
                n = (k - 1) * c;
            soma += PerdaValorPresente(a, d, n);
        }
        return soma;
    }
    return 0;
}

double TdmRentabilidade::SelecionaValorDaTroca(const QString &pCodEmpresa,
                                               const QString &pCodTroca) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select TOTALORCAMENTO from ORCCABE where CODEMPRESA = :CODEMPRESA and "
            "CODORC = :CODORC"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODORC"_s).AsString(pCodTroca);
    qry.Open();
    return qry.IsEmpty() ? 0 : campoFloatRent(qry, u"TOTALORCAMENTO"_s);
}

double TdmRentabilidade::FTotalItensPedido(const QString &pCodEmpresa, const QString &pCodPedido,
                                           const QString &pTipoPedido) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select sum((PRECOUNIT - coalesce(DESCONTOVLR, 0)) * QUANTIDADE) as TOTAL "
            "from PEDIDOI where CODEMPRESA = :CODEMPRESA and CODPEDIDO = :CODPEDIDO and "
            "TIPOPEDIDO = :TIPOPEDIDO and (CANCELADO = 'N' or CANCELADO is null)"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
    qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPedido);
    qry.Open();
    return campoFloatRent(qry, u"TOTAL"_s);
}

double TdmRentabilidade::FComissaoLinha(double pValor, double pComissaoDav,
                                        const QString &pCodVendedor,
                                        const QString &pCodProd) const
{
    if (!FIncluiComissaoRentabilidade())
        return 0;
    const double dav = pComissaoDav > 0 ? pComissaoDav * pValor / 100 : 0;
    const auto taxa = [&](const QString &pSql, const QString &pParam, const QString &pCodigo) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pSql);
        qry.ParamByName(pParam).AsString(pCodigo);
        qry.Open();
        const double t = qry.IsEmpty() ? 0 : campoFloatRent(qry, u"COMISSAO"_s);
        return t > 0 ? t * pValor / 100 : 0.0;
    };
    const double vendedor = taxa(u"select COMISSAO from VENDEND where CODVENDEDOR = :COD"_s,
                                 u"COD"_s, pCodVendedor);
    const double produto =
        taxa(u"select COMISSAO from PRODUTO where CODPROD = :COD"_s, u"COD"_s, pCodProd);

    TQueryBdeDbExpress par(vConexao);
    par.SQL(u"select first 1 TIPOCOMISSAO from PARARENTABILIDADE"_s);
    par.Open();
    const QString tipo = par.IsEmpty() ? QString() : par.FieldByName(u"TIPOCOMISSAO"_s).AsString();
    if (tipo == u"1"_s)
        return produto > 0 ? produto : dav > 0 ? dav : vendedor > 0 ? vendedor : 0;
    if (tipo == u"2"_s)
        return dav;
    if (tipo == u"3"_s)
        return vendedor;
    return 0;
}

void TdmRentabilidade::AbreOrcamento(const QString &pCodEmpresa, const QString &pCodOrc)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select * from ORCCABE where CODORC = :CODORC and CODEMPRESA = :CODEMPRESA"_s);
    qry.ParamByName(u"CODORC"_s).AsString(pCodOrc);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    vOrcamento.reset();
    vCodOrcamento = pCodOrc;
    vParcelaOrcamento = 0;
    if (qry.IsEmpty())
        return;
    vParcelaOrcamento = campoFloatRent(qry, u"VLRPARC"_s);
    TOrcamentoComissao o;
    o.CodPrazo = qry.FieldByName(u"CODPRAZO"_s).AsString().trimmed();
    o.CodPrazo2 = qry.FieldByName(u"CODPRAZO2"_s).AsString().trimmed();
    o.VendaTroca = qry.FieldByName(u"VENDATROCA"_s).AsString().trimmed();
    o.TotalOrcamento = campoFloatRent(qry, u"TOTALORCAMENTO"_s);
    o.DescontoValor = campoFloatRent(qry, u"DESCONTOVALOR"_s);
    o.DescPromocao = campoFloatRent(qry, u"DESCPROMOCAO"_s);
    o.DescontoPerc = campoFloatRent(qry, u"DESCONTOPERC"_s);
    o.DescontoDevol = campoFloatRent(qry, u"DESCONTODEVOL"_s);
    for (int i = 0; i < 6; ++i) {
        o.VlrParc[i] = campoFloatRent(qry, u"VLRPARC0%1"_s.arg(i + 1));
        o.VencParc[i] = qry.FieldByName(u"VENCPARC0%1"_s.arg(i + 1)).AsDate();
    }
    o.VlrParc01_2 = campoFloatRent(qry, u"VLRPARC01_2"_s);
    o.VencParc01_2 = qry.FieldByName(u"VENCPARC01_2"_s).AsDate();
    o.DataOrcamento = qry.FieldByName(u"DATAORCAMENTO"_s).AsDate();
    o.VlrEntrada = campoFloatRent(qry, u"VLRENTRADA"_s);
    o.NumParc = qry.FieldByName(u"NUMPARC"_s).AsInteger();
    vOrcamento = o;
}

TdmRentabilidade::TParaTlmComissao TdmRentabilidade::leParaTlm() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select first 1 * from PARATLM"_s);
    qry.Open();
    TParaTlmComissao p;
    if (qry.IsEmpty())
        return p;
    p.ComissaoMinima = campoFloatRent(qry, u"COMISSAOMINIMA"_s);
    p.PercPerdaDevol = campoFloatRent(qry, u"PERCPERDADEVOL"_s);
    p.PrazoMaxCob = campoFloatRent(qry, u"PRAZOMAXCOB"_s);
    p.PerdaDescCartao = campoFloatRent(qry, u"PERDADESCCARTAO"_s);
    return p;
}

QString TdmRentabilidade::lePrazoCartao() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select first 1 PRAZOCARTAO from PARACAD"_s);
    qry.Open();
    return qry.IsEmpty() ? QString() : qry.FieldByName(u"PRAZOCARTAO"_s).AsString().left(7);
}

int TdmRentabilidade::tipoVenda(const QString &pCodPrazo) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select TIPOVENDA from CONDPAG where CODPRAZO = :CODPRAZO"_s);
    qry.ParamByName(u"CODPRAZO"_s).AsString(pCodPrazo);
    qry.Open();
    return qry.IsEmpty() ? 0 : qry.FieldByName(u"TIPOVENDA"_s).AsInteger();
}

bool TdmRentabilidade::FCarregaDescPrazos(const QString &pCodPrazo)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select COMISSAOINICIAL, PERDADESCONTO, PERDAPRAZO, PRAZOMAXIMO from DESCPRAZOS "
            "where CODPRAZO = :CODPRAZO"_s);
    qry.ParamByName(u"CODPRAZO"_s).AsString(pCodPrazo);
    qry.Open();
    if (!qry.IsEmpty()) {
        MComissaoInicial = campoFloatRent(qry, u"COMISSAOINICIAL"_s);
        MPerdaDesconto = campoFloatRent(qry, u"PERDADESCONTO"_s);
        MPerdaPrazo = campoFloatRent(qry, u"PERDAPRAZO"_s);
        MPrazoMaximo = campoFloatRent(qry, u"PRAZOMAXIMO"_s);
        return true;
    }
    TQueryBdeDbExpress tlm(vConexao);
    tlm.SQL(u"select first 1 COMISSAOPADRAO, PERCENTUALPERDA_DESC, PERCENTUALPERDA_EXCE, "
            "PRAZOMAXIMO from PARATLM"_s);
    tlm.Open();
    MComissaoInicial = tlm.IsEmpty() ? 0 : campoFloatRent(tlm, u"COMISSAOPADRAO"_s);
    MPerdaDesconto = tlm.IsEmpty() ? 0 : campoFloatRent(tlm, u"PERCENTUALPERDA_DESC"_s);
    MPerdaPrazo = tlm.IsEmpty() ? 0 : campoFloatRent(tlm, u"PERCENTUALPERDA_EXCE"_s);
    MPrazoMaximo = tlm.IsEmpty() ? 0 : campoFloatRent(tlm, u"PRAZOMAXIMO"_s);
    return false;
}

void TdmRentabilidade::PAplicaPerdas(double pDiasExcedidos, double pPontosDesconto)
{
    grPerdaDesconto = pPontosDesconto > 0 ? pPontosDesconto * MPerdaDesconto : 0;
    grPerdaPrazo = pDiasExcedidos > 0 ? pDiasExcedidos * MPerdaPrazo : 0;
    grComissaoFinal = MComissaoInicial - (grPerdaDesconto + grPerdaPrazo);
    const double minima = leParaTlm().ComissaoMinima;
    if (grComissaoFinal < minima)
        grComissaoFinal = minima;
}

double TdmRentabilidade::PCalculaComissao(int MPrazo, const QString &VfCodEmpresa,
                                          const QString &VfCodOrc)
{
    AbreOrcamento(VfCodEmpresa, VfCodOrc);
    if (!vOrcamento)
        return 0;
    return calculaComissao(MPrazo, *vOrcamento, false);
}

double TdmRentabilidade::PCalculaComissaoFinalOrc(int MPrazo, const TOrcamentoComissao &pOrc)
{
    return calculaComissao(MPrazo, pOrc, true);
}

double TdmRentabilidade::calculaComissao(int MPrazo, const TOrcamentoComissao &o, bool pFinalOrc)
{
    const bool venda = o.VendaTroca == u"V"_s;
    const TParaTlmComissao tlm = leParaTlm();
    const QString prazoCartao = lePrazoCartao();
    if (!pFinalOrc || venda)
        FCarregaDescPrazos(o.CodPrazo);
    if (!FIncluiComissaoRentabilidade())
        return 0;

    // Discount points: the whole discount as a percentage of the gross total.
    double p = 0;
    if (venda) {
        const double g = divideRent(o.TotalOrcamento + o.DescontoDevol + o.DescontoValor,
                                    1 - o.DescontoPerc / 100);
        if (g != 0)
            p = divideRent(o.DescontoValor - o.DescPromocao, g / 100) + o.DescontoPerc;
    } else {
        const double h = o.TotalOrcamento + o.DescontoValor - o.DescPromocao;
        if (pFinalOrc ? h / 100 != 0 : h / 100 > 0)
            p = divideRent(o.DescontoValor - o.DescPromocao, h / 100) + o.DescontoPerc;
    }

    // The base is the total (an exchange's total too, not its negative).
    const double b = venda ? o.TotalOrcamento + o.DescontoDevol : o.TotalOrcamento;
    if (b == 0)
        return 0;

    double dias = 0;
    if (MPrazo == 1) {
        double ponderado = 0;
        double soma = 0;
        for (int i = 0; i < 6; ++i) {
            if (o.VlrParc[i] > 0 && o.VencParc[i].isValid() && o.DataOrcamento.isValid())
                ponderado += double(o.DataOrcamento.daysTo(o.VencParc[i])) * o.VlrParc[i];
            soma += o.VlrParc[i];
        }
        dias = divideRent(ponderado, soma == 0 ? 1 : soma);
        if (tipoVenda(o.CodPrazo) > 1)
            dias = (o.VlrEntrada <= 0 ? o.NumParc + 1 : o.NumParc) * 30.0 / 2;
    } else if (MPrazo == 2) {
        if (o.VlrParc01_2 > 0 && o.VencParc01_2.isValid() && o.DataOrcamento.isValid())
            dias = double(o.DataOrcamento.daysTo(o.VencParc01_2));
        if (tipoVenda(o.CodPrazo2) > 1)
            dias = (o.VlrEntrada <= 0 ? o.NumParc + 1 : o.NumParc) * 30.0 / 2;
    }
    dias = funcoes::ArredondaMascara(0, dias);

    double l1 = 0;
    double excesso = 0;
    if (venda) {
        l1 = p > 0 ? p * MPerdaDesconto : 0;
        excesso = dias - MPrazoMaximo;
    } else {
        l1 = tlm.PercPerdaDevol * p * 100;
    }

    double fracao = 0;
    if (FCarregaDescPrazos(o.CodPrazo)) {
        PAplicaPerdas(excesso, p);
        fracao = grComissaoFinal / 100;
    } else {
        const double ci = MComissaoInicial / 100;
        const double l2 = excesso > 0 ? excesso * MPerdaPrazo : 0;
        const auto cartao = [&](const QString &pCod) {
            return !pCod.isEmpty() && prazoCartao.contains(pCod);
        };
        const auto perdaCartao = [&] {
            return p >= 0.00001 ? p * tlm.PerdaDescCartao / 100 * ci : 0.0;
        };
        double u = 0;
        if (dias > tlm.PrazoMaxCob) {
            u = ci - 0.004;
        } else if (MPrazo == 1) {
            if (cartao(o.CodPrazo) && o.VendaTroca != u"T"_s) {
                u = perdaCartao();
                if (u > 0.018)
                    u = 0;
            } else {
                u = (l2 + l1) / 100;
                if (u > 0 && ci - u < 0.004 && venda)
                    u = ci - 0.004;
                if (u < 0)
                    u = 0;
            }
        } else if (MPrazo == 2) {
            if (cartao(o.CodPrazo2)) {
                u = perdaCartao();
            } else {
                u = (l2 + l1) / 100;
                if (u > 0 && ci - u < 0.004)
                    u = ci - 0.004;
                if (u < 0)
                    u = 0;
            }
        }
        if (o.CodPrazo.trimmed().isEmpty() && o.CodPrazo2.trimmed().isEmpty() && venda) {
            double w = tlm.PercPerdaDevol * p * 100;
            const double limite = MComissaoInicial - tlm.ComissaoMinima;
            if (w > limite)
                w = limite;
            u = w / 100;
        }
        fracao = ci - u;
    }

    double parcelas = 0;
    for (double v : o.VlrParc)
        parcelas += v;
    if (MPrazo == 1)
        return parcelas <= 0 ? b * fracao : (parcelas + o.DescontoDevol) * fracao;
    if (MPrazo == 2)
        return o.VlrParc01_2 <= 0 ? (b - parcelas) * fracao : o.VlrParc01_2 * fracao;
    return 0;
}

double TdmRentabilidade::taxaDiariaPdv() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select first 1 TXJUROSCH from PARAPDV"_s);
    qry.Open();
    return TaxaDiaria(qry.IsEmpty() ? 0 : campoFloatRent(qry, u"TXJUROSCH"_s));
}

double TdmRentabilidade::custoOperacionalProduto(const QString &pCodProd) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select CUSTOOPERC from PRODUTO where CODPROD = :CODPROD"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.Open();
    return qry.IsEmpty() ? 0 : campoFloatRent(qry, u"CUSTOOPERC"_s);
}

double TdmRentabilidade::FCustoFinanceiroPDV(const TEntradaRentEncPDV &e, double &pTaxaBoletos,
                                             double &pSomaPagamentos)
{
    pTaxaBoletos = 0;
    double s1 = 0;
    double s2 = 0;
    double s3 = 0;
    const double d = taxaDiariaPdv();
    const auto dias = [&](const QDate &pData) {
        return pData.isValid() && e.VfDtPedido.isValid() ? double(e.VfDtPedido.daysTo(pData))
                                                          : 0.0;
    };
    const auto data = [](const QString &pTexto) {
        return QDate::fromString(pTexto.trimmed(), funcoes::FormatoDataCurta);
    };

    double cheques = 0;
    for (const TRegCheque &ch : e.VfArrayChq) {
        if (ch.MNumCheque.trimmed().isEmpty())
            break;
        s1 += ch.MValor;
        cheques += PerdaValorPresente(ch.MValor, d, dias(data(ch.MDt_Entrada)));
    }
    MPreValorPresente += cheques;

    const DadosFinanc &f = e.VfDadosFinanc;
    if (f.VlrFinanc > 0) {
        const QString forma = f.FormaPgto == 0 ? u"Carnet"_s : u"Cheque_Pre_Datado"_s;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"select P.TAXARETENCAO, P.NUMPARC, F.CODPRAZO from FINANCEIRA F join "
                "PLANOSFINANC P on P.CODFINANCEIRA = F.CODFINANCEIRA where F.CODFINANCEIRA = "
                ":CODFINANCEIRA and P.CODPLANO = :CODPLANO and P.DESCFORMAPGTO = :FORMA"_s);
        qry.ParamByName(u"CODFINANCEIRA"_s).AsString(f.CodFinanc);
        qry.ParamByName(u"CODPLANO"_s).AsString(f.CodPlano);
        qry.ParamByName(u"FORMA"_s).AsString(forma);
        qry.Open();
        double retencao = 0;
        if (!qry.IsEmpty()) {
            retencao = campoFloatRent(qry, u"TAXARETENCAO"_s);
            FCarregaCondPag(qry.FieldByName(u"CODPRAZO"_s).AsString());
            if (forma == u"Carnet"_s)
                pTaxaBoletos = CondPag.TxEmissaoBoleto * qry.FieldByName(u"NUMPARC"_s).AsInteger();
        }
        s3 += f.VlrFinanc;
        MPreValorPresente += f.VlrFinanc * retencao / 100;
        MVlrTotTxRentencao += f.VlrFinanc * retencao / 100;
    }

    for (const DadosConvenio &c : e.VfArrayConvenio) {
        if (c.Codigo.trimmed().isEmpty())
            break;
        if (c.ValorConv <= 0)
            continue;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"select DIASCOMPENSACAO, PERCDESC, CODPRAZO, TAXAMENSALANTECIP from CARTCON "
                "where CODIGO = :CODIGO"_s);
        qry.ParamByName(u"CODIGO"_s).AsString(c.Codigo);
        qry.Open();
        const double percDesc = qry.IsEmpty() ? 0 : campoFloatRent(qry, u"PERCDESC"_s);
        const double dConv =
            TaxaDiaria(qry.IsEmpty() ? 0 : campoFloatRent(qry, u"TAXAMENSALANTECIP"_s));
        if (!qry.IsEmpty())
            FCarregaCondPag(qry.FieldByName(u"CODPRAZO"_s).AsString());
        s2 += c.ValorConv;

        TCondicaoPagamento condicao;
        condicao.CodEmpresa = funcoes::CodEmpresaAtual;
        condicao.Vinculo = tvConvenio;
        condicao.CodVinculo = c.Codigo;
        condicao.ValorTotal = funcoes::ArredondaMascara(2, c.ValorConv);
        const QDateTime movimento(
            QDate::fromString(funcoes::DataMovimentoAtual, funcoes::FormatoDataCurta), QTime(0, 0));
        condicao.DataMov = movimento;
        condicao.DataEmissao = movimento;
        TCondicaoPagamentoDAO(vConexao).FSimulaReceber(condicao, 0);
        for (const TParcelas &parcela : condicao.ColecaoParcelas) {
            TEntradaValorPresente vp;
            vp.Documento = u"Ped"_s;
            vp.TipoPagamento = u"C"_s;
            vp.ValorBase = parcela.Valor;
            vp.TaxaRetencao = percDesc;
            vp.TaxaDiaria = dConv;
            vp.DiasCompensacao = movimento.isValid() && parcela.DataVencimento.isValid()
                                     ? double(movimento.date().daysTo(parcela.DataVencimento.date()))
                                     : 0;
            MPreValorPresente += FValorPresente(vp);
            MVlrTotTxRentencao += MVlrTxRentencao;
        }
    }

    if (e.VfVlrReceber > 0) {
        double parcelas = 0;
        if (!e.VfCodPrazo.trimmed().isEmpty()) {
            QList<double> valores = e.VfVlrParcelas;
            QList<QDate> vencimentos = e.VfDtParcelas;
            LimpaArray(valores, vencimentos);
            FCarregaCondPag(e.VfCodPrazo);
            int qtde = 0;
            ColocaDadosNasParcelas(valores, e.VfDtPedido, qtde, vencimentos, e.VfVlrReceber);
            FCarregaCondPag(e.VfCodPrazo);
            if (CondPag.TipoIntegracao == 3 && CondPag.TipoVenda == 1)
                pTaxaBoletos += CondPag.TxEmissaoBoleto * qtde;
            for (qsizetype i = 0; i < 7 && i < valores.size(); ++i)
                if (valores[i] > 0)
                    parcelas += PerdaValorPresente(
                        valores[i], d, i < vencimentos.size() ? dias(vencimentos[i]) : 0);
        } else {
            for (qsizetype i = 0; i < 24 && i < e.VfMatrizGeraRec.size(); ++i) {
                const funcoes::Registro &reg = e.VfMatrizGeraRec[i];
                if (reg.MValorParcela <= 0)
                    break;
                parcelas += PerdaValorPresente(reg.MValorParcela, d, dias(data(reg.MDataVencimento)));
            }
        }
        MPreValorPresente += parcelas;
    }
    pSomaPagamentos = s1 + s2 + s3;
    return MPreValorPresente;
}

void TdmRentabilidade::PCalculaValoresRentEncPDV(const TEntradaRentEncPDV &e,
                                                 TResultadoRentabilidade &r)
{
    const bool frete = e.VfOpcaoDeCalculo == u"Frete"_s;
    double v = 0;
    double custoOperc = 0;
    double total = e.VfTotalPedido;
    if (frete) {
        r.MAquisicao = e.VfFrete;
        v = e.VfFrete;
        r.MQtdeVendida = 1;
        total = e.VfTotalPedido - e.VfDescontoVlr;
    } else {
        r.MAquisicao = FCustoAquisicao(funcoes::CodEmpresaAtual, e.VfCodProd, e.VfDtPedido,
                                       u"0000"_s);
        custoOperc = custoOperacionalProduto(e.VfCodProd);
        v = e.VfQuantidade * e.VfPrecoUnit;
        const double bruto = e.VfTotalPedido - e.VfFrete + e.VfDescontoVlr;
        if (bruto > 0)
            v = v - e.VfDescontoVlr / bruto * v;
        r.MQtdeVendida = e.VfQuantidade;
    }
    r.MValorDaVenda = v;
    r.MTotValorDaVenda += v;

    if (frete)
        r.MOperacional = 0;
    else if (custoOperc > 0)
        r.MOperacional = divideRent(custoOperc * v, r.MQtdeVendida);
    else
        r.MOperacional = divideRent(e.VfCustoOp / 100 * v, r.MQtdeVendida);

    r.MComissao = FComissaoLinha(v, e.VfComissao, e.vfCodVendedor, e.VfCodProd);
    r.MCustoParcVd = (r.MAquisicao + r.MOperacional) * r.MQtdeVendida;
    r.MTotCustoParcVd += r.MCustoParcVd;
    r.MImpostos = v * e.VfCustoVd / 100;
    r.MTotImpostos += r.MImpostos;

    MVlrTxRentencao = 0;
    MPreValorPresente = 0;
    MVlrTotTxRentencao = 0;
    r.MTxEmissaoBoleto = 0;
    double boletos = 0;
    double pagamentos = 0;
    const double custoFinanceiro = FCustoFinanceiroPDV(e, boletos, pagamentos);
    const double taxaFinanceira = e.VfVlrReceber + pagamentos > 0
                                      ? divideRent(custoFinanceiro, total)
                                      : custoFinanceiro;

    r.MTxEmissaoBoleto = divideRent(boletos, total) * v;
    r.MTotTxEmissaoBoleto += r.MTxEmissaoBoleto;
    r.MDescontoPV = v * taxaFinanceira;
    r.MTotDescontoPV += r.MDescontoPV;
    r.MOutros = e.VfCustoFn * v / 100;
    r.MTotOutros += r.MOutros;
    r.MCustoTotVd = r.MCustoParcVd + r.MComissao + r.MImpostos + r.MTxEmissaoBoleto +
                    r.MDescontoPV + r.MOutros;
    r.MTotCustoTotVd += r.MCustoTotVd;
    r.MMargemBrtLcr = v - r.MCustoParcVd;
    r.MMargemOpLcr = v - r.MCustoTotVd;
    r.MTotMargemBrtLcr += r.MMargemBrtLcr;
    r.MTotMargemOpLcr += r.MMargemOpLcr;
    r.MPercLucroBrt = divideRent(r.MMargemBrtLcr * 100, v);
    r.MPercLucroOpe = divideRent(r.MMargemOpLcr * 100, v);
    r.MTotPercLucroBrt = divideRent(r.MTotMargemBrtLcr * 100, total);
    r.MTotPercLucroOpe = divideRent(r.MTotMargemOpLcr * 100, total);
}

namespace {

double campoRentOpc(const TQueryBdeDbExpress &pQry, const QString &pCampo)
{
    const std::optional<TFbCampo> campo = pQry.FindField(pCampo);
    return campo && !campo->IsNull() ? campo->AsFloat() : 0;
}

QString textoRentOpc(const TQueryBdeDbExpress &pQry, const QString &pCampo)
{
    const std::optional<TFbCampo> campo = pQry.FindField(pCampo);
    return campo ? campo->AsString().trimmed() : QString();
}

double diasRent(const QDate &pDe, const QDate &pAte)
{
    return pDe.isValid() && pAte.isValid() ? double(pDe.daysTo(pAte)) : 0;
}

} // namespace

double TdmRentabilidade::FCustoFinanceiroOrcamento(const QString &pCodPrazo, const QString &pPrazo,
                                                   const QList<double> &pValores,
                                                   const QList<QDate> &pDatas, int pQtdeBoletos)
{
    const double d = taxaDiariaPdv();
    const TOrcamentoComissao orc = vOrcamento.value_or(TOrcamentoComissao());
    const QString codOrc = vCodOrcamento;

    FCarregaCondPag(pCodPrazo);
    const TCondPagRent prazo = CondPag;
    QString codFinanceira;
    QString codPlano;
    QString formaPgto;
    if (prazo.TipoVenda > 1) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"select CODFINANCEIRA, CODPLANO, DESCFORMAPGTO from FINANCIAMENTO where "
                "CODVENDA = :CODVENDA and CODEMPRESA = :CODEMPRESA"_s);
        qry.ParamByName(u"CODVENDA"_s).AsString(codOrc);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
        qry.Open();
        if (!qry.IsEmpty()) {
            codFinanceira = qry.FieldByName(u"CODFINANCEIRA"_s).AsString();
            codPlano = qry.FieldByName(u"CODPLANO"_s).AsString();
            formaPgto = qry.FieldByName(u"DESCFORMAPGTO"_s).AsString().trimmed();
        }
        if (formaPgto == u"Carnet"_s)
            vTaxaBoletos = prazo.TxEmissaoBoleto * orc.NumParc;
    } else if (prazo.TipoIntegracao == 3 && prazo.TipoVenda == 1) {
        vTaxaBoletos = prazo.TxEmissaoBoleto * pQtdeBoletos;
    }

    TEntradaValorPresente vp;
    vp.Documento = u"Orc"_s;
    vp.ValoresParcelas = pValores;
    vp.Prazo = pPrazo;
    vp.ValorSegundoPagamento = orc.VlrParc01_2;
    vp.TaxaDiaria = d;
    vp.NumParcelas = orc.NumParc;
    if (prazo.UtilizaConvenio != u"S"_s) {
        if (FCarregaCondPag(orc.CodPrazo)) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"select F.DIASCOMPENSACAO, P.TAXARETENCAO, P.ENTRADA from FINANCEIRA F "
                    "join PLANOSFINANC P on P.CODFINANCEIRA = F.CODFINANCEIRA where "
                    "F.CODFINANCEIRA = :CODFINANCEIRA and P.CODPLANO = :CODPLANO and "
                    "P.DESCFORMAPGTO = :FORMA"_s);
            qry.ParamByName(u"CODFINANCEIRA"_s).AsString(codFinanceira);
            qry.ParamByName(u"CODPLANO"_s).AsString(codPlano);
            qry.ParamByName(u"FORMA"_s).AsString(formaPgto);
            qry.Open();
            vp.TipoPagamento = u"F"_s;
            vp.TaxaRetencao = qry.IsEmpty() ? 0 : campoFloatRent(qry, u"TAXARETENCAO"_s);
            vp.DiasCompensacao = qry.IsEmpty() ? 0 : campoFloatRent(qry, u"DIASCOMPENSACAO"_s);
            vp.Entrada = qry.IsEmpty() ? QString() : qry.FieldByName(u"ENTRADA"_s).AsString();
            vp.ValorParcela = vParcelaOrcamento;
            vp.TipoIntegracao = QString::number(CondPag.TipoIntegracao);
            MPreValorPresente = FValorPresente(vp);
        } else if (pPrazo == u"1"_s) {
            for (qsizetype i = 0; i < 6 && i < pValores.size(); ++i)
                if (pValores[i] > 0)
                    MPreValorPresente += PerdaValorPresente(
                        pValores[i], d,
                        diasRent(orc.DataOrcamento, i < pDatas.size() ? pDatas[i] : QDate()));
        } else if (orc.VlrParc01_2 > 0) {
            MPreValorPresente += PerdaValorPresente(orc.VlrParc01_2, d,
                                                    diasRent(orc.DataOrcamento, orc.VencParc01_2));
        }
    } else {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"select C.DIASCOMPENSACAO, C.PERCDESC from ORCCONVENIO O join CARTCON C on "
                "C.CODIGO = O.CODCONVENIO where O.CODEMPRESA = :CODEMPRESA and O.CODORC = "
                ":CODORC and O.SEQUENCIA = :SEQUENCIA"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
        qry.ParamByName(u"CODORC"_s).AsString(codOrc);
        qry.ParamByName(u"SEQUENCIA"_s).AsInteger(pPrazo.toInt());
        qry.Open();
        vp.TipoPagamento = u"C"_s;
        vp.TaxaRetencao = qry.IsEmpty() ? 0 : campoFloatRent(qry, u"PERCDESC"_s);
        vp.DiasCompensacao = qry.IsEmpty() ? 0 : campoFloatRent(qry, u"DIASCOMPENSACAO"_s);
        vp.TipoIntegracao = QString::number(prazo.TipoIntegracao);
        MPreValorPresente = FValorPresente(vp);
    }
    return MPreValorPresente;
}

TdmRentabilidade::TEncefatRent TdmRentabilidade::PAbreEnceFat(const TQueryBdeDbExpress &c) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select VLRRECEBER, VLRCONVENIO, VLRFINANC, VLRCHPREDATADO, VLRCHEQUE, VLRDINHEIRO, "
            "VLRDESCONTO, VLRTROCO from ENCEFAT where CODPEDIDO = :CODPEDIDO and TIPOPEDIDO = "
            ":TIPOPEDIDO and CODEMPRESA = :CODEMPRESA"_s);
    qry.ParamByName(u"CODPEDIDO"_s).AsString(textoRentOpc(c, u"CODPEDIDO"_s));
    qry.ParamByName(u"TIPOPEDIDO"_s).AsString(textoRentOpc(c, u"TIPOPEDIDO"_s));
    qry.ParamByName(u"CODEMPRESA"_s).AsString(textoRentOpc(c, u"CODEMPRESA"_s));
    qry.Open();
    TEncefatRent e;
    if (qry.IsEmpty())
        return e;
    e.VlrReceber = campoFloatRent(qry, u"VLRRECEBER"_s);
    e.VlrConvenio = campoFloatRent(qry, u"VLRCONVENIO"_s);
    e.VlrFinanc = campoFloatRent(qry, u"VLRFINANC"_s);
    e.VlrDesconto = campoFloatRent(qry, u"VLRDESCONTO"_s);
    e.Total = campoFloatRent(qry, u"VLRCHEQUE"_s) + e.VlrReceber + e.VlrConvenio + e.VlrFinanc +
              campoFloatRent(qry, u"VLRCHPREDATADO"_s) +
              (campoFloatRent(qry, u"VLRDINHEIRO"_s) - campoFloatRent(qry, u"VLRTROCO"_s));
    return e;
}

QDate TdmRentabilidade::FDataReceber(const TQueryBdeDbExpress &c) const
{
    TQueryBdeDbExpress tlm(vConexao);
    tlm.SQL(u"select first 1 GERARRECDATAENTREGA, GERARRECDATAFATURA from PARATLM"_s);
    tlm.Open();
    const auto sim = [&](const QString &pCampo) {
        return !tlm.IsEmpty() && tlm.FieldByName(pCampo).AsString() == u"S"_s;
    };
    if (sim(u"GERARRECDATAFATURA"_s))
        return QDate::fromString(funcoes::DataMovimentoAtual, funcoes::FormatoDataCurta);
    const std::optional<TFbCampo> entrega = c.FindField(u"DATAENTREGA"_s);
    if (sim(u"GERARRECDATAENTREGA"_s) && entrega && entrega->AsDate().isValid())
        return entrega->AsDate();
    const std::optional<TFbCampo> pedido = c.FindField(u"DATAPEDIDO"_s);
    return pedido ? pedido->AsDate() : QDate();
}

double TdmRentabilidade::FCustoFinanceiroPedido(const TQueryBdeDbExpress &c,
                                                const QString &pCodPrazo)
{
    const double d = taxaDiariaPdv();
    const QString codEmpresa = textoRentOpc(c, u"CODEMPRESA"_s);
    const QString codPedido = textoRentOpc(c, u"CODPEDIDO"_s);
    const QString tipoPedido = textoRentOpc(c, u"TIPOPEDIDO"_s);
    const std::optional<TFbCampo> campoData = c.FindField(u"DATAPEDIDO"_s);
    const QDate dataPedido = campoData ? campoData->AsDate() : QDate();
    const TEncefatRent enc = PAbreEnceFat(c);

    TQueryBdeDbExpress cheques(vConexao);
    cheques.SQL(u"select VLRCHEQUE, DT_ENTRADA from PRETERC where CODEMPRESA = :CODEMPRESA and "
                "NUMDOCORIG = :NUMDOCORIG"_s);
    cheques.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
    cheques.ParamByName(u"NUMDOCORIG"_s).AsString(tipoPedido + codPedido);
    cheques.Open();
    for (; !cheques.Eof(); cheques.Next())
        MPreValorPresente += PerdaValorPresente(
            campoFloatRent(cheques, u"VLRCHEQUE"_s), d,
            diasRent(dataPedido, cheques.FieldByName(u"DT_ENTRADA"_s).AsDate()));

    if (enc.VlrFinanc > 0) {
        TQueryBdeDbExpress fin(vConexao);
        fin.SQL(u"select CODFINANCEIRA, CODPLANO, DESCFORMAPGTO, VALORMENSALIDADE from "
                "FINANCIAMENTO where CODVENDA = :CODVENDA and CODEMPRESA = :CODEMPRESA"_s);
        fin.ParamByName(u"CODVENDA"_s).AsString(codPedido);
        fin.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
        fin.Open();
        if (!fin.IsEmpty()) {
            const QString forma = fin.FieldByName(u"DESCFORMAPGTO"_s).AsString().trimmed();
            TQueryBdeDbExpress plano(vConexao);
            plano.SQL(u"select F.DIASCOMPENSACAO, F.CODPRAZO, P.TAXARETENCAO, P.NUMPARC, "
                      "P.ENTRADA from FINANCEIRA F join PLANOSFINANC P on P.CODFINANCEIRA = "
                      "F.CODFINANCEIRA where F.CODFINANCEIRA = :CODFINANCEIRA and P.CODPLANO = "
                      ":CODPLANO and P.DESCFORMAPGTO = :FORMA"_s);
            plano.ParamByName(u"CODFINANCEIRA"_s).AsString(
                fin.FieldByName(u"CODFINANCEIRA"_s).AsString());
            plano.ParamByName(u"CODPLANO"_s).AsString(fin.FieldByName(u"CODPLANO"_s).AsString());
            plano.ParamByName(u"FORMA"_s).AsString(forma);
            plano.Open();
            if (!plano.IsEmpty()) {
                FCarregaCondPag(plano.FieldByName(u"CODPRAZO"_s).AsString());
                const int numParc = plano.FieldByName(u"NUMPARC"_s).AsInteger();
                if (forma == u"Carnet"_s)
                    vTaxaBoletos = CondPag.TxEmissaoBoleto * numParc;
                TEntradaValorPresente vp;
                vp.Documento = u"Ped"_s;
                vp.TipoPagamento = u"F"_s;
                vp.ValorBase = enc.VlrFinanc;
                vp.TaxaRetencao = campoFloatRent(plano, u"TAXARETENCAO"_s);
                vp.TaxaDiaria = d;
                vp.DiasCompensacao = campoFloatRent(plano, u"DIASCOMPENSACAO"_s);
                vp.ValorParcela = campoFloatRent(fin, u"VALORMENSALIDADE"_s);
                vp.NumParcelas = numParc;
                vp.Entrada = plano.FieldByName(u"ENTRADA"_s).AsString();
                vp.TipoIntegracao = QString::number(CondPag.TipoIntegracao);
                MPreValorPresente += FValorPresente(vp);
                MVlrTotTxRentencao += MVlrTxRentencao;
            }
        }
    }

    if (enc.VlrConvenio > 0) {
        TQueryBdeDbExpress conv(vConexao);
        conv.SQL(u"select C.CONVENIO, D.DT_EMISSAO, D.DT_VENCIMENTO, D.VALORDOCTO from "
                 "CONVENCEFAT C join DOCUREC D on D.CODEMPRESA = C.CODEMPRESA and D.NUMDOCORIG "
                 "= C.TIPOPEDIDO || C.CODPEDIDO where C.CODEMPRESA = :CODEMPRESA and "
                 "C.TIPOPEDIDO = :TIPOPEDIDO and C.CODPEDIDO = :CODPEDIDO"_s);
        conv.ParamByName(u"CODEMPRESA"_s).AsString(codEmpresa);
        conv.ParamByName(u"TIPOPEDIDO"_s).AsString(tipoPedido);
        conv.ParamByName(u"CODPEDIDO"_s).AsString(codPedido);
        conv.Open();
        QString anterior;
        double dConv = d;
        double percDesc = 0;
        for (; !conv.Eof(); conv.Next()) {
            const QString convenio = conv.FieldByName(u"CONVENIO"_s).AsString();
            if (convenio != anterior) {
                anterior = convenio;
                TQueryBdeDbExpress cart(vConexao);
                cart.SQL(u"select PERCDESC, CODPRAZO, TAXAMENSALANTECIP from CARTCON where "
                         "CODIGO = :CODIGO"_s);
                cart.ParamByName(u"CODIGO"_s).AsString(convenio);
                cart.Open();
                percDesc = cart.IsEmpty() ? 0 : campoFloatRent(cart, u"PERCDESC"_s);
                dConv = TaxaDiaria(cart.IsEmpty() ? 0
                                                  : campoFloatRent(cart, u"TAXAMENSALANTECIP"_s));
                if (!cart.IsEmpty())
                    FCarregaCondPag(cart.FieldByName(u"CODPRAZO"_s).AsString());
            }
            TEntradaValorPresente vp;
            vp.Documento = u"Ped"_s;
            vp.TipoPagamento = u"C"_s;
            vp.ValorBase = campoFloatRent(conv, u"VALORDOCTO"_s);
            vp.TaxaRetencao = percDesc;
            vp.TaxaDiaria = dConv;
            vp.DiasCompensacao = diasRent(conv.FieldByName(u"DT_EMISSAO"_s).AsDate(),
                                          conv.FieldByName(u"DT_VENCIMENTO"_s).AsDate());
            MPreValorPresente += FValorPresente(vp);
            MVlrTotTxRentencao += MVlrTxRentencao;
        }
    }

    if (enc.VlrReceber > 0) {
        double parcelas = 0;
        if (!pCodPrazo.trimmed().isEmpty()) {
            QList<double> valores(7, 0);
            QList<QDate> vencimentos(7);
            LimpaArray(valores, vencimentos);
            FCarregaCondPag(pCodPrazo);
            int qtde = 0;
            ColocaDadosNasParcelas(valores, FDataReceber(c), qtde, vencimentos, enc.VlrReceber);
            FCarregaCondPag(pCodPrazo);
            if (CondPag.TipoIntegracao == 3 && CondPag.TipoVenda == 1)
                vTaxaBoletos += CondPag.TxEmissaoBoleto * qtde;
            for (int i = 0; i < 7; ++i)
                if (valores[i] > 0)
                    parcelas +=
                        PerdaValorPresente(valores[i], d, diasRent(dataPedido, vencimentos[i]));
        } else {
            TQueryBdeDbExpress parc(vConexao);
            parc.SQL(u"select * from PARCPEDC where CODEMPRESA = :CODEMPRESA and TIPOPEDIDO = "
                     ":TIPOPEDIDO and CODPEDIDO = :CODPEDIDO"_s);
            parc.ParamByName(u"CODEMPRESA"_s).AsString(codEmpresa);
            parc.ParamByName(u"TIPOPEDIDO"_s).AsString(tipoPedido);
            parc.ParamByName(u"CODPEDIDO"_s).AsString(codPedido);
            parc.Open();
            for (int i = 1; i <= 24 && !parc.IsEmpty(); ++i) {
                const QString nn = u"%1"_s.arg(i, 2, 10, QChar(u'0'));
                const double valor = campoRentOpc(parc, u"VLRPARC"_s + nn);
                if (valor <= 0)
                    break;
                const std::optional<TFbCampo> venc = parc.FindField(u"VENCPARC"_s + nn);
                parcelas += PerdaValorPresente(valor, d,
                                               diasRent(dataPedido, venc ? venc->AsDate() : QDate()));
            }
        }
        MPreValorPresente += parcelas;
    }
    return MPreValorPresente;
}

void TdmRentabilidade::PCalculaValoresRentabilidade(
    const QString &VfOrcamentoOuPedido, const QString &VfOpcaoDeCalculo, double VfCustoOp,
    double VfCustoVd, double VfCustoFn, const QList<double> &VfVlrParcelas,
    const QList<QDate> &VfDtParcelas, const TQueryBdeDbExpress &qryItem,
    const TQueryBdeDbExpress &c, TResultadoRentabilidade &r, double MTotTroca)
{
    const bool orcamento = VfOrcamentoOuPedido == u"Orc"_s;
    const QString codEmpresa = textoRentOpc(c, u"CODEMPRESA"_s);
    const QString codProd = textoRentOpc(qryItem, u"CODPROD"_s);
    const QString codGrade = textoRentOpc(qryItem, u"CODGRADE"_s);
    const double quantidade = campoRentOpc(qryItem, u"QUANTIDADE"_s);
    const double precoUnit = campoRentOpc(qryItem, u"PRECOUNIT"_s);
    const double descontoItem = campoRentOpc(qryItem, u"DESCONTOVLR"_s);
    const double frete = campoRentOpc(c, u"FRETE"_s);
    double v = 0;
    double custoOperc = 0;
    r.MQtdeVendida = 0;
    MVlrTxRentencao = 0;
    MPreValorPresente = 0;
    MVlrTotTxRentencao = 0;
    vTaxaBoletos = 0;

    double taxaFinanceira = 0;
    double boletos = 0;
    double totalPercentual = 0;
    bool percentualTotal = true;
    if (orcamento) {
        AbreOrcamento(codEmpresa, textoRentOpc(c, u"CODORC"_s));
        const QDate data = c.FindField(u"DATAORCAMENTO"_s)
                               ? c.FieldByName(u"DATAORCAMENTO"_s).AsDate()
                               : QDate();
        const double totalOrc = campoRentOpc(c, u"TOTALORCAMENTO"_s);
        const QString codTroca = textoRentOpc(c, u"ORCVENDATROCA"_s);
        const double troca = SelecionaValorDaTroca(codEmpresa, codTroca);
        if (VfOpcaoDeCalculo == u"Produto"_s) {
            r.MAquisicao = FCustoAquisicao(codEmpresa, codProd, data, codGrade);
            custoOperc = custoOperacionalProduto(codProd);
            v = quantidade * (precoUnit - descontoItem);
            const double descPerc = campoRentOpc(c, u"DESCONTOPERC"_s);
            const double descValor = campoRentOpc(c, u"DESCONTOVALOR"_s);
            const double bruto = divideRent((totalOrc + troca + descValor) * 100, 100 - descPerc);
            const double desconto = descPerc * bruto / 100 + descValor;
            v = v - divideRent(desconto, bruto) * v;
            r.MQtdeVendida = quantidade;
        } else if (VfOpcaoDeCalculo == u"Frete"_s) {
            v = frete;
            r.MQtdeVendida = campoRentOpc(c, u"QTDFRETE01"_s) + campoRentOpc(c, u"QTDFRETE02"_s) +
                             campoRentOpc(c, u"QTDFRETE03"_s);
            r.MAquisicao = divideRent(frete, r.MQtdeVendida);
        } else if (VfOpcaoDeCalculo == u"TaxaServico"_s) {
            v = campoRentOpc(c, u"TAXASERVICO"_s);
            r.MAquisicao = v;
            r.MQtdeVendida = 1;
        }
        r.MComissao = 0;
        if (FIncluiComissaoRentabilidade() && totalOrc + troca != 0)
            r.MComissao = r.MTotComissao / (totalOrc + troca) * v;

        int qtdeBoletos = 0;
        double s6 = 0;
        const TOrcamentoComissao orc = vOrcamento.value_or(TOrcamentoComissao());
        for (double p : orc.VlrParc) {
            if (p > 0)
                ++qtdeBoletos;
            s6 += p;
        }
        const bool comTroca = !codTroca.isEmpty();
        double f = FCustoFinanceiroOrcamento(orc.CodPrazo, u"1"_s, VfVlrParcelas, VfDtParcelas,
                                             qtdeBoletos);
        double b1 = comTroca ? vTaxaBoletos : 0;
        double b2 = comTroca ? 0 : vTaxaBoletos;
        if (!orc.CodPrazo2.isEmpty()) {
            MPreValorPresente = 0;
            f += FCustoFinanceiroOrcamento(orc.CodPrazo2, u"2"_s, VfVlrParcelas, VfDtParcelas,
                                           qtdeBoletos);
            b2 = vTaxaBoletos;
        }
        // With nothing paid later there is no financial rate.
        taxaFinanceira = divideRent(f, (comTroca ? troca : 0) + orc.VlrParc01_2 + s6);
        boletos = divideRent(b1 + b2, (comTroca ? troca : 0) + totalOrc) * v;
        totalPercentual = totalOrc;
    } else {
        const QDate data = c.FindField(u"DATAPEDIDO"_s) ? c.FieldByName(u"DATAPEDIDO"_s).AsDate()
                                                        : QDate();
        const TEncefatRent enc = PAbreEnceFat(c);
        const double totalPedido = campoRentOpc(c, u"TOTALPEDIDO"_s);
        if (VfOpcaoDeCalculo == u"Produto"_s) {
            r.MAquisicao = FCustoAquisicao(codEmpresa, codProd, data, codGrade);
            custoOperc = custoOperacionalProduto(codProd);
            v = (precoUnit - descontoItem) * quantidade;
            const QString faturado = textoRentOpc(c, u"FATURADO"_s);
            const double descPerc = campoRentOpc(c, u"DESCONTOPERC"_s);
            double desconto = 0;
            if (faturado == u"N"_s ||
                (faturado == u"S"_s && campoRentOpc(c, u"FATURADOPELANF"_s) == 1))
                desconto = descPerc <= 0 ? campoRentOpc(c, u"DESCONTOVLR"_s) - MTotTroca
                                         : descPerc / 100 * v - MTotTroca;
            else
                desconto = enc.VlrDesconto - MTotTroca;
            v = v - divideRent(desconto, FTotalItensPedido(codEmpresa,
                                                           textoRentOpc(c, u"CODPEDIDO"_s),
                                                           textoRentOpc(c, u"TIPOPEDIDO"_s))) *
                        v;
            r.MQtdeVendida = quantidade;
        } else if (VfOpcaoDeCalculo == u"Frete"_s) {
            r.MAquisicao = frete;
            v = frete;
            r.MQtdeVendida = 1;
        }
        r.MComissao = FComissaoLinha(v, campoRentOpc(c, u"COMISSAO"_s),
                                     textoRentOpc(c, u"CODVENDEDOR"_s), codProd);
        FCustoFinanceiroPedido(c, textoRentOpc(c, u"CODPRAZO"_s));
        taxaFinanceira = enc.Total && *enc.Total > 0 ? MPreValorPresente / *enc.Total : 0;
        boletos = totalPedido - enc.VlrDesconto <= 0
                      ? 0
                      : divideRent(vTaxaBoletos, frete + totalPedido - enc.VlrDesconto) * v;
        totalPercentual = totalPedido + frete - campoRentOpc(c, u"VLRACRESCIMO"_s);
        percentualTotal = totalPedido + frete > 0;
    }
    r.MValorDaVenda = v;
    r.MTotValorDaVenda += v;

    if (VfOpcaoDeCalculo == u"Frete"_s)
        r.MOperacional = 0;
    else if (custoOperc > 0)
        r.MOperacional = divideRent(custoOperc * v, r.MQtdeVendida);
    else
        r.MOperacional = divideRent(VfCustoOp / 100 * v, r.MQtdeVendida);
    r.MCustoParcVd = (r.MAquisicao + r.MOperacional) * r.MQtdeVendida;
    r.MTotCustoParcVd += r.MCustoParcVd;
    r.MImpostos = v * VfCustoVd / 100;
    r.MTotImpostos += r.MImpostos;
    r.MTxEmissaoBoleto = boletos;
    r.MTotTxEmissaoBoleto += boletos;
    r.MDescontoPV = v * taxaFinanceira;
    r.MTotDescontoPV += r.MDescontoPV;
    r.MOutros = VfCustoFn * v / 100;
    r.MTotOutros += r.MOutros;
    r.MCustoTotVd = r.MCustoParcVd + r.MComissao + r.MImpostos + r.MTxEmissaoBoleto +
                    r.MDescontoPV + r.MOutros;
    r.MTotCustoTotVd += r.MCustoTotVd;
    r.MMargemBrtLcr = v - r.MCustoParcVd;
    r.MMargemOpLcr = v - r.MCustoTotVd;
    r.MTotMargemBrtLcr += r.MMargemBrtLcr;
    r.MTotMargemOpLcr += r.MMargemOpLcr;
    if (orcamento || v > 0) {
        r.MPercLucroBrt = divideRent(r.MMargemBrtLcr * 100, v);
        r.MPercLucroOpe = divideRent(r.MMargemOpLcr * 100, v);
    }
    if (percentualTotal) {
        r.MTotPercLucroBrt = divideRent(r.MTotMargemBrtLcr * 100, totalPercentual);
        r.MTotPercLucroOpe = divideRent(r.MTotMargemOpLcr * 100, totalPercentual);
    }

    for (double *x : {&r.MTotCustoParcVd, &r.MTotComissao, &r.MTotImpostos, &r.MTotDescontoPV,
                      &r.MTotTxEmissaoBoleto, &r.MTotOutros, &r.MTotCustoTotVd,
                      &r.MTotMargemBrtLcr, &r.MTotMargemOpLcr, &r.MTotPercLucroBrt,
                      &r.MTotPercLucroOpe, &r.MCustoTotVd, &r.MAquisicao, &r.MValorDaVenda,
                      &r.MQtdeVendida, &r.MOperacional, &r.MCustoParcVd, &r.MComissao,
                      &r.MImpostos, &r.MDescontoPV, &r.MTxEmissaoBoleto, &r.MOutros,
                      &r.MMargemBrtLcr, &r.MMargemOpLcr, &r.MPercLucroBrt, &r.MPercLucroOpe})
        *x = funcoes::ArredondaMascara(2, *x);
}
