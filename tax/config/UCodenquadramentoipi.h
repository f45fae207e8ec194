#pragma once
// An IPI legal framing code (table CODENQUADRAMENTOIPI): the three-digit code an NF-e item carries.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCodenquadramentoipi
{
    Q_GADGET
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString Codigo;
    QString Descricao;

    friend bool operator==(const TCodenquadramentoipi &, const TCodenquadramentoipi &) = default;
};
Q_DECLARE_METATYPE(TCodenquadramentoipi)

class TColCodenquadramentoipi : public QList<TCodenquadramentoipi>
{
};
