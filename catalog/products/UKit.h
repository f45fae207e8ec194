#pragma once
// Kits: a product that stands for a set of other products (header KITCAB, items KITITEM), and
// their lists.
#include "catalog/products/UProduto.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

/// One item of a kit: a product in a grade with its quantity in one kit.
class TKititem
{
public:
    int Id_kit = 0;
    TProduto Produto; ///< its Codprod is the column CODPROD
    QString Codgrade;
    double Quantidade = 0;
    int MPdoBem = 0; ///< 1: the item takes the MP do Bem tax benefit
    QVariant EstoqueVariacao; ///< the lot, serial or grade a screen chose for the item
};

class TColKititem : public QList<TKititem>
{
public:
    /// None for an index outside the list.
    const TKititem *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TKititem &pObjKititem) { append(pObjKititem); }
    /// The items of that kit, in list order.
    TColKititem RetornaColecaoItensKit(int pId_kit) const;
};

/// A kit header, and what the document being typed holds of it.
class TKitcab
{
public:
    int Id_kit = 0;
    QString Codprod;
    int Tipopreco = 0; ///< 0: the kit product's own price; 1: the sum of its items' prices
    double Quantidade = 0;
    double PrecoUnit = 0;
    double Desconto = 0;
    double Acrescimo = 0;
    int IdItem = 0;
    std::optional<TColKititem> Itens;
    int IdKitJava = 0;
    QDateTime Version;
};

class TColKitcab : public QList<TKitcab>
{
public:
    const TKitcab *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TKitcab &pObjKitcab) { append(pObjKitcab); }
    /// The last kit of that document item; none when none.
    const TKitcab *GetKitPorIdItem(int pIndex) const;
    bool JaExisteOKitNaColecao(int pId_Kit) const;
    /// Takes the first kit of that number out of the list.
    void Remover(int pId_kit);
};
