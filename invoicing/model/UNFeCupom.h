#pragma once
// One point-of-sale document that an NF-e covers (table NFECUPOM).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TNFeCupom
{
    Q_GADGET
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codempresapedido MEMBER Codempresapedido)
    Q_PROPERTY(QDateTime DataPedido MEMBER DataPedido)
    Q_PROPERTY(QString Cliente MEMBER Cliente)
public:
    QString Numnf;
    QString Serie;
    QString Codpedido;
    QString Tipopedido;
    QString Codempresapedido;
    // Held for the screens, not stored.
    QDateTime DataPedido;
    QString Cliente;

    friend bool operator==(const TNFeCupom &, const TNFeCupom &) = default;
};
Q_DECLARE_METATYPE(TNFeCupom)

/// Its records in the order they were added.
class TColNFeCupom : public QList<TNFeCupom>
{
public:
    using QList<TNFeCupom>::QList;
    const TNFeCupom &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TNFeCupom &pObj) { append(pObj); }
};
