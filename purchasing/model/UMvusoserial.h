#pragma once
// A serial number used by a document item (table MVUSOSERIAL).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TMvusoserial
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Coddocto MEMBER Coddocto)
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Numserie MEMBER Numserie)
    Q_PROPERTY(int Id_item MEMBER Id_item)
public:
    QString Codempresa;
    QString Coddocto;
    QString Tipodocto;
    QString Codcliente;
    QString Codprod;
    QString Numserie;
    int Id_item = 0;

    friend bool operator==(const TMvusoserial &, const TMvusoserial &) = default;
};
Q_DECLARE_METATYPE(TMvusoserial)

class TColMvusoserial : public QList<TMvusoserial>
{
public:
    using QList<TMvusoserial>::QList;
    const TMvusoserial &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TMvusoserial &pObjMvusoserial) { append(pObjMvusoserial); }
};
