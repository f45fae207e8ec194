#pragma once
// The customer-credit rules of the quotations of a branch (table PARAMDAV_ORCAMENTO).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParamDavOrcamento
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(int PermitirVendaCliBloqueado MEMBER PermitirVendaCliBloqueado)
    Q_PROPERTY(int Clienteemdebito MEMBER Clienteemdebito)
    Q_PROPERTY(int Limitedecredito MEMBER Limitedecredito)
    Q_PROPERTY(int Checalimiteclientecheque MEMBER Checalimiteclientecheque)
public:
    QString CodEmpresa;
    int PermitirVendaCliBloqueado = 0;
    int Clienteemdebito = 0;
    int Limitedecredito = 0;
    int Checalimiteclientecheque = 0;

    friend bool operator==(const TParamDavOrcamento &, const TParamDavOrcamento &) = default;
};
Q_DECLARE_METATYPE(TParamDavOrcamento)

class TColParamDavOrcamento : public QList<TParamDavOrcamento>
{
};
