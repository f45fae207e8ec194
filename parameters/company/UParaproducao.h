#pragma once
// The production parameters of one branch (table PARAPRODUCAO).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParaproducao
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(int Formaproducao MEMBER Formaproducao)
    Q_PROPERTY(int Precocusto MEMBER Precocusto)
    Q_PROPERTY(QString Mascaraquant MEMBER Mascaraquant)
    Q_PROPERTY(QString ExibirInfoComp MEMBER ExibirInfoComp)
    Q_PROPERTY(int SolicitaCliente MEMBER SolicitaCliente)
    Q_PROPERTY(int ExibeCustoUnitarioFichaTecnica MEMBER ExibeCustoUnitarioFichaTecnica)
    Q_PROPERTY(int CorrecaoApontamentoOrdProducao MEMBER CorrecaoApontamentoOrdProducao)
    Q_PROPERTY(int GeraOrdemProducaoAutomatica MEMBER GeraOrdemProducaoAutomatica)
    Q_PROPERTY(int PermiteEstoqueNegativo MEMBER PermiteEstoqueNegativo)
    Q_PROPERTY(int ValidaQuantidadeProduzida MEMBER ValidaQuantidadeProduzida)
public:
    QString Codempresa;
    int Formaproducao = 0;   // 0 one production order; 1 an order with productions
    int Precocusto = 0;      // cost of a finished product: 0 average price, 1 cost price
    QString Mascaraquant;    // display format of quantities, "###0.00"
    QString ExibirInfoComp;  // "S": descriptions 2 and 3 printed on the order report
    int SolicitaCliente = 0; // 1: a customer may be given on production orders
    int ExibeCustoUnitarioFichaTecnica = 0;
    int CorrecaoApontamentoOrdProducao = 0;
    int GeraOrdemProducaoAutomatica = 0;
    int PermiteEstoqueNegativo = 0;
    int ValidaQuantidadeProduzida = 0;

    friend bool operator==(const TParaproducao &, const TParaproducao &) = default;
};
Q_DECLARE_METATYPE(TParaproducao)

class TColParaproducao : public QList<TParaproducao>
{
};
