#pragma once
// A currency of table IDENMOE; "01" is the base currency.
#include "partners/records/ColecaoParceiro.h"

#include <QObject>
#include <QString>

class TIdenmoe
{
    Q_GADGET
    Q_PROPERTY(QString Codmoeda MEMBER Codmoeda)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Simbolo MEMBER Simbolo)
    Q_PROPERTY(QString Mascara MEMBER Mascara)
    Q_PROPERTY(QString Multdiv MEMBER Multdiv)
public:
    QString Codmoeda;
    QString Descricao;
    QString Simbolo;
    QString Mascara;
    /// "M": value times quotation gives the base currency; anything else: divided by it.
    QString Multdiv;

    friend bool operator==(const TIdenmoe &, const TIdenmoe &) = default;
};

class TColIdenmoe : public TColecaoParceiro<TIdenmoe>
{
};
