#include "partners/sellers/UMetaBO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TMetaBOTest, NumeracaoEValoresUnicos)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM META"_s);
    TMetaBO bo(banco.Conexao());
    EXPECT_EQ(bo.FProximoCodigo(), 1);
    bo.Grava(1, 1000, true);
    bo.Grava(2, 2000, true);
    bo.Grava(5, 5000, true);
    EXPECT_EQ(bo.FProximoCodigo(), 6);

    EXPECT_EQ(mensagemDe([&] { bo.Grava(6, 0, true); }),
              u"Valor máximo não pode ser menor ou igual a zero."_s);
    EXPECT_EQ(mensagemDe([&] { bo.Grava(2, 5000, false); }),
              u"Já existe a meta 5 cadastrada com o Valor Máximo informado."_s);
    bo.Grava(2, 2000, false); // its own value
    bo.Grava(2, 2500, false);
    EXPECT_EQ(bo.FValorMaximo(2), 2500);
    bo.Exclui(1);
    EXPECT_FALSE(bo.FValorMaximo(1).has_value());
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODMETA, VALORMAX FROM META ORDER BY 1"_s),
              (QStringList{u"2|2500"_s, u"5|5000"_s}));
}

} // namespace
