#pragma once
// The bank deposit that pays a sales document (table DAVPV_DEPOSITO), at most one per document.
#include "partners/records/UBancos.h"

#include <QList>
#include <QMetaType>
#include <QString>

class TDavpv_deposito
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(QString CodigoBanco READ codigoBanco WRITE setCodigoBanco)
    Q_PROPERTY(QString CodigoAgencia READ codigoAgencia WRITE setCodigoAgencia)
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(QString Historico MEMBER Historico)
public:
    QString CodEmpresa;
    QString Id_davpv;
    TBancos Banco;     ///< column CODBANCO is its code
    TAgencia Agencia;  ///< column CODAGENCIA is its code
    QString Conta;
    QString Documento; ///< the deposit document
    double Valor = 0.0;
    QString Historico;

    void LimpaTudo() { *this = TDavpv_deposito(); }

    QString codigoBanco() const { return Banco.Codbanco; }
    void setCodigoBanco(const QString &pCodigo) { Banco = TBancos(pCodigo, QString()); }
    QString codigoAgencia() const { return Agencia.Codagen; }
    void setCodigoAgencia(const QString &pCodigo)
    {
        Agencia = TAgencia(Banco, pCodigo, QString(), QString());
    }
};
Q_DECLARE_METATYPE(TDavpv_deposito)

class TColDavpv_deposito : public QList<TDavpv_deposito>
{
public:
    using QList<TDavpv_deposito>::QList;
    const TDavpv_deposito &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_deposito &pObj) { append(pObj); }
};
