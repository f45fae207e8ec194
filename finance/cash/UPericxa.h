#pragma once
// The dates between which a branch may post or undo cash entries (table PERICXA).
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TPericxa
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QDateTime Dataini MEMBER Dataini)
    Q_PROPERTY(QDateTime Datafim MEMBER Datafim)
public:
    QString Codempresa;
    QDateTime Dataini;
    QDateTime Datafim;

    friend bool operator==(const TPericxa &, const TPericxa &) = default;
};

class TColPericxa : public TColecaoParceiro<TPericxa>
{
};
