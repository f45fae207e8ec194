#pragma once
// A manufacturer (table CADFABR).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCadfabr
{
    Q_GADGET
    Q_PROPERTY(QString Codfabric MEMBER Codfabric)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Cgccpf MEMBER Cgccpf)
    Q_PROPERTY(int Idfabricanteecom MEMBER Idfabricanteecom)
public:
    QString Codfabric; // five digits with leading zeros
    QString Descricao;
    QString Cgccpf;
    int Idfabricanteecom = 0; // the manufacturer in the e-commerce data

    friend bool operator==(const TCadfabr &, const TCadfabr &) = default;
};
Q_DECLARE_METATYPE(TCadfabr)

class TColCadfabr : public QList<TCadfabr>
{
public:
    using QList<TCadfabr>::QList;
    const TCadfabr &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TCadfabr &pObjCadfabr) { append(pObjCadfabr); }
};
