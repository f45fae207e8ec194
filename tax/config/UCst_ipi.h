#pragma once
// A row of CST_IPI: an IPI situation code.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCst_ipi
{
    Q_GADGET
    Q_PROPERTY(QString Codcstipi MEMBER Codcstipi)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString Codcstipi; // two digits
    QString Descricao;
    friend bool operator==(const TCst_ipi &, const TCst_ipi &) = default;
};
Q_DECLARE_METATYPE(TCst_ipi)

class TColCst_ipi : public QList<TCst_ipi>
{
};
