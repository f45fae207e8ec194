#include "purchasing/model/USerieItem.h"

const TSerieItem *TColSerieItem::Retorna(const QString &pNumero) const
{
    const QString numero = pNumero.trimmed();
    for (const TSerieItem &serie : *this)
        if (serie.Numero.trimmed() == numero)
            return &serie;
    return nullptr;
}

void TColSerieItem::Deleta(const QString &pNumSerie)
{
    if (const TSerieItem *serie = Retorna(pNumSerie))
        removeAt(serie - constData());
}

void TColSerieItem::LimpaLista(bool pManterSeriesBloqueadas)
{
    removeIf([&](const TSerieItem &s) { return !(pManterSeriesBloqueadas && s.Bloqueada); });
}
