#pragma once
// One item under the discount check of its product group, and the list of them.
#include "catalog/products/UGruprod.h"

#include <QList>
#include <QString>

#include <optional>

class TItem;

class TProdutoSimplificado
{
public:
    TProdutoSimplificado() = default;
    /// Code, description, sale price, grade, id and quantity of the item; no discount.
    explicit TProdutoSimplificado(const TItem &pItem);

    /// "0000 - GRADE PADRÃO" for a blank grade or one made of zeros up to four places.
    static QString GradeExibida(const QString &pGrade);

    QString CodProd;
    QString Descricao;
    double Estoque = 0;
    double PrecoCusto = 0;
    double PrecoVenda = 0;
    double Desconto = 0; ///< in money, over the whole quantity
    double Quantidade = 0;
    std::optional<TGruprod> Grupo;
    QString Grade;
    int IdItem = 0; ///< shown as "Item"
};

class TColProdutoSimplificado : public QList<TProdutoSimplificado>
{
public:
    const TProdutoSimplificado &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TProdutoSimplificado &pObjProduto) { append(pObjProduto); }
    double retornaTotalDesconto() const;
    double retornaTotalVenda() const;
};
