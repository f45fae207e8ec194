#pragma once
// A consignment of one product and grade under one document (table CONSIGNACAO).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TConsignacao
{
    Q_GADGET
    Q_PROPERTY(int Idconsignacao MEMBER Idconsignacao)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipoagente MEMBER Tipoagente)
    Q_PROPERTY(QString Codigoagente MEMBER Codigoagente)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(QString Situacao MEMBER Situacao)
public:
    int Idconsignacao = 0;
    QString Codempresa;
    QString Tipoagente;   ///< "F" supplier, "C" customer
    QString Codigoagente; ///< supplier or customer code, by Tipoagente
    QString Documento;
    QString Codprod;
    QString Codgrade;
    double Quantidade = 0.0; ///< in the product's standard unit
    QString Situacao;        ///< "0" open, "1" partly returned or invoiced, "2" closed

    friend bool operator==(const TConsignacao &, const TConsignacao &) = default;
};
Q_DECLARE_METATYPE(TConsignacao)

class TColConsignacao : public QList<TConsignacao>
{
public:
    using QList<TConsignacao>::QList;
    const TConsignacao &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TConsignacao &pObjConsignacao) { append(pObjConsignacao); }
};
