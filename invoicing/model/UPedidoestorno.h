#pragma once
// The reversal record of an issued invoice that could no longer be cancelled (table
// PEDIDOESTORNO): which invoice, which typed document reverses it, and why.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPedidoestorno
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Chaveacesso MEMBER Chaveacesso)
    Q_PROPERTY(QString Justificativa MEMBER Justificativa)
public:
    QString Codempresa;
    QString Numnf;
    QString Serie;
    QString Tipopedido; ///< of the reversing document
    QString Codpedido;  ///< of the reversing document
    QString Chaveacesso;
    QString Justificativa;

    friend bool operator==(const TPedidoestorno &, const TPedidoestorno &) = default;
};
Q_DECLARE_METATYPE(TPedidoestorno)

class TColPedidoestorno : public QList<TPedidoestorno>
{
public:
    using QList<TPedidoestorno>::QList;
    const TPedidoestorno &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TPedidoestorno &pObj) { append(pObj); }
};
