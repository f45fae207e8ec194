#pragma once
// A payable document (table DOCUPAG): as a rule one instalment of a supplier invoice.
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TDocupag
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Coddocto MEMBER Coddocto)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Codmoeda MEMBER Codmoeda)
    Q_PROPERTY(double Valordocto MEMBER Valordocto)
    Q_PROPERTY(double Valordesc MEMBER Valordesc)
    Q_PROPERTY(double Valorpago MEMBER Valorpago)
    Q_PROPERTY(double Jurosmulta MEMBER Jurosmulta)
    Q_PROPERTY(double Jurosmultabo MEMBER Jurosmultabo)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(QDateTime Dt_vencimento MEMBER Dt_vencimento)
    Q_PROPERTY(QString Situacao MEMBER Situacao)
    Q_PROPERTY(QString Sist_manu MEMBER Sist_manu)
    Q_PROPERTY(QString Contacxa MEMBER Contacxa)
    Q_PROPERTY(QString Emitiuap MEMBER Emitiuap)
    Q_PROPERTY(QString Numeroap MEMBER Numeroap)
    Q_PROPERTY(QString Tipocontabil MEMBER Tipocontabil)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(QString Codbcopgto MEMBER Codbcopgto)
    Q_PROPERTY(QString Codcart MEMBER Codcart)
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Ordem MEMBER Ordem)
    Q_PROPERTY(QDateTime Dt_entrada MEMBER Dt_entrada)
    Q_PROPERTY(QDateTime Dt_vencini MEMBER Dt_vencini)
    Q_PROPERTY(QDateTime Datateste MEMBER Datateste)
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
    Q_PROPERTY(QString Doctorecebido MEMBER Doctorecebido)
    Q_PROPERTY(QString Doctofornec MEMBER Doctofornec)
    Q_PROPERTY(int Codproj MEMBER Codproj)
    Q_PROPERTY(QString Anotacoes MEMBER Anotacoes)
    Q_PROPERTY(QString Abateuprevisao MEMBER Abateuprevisao)
public:
    QString Codempresa;
    QString Tipodocto;
    QString Coddocto;
    QString Codfornec;
    QString Codmoeda;
    double Valordocto = 0.0;
    double Valordesc = 0.0;
    double Valorpago = 0.0;
    double Jurosmulta = 0.0;
    double Jurosmultabo = 0.0;
    QDateTime Dt_emissao;
    QDateTime Dt_vencimento;
    QString Situacao; ///< "1" open, "2" liquidated, "3" partly liquidated
    QString Sist_manu;
    QString Contacxa;
    QString Emitiuap;
    QString Numeroap;
    QString Tipocontabil;
    QString Historico;
    QString Codbcopgto;
    QString Codcart;
    QString Codoper;
    QString Numord;
    QString Ordem;
    QDateTime Dt_entrada;
    QDateTime Dt_vencini;
    QDateTime Datateste;
    QString Centrocusto;
    QString Doctorecebido;
    QString Doctofornec;
    int Codproj = 0;
    QString Anotacoes;
    QString Abateuprevisao;

    friend bool operator==(const TDocupag &, const TDocupag &) = default;
};

class TColDocupag : public TColecaoParceiro<TDocupag>
{
public:
    /// The sum of Valordocto.
    double Total() const
    {
        double total = 0.0;
        for (const TDocupag &docupag : *this)
            total += docupag.Valordocto;
        return total;
    }
};
