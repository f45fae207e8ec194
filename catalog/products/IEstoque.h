#pragma once
// The stock variations of one product (lots, serial numbers or grades) as a list indexed from 0;
// holders are shared (std::shared_ptr) and own their records.
#include <QString>
#include <QVariant>

class IEstoque
{
public:
    virtual ~IEstoque() = default;

    /// Each raises for an index outside the list.
    virtual QString RetornaCodigo(int Indice) const = 0;
    virtual QString RetornaDescricao(int Indice) const = 0;
    virtual double RetornaQuantidadeReservada(int Indice) const = 0;
    virtual double RetornaQuantidadeDisponivel(int Indice) const = 0;
    virtual double RetornaQuantidade(int Indice) const = 0;
    virtual double RetornaPreco(int Indice) const = 0;
    /// The record held at the index, as a QVariant of its model.
    virtual QVariant RetornaItem(int Indice) const = 0;
    virtual QString RetornaFornecedor(int Indice) const = 0;
    virtual int RetornaTotalItens() const = 0;
};

namespace Estoque {

/// Raises "Índice da lista fora dos limites (n)" unless 0 <= pIndice < pTotal.
void ConfereIndice(int pIndice, qsizetype pTotal);

} // namespace Estoque
