#pragma once
// A product a principal product is divided into (table CADSUBDIVPROD), with its share of the
// principal's quantity and cost in percent.
#include "catalog/products/ProdutosVinculados.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCadSubDivProd
{
    Q_GADGET
    Q_PROPERTY(QString CodProdPrincipal MEMBER CodProdPrincipal)
    Q_PROPERTY(QString CodProdSubDiv MEMBER CodProdSubDiv)
    Q_PROPERTY(double Percentual MEMBER Percentual)
    Q_PROPERTY(double Fatorconversao MEMBER Fatorconversao)
public:
    QString CodProdPrincipal;
    QString CodProdSubDiv;
    double Percentual = 0.0;     // share of the principal's quantity
    double Fatorconversao = 0.0; // share of the principal's cost
    // The linked product's, read only for cloning; no columns of the table.
    QString Descricao;
    QString Referencia;
    QString Unidadeent;
    QString Unidadesaida;

    friend bool operator==(const TCadSubDivProd &, const TCadSubDivProd &) = default;
};
Q_DECLARE_METATYPE(TCadSubDivProd)

class TColCadSubDivProd : public QList<TCadSubDivProd>
{
public:
    double Percentual() const { return ProdutosVinculados::somaPercentual(*this); }
    double Fatorconversao() const { return ProdutosVinculados::somaFatorconversao(*this); }
};
