#pragma once
// A city of table CIDADES. It sits below the session because the branch record carries its city;
// the DAO lives with the company parameters.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCidades
{
    Q_GADGET
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
    Q_PROPERTY(QString Cidade MEMBER Cidade)
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(QString Codmunicipio MEMBER Codmunicipio)
    Q_PROPERTY(QString Codsiafi MEMBER Codsiafi)
    Q_PROPERTY(double AliqIRRF MEMBER AliqIRRF)
    Q_PROPERTY(double AliqIRRFProd MEMBER AliqIRRFProd)
public:
    QString Codcidade;    // code of this database
    QString Cidade;       // name
    QString Estado;       // state abbreviation
    QString Codmunicipio; // IBGE municipality code, seven digits
    QString Codsiafi;
    double AliqIRRF = 0.0;
    double AliqIRRFProd = 0.0;

    friend bool operator==(const TCidades &, const TCidades &) = default;
};
Q_DECLARE_METATYPE(TCidades)

class TColCidades : public QList<TCidades>
{
};
