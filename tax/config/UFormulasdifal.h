#pragma once
// A DIFAL formula (table FORMULASDIFAL): the shares of the destination and origin states and,
// optionally, a base computed by inside, over the variables the DIFAL controller loads.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TFormulasdifal
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Formulaufdestino MEMBER Formulaufdestino)
    Q_PROPERTY(QString Formulauforigem MEMBER Formulauforigem)
    Q_PROPERTY(QString FormulaBCPorDentro MEMBER FormulaBCPorDentro)
public:
    int Id = 0; // 0: a new formula, numbered by the database
    QString Descricao;
    QString Formulaufdestino;
    QString Formulauforigem;
    QString FormulaBCPorDentro; // base computed by inside; may be empty

    friend bool operator==(const TFormulasdifal &, const TFormulasdifal &) = default;
};
Q_DECLARE_METATYPE(TFormulasdifal)

class TColFormulasdifal : public QList<TFormulasdifal>
{
};
