#pragma once
// A wholesale discount of a product and grade (table PRODUTODESCONTOATACADO): from a minimum
// quantity or for every multiple of a quantity.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TProdutodescontoatacado
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(int Multiplo MEMBER Multiplo)
    Q_PROPERTY(double Qtminima MEMBER Qtminima)
    Q_PROPERTY(double Descunitario MEMBER Descunitario)
    Q_PROPERTY(double DescPencentual MEMBER DescPencentual)
public:
    QString Codprod;
    QString Codgrade;
    QString Codempresa;
    int Multiplo = 0;
    double Qtminima = 0;
    double Descunitario = 0;
    double DescPencentual = 0;

    friend bool operator==(const TProdutodescontoatacado &, const TProdutodescontoatacado &) = default;
};
Q_DECLARE_METATYPE(TProdutodescontoatacado)

class TColProdutodescontoatacado : public QList<TProdutodescontoatacado>
{
};
