#pragma once
// A debit or credit on a bank account of the firm (table MOVIBAN).
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TMoviban
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codbanco MEMBER Codbanco)
    Q_PROPERTY(QString Codagen MEMBER Codagen)
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(QDateTime Datamov MEMBER Datamov)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Tipolanc MEMBER Tipolanc)
    Q_PROPERTY(QString Numdoc MEMBER Numdoc)
    Q_PROPERTY(QString Dc MEMBER Dc)
    Q_PROPERTY(double Valormov MEMBER Valormov)
    Q_PROPERTY(double Vlrsaldo MEMBER Vlrsaldo)
    Q_PROPERTY(double Vlrsaldoconciliado MEMBER Vlrsaldoconciliado)
    Q_PROPERTY(QString Conciliado MEMBER Conciliado)
    Q_PROPERTY(QString Lancavulso MEMBER Lancavulso)
    Q_PROPERTY(QString Codmoeda MEMBER Codmoeda)
    Q_PROPERTY(QString Cc MEMBER Cc)
    Q_PROPERTY(QString Numbord MEMBER Numbord)
    Q_PROPERTY(QString Numord2 MEMBER Numord2)
    Q_PROPERTY(int Ctcontab MEMBER Ctcontab)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(QDateTime Datahora MEMBER Datahora)
    Q_PROPERTY(QString Numdocorig MEMBER Numdocorig)
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
    Q_PROPERTY(QString Telaconciliacao MEMBER Telaconciliacao)
    Q_PROPERTY(QString Numordcx MEMBER Numordcx)
    Q_PROPERTY(QString Numordtransf MEMBER Numordtransf)
    Q_PROPERTY(QString Estornado MEMBER Estornado)
    Q_PROPERTY(QDateTime Dataoriginal MEMBER Dataoriginal)
    Q_PROPERTY(int Origem MEMBER Origem)
    Q_PROPERTY(QString CodEmpresaOrigem MEMBER CodEmpresaOrigem)
    Q_PROPERTY(int RefDeposito MEMBER RefDeposito)
    Q_PROPERTY(int IdPagamentoDigital MEMBER IdPagamentoDigital)
    Q_PROPERTY(QString RotinaDeOrigem MEMBER RotinaDeOrigem)
public:
    QString Codempresa; ///< the branch owning the account, "ZZ" when not registered
    QString Codbanco;
    QString Codagen;
    QString Conta;
    QDateTime Datamov;
    QString Numord;
    QString Tipolanc;
    QString Numdoc;
    QString Dc;
    double Valormov = 0.0;
    double Vlrsaldo = 0.0;
    double Vlrsaldoconciliado = 0.0;
    QString Conciliado;
    QString Lancavulso;
    QString Codmoeda;
    QString Cc;
    QString Numbord;
    QString Numord2;
    int Ctcontab = 0;
    QString Historico;
    QDateTime Datahora;
    QString Numdocorig;
    QString Centrocusto;
    QString Telaconciliacao;
    QString Numordcx;
    QString Numordtransf;
    QString Estornado;
    QDateTime Dataoriginal;
    int Origem = 0;
    QString CodEmpresaOrigem; ///< null in the table: matches any branch of origin
    int RefDeposito = 0;
    int IdPagamentoDigital = 0;
    QString RotinaDeOrigem;

    friend bool operator==(const TMoviban &, const TMoviban &) = default;
};

class TColMoviban : public TColecaoParceiro<TMoviban>
{
};
