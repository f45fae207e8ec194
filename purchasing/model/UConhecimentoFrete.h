#pragma once
// A freight document (conhecimento de frete) of a goods receipt.
#include "finance/payments/classCondicaoPagamento.h"
#include "partners/records/UTranspt.h"
#include "tax/engine/UImposto.h"

#include <QDateTime>
#include <QList>
#include <QString>

enum TTipoFrete { tfCIF, tfFOB };
enum TSituacaoFrete { sfNenhum, sfTributado, sfIsento, sfOutras };

class TConhecimentoFrete
{
public:
    QString Numero;
    QString Serie;
    QString Especie;
    TTipoFrete TipoFrete = tfCIF;
    TTranspt Transportadora;
    double Valor = 0.0;
    QDateTime Data_Emissao;
    QDateTime Data_Vencimento;
    QString PlacaVeiculo;
    double TotalNotas = 0.0;
    TICMS ICMS;
    TPIS PIS;
    TCOFINS COFINS;
    QString CFOP;
    TSituacaoFrete Situacao = sfNenhum;
    TCondicaoPagamento Pagamento;
};

class TColConhecimentoFrete : public QList<TConhecimentoFrete>
{
public:
    using QList<TConhecimentoFrete>::QList;
    void Adiciona(const TConhecimentoFrete &pConhecimento) { append(pConhecimento); }
    const TConhecimentoFrete &Retorna(qsizetype pIndex) const { return at(pIndex); }
    TConhecimentoFrete &Retorna(qsizetype pIndex) { return (*this)[pIndex]; }
};
