#pragma once
// The payment forms that count as cash in the sales documents of one branch
// (table FORMAPGTOAVISTANODAV).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TFormapgtoavistanodav
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Dinheiro MEMBER Dinheiro)
    Q_PROPERTY(QString Cheque MEMBER Cheque)
    Q_PROPERTY(QString Receber MEMBER Receber)
    Q_PROPERTY(QString Convenio MEMBER Convenio)
    Q_PROPERTY(QString Ticket MEMBER Ticket)
    Q_PROPERTY(QString Cartao MEMBER Cartao)
    Q_PROPERTY(QString Depositos MEMBER Depositos)
    Q_PROPERTY(QString Financeira MEMBER Financeira)
    Q_PROPERTY(QString Creditos MEMBER Creditos)
public:
    QString Codempresa;
    QString Dinheiro;
    QString Cheque;
    QString Receber;
    QString Convenio;
    QString Ticket;
    QString Cartao;
    QString Depositos;
    QString Financeira;
    QString Creditos;

    friend bool operator==(const TFormapgtoavistanodav &, const TFormapgtoavistanodav &) = default;
};
Q_DECLARE_METATYPE(TFormapgtoavistanodav)

class TColFormapgtoavistanodav : public QList<TFormapgtoavistanodav>
{
};
