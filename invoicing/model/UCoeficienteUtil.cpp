#include "invoicing/model/UCoeficienteUtil.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

QStringList TCoeficienteUtil::getCoeficientes()
{
    QStringList nomes;
    for (int menos : {15, 10, 5})
        nomes << u"MENOS%1"_s.arg(menos, 2, 10, QLatin1Char('0'));
    nomes << u"00"_s;
    for (int mais = 5; mais <= 150; mais += 5)
        nomes << u"MAIS%1"_s.arg(mais, 2, 10, QLatin1Char('0'));
    return nomes;
}

QString TCoeficienteUtil::getCoeficienteNome(int pNumero)
{
    const QStringList nomes = getCoeficientes();
    if (pNumero < 0 || pNumero >= nomes.size())
        throw EBase(u"Índice da lista fora dos limites (%1)."_s.arg(pNumero));
    return nomes.at(pNumero);
}

int TCoeficienteUtil::getCoeficienteIndice(const QString &pNome)
{
    return static_cast<int>(getCoeficientes().indexOf(pNome));
}
