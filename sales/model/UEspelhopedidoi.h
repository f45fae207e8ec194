#pragma once
// The mirror row of a sales-document item (table ESPELHOPEDIDOI): the MD5 of the item as it was
// saved.
#include <QList>
#include <QMetaType>
#include <QString>

class TEspelhopedidoi
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(int Sequencia MEMBER Sequencia)
    Q_PROPERTY(QString Md5 MEMBER Md5)
public:
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Codprod;
    QString Codgrade;
    int Sequencia = 0;
    QString Md5;
};
Q_DECLARE_METATYPE(TEspelhopedidoi)

class TColEspelhopedidoi : public QList<TEspelhopedidoi>
{
public:
    /// None for a position outside the list.
    const TEspelhopedidoi *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TEspelhopedidoi &pObjEspelhopedidoi) { append(pObjEspelhopedidoi); }
};
