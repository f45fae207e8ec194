#pragma once
// A fiscal operation code (table CFOP) with the switches other modules read for items carrying it.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCfop
{
    Q_GADGET
    Q_PROPERTY(QString Cfop MEMBER Cfop)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(int Entradasaida MEMBER Entradasaida)
    Q_PROPERTY(int Procedencia MEMBER Procedencia)
    Q_PROPERTY(QString Coddapi MEMBER Coddapi)
    Q_PROPERTY(QString Gerarecebercfop MEMBER Gerarecebercfop)
    Q_PROPERTY(int NaoCalcPrecoCustoEnt MEMBER NaoCalcPrecoCustoEnt)
    Q_PROPERTY(int NaoGeraDIFAL MEMBER NaoGeraDIFAL)
    Q_PROPERTY(QString CFOPPadraoEntrada MEMBER CFOPPadraoEntrada)
public:
    QString Cfop;
    QString Descricao;
    int Entradasaida = 0; // 0 entry, 1 exit
    int Procedencia = 0;  // 0 within the state, 1 between states, 2 abroad
    QString Coddapi;
    QString Gerarecebercfop; // "S": the value enters the total that gets instalments
    int NaoCalcPrecoCustoEnt = 0;
    int NaoGeraDIFAL = 0;
    QString CFOPPadraoEntrada; // entry CFOP proposed when converting a supplier's exit CFOP

    friend bool operator==(const TCfop &, const TCfop &) = default;
};
Q_DECLARE_METATYPE(TCfop)

class TColCfop : public QList<TCfop>
{
};
