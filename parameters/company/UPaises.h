#pragma once
// A country of the register of countries (table PAISES), keyed by its Central Bank code.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPaises
{
    Q_GADGET
    Q_PROPERTY(QString Codpais MEMBER Codpais)
    Q_PROPERTY(QString Nomepais MEMBER Nomepais)
public:
    QString Codpais;
    QString Nomepais;

    friend bool operator==(const TPaises &, const TPaises &) = default;
};
Q_DECLARE_METATYPE(TPaises)

class TColPaises : public QList<TPaises>
{
};
