#pragma once
// The free description of a sales item whose product is a generic code (table PRDNCAD, products
// without a register entry): one row per document item.
#include <QList>
#include <QMetaType>
#include <QString>

class TPrdncad
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Linha1 MEMBER Linha1)
    Q_PROPERTY(QString Linha2 MEMBER Linha2)
    Q_PROPERTY(QString Linha3 MEMBER Linha3)
    Q_PROPERTY(QString Desclivre MEMBER Desclivre)
    Q_PROPERTY(double Volume MEMBER Volume)
    Q_PROPERTY(double Peso MEMBER Peso)
    Q_PROPERTY(QString Referencianova MEMBER Referencianova)
    Q_PROPERTY(double Precocusto MEMBER Precocusto)
    Q_PROPERTY(int Id_item MEMBER Id_item)
public:
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Codprod;
    QString Linha1; ///< the first 50 characters of the description
    QString Linha2;
    QString Linha3;
    QString Desclivre; ///< the whole description
    double Volume = 0.0;
    double Peso = 0.0;
    QString Referencianova;
    double Precocusto = 0.0;
    int Id_item = 0;
};
Q_DECLARE_METATYPE(TPrdncad)

class TColPrdncad : public QList<TPrdncad>
{
public:
    /// None for a position outside the list.
    const TPrdncad *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TPrdncad &pObjPrdncad) { append(pObjPrdncad); }
};
