#pragma once
// A fuel tank of table TANQUES, as far as the model knows it: the code kept per tank.
#include "partners/records/ColecaoParceiro.h"

#include <QObject>
#include <QString>

class TTanques
{
    Q_GADGET
    Q_PROPERTY(QString Codtabsef MEMBER Codtabsef)
public:
    QString Codtabsef;

    friend bool operator==(const TTanques &, const TTanques &) = default;
};

class TColTanques : public TColecaoParceiro<TTanques>
{
};
