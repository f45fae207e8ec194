#pragma once
// The mirror row of a sales-document header (table ESPELHOPEDIDOC): the MD5 of the header as it
// was saved.
#include <QList>
#include <QMetaType>
#include <QString>

class TEspelhopedidoc
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Md5 MEMBER Md5)
public:
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Codcliente;
    QString Md5;
};
Q_DECLARE_METATYPE(TEspelhopedidoc)

class TColEspelhopedidoc : public QList<TEspelhopedidoc>
{
public:
    /// None for a position outside the list.
    const TEspelhopedidoc *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TEspelhopedidoc &pObjEspelhopedidoc) { append(pObjEspelhopedidoc); }
};
