#include "core/ui/uMascaraUtil.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
struct CasoMascaraUtil
{
    const char *nome;
    QString entrada, esperado;
};

void confere(const std::function<QString(const QString &)> &pRotina,
             std::initializer_list<CasoMascaraUtil> pCasos)
{
    for (const auto &caso : pCasos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(pRotina(caso.entrada), caso.esperado);
    }
}
} // namespace

TEST(MascaraUtilTest, ApenasNumeros)
{
    confere(TMascaraUtil::retornaApenasNumeros,
            {{"misturado", u" (11) 9.8765-4321 "_s, u"11987654321"_s},
             {"sem digitos", u"abc"_s, u""_s},
             {"vazio", u""_s, u""_s}});
}

TEST(MascaraUtilTest, Cep)
{
    confere(TMascaraUtil::aplicaMascaraCEP, {{"oito digitos", u"01310100"_s, u"01310-100"_s},
                                             {"ja formatado", u"01310-100"_s, u"01310-100"_s},
                                             {"mais de oito", u"0131010099"_s, u"01310-100"_s},
                                             {"curto", u"0131"_s, u"0131"_s}});
}

TEST(MascaraUtilTest, CnpjECpf)
{
    confere(TMascaraUtil::aplicaMascaraCNPJ,
            {{"14 digitos", u"11222333000181"_s, u"11.222.333/0001-81"_s},
             {"formatado", u" 11.222.333/0001-81 "_s, u"11.222.333/0001-81"_s},
             {"15 digitos", u"112223330001819"_s, u"11.222.333/0001-81"_s},
             {"13 digitos", u"1122233300018"_s, u"1122233300018"_s}});
    confere(TMascaraUtil::aplicaMascaraCPF,
            {{"11 digitos", u"12345678909"_s, u"123.456.789-09"_s},
             {"formatado", u"123.456.789-09"_s, u"123.456.789-09"_s},
             {"10 digitos", u"1234567890"_s, u"1234567890"_s}});
    confere(TMascaraUtil::aplicaMascaraCNPJouCPF,
            {{"cpf", u"12345678909"_s, u"123.456.789-09"_s},
             {"cnpj", u"11222333000181"_s, u"11.222.333/0001-81"_s},
             {"12 digitos", u"112223330001"_s, u"112223330001"_s}});
}

TEST(MascaraUtilTest, Telefone)
{
    confere(TMascaraUtil::aplicaMascaraTelefone,
            {{"celular com ddd", u"11987654321"_s, u"(11)98765-4321"_s},
             {"celular formatado", u"(11) 98765-4321"_s, u"(11)98765-4321"_s},
             {"fixo com ddd", u"1133334444"_s, u"(11)3333-4444"_s},
             {"com zero e ddd", u"011987654321"_s, u"(11)98765-4321"_s},
             {"oito digitos", u"33334444"_s, u"3333-4444"_s},
             {"nove digitos", u"987654321"_s, u"98765-4321"_s},
             {"0800", u"0800 123 4567"_s, u"08001234567"_s},
             {"sete digitos", u"3333444"_s, u""_s},
             {"vazio", u""_s, u""_s}});
}
