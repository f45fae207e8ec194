#pragma once
// A movement of a payable (table MOVIPAG): a payment, an abatement.
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TMovipag
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Coddocto MEMBER Coddocto)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Tipomov MEMBER Tipomov)
    Q_PROPERTY(QDateTime Dt_movimento MEMBER Dt_movimento)
    Q_PROPERTY(QDateTime Dt_vencimento MEMBER Dt_vencimento)
    Q_PROPERTY(double Valordesc MEMBER Valordesc)
    Q_PROPERTY(double Valormov MEMBER Valormov)
    Q_PROPERTY(double Jurosmulta MEMBER Jurosmulta)
    Q_PROPERTY(QString Numdocpgto MEMBER Numdocpgto)
    Q_PROPERTY(QString Codbancopgto MEMBER Codbancopgto)
    Q_PROPERTY(QString Codagenpgto MEMBER Codagenpgto)
    Q_PROPERTY(QString Contapgto MEMBER Contapgto)
    Q_PROPERTY(QString Nomebancopgto MEMBER Nomebancopgto)
    Q_PROPERTY(QString Sist_manu MEMBER Sist_manu)
    Q_PROPERTY(QString Contacxa MEMBER Contacxa)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Datahora MEMBER Datahora)
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(QString Codformapgto MEMBER Codformapgto)
    Q_PROPERTY(QString Estornado MEMBER Estornado)
    Q_PROPERTY(QString Numord2 MEMBER Numord2)
    Q_PROPERTY(int Ordemliqpagar MEMBER Ordemliqpagar)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
public:
    QString Codempresa;
    QString Tipodocto;
    QString Coddocto;
    QString Codfornec;
    QString Numord;
    QString Tipomov;
    QDateTime Dt_movimento;
    QDateTime Dt_vencimento;
    double Valordesc = 0.0;
    double Valormov = 0.0;
    double Jurosmulta = 0.0;
    QString Numdocpgto;
    QString Codbancopgto;
    QString Codagenpgto;
    QString Contapgto;
    QString Nomebancopgto;
    QString Sist_manu;
    QString Contacxa;
    QString Usuario;
    QString Datahora;
    QString Codoper;
    QString Codformapgto;
    QString Estornado;
    QString Numord2;
    int Ordemliqpagar = 0;
    QString Observacao;

    friend bool operator==(const TMovipag &, const TMovipag &) = default;
};

class TColMovipag : public TColecaoParceiro<TMovipag>
{
};
