#pragma once
// A payment form of table FORPGTO.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TForpgto
{
    Q_GADGET
    Q_PROPERTY(QString Codforma MEMBER Codforma)
    Q_PROPERTY(QString Descforma MEMBER Descforma)
    Q_PROPERTY(QString Origdest MEMBER Origdest)
    Q_PROPERTY(QString Tipolanpag MEMBER Tipolanpag)
    Q_PROPERTY(QString Tipolanrec MEMBER Tipolanrec)
    Q_PROPERTY(QString Contacxarec MEMBER Contacxarec)
    Q_PROPERTY(QString Contacxapag MEMBER Contacxapag)
    Q_PROPERTY(int Tipopagto MEMBER Tipopagto)
public:
    QString Codforma; // two characters, the key
    QString Descforma;
    QString Origdest;
    QString Tipolanpag;  // entry type of payables paid with the form
    QString Tipolanrec;  // entry type of receivables received with it
    QString Contacxarec; // cash account of those receivables
    QString Contacxapag; // cash account of those payables
    int Tipopagto = 0;

    friend bool operator==(const TForpgto &, const TForpgto &) = default;
};
Q_DECLARE_METATYPE(TForpgto)

class TColForpgto : public QList<TForpgto>
{
};
