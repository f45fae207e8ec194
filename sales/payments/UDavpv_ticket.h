#pragma once
// The tickets paid on a sales document (table DAVPV_TICKET).
#include <QList>
#include <QMetaType>
#include <QString>

class TDavpv_ticket
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(int Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Valorunitario MEMBER Valorunitario)
    Q_PROPERTY(double Descontoperc MEMBER Descontoperc)
    Q_PROPERTY(double Descontovalor MEMBER Descontovalor)
public:
    QString CodEmpresa;
    QString Id_davpv;
    int Quantidade = 0;
    double Valorunitario = 0.0;
    double Descontoperc = 0.0;
    double Descontovalor = 0.0;

    friend bool operator==(const TDavpv_ticket &, const TDavpv_ticket &) = default;
};

class TColDavpv_ticket : public QList<TDavpv_ticket>
{
public:
    using QList<TDavpv_ticket>::QList;
    const TDavpv_ticket &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_ticket &pObj) { append(pObj); }
};
