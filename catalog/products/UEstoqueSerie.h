#pragma once
// The serial numbers of a product in stock, seen through IEstoque: each index is one serial
// number, and the available quantity is the whole count at any index.
#include "catalog/products/IEstoque.h"
#include "catalog/products/UContser.h"

#include <utility>

class TEstoqueSerie final : public IEstoque
{
public:
    explicit TEstoqueSerie(TColContser pSeries)
        : m_series(std::move(pSeries))
    {}

    QString RetornaCodigo(int Indice) const override { return serie(Indice).Numserie; }
    QString RetornaDescricao(int Indice) const override { return serie(Indice).Numserie; }
    double RetornaQuantidadeReservada(int) const override { return 0.0; }
    double RetornaQuantidadeDisponivel(int) const override { return double(m_series.size()); }
    double RetornaQuantidade(int) const override { return 0.0; }
    double RetornaPreco(int Indice) const override { return serie(Indice).Valor; }
    QVariant RetornaItem(int Indice) const override { return QVariant::fromValue(serie(Indice)); }
    QString RetornaFornecedor(int) const override { return QString(); }
    int RetornaTotalItens() const override { return int(m_series.size()); }

private:
    const TContser &serie(int pIndice) const
    {
        Estoque::ConfereIndice(pIndice, m_series.size());
        return m_series.at(pIndice);
    }

    TColContser m_series;
};
