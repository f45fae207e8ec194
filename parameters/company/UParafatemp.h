#pragma once
// The bank-slip settings of invoicing for one branch (table PARAFATEMP); used instead of those
// of PARAFAT when its UsaParamPorFilial is 1.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParafatemp
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Bancoboletonf MEMBER Bancoboletonf)
    Q_PROPERTY(QString Carteiraboletonf MEMBER Carteiraboletonf)
    Q_PROPERTY(QString Bancocartboletonf MEMBER Bancocartboletonf)
    Q_PROPERTY(QString Convenioboletonf MEMBER Convenioboletonf)
    Q_PROPERTY(QString Impressoraboleto MEMBER Impressoraboleto)
    Q_PROPERTY(int Impboletoaposfaturar MEMBER Impboletoaposfaturar)
    Q_PROPERTY(int TipoImpBoleto MEMBER TipoImpBoleto)
    Q_PROPERTY(int TipoBoleto MEMBER TipoBoleto)
    Q_PROPERTY(int TipoMensagemBoleto MEMBER TipoMensagemBoleto)
    Q_PROPERTY(int AgruparBoletos MEMBER AgruparBoletos)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString Conta MEMBER Conta)
public:
    QString Codempresa; // empty, with the integers at -1: no row was found
    QString Bancoboletonf;
    QString Carteiraboletonf;
    QString Bancocartboletonf; // bank in characters 1 to 3, wallet in 4 to 6
    QString Convenioboletonf;
    QString Impressoraboleto;
    int Impboletoaposfaturar = -1; // 0: printed right after invoicing
    int TipoImpBoleto = -1;        // 0: matrix-printer layout; else laser
    int TipoBoleto = -1;           // 0 customised, 1 standard, 2 booklet
    int TipoMensagemBoleto = -1;   // 0 fixed message, 1 observation, 2 invoice, 3 none
    int AgruparBoletos = -1;       // 1: the slips of one invoice are grouped
    QString Agencia;
    QString Conta;

    friend bool operator==(const TParafatemp &, const TParafatemp &) = default;
};
Q_DECLARE_METATYPE(TParafatemp)

class TColParafatemp : public QList<TParafatemp>
{
};
