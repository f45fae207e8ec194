#pragma once
// The lots of a product in stock, seen through IEstoque.
#include "catalog/products/IEstoque.h"
#include "catalog/products/ULotes.h"

class TEstoqueLote final : public IEstoque
{
public:
    explicit TEstoqueLote(TColLotes pLotes);

    QString RetornaCodigo(int Indice) const override { return lote(Indice).Codlote; }
    /// "Fabricação: dd/MM/yyyy - Validade: dd/MM/yyyy"; a missing date reads 30/12/1899.
    QString RetornaDescricao(int Indice) const override;
    double RetornaQuantidadeReservada(int Indice) const override
    {
        return lote(Indice).QtdeReservada;
    }
    double RetornaQuantidadeDisponivel(int Indice) const override;
    double RetornaQuantidade(int Indice) const override { return lote(Indice).Quantidade; }
    double RetornaPreco(int Indice) const override { return lote(Indice).Precovenda; }
    QVariant RetornaItem(int Indice) const override { return QVariant::fromValue(lote(Indice)); }
    QString RetornaFornecedor(int Indice) const override { return lote(Indice).CodFornec; }
    int RetornaTotalItens() const override { return int(m_lotes.size()); }

private:
    const TLotes &lote(int pIndice) const;

    TColLotes m_lotes;
};
