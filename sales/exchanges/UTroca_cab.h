#pragma once
// An exchange (table TROCA_CAB) with its items.
#include "sales/exchanges/UTroca_item.h"

#include <QString>

class TTroca_cab
{
    Q_GADGET
    Q_PROPERTY(QString Idtroca MEMBER Idtroca)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
public:
    QString Idtroca;
    QString Codempresa; ///< branch of the exchange
    TColTroca_item ItensTroca;

    friend bool operator==(const TTroca_cab &, const TTroca_cab &) = default;
};
