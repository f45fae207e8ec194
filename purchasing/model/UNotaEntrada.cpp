#include "purchasing/model/UNotaEntrada.h"

#include "platform/EBase.h"

#include <utility>

namespace {

template <class F> double soma(const TColItemEntrada &pItens, F pValor)
{
    double total = 0.0;
    for (const TItemEntrada &item : pItens)
        total += pValor(item.Impostos);
    return total;
}

QString digitos(const QString &pTexto)
{
    QString d;
    for (const QChar c : pTexto)
        if (c.isDigit())
            d += c;
    return d;
}

TNotaEntrada::TCalculoTotalNF &g_calculoTotalNFNotaEntrada()
{
    static TNotaEntrada::TCalculoTotalNF calculo;
    return calculo;
}

} // namespace

double TNotaEntrada::TotalICMSCalculado() const
{
    return soma(Itens, [](const TImposto &i) { return i.ICMS.Valor; });
}

double TNotaEntrada::TotalICMSSTCalculado() const
{
    return soma(Itens, [](const TImposto &i) { return i.ICMS.ValorICMSST; });
}

double TNotaEntrada::TotalICMSSTForaCalc() const
{
    return soma(Itens, [](const TImposto &i) { return i.ICMS.ValorICMSSTFora; });
}

double TNotaEntrada::TotalBaseICMSStCalc() const
{
    return soma(Itens, [](const TImposto &i) { return i.ICMS.BaseICMSST; });
}

double TNotaEntrada::TotalICMSDesoneradoCalc() const
{
    return soma(Itens, [](const TImposto &i) { return i.ICMS.ValorICMSDesonerado; });
}

double TNotaEntrada::TotalIPICalculado() const
{
    return soma(Itens, [](const TImposto &i) { return i.IPI.Valor; });
}

double TNotaEntrada::TotalBaseIPICalculado() const
{
    return soma(Itens, [](const TImposto &i) { return i.IPI.Base; });
}

double TNotaEntrada::TotalPISCalculado() const
{
    return soma(Itens, [](const TImposto &i) { return i.PIS.Valor; });
}

double TNotaEntrada::TotalBasePISCalculado() const
{
    return soma(Itens, [](const TImposto &i) { return i.PIS.Base; });
}

double TNotaEntrada::TotalCofinsCalculado() const
{
    return soma(Itens, [](const TImposto &i) { return i.COFINS.Valor; });
}

double TNotaEntrada::TotalBaseCofinsCalculado() const
{
    return soma(Itens, [](const TImposto &i) { return i.COFINS.Base; });
}

bool TNotaEntrada::ExcluiuICMSBase() const
{
    for (const TItemEntrada &item : Itens)
        if (item.Impostos.PIS.ExcluiuICMSBase || item.Impostos.COFINS.ExcluiuICMSBase)
            return true;
    return false;
}

double TNotaEntrada::TotalLiquido() const
{
    return TotalNf + DescontoVlr - Frete - Encargos - TotalICMSST - TotalIPI + TotalICMSDesonerado;
}

double TNotaEntrada::TotalNFCalculado() const
{
    const TCalculoTotalNF &calculo = g_calculoTotalNFNotaEntrada();
    if (!calculo)
        throw EBase(QStringLiteral("Não foi possível calcular o total da nota fiscal de entrada: "
                                   "o cálculo de impostos de entrada não está disponível."));
    return calculo(*this);
}

TNotaEntrada::TCalculoTotalNF TNotaEntrada::DefineCalculoTotalNF(TCalculoTotalNF pCalculo)
{
    return std::exchange(g_calculoTotalNFNotaEntrada(), std::move(pCalculo));
}

QString TNotaEntrada::MontaNop(const QString &pCfopA, const QString &pCfopB)
{
    return pCfopB.isEmpty() ? pCfopA : pCfopA + u'/' + pCfopB;
}

void TNotaEntrada::LeNop(const QString &pNop, QString &pCfopA, QString &pCfopB)
{
    pCfopA = digitos(pNop.mid(0, 4));
    pCfopB = digitos(pNop.mid(5, 4));
}
