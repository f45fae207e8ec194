#pragma once
// The header of the instalments typed by hand for a sales document (table DAVPV_RECEBERMANUALCAB).
#include "sales/payments/UDavpv_recebermanualparc.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

class TDavpv_recebermanualcab
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(QDateTime Dtemissao MEMBER Dtemissao)
    Q_PROPERTY(double Valorreceber MEMBER Valorreceber)
    Q_PROPERTY(double Taxajuros MEMBER Taxajuros)
    Q_PROPERTY(QDateTime Dtentrada MEMBER Dtentrada)
    Q_PROPERTY(double Valorentrada MEMBER Valorentrada)
    Q_PROPERTY(int Numeroparcelas MEMBER Numeroparcelas)
    Q_PROPERTY(QDateTime Dtinicial MEMBER Dtinicial)
    Q_PROPERTY(int Intervalo MEMBER Intervalo)
    Q_PROPERTY(QString TipoDoc MEMBER TipoDoc)
public:
    QString CodEmpresa;
    QString Id_davpv;
    QDateTime Dtemissao;
    double Valorreceber = 0.0;
    double Taxajuros = 0.0;
    QDateTime Dtentrada;
    double Valorentrada = 0.0;
    int Numeroparcelas = 0;
    QDateTime Dtinicial;
    int Intervalo = 0;
    QString TipoDoc;
    /// Filled by the keyed read, in instalment order; none without instalments.
    std::optional<TColDavpv_recebermanualparc> Parcelas;

    friend bool operator==(const TDavpv_recebermanualcab &, const TDavpv_recebermanualcab &) = default;
};

class TColDavpv_recebermanualcab : public QList<TDavpv_recebermanualcab>
{
public:
    using QList<TDavpv_recebermanualcab>::QList;
    const TDavpv_recebermanualcab &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_recebermanualcab &pObj) { append(pObj); }
};
