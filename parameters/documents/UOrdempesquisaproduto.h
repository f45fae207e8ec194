#pragma once
// One field of the order in which the product search tries its fields (table
// ORDEMPESQUISAPRODUTO).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TOrdempesquisaproduto
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(int Codpesq MEMBER Codpesq)
    Q_PROPERTY(int Ordempesq MEMBER Ordempesq)
    Q_PROPERTY(QString Campopesquisa MEMBER Campopesquisa)
    Q_PROPERTY(QString Nomeordempesquisa MEMBER Nomeordempesquisa)
public:
    QString Codempresa;
    int Codpesq = 0;
    int Ordempesq = 0;
    QString Campopesquisa;
    QString Nomeordempesquisa;

    friend bool operator==(const TOrdempesquisaproduto &, const TOrdempesquisaproduto &) = default;
};
Q_DECLARE_METATYPE(TOrdempesquisaproduto)

class TColOrdempesquisaproduto : public QList<TOrdempesquisaproduto>
{
};
