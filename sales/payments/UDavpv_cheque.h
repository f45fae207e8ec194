#pragma once
// A cheque that pays a sales document, as saved with it (table DAVPV_CHEQUE).
#include "partners/records/ColecaoParceiro.h"
#include "partners/records/UBancos.h"
#include "partners/records/UCliente.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class TDavpv_cheque
{
    Q_GADGET
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString CodigoBanco READ codigoBanco WRITE setCodigoBanco)
    Q_PROPERTY(QString CodigoAgencia READ codigoAgencia WRITE setCodigoAgencia)
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(QString Numcheque MEMBER Numcheque)
    Q_PROPERTY(QString Marcado MEMBER Marcado)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(QDateTime Dt_entrada MEMBER Dt_entrada)
    Q_PROPERTY(double Vlrcheque MEMBER Vlrcheque)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(QString Sacado MEMBER Sacado)
    Q_PROPERTY(QString CodigoCliente READ codigoCliente WRITE setCodigoCliente)
    Q_PROPERTY(QString Lancado MEMBER Lancado)
    Q_PROPERTY(QString Bandamagnetica MEMBER Bandamagnetica)
    Q_PROPERTY(QString Codadmcartao MEMBER Codadmcartao)
    Q_PROPERTY(QString Digconta MEMBER Digconta)
    Q_PROPERTY(QString Digagen MEMBER Digagen)
    Q_PROPERTY(QString Nomebanco MEMBER Nomebanco)
    Q_PROPERTY(QString Digcheque MEMBER Digcheque)
    Q_PROPERTY(QString PessoaFJ MEMBER PessoaFJ)
    Q_PROPERTY(QString CNPJCPF MEMBER CNPJCPF)
    Q_PROPERTY(QString Telefone MEMBER Telefone)
public:
    QString Id_davpv; ///< the sales document
    QString Codempresa;
    /// Column CODBANCO is its code.
    TBancos Banco;
    /// Column CODAGENCIA is its code.
    TAgencia Agencia;
    QString Conta;
    QString Numcheque;
    QString Marcado;
    QDateTime Dt_emissao;
    QDateTime Dt_entrada; ///< later than the emission: post-dated
    double Vlrcheque = 0.0;
    QString Historico;
    QString Sacado; ///< the drawer's name
    /// Column CODCLIENTE is its code, empty when there is none.
    std::optional<TCliente> Cliente = TCliente();
    QString Lancado;
    QString Bandamagnetica;
    QString Codadmcartao;
    QString Digconta;
    QString Digagen;
    QString Nomebanco;
    QString Digcheque;
    QString PessoaFJ;
    QString CNPJCPF;
    QString Telefone;
    // Kept by the caller only; never read or written by the DAO.
    QString CodBanco;
    QString CodAgencia;
    QString CodCliente;

    QString codigoBanco() const { return Banco.Codbanco; }
    void setCodigoBanco(const QString &pCodigo) { Banco = TBancos(pCodigo, QString()); }
    QString codigoAgencia() const { return Agencia.Codagen; }
    void setCodigoAgencia(const QString &pCodigo)
    {
        Agencia = TAgencia(Banco, pCodigo, QString(), QString());
    }
    QString codigoCliente() const { return Cliente ? Cliente->Codcliente : QString(); }
    void setCodigoCliente(const QString &pCodigo)
    {
        Cliente = TCliente();
        Cliente->Codcliente = pCodigo;
    }
};
Q_DECLARE_METATYPE(TDavpv_cheque)

class TColDavpv_cheque : public TColecaoParceiro<TDavpv_cheque>
{
};
