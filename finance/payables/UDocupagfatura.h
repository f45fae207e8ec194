#pragma once
// A payable gathered into an invoice grouping (table DOCUPAGFATURA).
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TDocupagfatura
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Coddocto MEMBER Coddocto)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Fatura MEMBER Fatura)
    Q_PROPERTY(QDateTime Dt_entrada MEMBER Dt_entrada)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(QDateTime Dt_vencimento MEMBER Dt_vencimento)
    Q_PROPERTY(QString Codmoeda MEMBER Codmoeda)
    Q_PROPERTY(double Valordocto MEMBER Valordocto)
    Q_PROPERTY(double Valordesc MEMBER Valordesc)
    Q_PROPERTY(double Valorpago MEMBER Valorpago)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Doctofornec MEMBER Doctofornec)
    Q_PROPERTY(QString Codbcopgto MEMBER Codbcopgto)
    Q_PROPERTY(QString Contacxa MEMBER Contacxa)
    Q_PROPERTY(QString Sist_manu MEMBER Sist_manu)
    Q_PROPERTY(QString Situacao MEMBER Situacao)
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(QString Ordem MEMBER Ordem)
    Q_PROPERTY(QString Anotacoes MEMBER Anotacoes)
    Q_PROPERTY(QDateTime Datafatura MEMBER Datafatura)
    Q_PROPERTY(QString Datahora MEMBER Datahora)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Codempresamov MEMBER Codempresamov)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
public:
    QString Codempresa;
    QString Tipodocto;
    QString Coddocto;
    QString Codfornec;
    QString Fatura;
    QDateTime Dt_entrada;
    QDateTime Dt_emissao;
    QDateTime Dt_vencimento;
    QString Codmoeda;
    double Valordocto = 0.0;
    double Valordesc = 0.0;
    double Valorpago = 0.0;
    QString Numord;
    QString Doctofornec;
    QString Codbcopgto;
    QString Contacxa;
    QString Sist_manu;
    QString Situacao;
    QString Codoper;
    QString Ordem;
    QString Anotacoes;
    QDateTime Datafatura;
    QString Datahora;
    QString Usuario;
    QString Codempresamov;
    QString Historico;
    QString Centrocusto;

    friend bool operator==(const TDocupagfatura &, const TDocupagfatura &) = default;
};

class TColDocupagfatura : public TColecaoParceiro<TDocupagfatura>
{
};
