#pragma once
// A cheque received from a customer or another third party and held by the branch (table
// PRETERC).
#include "finance/payments/classCheque.h"
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TPreterc
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codbanco MEMBER Codbanco)
    Q_PROPERTY(QString Codagen MEMBER Codagen)
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(QString Numcheque MEMBER Numcheque)
    Q_PROPERTY(QString Marcado MEMBER Marcado)
    Q_PROPERTY(QString Nomebanco MEMBER Nomebanco)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(QDateTime Dt_entrada MEMBER Dt_entrada)
    Q_PROPERTY(double Vlrcheque MEMBER Vlrcheque)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(QString Sacado MEMBER Sacado)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Lancado MEMBER Lancado)
    Q_PROPERTY(QString Codmoeda MEMBER Codmoeda)
    Q_PROPERTY(QString Vendedor MEMBER Vendedor)
    Q_PROPERTY(QString Numdocorig MEMBER Numdocorig)
    Q_PROPERTY(QString Chdevolvido MEMBER Chdevolvido)
    Q_PROPERTY(QString Cgccpf MEMBER Cgccpf)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(int Ordemliqpagar MEMBER Ordemliqpagar)
    Q_PROPERTY(int Codliqvalor MEMBER Codliqvalor)
    Q_PROPERTY(QString Telefone MEMBER Telefone)
    Q_PROPERTY(QDateTime Dt_baixa MEMBER Dt_baixa)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Codbancodesconto MEMBER Codbancodesconto)
    Q_PROPERTY(double Valordescontado MEMBER Valordescontado)
    Q_PROPERTY(QDateTime Datadesconto MEMBER Datadesconto)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Bandamagnetica MEMBER Bandamagnetica)
    Q_PROPERTY(QString Destino MEMBER Destino)
    Q_PROPERTY(QString Codbancocustodia MEMBER Codbancocustodia)
    Q_PROPERTY(QString Codcartcustodia MEMBER Codcartcustodia)
    Q_PROPERTY(int Numcustodia MEMBER Numcustodia)
    Q_PROPERTY(QDateTime Datacustodia MEMBER Datacustodia)
    Q_PROPERTY(QString Codbancocustodiaant MEMBER Codbancocustodiaant)
    Q_PROPERTY(QString Codcartcustodiaant MEMBER Codcartcustodiaant)
    Q_PROPERTY(int Numcustodiaant MEMBER Numcustodiaant)
    Q_PROPERTY(QDateTime Datacustodiaant MEMBER Datacustodiaant)
    Q_PROPERTY(QString Tiposervicocdl MEMBER Tiposervicocdl)
    Q_PROPERTY(QString Protocolocdl MEMBER Protocolocdl)
    Q_PROPERTY(QString Numautorizacao MEMBER Numautorizacao)
    Q_PROPERTY(QDateTime Dt_estorno MEMBER Dt_estorno)
    Q_PROPERTY(double Juros MEMBER Juros)
    Q_PROPERTY(QString Numordreceber MEMBER Numordreceber)
    Q_PROPERTY(QString Numordmovirec MEMBER Numordmovirec)
    Q_PROPERTY(QString Numdocorigped MEMBER Numdocorigped)
    Q_PROPERTY(QString Numordlancctb MEMBER Numordlancctb)
public:
    TPreterc() = default;
    /// A cheque taken from a payment; a date text that is no "dd/mm/yyyy" date raises.
    TPreterc(const TCheque &pCheque, const QString &pCodEmpresa, const QString &pCodCliente,
             const QString &pCodVendedor, const QString &pNumOrd, const QString &pUsuario);

    QString Codempresa;
    QString Codbanco;
    QString Codagen;
    QString Conta;
    QString Numcheque;
    QString Marcado;
    QString Nomebanco;
    QDateTime Dt_emissao;
    QDateTime Dt_entrada;
    double Vlrcheque = 0.0;
    QString Historico;
    QString Sacado;
    QString Codcliente;
    QString Lancado;
    QString Codmoeda;
    QString Vendedor;
    QString Numdocorig;
    QString Chdevolvido;
    QString Cgccpf;
    QString Codfornec;
    int Ordemliqpagar = 0;
    int Codliqvalor = 0;
    QString Telefone;
    QDateTime Dt_baixa;
    QString Numord;
    QString Codbancodesconto;
    double Valordescontado = 0.0;
    QDateTime Datadesconto;
    QString Usuario;
    QString Bandamagnetica;
    QString Destino;
    QString Codbancocustodia;
    QString Codcartcustodia;
    int Numcustodia = 0;
    QDateTime Datacustodia;
    QString Codbancocustodiaant;
    QString Codcartcustodiaant;
    int Numcustodiaant = 0;
    QDateTime Datacustodiaant;
    QString Tiposervicocdl;
    QString Protocolocdl;
    QString Numautorizacao;
    QDateTime Dt_estorno;
    double Juros = 0.0;
    QString Numordreceber;
    QString Numordmovirec;
    QString Numdocorigped;
    QString Numordlancctb;

    /// The key as one text: branch, bank, agency, account and number, without separators.
    QString ToString() const { return Codempresa + Codbanco + Codagen + Conta + Numcheque; }

    friend bool operator==(const TPreterc &, const TPreterc &) = default;
};

class TColPreterc : public TColecaoParceiro<TPreterc>
{
};
