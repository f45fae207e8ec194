#pragma once
// The payment forms the sales documents of one branch offer (table FORMAPAGTODAV).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TFormapagtodav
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
    Q_PROPERTY(int CarteiraDigital MEMBER CarteiraDigital)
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
    int CarteiraDigital = 0;

    friend bool operator==(const TFormapagtodav &, const TFormapagtodav &) = default;
};
Q_DECLARE_METATYPE(TFormapagtodav)

class TColFormapagtodav : public QList<TFormapagtodav>
{
};
