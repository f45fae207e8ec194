#pragma once
// A product family (table FAMILIA).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TFamilia
{
    Q_GADGET
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(double Receitasobrigatorias MEMBER Receitasobrigatorias)
public:
    QString Codigo;
    QString Descricao;
    double Receitasobrigatorias = 0.0;

    friend bool operator==(const TFamilia &, const TFamilia &) = default;
};
Q_DECLARE_METATYPE(TFamilia)

class TColFamilia : public QList<TFamilia>
{
};
