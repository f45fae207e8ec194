#pragma once
// One purchase-return invoice covered by the ICMS-ST adjustment invoice of a sales document
// (table RESTITUICAOICMSSTDEV), with the entry invoices its goods came in with.
#include "invoicing/model/URestituicaoicmsstentdev.h"

#include <QList>
#include <QString>

class TRestituicaoicmsstdev
{
public:
    int Id = 0; ///< given by the database
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Numnfdevolucao;
    QString Serienfdevolucao;
    QString Numnf; ///< the adjustment invoice's, empty until it is written
    QString Serie;
    QString Chavenfedevolucao;
    TColRestituicaoicmsstentdev Entradas;
};

class TColRestituicaoicmsstdev : public QList<TRestituicaoicmsstdev>
{
public:
    using QList<TRestituicaoicmsstdev>::QList;
    const TRestituicaoicmsstdev &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TRestituicaoicmsstdev &pObj) { append(pObj); }
};
