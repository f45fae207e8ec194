#pragma once
// An ICMS tax situation code (table CST) with the flags the tax engine and the fiscal books read.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCst
{
    Q_GADGET
    Q_PROPERTY(QString Codtribut MEMBER Codtribut)
    Q_PROPERTY(QString Tipoicmsdapi MEMBER Tipoicmsdapi)
    Q_PROPERTY(QString Isentooutras MEMBER Isentooutras)
    Q_PROPERTY(QString Tipoicmsdapisaida MEMBER Tipoicmsdapisaida)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(int Idcstjava MEMBER Idcstjava)
    Q_PROPERTY(QString NaogeracreditoICMS MEMBER NaogeracreditoICMS)
public:
    QString Codtribut; // origin digit and two-digit situation
    QString Tipoicmsdapi;
    QString Isentooutras; // "1": not taxed; anything else: exempt
    QString Tipoicmsdapisaida;
    QDateTime Version;
    int Idcstjava = 0;          // an outside catalogue's identifier, carried unchanged
    QString NaogeracreditoICMS; // "S": an entry with this code gives no ICMS credit

    friend bool operator==(const TCst &, const TCst &) = default;
};
Q_DECLARE_METATYPE(TCst)

class TColCst : public QList<TCst>
{
};
