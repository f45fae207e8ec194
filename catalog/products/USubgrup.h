#pragma once
// A subgroup of a product group (table SUBGRUP).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TSubgrup
{
    Q_GADGET
    Q_PROPERTY(QString Codgrupo MEMBER Codgrupo)
    Q_PROPERTY(QString Codsubgrupo MEMBER Codsubgrupo)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(int Diasestminimo MEMBER Diasestminimo)
    Q_PROPERTY(int Diasestmaximo MEMBER Diasestmaximo)
    Q_PROPERTY(QString Departamento MEMBER Departamento)
public:
    QString Codgrupo;
    QString Codsubgrupo;
    QString Descricao;
    int Diasestminimo = 0;
    int Diasestmaximo = 0;
    QString Departamento;

    friend bool operator==(const TSubgrup &, const TSubgrup &) = default;
};
Q_DECLARE_METATYPE(TSubgrup)

class TColSubgrup : public QList<TSubgrup>
{
};
