#pragma once
// A product whose stock moves in place of a base product (table ITEMBAIXAR), with its share of
// the base's quantity and cost in percent.
#include "catalog/products/ProdutosVinculados.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TItemBaixar
{
    Q_GADGET
    Q_PROPERTY(QString Codprodbase MEMBER Codprodbase)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(double Percentual MEMBER Percentual)
    Q_PROPERTY(double Fatorconversao MEMBER Fatorconversao)
public:
    QString Codprodbase;
    QString Codprod;
    double Percentual = 0.0;     // share of the base's quantity
    double Fatorconversao = 0.0; // share of the base's cost
    // The linked product's, read only for cloning; no columns of the table.
    QString Descricao;
    QString Referencia;
    QString Unidadeent;
    QString Unidadesaida;

    friend bool operator==(const TItemBaixar &, const TItemBaixar &) = default;
};
Q_DECLARE_METATYPE(TItemBaixar)

class TColItemBaixar : public QList<TItemBaixar>
{
public:
    double Percentual() const { return ProdutosVinculados::somaPercentual(*this); }
    double Fatorconversao() const { return ProdutosVinculados::somaFatorconversao(*this); }
};
