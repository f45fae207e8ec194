#pragma once
// A buyer named by purchase orders (table COMPRADOR).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TComprador
{
    Q_GADGET
    Q_PROPERTY(QString Codcomprador MEMBER Codcomprador)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(double Limitesemautorizacao MEMBER Limitesemautorizacao)
    Q_PROPERTY(QString Email MEMBER Email)
public:
    QString Codcomprador;
    QString Nome;
    double Limitesemautorizacao = 0.0; ///< ordered without authorisation up to this amount
    QString Email;

    friend bool operator==(const TComprador &, const TComprador &) = default;
};
Q_DECLARE_METATYPE(TComprador)

class TColComprador : public QList<TComprador>
{
public:
    using QList<TComprador>::QList;
    const TComprador &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TComprador &pObjComprador) { append(pObjComprador); }
};
