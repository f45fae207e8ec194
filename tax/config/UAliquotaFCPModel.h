#pragma once
// The FCP (poverty-fund) rate of a product in a state (table ALIQFCPPORUF).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TAliquotaFCPModel
{
    Q_GADGET
    Q_PROPERTY(QString CodProd MEMBER CodProd)
    Q_PROPERTY(QString UF MEMBER UF)
    Q_PROPERTY(double Aliquota MEMBER Aliquota)
public:
    QString CodProd;
    QString UF;
    double Aliquota = 0.0;
    QString Marcado; // not stored: "S" when the row is to be saved

    friend bool operator==(const TAliquotaFCPModel &, const TAliquotaFCPModel &) = default;
};
Q_DECLARE_METATYPE(TAliquotaFCPModel)

class TColAliquotaFCPModel : public QList<TAliquotaFCPModel>
{
};
