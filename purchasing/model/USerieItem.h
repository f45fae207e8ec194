#pragma once
// The serial numbers received with a goods-receipt item.
#include <QList>
#include <QString>

class TSerieItem
{
public:
    QString Numero;
    /// Already stored and blocked by the serials' owner; typed serials are never blocked.
    bool Bloqueada = false;

    friend bool operator==(const TSerieItem &, const TSerieItem &) = default;
};

class TColSerieItem : public QList<TSerieItem>
{
public:
    using QList<TSerieItem>::QList;
    const TSerieItem &Retorna(qsizetype pIndex) const { return at(pIndex); }
    /// The first serial whose number, both sides trimmed, is pNumero; none when there is none.
    const TSerieItem *Retorna(const QString &pNumero) const;
    void Adiciona(const TSerieItem &pObjSerie) { append(pObjSerie); }
    bool Deleta(qsizetype pIndex)
    {
        removeAt(pIndex);
        return true;
    }
    void Deleta(const QString &pNumSerie);
    /// Empties the list; with pManterSeriesBloqueadas the blocked serials stay, in their order.
    void LimpaLista(bool pManterSeriesBloqueadas);
};
