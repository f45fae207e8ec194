#include "core/util/UClassFuncoes.Texto.h"

#include "tests/support/ConfereTextos.h"
#include "tests/support/MensagemDeErro.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace UClass = UClassFuncoes::TFuncoes;

TEST(UClassFuncoesTest, PreenchimentoAteALargura)
{
    confere({
        {"PadL corta pela direita", UClass::PadL(u"abcdef"_s, 3), "def"},
        {"PadL preenche na frente", UClass::PadL(u"ab"_s, 4), "  ab"},
        {"PadL mantem brancos", UClass::PadL(u" a "_s, 4), "  a "},
        {"PadL largura zero", UClass::PadL(u" a "_s, 0), " a "},
        {"PadR apara e completa", UClass::PadR(u" ab"_s, 4), "ab  "},
        {"PadR corta antes de aparar", UClass::PadR(u"ab cd"_s, 3), "ab "},
        {"PadR largura zero", UClass::PadR(u"abc"_s, 0), ""},
        {"PadC sobra a esquerda", UClass::PadC(u"ab"_s, 5), "  ab "},
        {"PadC corta", UClass::PadC(u"abcdef"_s, 3), "abc"},
        {"StrZero apara", UClass::StrZero(u" 123 "_s, 5), "00123"},
        {"StrZero corta", UClass::StrZero(u"123456"_s, 4), "3456"},
        {"StrZero vazio", UClass::StrZero(QString(), 3), "000"},
        {"StrZero sem largura", UClass::StrZero(u" 12 "_s, 0), "12"},
        {"StrZero aceita letras", UClass::StrZero(u"AB"_s, 4), "00AB"},
        {"RetornaEspaco", UClass::RetornaEspaco(3), "   "},
        {"RetornaEspaco negativo", UClass::RetornaEspaco(-1), ""},
        {"Replicar", UClass::Replicar(u"ab"_s, 3), "ababab"},
    });
}

TEST(UClassFuncoesTest, DigitosENumeros)
{
    confere({
        {"SoNumero", UClass::SoNumero(u"a1-2.3"_s), "123"},
        {"SoNumeroTelefone", UClass::SoNumeroTelefone(u" (11) 3333-4444 "_s), "1133334444"},
    });
    struct Caso
    {
        const char *texto;
        bool digitos; // IsNumero2
        bool inteiro; // IsNumero
    };
    const Caso casos[] = {
        {"", true, false},    {"123", true, true},   {" 12", false, true},  {"-5", false, true},
        {"$1F", false, true}, {"0x1f", false, true}, {"12a", false, false}, {"1,5", false, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(UClass::IsNumero2(QString::fromUtf8(caso.texto)), caso.digitos);
        EXPECT_EQ(UClass::IsNumero(QString::fromUtf8(caso.texto)), caso.inteiro);
    }
    EXPECT_EQ(UClass::BooleanToInt(true), 1);
    EXPECT_FALSE(UClass::IntToBoolean(0));
    EXPECT_TRUE(UClass::IntToBoolean(2));
    EXPECT_EQ(UClass::IIF(false, 1, u"b"_s), QVariant(u"b"_s));
}

TEST(UClassFuncoesTest, MascaraDeTelefone)
{
    confere({
        {"celular sem DDD", UClass::AplicaMascaraTelefone(u"98765-4321"_s), "98765-4321"},
        {"fixo com DDD", UClass::AplicaMascaraTelefone(u"(11) 3333-4444"_s), "(11)3333-4444"},
        {"celular com DDD", UClass::AplicaMascaraTelefone(u"11987654321"_s), "(11)98765-4321"},
        {"com operadora", UClass::AplicaMascaraTelefone(u"01511987654321"_s), "015(11)98765-4321"},
        {"cortado em 16", UClass::AplicaMascaraTelefone(u"015 11 98765-4321"_s),
         "015(11)9876-5432"},
        {"0800 fica", UClass::AplicaMascaraTelefone(u"0800 123 4567"_s), "08001234567"},
        {"curto demais", UClass::AplicaMascaraTelefone(u"123"_s), "123"},
    });
}

TEST(UClassFuncoesTest, CodigosDeLetras)
{
    struct Caso
    {
        qint64 numero;
        const char *esperado;
    };
    const Caso casos[] = {{1, "A"},    {26, "Z"},   {27, "AA"},  {52, "AZ"},   {53, "BA"},
                          {676, "YZ"}, {677, "ZA"}, {702, "ZZ"}, {703, "AAA"}, {0, ""}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.numero);
        EXPECT_EQ(UClass::Base26(caso.numero), QString::fromLatin1(caso.esperado));
    }
    confere({
        {"Base36 um digito", UClass::Base36(35, 1), "Z"},
        {"Base36 dois digitos", UClass::Base36(36, 2), "10"},
        {"Base36 zeros", UClass::Base36(0, 3), "000"},
        {"Base36 grande", UClass::Base36(36 * 36 * 36 - 1, 3), "ZZZ"},
    });
    EXPECT_EQ(mensagemDe([] { UClass::Base36(36, 1); }), u"Limite excedido."_s);
}

TEST(UClassFuncoesTest, TrocaEBusca)
{
    confere({
        {"todas", UClass::Troca(u"a.b.c"_s, u"."_s, u","_s, false), "a,b,c"},
        {"sobrepostas a direita vence", UClass::Troca(u"aaa"_s, u"aa"_s, u"b"_s, false), "ab"},
        {"largura com menor", UClass::Troca(u"um dos tres"_s, u"dos"_s, u"x"_s, true),
         "um x   tres"},
        {"largura com maior", UClass::Troca(u"AXBCD"_s, u"X"_s, u"YZ"_s, true), "AYZCD"},
        {"inserido nao e buscado", UClass::Troca(u"ab"_s, u"b"_s, u"bb"_s, false), "abb"},
        {"anterior vazio", UClass::Troca(u"abc"_s, QString(), u"x"_s, false), "abc"},
    });
    EXPECT_FALSE(UClass::Acha(QString(), u"abc"_s));
    EXPECT_TRUE(UClass::Acha(u"b"_s, u"abc"_s));
    EXPECT_FALSE(UClass::Acha(u"B"_s, u"abc"_s));
    EXPECT_TRUE(UClass::LocalizaStringEmOutraString(QString(), u"x"_s));
    EXPECT_FALSE(UClass::LocalizaStringEmOutraString(QString(), QString()));
    EXPECT_FALSE(UClass::LocalizaStringEmOutraString(u"x"_s, QString()));
}

TEST(UClassFuncoesTest, BrancosLinhasEListas)
{
    confere({
        {"excesso de espacos", UClass::RemoveExcessoEspacos(u"  a   b  "_s), "a b"},
        {"duas linhas exatas", UClass::RetornaTextoFormatado(QString(20, u'x'), 10, u">"_s, u""_s),
         "xxxxxxxxxx\r\n>xxxxxxxxxx\r\n"},
        {"resto na ultima", UClass::RetornaTextoFormatado(u"abcdefghijk"_s, 5, u"  "_s, u""_s),
         "abcde\r\n  fghij\r\n  k\r\n"},
        {"cabe numa linha", UClass::RetornaTextoFormatado(u"abc\r\ndef"_s, 20, u""_s, u" "_s),
         "abc def"},
    });
    QStringList lista{u"banana"_s, u"Caju"_s, u"abacate"_s, u"Abacaxi"_s};
    UClass::ordenaTStrings(lista);
    EXPECT_EQ(lista, (QStringList{u"abacate"_s, u"Abacaxi"_s, u"banana"_s, u"Caju"_s}));
}

TEST(UClassFuncoesTest, GeraStringHashNoAlfabetoDoTipo)
{
    EXPECT_EQ(UClass::GeraStringHash(0, 0), QString());
    EXPECT_EQ(UClass::GeraStringHash(5, 9), QString());
    const QString marcador = UClass::GeraStringHash(30, 0);
    EXPECT_EQ(marcador.size(), 30);
    for (const QChar c : marcador)
        EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128);
    const QString digitos = UClass::GeraStringHash(12, 4);
    EXPECT_EQ(UClass::SoNumero(digitos), digitos);
    const QString minusculas = UClass::GeraStringHash(12, 6);
    EXPECT_EQ(minusculas.size(), 12);
    EXPECT_EQ(minusculas, minusculas.toLower());
    EXPECT_TRUE(UClass::SoNumero(minusculas).isEmpty());
}
