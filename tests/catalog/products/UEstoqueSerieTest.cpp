#include "catalog/products/UEstoqueSerie.h"

#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(TEstoqueSerieTest, CadaIndiceEhUmaSerie)
{
    TColContser series;
    for (const QString &numero : {u"S1"_s, u"S2"_s, u"S3"_s}) {
        TContser serie;
        serie.Numserie = numero;
        serie.Valor = 99.9;
        series.append(serie);
    }
    const std::shared_ptr<IEstoque> estoque = std::make_shared<TEstoqueSerie>(series);
    EXPECT_EQ(estoque->RetornaTotalItens(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(estoque->RetornaQuantidadeDisponivel(i), 3.0); // the whole count
        EXPECT_EQ(estoque->RetornaQuantidade(i), 0.0);
        EXPECT_EQ(estoque->RetornaQuantidadeReservada(i), 0.0);
    }
    EXPECT_EQ(estoque->RetornaCodigo(1), u"S2"_s);
    EXPECT_EQ(estoque->RetornaDescricao(1), u"S2"_s);
    EXPECT_EQ(estoque->RetornaPreco(2), 99.9);
    EXPECT_EQ(estoque->RetornaFornecedor(0), QString());
    EXPECT_EQ(estoque->RetornaItem(0).value<TContser>().Numserie, u"S1"_s);
    EXPECT_EQ(mensagemDe([&] { estoque->RetornaCodigo(-1); }),
              u"Índice da lista fora dos limites (-1)"_s);
}

} // namespace
