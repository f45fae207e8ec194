#pragma once
// A document type of the payables, receivables, their movements and instalments (table TIPODOC).
#include "partners/records/ColecaoParceiro.h"

#include <QObject>
#include <QString>

class TTipodoc
{
    Q_GADGET
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Desctipo MEMBER Desctipo)
    Q_PROPERTY(QString Ultdocreceber MEMBER Ultdocreceber)
public:
    QString Tipodocto;
    QString Desctipo;
    QString Ultdocreceber; ///< last receivable document of the type

    friend bool operator==(const TTipodoc &, const TTipodoc &) = default;
};

class TColTipodoc : public TColecaoParceiro<TTipodoc>
{
};
