#pragma once
// A movement of consigned goods (table MVCONSIGNACAO).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TMvconsignacao
{
    Q_GADGET
    Q_PROPERTY(int Idmvconsignacao MEMBER Idmvconsignacao)
    Q_PROPERTY(int Idconsignacao MEMBER Idconsignacao)
    Q_PROPERTY(QString Tipomov MEMBER Tipomov)
    Q_PROPERTY(QDateTime Datamovimento MEMBER Datamovimento)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString Tipoagente MEMBER Tipoagente)
    Q_PROPERTY(QString Codigoagente MEMBER Codigoagente)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
public:
    int Idmvconsignacao = 0;
    int Idconsignacao = 0;
    QString Tipomov;
    QDateTime Datamovimento;
    QString Documento;
    QString Tipoagente; ///< "F" supplier, "C" customer
    QString Codigoagente;
    double Quantidade = 0.0;

    friend bool operator==(const TMvconsignacao &, const TMvconsignacao &) = default;
};
Q_DECLARE_METATYPE(TMvconsignacao)

class TColMvconsignacao : public QList<TMvconsignacao>
{
public:
    using QList<TMvconsignacao>::QList;
    const TMvconsignacao &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TMvconsignacao &pObjMvconsignacao) { append(pObjMvconsignacao); }
};
