#pragma once
// The serial-line settings of a branch's checkout scale (table CONFIGBALANCA).
#include "parameters/documents/UEnumerations.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TConfigBalanca
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(UEnumerations::TMarcaBalancaCheckout Marca MEMBER Marca)
    Q_PROPERTY(QString Porta MEMBER Porta)
    Q_PROPERTY(UEnumerations::TParidadeBalanca Paridade MEMBER Paridade)
    Q_PROPERTY(UEnumerations::TControleFluxoBalanca ControleFluxo MEMBER ControleFluxo)
    Q_PROPERTY(int BitsDeDados MEMBER BitsDeDados)
    Q_PROPERTY(int BitsPorSegundo MEMBER BitsPorSegundo)
    Q_PROPERTY(double BitsParada MEMBER BitsParada)
    Q_PROPERTY(int PosicaoInicial MEMBER PosicaoInicial)
    Q_PROPERTY(int QuantidadeDigitos MEMBER QuantidadeDigitos)
    Q_PROPERTY(int QuantidadeDecimais MEMBER QuantidadeDecimais)
    Q_PROPERTY(bool SolicitarConfirmacaoPesagem MEMBER SolicitarConfirmacaoPesagem)
public:
    QString CodEmpresa;
    UEnumerations::TMarcaBalancaCheckout Marca = UEnumerations::Outras;
    QString Porta;
    UEnumerations::TParidadeBalanca Paridade = UEnumerations::Nenhum;
    UEnumerations::TControleFluxoBalanca ControleFluxo = UEnumerations::Nenhum1;
    int BitsDeDados = 5;
    int BitsPorSegundo = 110;
    double BitsParada = 1.0;
    int PosicaoInicial = 0;
    int QuantidadeDigitos = 2;
    int QuantidadeDecimais = 2;
    bool SolicitarConfirmacaoPesagem = false;

    friend bool operator==(const TConfigBalanca &, const TConfigBalanca &) = default;
};
Q_DECLARE_METATYPE(TConfigBalanca)

class TColConfigBalanca : public QList<TConfigBalanca>
{
};
