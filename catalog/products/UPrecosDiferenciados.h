#pragma once
// A special price (table PRECOSESPECIAIS): a fixed price of a product and grade for a period,
// for one customer, every customer ("ZZZZZZZZ"), a customer class ("CLCLI" + class) or a sale type
// ("TVEN" + type).
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPrecosespeciais
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codcliente_status MEMBER Codcliente_status)
    Q_PROPERTY(QDate Datainicial MEMBER Datainicial)
    Q_PROPERTY(QDate Datafinal MEMBER Datafinal)
    Q_PROPERTY(double Preco MEMBER Preco)
    Q_PROPERTY(double Menorpreco MEMBER Menorpreco)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QString DescricaoProduto MEMBER DescricaoProduto)
    Q_PROPERTY(QString NomeCliente MEMBER NomeCliente)
public:
    QString Codprod;
    QString Codcliente_status;
    QDate Datainicial;
    QDate Datafinal;
    double Preco = 0;
    double Menorpreco = 0;
    QString Codgrade;
    QString DescricaoProduto;
    QString NomeCliente;

    friend bool operator==(const TPrecosespeciais &, const TPrecosespeciais &) = default;
};
Q_DECLARE_METATYPE(TPrecosespeciais)

class TColPrecosespeciais : public QList<TPrecosespeciais>
{
};
