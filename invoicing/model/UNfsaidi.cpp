#include "invoicing/model/UNfsaidi.h"

TNfsaidi::TNfsaidi()
    : Filial(std::make_shared<TFiliais>())
    , Produto(std::make_shared<TProduto>())
{}

double TColNfsaidi::TotalDescontoItens() const
{
    double total = 0.0;
    for (const TNfsaidi &item : *this)
        total += item.Descontovlr;
    return total;
}
