#pragma once
// Freight charged per stock location of a document (table PEDIDOCFRETES), and the freight of a
// document as the sales screens gather it.
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

class TPedidocfretes
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Codlocal MEMBER Codlocal)
    Q_PROPERTY(int Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Valor MEMBER Valor)
public:
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Codlocal;
    int Quantidade = 0;
    double Valor = 0.0;
};
Q_DECLARE_METATYPE(TPedidocfretes)

class TColPedidocfretes : public QList<TPedidocfretes>
{
public:
    /// None for a position outside the list.
    const TPedidocfretes *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TPedidocfretes &pObjPedidocfretes) { append(pObjPedidocfretes); }
};

enum TipoFrete { tpCif, tpFob };

class TFrete
{
public:
    double Valor = 0.0;
    TipoFrete Tipo = tpCif;
    std::shared_ptr<TColPedidocfretes> Fretes = std::make_shared<TColPedidocfretes>();
    /// The freight comes from the table of freight per location.
    bool Tabelado() const { return Fretes && !Fretes->isEmpty(); }
};
