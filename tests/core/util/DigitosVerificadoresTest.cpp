#include "core/util/DigitosVerificadores.h"

#include "core/funcoes/funcoes.CPFCNPJ.h"
#include "core/util/UClassFuncoes.Validacao.h"
#include "core/util/UValidacoes.h"
#include "core/util/Util.Funcoes.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct TEntrada
{
    const char *nome;
    std::function<bool(const QString &)> confere;
};

const TEntrada entradas[] = {
    {"UClassFuncoes",
     [](const QString &pCnpj) { return UClassFuncoes::TFuncoes::ValidaCNPJCPF(pCnpj, u"J"_s); }},
    {"Util.Funcoes",
     [](const QString &pCnpj) {
         return Util::Funcoes::TFuncoes::get().ValidaCNPJCPF(
             pCnpj, Util::Funcoes::TTipoPessoa::tpJuridica);
     }},
    {"funcoes", [](const QString &pCnpj) { return funcoes::ValidaCPFCNPJ(pCnpj, u"J"_s); }},
    {"TValidacoes", [](const QString &pCnpj) { return TValidacoes::ValidaCPFCNPJ(pCnpj, u"J"_s); }},
};

} // namespace

// One rule for every CNPJ check. 12ABC34501DE35 is the Receita Federal's own example; the other
// valid number's check digits were worked out apart by its published rule (each character
// weighs its code less 48, modulus 11 with weights 2 to 9).
TEST(DigitosVerificadoresTest, CNPJAlfanumericoNasQuatroEntradas)
{
    struct Caso
    {
        const char *nome;
        const char *cnpj;
        bool valido;
    };
    const Caso casos[] = {
        {"exemplo da receita", "12ABC34501DE35", true},
        {"letras e digitos alternados", "A1B2C3D4E5F668", true},
        {"so digitos", "34128745000152", true},
        {"brancos em volta", " 12ABC34501DE35 ", true},
        {"digito errado", "12ABC34501DE36", false},
        {"digitos trocados", "12ABC34501DE53", false},
        {"letra trocada", "12ABD34501DE35", false},
        {"minusculas", "12abc34501de35", false},
        {"letra no digito", "12ABC34501DE3A", false},
        {"letra acentuada", "12ÀBC34501DE35", false},
        {"treze caracteres", "12ABC34501DE3", false},
        {"quinze caracteres", "12ABC34501DE350", false},
        {"branco no meio", "12ABC 34501DE35", false},
        {"quatorze letras iguais", "AAAAAAAAAAAAAA", false},
    };
    for (const auto &entrada : entradas) {
        for (const auto &caso : casos) {
            SCOPED_TRACE(std::string(entrada.nome) + ": " + caso.nome);
            EXPECT_EQ(entrada.confere(QString::fromUtf8(caso.cnpj)), caso.valido);
        }
    }
}

TEST(DigitosVerificadoresTest, Modulo11SoTomaLetrasQuandoPedido)
{
    EXPECT_EQ(DigitosVerificadores::modulo11(u"12ABC34501DE", true), 3);
    EXPECT_EQ(DigitosVerificadores::modulo11(u"12ABC34501DE"), std::nullopt);
    EXPECT_EQ(DigitosVerificadores::modulo11(u"12abc34501de", true), std::nullopt);
    EXPECT_EQ(DigitosVerificadores::modulo11Texto(u"12ABC34501DE3", true), u"5"_s);
}
