#include "catalog/products/UEstoqueLote.h"

#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(TEstoqueLoteTest, RespondePorLote)
{
    TLotes primeiro;
    primeiro.Codlote = u"L1"_s;
    primeiro.CodFornec = u"000009"_s;
    primeiro.Quantidade = 10;
    primeiro.Qtdebaixada = 4;
    primeiro.QtdeReservada = 2;
    primeiro.Precovenda = 3.5;
    primeiro.Dt_fabricacao = QDate(2024, 3, 2);
    primeiro.Dt_validade = QDate(2026, 3, 1);
    TLotes semDatas;
    semDatas.Codlote = u"L2"_s;
    semDatas.Quantidade = 5;
    semDatas.Qtdebaixada = 5;
    const std::shared_ptr<IEstoque> estoque =
        std::make_shared<TEstoqueLote>(TColLotes{{primeiro, semDatas}});

    EXPECT_EQ(estoque->RetornaTotalItens(), 2);
    EXPECT_EQ(estoque->RetornaCodigo(0), u"L1"_s);
    EXPECT_EQ(estoque->RetornaDescricao(0), u"Fabricação: 02/03/2024 - Validade: 01/03/2026"_s);
    EXPECT_EQ(estoque->RetornaDescricao(1), u"Fabricação: 30/12/1899 - Validade: 30/12/1899"_s);
    EXPECT_EQ(estoque->RetornaQuantidadeDisponivel(0), 4.0); // reservation deducted
    EXPECT_EQ(estoque->RetornaQuantidadeReservada(0), 2.0);
    EXPECT_EQ(estoque->RetornaQuantidade(0), 10.0);
    EXPECT_EQ(estoque->RetornaPreco(0), 3.5);
    EXPECT_EQ(estoque->RetornaFornecedor(0), u"000009"_s);
    EXPECT_EQ(estoque->RetornaItem(1).value<TLotes>(), semDatas);
    EXPECT_EQ(mensagemDe([&] { estoque->RetornaCodigo(2); }),
              u"Índice da lista fora dos limites (2)"_s);
}

} // namespace
