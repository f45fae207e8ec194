#include "catalog/products/UEstoqueGrade.h"

#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TCompprod gradeEstoqueGrade(const QString &pCodgrade, const QString &pDescricao, double pEstoque,
                            double pBloqueada, double pCusto)
{
    TCompprod c;
    c.Codprod = u"000123"_s;
    c.Codempresa = u"01"_s;
    c.Codgrade = pCodgrade;
    c.DescricaoGrade = pDescricao;
    c.Estoque = pEstoque;
    c.Quantbloqueada = pBloqueada;
    c.Precocusto = pCusto;
    return c;
}

TEST(TEstoqueGradeTest, CadaIndiceEhUmaGradeDaFilial)
{
    const TCompprod azul = gradeEstoqueGrade(u"0102"_s, u"AZUL P"_s, 10, 3, 4.5);
    const TCompprod verde = gradeEstoqueGrade(u"0203"_s, u"VERDE M"_s, 4, 0, 6.25);
    const std::shared_ptr<IEstoque> estoque =
        std::make_shared<TEstoqueGrade>(TColCompprod{{azul, verde}});

    EXPECT_EQ(estoque->RetornaTotalItens(), 2);
    const struct
    {
        QString codigo, descricao;
        double disponivel, quantidade, reservada, preco;
    } esperado[] = {{u"0102"_s, u"AZUL P"_s, 7, 10, 3, 4.5},
                    {u"0203"_s, u"VERDE M"_s, 4, 4, 0, 6.25}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(estoque->RetornaCodigo(i), esperado[i].codigo);
        EXPECT_EQ(estoque->RetornaDescricao(i), esperado[i].descricao);
        EXPECT_EQ(estoque->RetornaQuantidadeDisponivel(i), esperado[i].disponivel);
        EXPECT_EQ(estoque->RetornaQuantidade(i), esperado[i].quantidade);
        EXPECT_EQ(estoque->RetornaQuantidadeReservada(i), esperado[i].reservada);
        EXPECT_EQ(estoque->RetornaPreco(i), esperado[i].preco);
        EXPECT_EQ(estoque->RetornaFornecedor(i), QString());
    }
    EXPECT_EQ(estoque->RetornaItem(1).value<TCompprod>(), verde);
    for (int fora : {-1, 2}) {
        SCOPED_TRACE(fora);
        EXPECT_EQ(mensagemDe([&] { estoque->RetornaQuantidade(fora); }),
                  u"Índice da lista fora dos limites (%1)"_s.arg(fora));
        EXPECT_EQ(mensagemDe([&] { estoque->RetornaFornecedor(fora); }),
                  u"Índice da lista fora dos limites (%1)"_s.arg(fora));
    }
}

} // namespace
