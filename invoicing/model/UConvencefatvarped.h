#pragma once
// The agreement and card payments of an invoice of several orders (table CONVENCEFATVARPED).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

/// Every property is a column of CONVENCEFATVARPED of the same name.
class TConvencefatvarped
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numeronfe MEMBER Numeronfe)
    Q_PROPERTY(QString Serienfe MEMBER Serienfe)
    Q_PROPERTY(QString Convenio MEMBER Convenio)
    Q_PROPERTY(QString Matricula MEMBER Matricula)
    Q_PROPERTY(QString Conveniado MEMBER Conveniado)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(QString Codautorizacao MEMBER Codautorizacao)
public:
    QString Codempresa;
    QString Numeronfe;
    QString Serienfe;
    QString Convenio;
    QString Matricula;
    QString Conveniado;
    double Valor = 0.0;
    QString Codautorizacao;

    friend bool operator==(const TConvencefatvarped &, const TConvencefatvarped &) = default;
};
Q_DECLARE_METATYPE(TConvencefatvarped)

class TColConvencefatvarped : public QList<TConvencefatvarped>
{
public:
    using QList<TConvencefatvarped>::QList;
};
