#pragma once
// The receivable part of a sales document with automatic instalments: its condition and amount (table DAVPV_RECEBER).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

class TDavpv_receber
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(QString TipoDoc MEMBER TipoDoc)
    Q_PROPERTY(double EncargoPrazo MEMBER EncargoPrazo)
public:
    QString CodEmpresa;
    QString Id_davpv;
    QString Codprazo;
    double Valor = 0.0;
    QString TipoDoc;
    double EncargoPrazo = 0.0;

    friend bool operator==(const TDavpv_receber &, const TDavpv_receber &) = default;
};

class TColDavpv_receber : public QList<TDavpv_receber>
{
public:
    using QList<TDavpv_receber>::QList;
    const TDavpv_receber &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_receber &pObj) { append(pObj); }
};
