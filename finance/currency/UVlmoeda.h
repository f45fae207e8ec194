#pragma once
// A quotation of a currency on a date (table VLMOEDA).
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TVlmoeda
{
    Q_GADGET
    Q_PROPERTY(QString Codmoeda MEMBER Codmoeda)
    Q_PROPERTY(QDateTime Datacotacao MEMBER Datacotacao)
    Q_PROPERTY(double Valorcotacao MEMBER Valorcotacao)
public:
    QString Codmoeda;
    QDateTime Datacotacao; ///< only the date counts
    double Valorcotacao = 0.0;

    friend bool operator==(const TVlmoeda &, const TVlmoeda &) = default;
};

class TColVlmoeda : public TColecaoParceiro<TVlmoeda>
{
};
