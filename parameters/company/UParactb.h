#pragma once
// The accounting parameters of table PARACTB, one row for the whole company.

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParactb
{
    Q_GADGET
    Q_PROPERTY(QString Masccontanal MEMBER Masccontanal)
    Q_PROPERTY(QDate Perabdtini MEMBER Perabdtini)
    Q_PROPERTY(QDate Perabdtfim MEMBER Perabdtfim)
    Q_PROPERTY(QDate Perlndtini MEMBER Perlndtini)
    Q_PROPERTY(QDate Perlndtfim MEMBER Perlndtfim)
    Q_PROPERTY(QString Contacxactb MEMBER Contacxactb)
    Q_PROPERTY(QString Contapadrao MEMBER Contapadrao)
    Q_PROPERTY(QString Lancpendente MEMBER Lancpendente)
    Q_PROPERTY(int Contadebitofrete MEMBER Contadebitofrete)
    Q_PROPERTY(QString Mascaractb MEMBER Mascaractb)
    Q_PROPERTY(QString Contasporfilial MEMBER Contasporfilial)
    Q_PROPERTY(QString Cred_deb_iguais MEMBER Cred_deb_iguais)
    Q_PROPERTY(QString Ctresapudeb1 MEMBER Ctresapudeb1)
    Q_PROPERTY(QString Ctresapucred1 MEMBER Ctresapucred1)
    Q_PROPERTY(QString Ctresapudeb2 MEMBER Ctresapudeb2)
    Q_PROPERTY(QString Ctresapucred2 MEMBER Ctresapucred2)
    Q_PROPERTY(QString Naoutilizarlancpartidasdobradas MEMBER Naoutilizarlancpartidasdobradas)
    Q_PROPERTY(QString Conf_ecf_desconto MEMBER Conf_ecf_desconto)
    Q_PROPERTY(QString Conf_ecf_dinheiro MEMBER Conf_ecf_dinheiro)
    Q_PROPERTY(QString Conf_ecf_receber MEMBER Conf_ecf_receber)
    Q_PROPERTY(QString Conf_ecf_cartao MEMBER Conf_ecf_cartao)
    Q_PROPERTY(QString Conf_ecf_cheque MEMBER Conf_ecf_cheque)
    Q_PROPERTY(QString Conf_ecf_chequepre MEMBER Conf_ecf_chequepre)
    Q_PROPERTY(QString Conf_ecf_convenio MEMBER Conf_ecf_convenio)
    Q_PROPERTY(QString Conf_ecf_credito MEMBER Conf_ecf_credito)
    Q_PROPERTY(QString Conf_ecf_ticket MEMBER Conf_ecf_ticket)
    Q_PROPERTY(QString Conf_ecf_financeira MEMBER Conf_ecf_financeira)
    Q_PROPERTY(QString Exportaalterdata MEMBER Exportaalterdata)
    Q_PROPERTY(QString IntegracaoContabil MEMBER IntegracaoContabil)
public:
    QString Masccontanal;
    QDate Perabdtini;
    QDate Perabdtfim;
    QDate Perlndtini;
    QDate Perlndtfim;
    QString Contacxactb;
    QString Contapadrao;
    QString Lancpendente;
    int Contadebitofrete = 0;
    QString Mascaractb;
    QString Contasporfilial;
    QString Cred_deb_iguais;
    QString Ctresapudeb1;
    QString Ctresapucred1;
    QString Ctresapudeb2;
    QString Ctresapucred2;
    QString Naoutilizarlancpartidasdobradas;
    QString Conf_ecf_desconto;
    QString Conf_ecf_dinheiro;
    QString Conf_ecf_receber;
    QString Conf_ecf_cartao;
    QString Conf_ecf_cheque;
    QString Conf_ecf_chequepre;
    QString Conf_ecf_convenio;
    QString Conf_ecf_credito;
    QString Conf_ecf_ticket;
    QString Conf_ecf_financeira;
    QString Exportaalterdata;
    QString IntegracaoContabil;

    friend bool operator==(const TParactb &, const TParactb &) = default;
};
Q_DECLARE_METATYPE(TParactb)

class TColParactb : public QList<TParactb>
{
};
