#pragma once
// A supplier's own code for a product (table RELPRFO); the supplier-references DAO reads it.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TRelprfo
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Principal MEMBER Principal)
    Q_PROPERTY(QString Codprodfornec MEMBER Codprodfornec)
    Q_PROPERTY(QString CodGrade MEMBER CodGrade)
public:
    QString Codprod;
    QString Codfornec;
    QString Principal; // main-supplier flag
    QString Codprodfornec;
    QString CodGrade;

    friend bool operator==(const TRelprfo &, const TRelprfo &) = default;
};
Q_DECLARE_METATYPE(TRelprfo)

class TColRelprfo : public QList<TRelprfo>
{
};
