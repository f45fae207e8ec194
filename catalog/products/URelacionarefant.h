#pragma once
// A former reference of a product and its current one (table RELACIONAREFANT).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TRelacionarefant
{
    Q_GADGET
    Q_PROPERTY(QString Referenciaatual MEMBER Referenciaatual)
    Q_PROPERTY(QString Referenciaantiga MEMBER Referenciaantiga)
    Q_PROPERTY(QString Tiporeferencia MEMBER Tiporeferencia)
    Q_PROPERTY(int IdRefAntigaJava MEMBER IdRefAntigaJava)
public:
    QString Referenciaatual;
    QString Referenciaantiga;
    QString Tiporeferencia;
    int IdRefAntigaJava = 0;

    friend bool operator==(const TRelacionarefant &, const TRelacionarefant &) = default;
};
Q_DECLARE_METATYPE(TRelacionarefant)

class TColRelacionarefant : public QList<TRelacionarefant>
{
};
