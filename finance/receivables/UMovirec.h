#pragma once
// A movement of a receivable (table MOVIREC): its entry, payments, returns, reversals and changes
// of bank, with the filter of the liquidation reprint.
#include "parameters/company/UForpgto.h"
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TMovirec
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Coddocto MEMBER Coddocto)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Tipomov MEMBER Tipomov)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(double Valormov MEMBER Valormov)
    Q_PROPERTY(double Valordesc MEMBER Valordesc)
    Q_PROPERTY(double Jurosmulta MEMBER Jurosmulta)
    Q_PROPERTY(QDateTime Dt_movimento MEMBER Dt_movimento)
    Q_PROPERTY(QDateTime Dt_vencimento MEMBER Dt_vencimento)
    Q_PROPERTY(QString Codbancopgto MEMBER Codbancopgto)
    Q_PROPERTY(QString Contacxa MEMBER Contacxa)
    Q_PROPERTY(QString Datahora MEMBER Datahora)
    Q_PROPERTY(QString Nomebancopgto MEMBER Nomebancopgto)
    Q_PROPERTY(QString Numdocpgto MEMBER Numdocpgto)
    Q_PROPERTY(QString Sist_manu MEMBER Sist_manu)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(QString Contapgto MEMBER Contapgto)
    Q_PROPERTY(QString Codagenpgto MEMBER Codagenpgto)
    Q_PROPERTY(QString Estornado MEMBER Estornado)
    Q_PROPERTY(QString Codbancoant MEMBER Codbancoant)
    Q_PROPERTY(QString Codcartant MEMBER Codcartant)
    Q_PROPERTY(QString Codbancoat MEMBER Codbancoat)
    Q_PROPERTY(QString Codcartat MEMBER Codcartat)
    Q_PROPERTY(QString Numord2 MEMBER Numord2)
    Q_PROPERTY(int Ordemliqreceber MEMBER Ordemliqreceber)
    Q_PROPERTY(int Codliqvalor MEMBER Codliqvalor)
    Q_PROPERTY(QString Codempresamov MEMBER Codempresamov)
    Q_PROPERTY(int Codliqintegrada MEMBER Codliqintegrada)
    Q_PROPERTY(QString Nossonumero MEMBER Nossonumero)
    Q_PROPERTY(QString Agenciaat MEMBER Agenciaat)
    Q_PROPERTY(QString Contaat MEMBER Contaat)
    Q_PROPERTY(int Sequenciaenceliq MEMBER Sequenciaenceliq)
    Q_PROPERTY(QString Numseqecf MEMBER Numseqecf)
    Q_PROPERTY(double ValorAcrescimo MEMBER ValorAcrescimo)
    Q_PROPERTY(double ValorJurosMulta MEMBER ValorJurosMulta)
    Q_PROPERTY(QString CodTurno MEMBER CodTurno)
public:
    QString Codempresa;
    QString Tipodocto;
    QString Coddocto;
    QString Codcliente;
    QString Tipomov; ///< "01" entry, "04"/"05" payments, "09" return credited
    QString Numord;
    double Valormov = 0.0;
    double Valordesc = 0.0;
    double Jurosmulta = 0.0;
    QDateTime Dt_movimento;
    QDateTime Dt_vencimento;
    QString Codbancopgto;
    TForpgto Codformapgto; ///< empty (no code) when the movement has no payment form
    QString Contacxa;
    QString Datahora;
    QString Nomebancopgto;
    QString Numdocpgto;
    QString Sist_manu;
    QString Usuario;
    QString Codoper;
    QString Contapgto;
    QString Codagenpgto;
    QString Estornado; ///< "N" while not reversed
    QString Codbancoant;
    QString Codcartant;
    QString Codbancoat;
    QString Codcartat;
    QString Numord2;
    int Ordemliqreceber = 0;
    int Codliqvalor = 0;
    QString Codempresamov;
    int Codliqintegrada = 0;
    QString Nossonumero;
    QString Agenciaat;
    QString Contaat;
    int Sequenciaenceliq = 0;
    QString Numseqecf;
    // Values for the callers; the DAO neither reads nor writes them.
    double ValorAcrescimo = 0.0;
    double ValorJurosMulta = 0.0;
    QString CodTurno;

    friend bool operator==(const TMovirec &, const TMovirec &) = default;
};

class TColMovirec : public TColecaoParceiro<TMovirec>
{
};

/// The filter of the liquidated movements; every field empty when not used.
class TFiltroMovirec
{
public:
    QString NumDocto;
    QString CodLiqLote;
    QString CodLiqValor;
    QString CodLiqInt;
    QString CodCliente;
    QString DataIni; ///< "dd/mm/yyyy"
    QString DataFim;
};
