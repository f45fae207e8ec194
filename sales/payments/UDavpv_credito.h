#pragma once
// The customer credits a sales document reserves until it is invoiced (table DAVPV_CREDITO):
// one row per credit entry taken, with the amount.
#include <QList>
#include <QMetaType>
#include <QString>

class TDavpv_credito
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(QString Tipodocumento MEMBER Tipodocumento)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString Tiporegistro MEMBER Tiporegistro)
    Q_PROPERTY(QString Tipodocumentobaixa MEMBER Tipodocumentobaixa)
    Q_PROPERTY(QString Documentobaixa MEMBER Documentobaixa)
    Q_PROPERTY(double Valorreservado MEMBER Valorreservado)
    Q_PROPERTY(QString CodEmpresaOrigem MEMBER CodEmpresaOrigem)
public:
    QString CodEmpresa;
    QString Id_davpv;
    QString Tipodocumento; ///< of the reserved credit entry
    QString Documento;     ///< of the reserved credit entry
    QString Tiporegistro;  ///< "M": the movement the reservation becomes
    QString Tipodocumentobaixa;
    QString Documentobaixa;
    double Valorreservado = 0.0;
    QString CodEmpresaOrigem; ///< where the reserved credit originated

    friend bool operator==(const TDavpv_credito &, const TDavpv_credito &) = default;
};
Q_DECLARE_METATYPE(TDavpv_credito)

class TColDavpv_credito : public QList<TDavpv_credito>
{
public:
    using QList<TDavpv_credito>::QList;
    const TDavpv_credito &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_credito &pObj) { append(pObj); }
    void LimpaTudo() { clear(); }
    double TotalUtilizado() const
    {
        double total = 0.0;
        for (const TDavpv_credito &c : *this)
            total += c.Valorreservado;
        return total;
    }
};
