#pragma once
// The grades of a product in one branch, seen through IEstoque: one COMPPROD record per grade,
// its description filled by whoever built the list.
#include "catalog/products/IEstoque.h"
#include "catalog/products/UCompprod.h"

#include <utility>

class TEstoqueGrade final : public IEstoque
{
public:
    explicit TEstoqueGrade(TColCompprod pGrades)
        : m_grades(std::move(pGrades))
    {}

    QString RetornaCodigo(int Indice) const override { return grade(Indice).Codgrade; }
    QString RetornaDescricao(int Indice) const override { return grade(Indice).DescricaoGrade; }
    double RetornaQuantidadeReservada(int Indice) const override
    {
        return grade(Indice).Quantbloqueada;
    }
    double RetornaQuantidadeDisponivel(int Indice) const override
    {
        const TCompprod &g = grade(Indice);
        return g.Estoque - g.Quantbloqueada;
    }
    double RetornaQuantidade(int Indice) const override { return grade(Indice).Estoque; }
    double RetornaPreco(int Indice) const override { return grade(Indice).Precocusto; }
    QVariant RetornaItem(int Indice) const override { return QVariant::fromValue(grade(Indice)); }
    QString RetornaFornecedor(int Indice) const override
    {
        Estoque::ConfereIndice(Indice, m_grades.size());
        return QString();
    }
    int RetornaTotalItens() const override { return int(m_grades.size()); }

private:
    const TCompprod &grade(int pIndice) const
    {
        Estoque::ConfereIndice(pIndice, m_grades.size());
        return m_grades.at(pIndice);
    }

    TColCompprod m_grades;
};
