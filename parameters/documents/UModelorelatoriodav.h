#pragma once
// A report model offered when a sales document is printed (table MODELORELATORIODAV).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TModelorelatoriodav
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Nomemodelorelatorio MEMBER Nomemodelorelatorio)
public:
    QString Codempresa;
    QString Nomemodelorelatorio;

    friend bool operator==(const TModelorelatoriodav &, const TModelorelatoriodav &) = default;
};
Q_DECLARE_METATYPE(TModelorelatoriodav)

class TColModelorelatoriodav : public QList<TModelorelatoriodav>
{
};
