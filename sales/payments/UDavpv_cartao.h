#pragma once
// The TEF card payments of a sales document (table DAVPV_CARTAO): per card administrator, the
// amount and the surcharge. The transaction data lives only in memory.
#include "partners/records/UCartcon.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

class TDavpv_cartao
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(QString CodigoAdministradora READ codigoAdministradora WRITE setCodigoAdministradora)
    Q_PROPERTY(double Vlrcartao MEMBER Vlrcartao)
    Q_PROPERTY(double Vlracrescimo MEMBER Vlracrescimo)
public:
    QString CodEmpresa;
    QString Id_davpv;
    /// Column CODADM is its code; none when the code names no record of CARTCON.
    std::optional<TCartcon> Administradora = TCartcon();
    double Vlrcartao = 0.0;
    double Vlracrescimo = 0.0; ///< surcharge

    double Total() const { return Vlrcartao + Vlracrescimo; }
    void LimpaTudo() { *this = TDavpv_cartao(); }

    QString codigoAdministradora() const
    {
        return Administradora ? Administradora->Codigo : QString();
    }
    void setCodigoAdministradora(const QString &pCodigo)
    {
        Administradora = TCartcon();
        Administradora->Codigo = pCodigo;
    }
};
Q_DECLARE_METATYPE(TDavpv_cartao)

class TColDavpv_cartao : public QList<TDavpv_cartao>
{
public:
    using QList<TDavpv_cartao>::QList;
    const TDavpv_cartao &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_cartao &pObj) { append(pObj); }
};

enum TsTransacao { tsAprovada, tsReprovada, tsAguardando, tsNenhum };

/// A card payment made through TEF, with its transaction.
class TPagamentoEmCartaoTef : public TDavpv_cartao
{
public:
    void LimpaTudo() { *this = TPagamentoEmCartaoTef(); }

    QString Rede; ///< network of the acquirer
    QString CodDocto;
    QString DoctoAutorizacao;
    QString Hora;
    QDateTime Data;
    QString Finalizacao; ///< finalization code of the transaction
    TsTransacao StatusTransacao = tsNenhum;
};

class TColCartaoTef : public QList<TPagamentoEmCartaoTef>
{
public:
    void Adiciona(const TPagamentoEmCartaoTef &pItem) { append(pItem); }
    const TPagamentoEmCartaoTef &CartaoTef(qsizetype pVfItem) const { return at(pVfItem); }
    TPagamentoEmCartaoTef &CartaoTef(qsizetype pVfItem) { return (*this)[pVfItem]; }
    void Deleta(qsizetype pIndex) { removeAt(pIndex); }
    void LimparPropriedades() { clear(); }
    /// Card amounts with their surcharges.
    double TotalTef() const
    {
        double total = 0.0;
        for (const TPagamentoEmCartaoTef &p : *this)
            total += p.Total();
        return total;
    }
};
