#pragma once
// One movement of one serial number (table CONTSER); the latest row of a serial number of a
// product and branch is its current one (MOVATUAL "S").
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TContser
{
    Q_GADGET
    Q_PROPERTY(QString Numserie MEMBER Numserie)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipomov MEMBER Tipomov)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString Codigoagente MEMBER Codigoagente)
    Q_PROPERTY(int Sequencia MEMBER Sequencia)
    Q_PROPERTY(QString Movatual MEMBER Movatual)
    Q_PROPERTY(QDate Dt_movimento MEMBER Dt_movimento)
    Q_PROPERTY(QDate Datagarantia MEMBER Datagarantia)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(double Precocusto MEMBER Precocusto)
    Q_PROPERTY(int Ultimomov MEMBER Ultimomov)
    Q_PROPERTY(QDate Databloqueio MEMBER Databloqueio)
    Q_PROPERTY(QString Motivobloqueio MEMBER Motivobloqueio)
    Q_PROPERTY(QString Usuariobloqueio MEMBER Usuariobloqueio)
    Q_PROPERTY(QString Tipodocreserva MEMBER Tipodocreserva)
    Q_PROPERTY(QString Doctoreserva MEMBER Doctoreserva)
    Q_PROPERTY(QString Defeituoso MEMBER Defeituoso)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(int Id_Item MEMBER Id_Item)
    Q_PROPERTY(int Id_Item_Reserva MEMBER Id_Item_Reserva)
public:
    QString Numserie;
    QString Codprod;
    QString Codempresa;
    QString Tipomov; // below 50 an entry, above an exit
    QString Documento;
    QString Codigoagente;
    int Sequencia = 0;
    QString Movatual; // "S" on the current row
    QDate Dt_movimento;
    QDate Datagarantia; // no date: stored as null
    double Valor = 0.0;
    double Precocusto = 0.0;
    int Ultimomov = 0;
    QDate Databloqueio;     // no date: stored as null
    QString Motivobloqueio; // empty: not blocked
    QString Usuariobloqueio;
    QString Tipodocreserva; // reserving document; empty when not reserved
    QString Doctoreserva;
    QString Defeituoso;
    QString Codpedido;
    int Id_Item = 0;
    int Id_Item_Reserva = 0;

    friend bool operator==(const TContser &, const TContser &) = default;
};
Q_DECLARE_METATYPE(TContser)

class TColContser : public QList<TContser>
{
};
