#include "core/funcoes/funcoes.CPFCNPJ.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FuncoesCPFCNPJTest, ValidaCPFCNPJ)
{
    struct Caso
    {
        const char *nome;
        const char *documento;
        const char *tipo;
        bool valido;
    };
    const Caso casos[] = {
        {"cpf", "11144477735", "F", true},
        {"cpf outro tipo", "52998224725", "X", true},
        {"cpf pontuado", "111.444.777-35", "F", false},
        {"cpf onze uns", "11111111111", "F", false},
        {"cpf dez digitos", "1114447773", "F", false},
        {"cpf doze digitos", "111444777350", "F", false},
        {"cpf digito errado", "11144477736", "F", false},
        {"cnpj", "75277525000178", "J", true},
        {"cnpj pontuado", "75.277.525/0001-78", "J", false},
        {"cnpj treze digitos", "7527752500017", "J", false},
        {"cnpj quinze digitos", "752775250001780", "J", false},
        {"cnpj digito errado", "75277525000179", "J", false},
        {"cnpj iguais", "22222222222222", "J", false},
        {"vazio", "", "J", false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(
            funcoes::ValidaCPFCNPJ(QString::fromUtf8(caso.documento), QString::fromUtf8(caso.tipo)),
            caso.valido);
    }
}

TEST(FuncoesCPFCNPJTest, DigitoModulo11DaParteDoCNPJ)
{
    // The first twelve, then thirteen, digits of a valid CNPJ give its check digits.
    EXPECT_EQ(funcoes::DigitoModulo11(u"752775250001"_s), u"7"_s);
    EXPECT_EQ(funcoes::DigitoModulo11(u"7527752500017"_s), u"8"_s);
    EXPECT_EQ(funcoes::DigitoModulo11(u" 003944600058 "_s), u"8"_s);
    EXPECT_EQ(funcoes::DigitoModulo11(u"0039446000588"_s), u"7"_s);
    EXPECT_THROW(funcoes::DigitoModulo11(u"75.277"_s), EBase);
}

} // namespace
