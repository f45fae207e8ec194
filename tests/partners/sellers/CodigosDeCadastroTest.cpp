#include "partners/sellers/CodigosDeCadastro.h"

#include "core/funcoes/funcoes.Texto.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CasoCodigo
{
    const char *nome;
    const char *maior;
    const char *esperado;
};

TEST(CodigosDeCadastroTest, ProximoCodigoComQuatroDigitos)
{
    const CasoCodigo casos[] = {{"cadastro vazio", "", "0001"},
                                {"depois de 41", "0041", "0042"},
                                {"depois de 7", "0007", "0008"},
                                {"ultimo que cabe", "9998", "9999"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(proximoCodigo(QString::fromUtf8(caso.maior), 4), QString::fromUtf8(caso.esperado));
    }
    // A full register does not wrap onto code 0000.
    EXPECT_EQ(mensagemDe([] { proximoCodigo(u"9999"_s, 4); }),
              u"Não há mais códigos disponíveis para o cadastro."_s);
}

TEST(CodigosDeCadastroTest, CodigoDigitadoPreenchidoComZeros)
{
    EXPECT_EQ(funcoes::StrZero(u"12"_s, 4), u"0012"_s);
    EXPECT_EQ(funcoes::StrZero(u"123456"_s, 4), u"3456"_s);
}

} // namespace
