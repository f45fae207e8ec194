#pragma once
// A balance of a branch on a date (table SALDOST).
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TSaldost
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QDateTime Datasaldo MEMBER Datasaldo)
    Q_PROPERTY(QDateTime Datasdinicial MEMBER Datasdinicial)
    Q_PROPERTY(double Saldo MEMBER Saldo)
    Q_PROPERTY(QString Saldoinicial MEMBER Saldoinicial)
public:
    QString Codempresa;
    QDateTime Datasaldo; ///< only the date counts
    QDateTime Datasdinicial;
    double Saldo = 0.0;
    QString Saldoinicial;

    friend bool operator==(const TSaldost &, const TSaldost &) = default;
};

class TColSaldost : public TColecaoParceiro<TSaldost>
{
};
