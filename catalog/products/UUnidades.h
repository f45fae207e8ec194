#pragma once
// A unit of measure (table UNIDADES) with its default conversion factor.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TUnidades
{
    Q_GADGET
    Q_PROPERTY(QString Unidade MEMBER Unidade)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(double Fatorconversao MEMBER Fatorconversao)
    Q_PROPERTY(QString Multdivide MEMBER Multdivide)
public:
    QString Unidade;
    QString Descricao;
    double Fatorconversao = 0;
    QString Multdivide;

    friend bool operator==(const TUnidades &, const TUnidades &) = default;
};
Q_DECLARE_METATYPE(TUnidades)

class TColUnidades : public QList<TUnidades>
{
};
