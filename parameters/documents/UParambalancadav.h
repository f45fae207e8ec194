#pragma once
// The settings of the barcodes printed by weighing scales, per branch (table PARAMBALANCADAV).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParambalancadav
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Idenbalancacodbarra MEMBER Idenbalancacodbarra)
    Q_PROPERTY(int Digsrefcodbarra MEMBER Digsrefcodbarra)
    Q_PROPERTY(QString Tipocodbarra MEMBER Tipocodbarra)
    Q_PROPERTY(int Digsvalorcodbarra MEMBER Digsvalorcodbarra)
    Q_PROPERTY(int Decimaiscodbarra MEMBER Decimaiscodbarra)
    Q_PROPERTY(int Digsprbalanca MEMBER Digsprbalanca)
    Q_PROPERTY(int Tamcodenvio MEMBER Tamcodenvio)
    Q_PROPERTY(QString Tipobalanca MEMBER Tipobalanca)
    Q_PROPERTY(QString Portabalanca MEMBER Portabalanca)
    Q_PROPERTY(bool Modelobalancadav MEMBER Modelobalancadav)
public:
    QString Codempresa;
    QString Idenbalancacodbarra;
    int Digsrefcodbarra = 0;
    QString Tipocodbarra;
    int Digsvalorcodbarra = 0;
    int Decimaiscodbarra = 0;
    int Digsprbalanca = 0;
    int Tamcodenvio = 0;
    QString Tipobalanca;
    QString Portabalanca;
    bool Modelobalancadav = false;

    friend bool operator==(const TParambalancadav &, const TParambalancadav &) = default;
};
Q_DECLARE_METATYPE(TParambalancadav)

class TColParambalancadav : public QList<TParambalancadav>
{
};
