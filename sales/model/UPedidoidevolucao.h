#pragma once
// A quantity of a return document's item that returns goods of an item of an earlier document
// (table PEDIDOIDEVOLUCAO): one record per pairing of return item and origin item.
#include "tax/engine/UImposto.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

/// TipoDoctoOrigem: "NF" outgoing invoice, "NE" incoming invoice, "NP" incoming invoice made by
/// the branch, "NC" NFC-e, "CF" fiscal coupon, "ST" SAT sale, "PD" point-of-sale or pre-sale.
/// TipoEstoque: "S" serial numbers, "L" batches, "G" grades, "N" none.
class TPedidoidevolucao
{
    Q_GADGET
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
    Q_PROPERTY(QString IdTroca MEMBER IdTroca)
    Q_PROPERTY(int IdItemTroca MEMBER IdItemTroca)
public:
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
    // Of the origin item, set by the returns business objects; not columns.
    double Preco = 0.0;
    double Desconto = 0.0;
    double Acrescimo = 0.0;
    QString TipopedidoOrigem;
    QString CodpedidoOrigem;
    TImposto Impostos;
    QString Unidade;
    QString IdTroca;
    int IdItemTroca = 0;
    QString ForneceDoctoOrigem; // column CODFORNECDOCTOORIGEM
    double VlrPautaFiscal = 0.0;
};
Q_DECLARE_METATYPE(TPedidoidevolucao)

/// Holds the records with whoever else holds them: emptying the list leaves them usable.
class TColPedidoidevolucao : public QList<std::shared_ptr<TPedidoidevolucao>>
{
public:
    /// A position outside the list raises the index error.
    std::shared_ptr<TPedidoidevolucao> FRetorna(qsizetype pIndex) const;
    void PAdiciona(std::shared_ptr<TPedidoidevolucao> pObjPedidoidevolucao)
    {
        append(std::move(pObjPedidoidevolucao));
    }
    void LimpaLista() { clear(); }
    double QuantidadeTotal() const;
    /// Mean discount per unit, weighted by quantity; 0 when nothing was discounted.
    double DescontoTotal() const;
    double AcrescimoTotal() const;
};
