#pragma once
// A component of a kit product (table KITPADRAO).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TKitpadrao
{
    Q_GADGET
    Q_PROPERTY(QString Codkit MEMBER Codkit)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
public:
    QString Codkit;
    QString Codprod;
    double Quantidade = 0.0; ///< of the component in one kit

    friend bool operator==(const TKitpadrao &, const TKitpadrao &) = default;
};
Q_DECLARE_METATYPE(TKitpadrao)

class TColKitpadrao : public QList<TKitpadrao>
{
public:
    using QList<TKitpadrao>::QList;
    const TKitpadrao &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TKitpadrao &pObjKitpadrao) { append(pObjKitpadrao); }
};
