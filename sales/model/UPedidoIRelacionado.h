#pragma once
// A quantity of a document item tied to an item of an earlier invoice (table PEDIDOIRELACIONADO):
// a shipment of a future delivery tied to the item of the invoice that billed it.
#include "tax/engine/UImposto.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

/// Kinds of tie, stored by ordinal.
enum TRelacionamentoPedidoI { rpSimplesFaturamentoRemessa };

class TPedidoIRelacionado
{
    Q_GADGET
    Q_PROPERTY(int TipoRelacionado MEMBER TipoRelacionado)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(int Sequencia MEMBER Sequencia)
    Q_PROPERTY(int Id_item MEMBER Id_item)
    Q_PROPERTY(QString CodEstoque MEMBER CodEstoque)
    Q_PROPERTY(QString TipoEstoque MEMBER TipoEstoque)
    Q_PROPERTY(QString DoctoOrigem MEMBER DoctoOrigem)
    Q_PROPERTY(QString CompDoctoOrigem MEMBER CompDoctoOrigem)
    Q_PROPERTY(QString TipoDoctoOrigem MEMBER TipoDoctoOrigem)
    Q_PROPERTY(int Id_itemOrigem MEMBER Id_itemOrigem)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double QuantidadeOrigem MEMBER QuantidadeOrigem)
public:
    int TipoRelacionado = rpSimplesFaturamentoRemessa;
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Codprod;
    QString Codgrade;
    int Sequencia = 0;
    int Id_item = 0;
    QString CodEstoque;
    QString TipoEstoque;
    QString DoctoOrigem;
    QString CompDoctoOrigem;
    QString TipoDoctoOrigem;
    int Id_itemOrigem = 0;
    double Quantidade = 0.0;
    double QuantidadeOrigem = 0.0;
    // Filled from the joined invoices and documents; not columns.
    double Preco = 0.0;
    double Desconto = 0.0;
    QString TipopedidoOrigem;
    QString CodpedidoOrigem;
    TImposto Impostos;
    QString Unidade;
    QString DataEmissaoOrigem;
    QString DataEmissaoRelacionada;
    QString NumNFRelacionada;
};
Q_DECLARE_METATYPE(TPedidoIRelacionado)

/// Holds the records with whoever else holds them: emptying the list leaves them usable.
class TColPedidoIRelacionado : public QList<std::shared_ptr<TPedidoIRelacionado>>
{
public:
    /// A position outside the list raises the index error.
    std::shared_ptr<TPedidoIRelacionado> Retorna(qsizetype pIndex) const;
    void Adiciona(std::shared_ptr<TPedidoIRelacionado> pObjPedidoIRelacionado)
    {
        append(std::move(pObjPedidoIRelacionado));
    }
    void LimpaLista() { clear(); }
    double QuantidadeTotal() const;
};
