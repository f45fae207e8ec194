#include "sales/stock/UProdutoSimplificado.h"

#include "catalog/products/UProduto.h"
#include "sales/UVenda.h"

using namespace Qt::StringLiterals;

TProdutoSimplificado::TProdutoSimplificado(const TItem &pItem)
    : PrecoVenda(pItem.PrecoVenda)
    , Quantidade(pItem.Quantidade)
    , Grade(GradeExibida(pItem.CodGrade))
    , IdItem(pItem.IdItem())
{
    if (pItem.Produto) {
        CodProd = pItem.Produto->Codprod;
        Descricao = pItem.Produto->Descricao;
    }
}

QString TProdutoSimplificado::GradeExibida(const QString &pGrade)
{
    const QString grade = pGrade.trimmed();
    if (grade.isEmpty() || grade == u"0"_s || grade == u"00"_s || grade == u"000"_s
        || grade == u"0000"_s)
        return u"0000 - GRADE PADRÃO"_s;
    return pGrade;
}

double TColProdutoSimplificado::retornaTotalDesconto() const
{
    double total = 0;
    for (const TProdutoSimplificado &produto : *this)
        total += produto.Desconto;
    return total;
}

double TColProdutoSimplificado::retornaTotalVenda() const
{
    double total = 0;
    for (const TProdutoSimplificado &produto : *this)
        total += produto.Quantidade * produto.PrecoVenda;
    return total;
}
