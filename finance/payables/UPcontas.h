#pragma once
// The chart of cash accounts (PCONTAS), the cost centres (CENTROCUSTO) and the apportionment of a
// document over both (RATEIOCXACENTROCUSTO).
#include "partners/records/ColecaoParceiro.h"

#include <QObject>
#include <QString>

class TPcontas
{
    Q_GADGET
    Q_PROPERTY(QString Contacx MEMBER Contacx)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Dc MEMBER Dc)
    Q_PROPERTY(QString Confrelgeralsaldo MEMBER Confrelgeralsaldo)
    Q_PROPERTY(int Contaredu MEMBER Contaredu)
    Q_PROPERTY(QString Fixovariavel MEMBER Fixovariavel)
public:
    QString Contacx;
    QString Descricao;
    QString Dc; ///< "D" debit
    QString Confrelgeralsaldo;
    int Contaredu = 0;
    QString Fixovariavel;

    friend bool operator==(const TPcontas &, const TPcontas &) = default;
};

class TColPcontas : public TColecaoParceiro<TPcontas>
{
};

class TCentrocusto
{
    Q_GADGET
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString Centrocusto;
    QString Descricao;

    friend bool operator==(const TCentrocusto &, const TCentrocusto &) = default;
};

class TColCentrocusto : public TColecaoParceiro<TCentrocusto>
{
};

class TRateiocxacentrocusto
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Codagente MEMBER Codagente)
    Q_PROPERTY(QString Tipoorigem MEMBER Tipoorigem)
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
    Q_PROPERTY(QString Contacx MEMBER Contacx)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(QString Sequencia MEMBER Sequencia)
public:
    QString Codempresa;
    QString Documento;
    QString Tipodocto;
    QString Codagente;  ///< supplier or customer
    QString Tipoorigem; ///< "P" payable, "R" receivable, "D" debit, "C" credit
    QString Centrocusto;
    QString Contacx;
    double Valor = 0.0;
    QString Sequencia;

    friend bool operator==(const TRateiocxacentrocusto &, const TRateiocxacentrocusto &) = default;
};

class TColRateiocxacentrocusto : public TColecaoParceiro<TRateiocxacentrocusto>
{
};
