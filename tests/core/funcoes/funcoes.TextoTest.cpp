#include "core/funcoes/funcoes.Texto.h"

#include "platform/EBase.h"
#include "platform/EConvertError.h"
#include "tests/support/ConfereTextos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(funcoesTest, CodigosEPreenchimento)
{
    confere({
        {"StrZero apara", funcoes::StrZero(u" 12 "_s, 6), "000012"},
        {"StrZero um digito", funcoes::StrZero(u" 7"_s, 2), "07"},
        {"StrZero corta", funcoes::StrZero(u"12345"_s, 2), "45"},
        {"StrZero vazio", funcoes::StrZero(QString(), 3), "000"},
        {"StrZero largura zero", funcoes::StrZero(u" abc "_s, 0), "abc"},
        {"filler de dois", funcoes::PreencheTexto(u"ab"_s, u"xy"_s, 5, false), "abxyxyxy"},
        {"filler a esquerda", funcoes::PreencheTexto(u"7"_s, u"0"_s, 3, true), "007"},
        {"ja cheio", funcoes::PreencheTexto(u"abcd"_s, u"0"_s, 3, true), "abcd"},
        {"Espacos", funcoes::Espacos(2), "  "},
        {"Replica", funcoes::Replica(u"-="_s, 2), "-=-="},
        {"CopiaEsquerda", funcoes::CopiaEsquerda(u"abc"_s, 5), "abc"},
        {"CopiaDireita", funcoes::CopiaDireita(u"abcdef"_s, 2), "ef"},
        {"CopiaDireita2", funcoes::CopiaDireita2(u"ab"_s, 5), "ab"},
        {"CompletaEsquerda corta", funcoes::CompletaEsquerda(u"12345"_s, 3, u'0'), "345"},
        {"CompletaEsquerda enche", funcoes::CompletaEsquerda(u"7"_s, 3, u'0'), "007"},
        {"CompletaEsquerdaEspacos", funcoes::CompletaEsquerdaEspacos(4, u"ab"_s), "  ab"},
        {"CompletaDireita", funcoes::CompletaDireita(u"  ab  cd"_s, 4), "ab  "},
        {"AlinhaDireita", funcoes::AlinhaDireita(u"abc"_s, 5), "  abc"},
        {"AlinhaDireita sem largura", funcoes::AlinhaDireita(u"abc"_s, 0), "abc"},
        {"Centraliza", funcoes::Centraliza(u"ab"_s, 5), "  ab "},
        {"LetraColuna 1", funcoes::LetraColuna(1), "A"},
        {"LetraColuna 26", funcoes::LetraColuna(26), "Z"},
        {"LetraColuna 27", funcoes::LetraColuna(27), "AA"},
        {"LetraColuna 702", funcoes::LetraColuna(702), "ZZ"},
        {"LetraColuna 703", funcoes::LetraColuna(703), "AAA"},
    });
    EXPECT_EQ(funcoes::PrimeiroCaractere(QString()), QChar(u'\0'));
    EXPECT_EQ(funcoes::PrimeiroCaractere(u"xy"_s), QChar(u'x'));
}

TEST(funcoesTest, SubstituiTexto)
{
    confere({
        {"tira pontos", funcoes::SubstituiTexto(u"12.345,67"_s, u"."_s, QString(), false),
         "12345,67"},
        {"ultima primeiro", funcoes::SubstituiTexto(u"aaa"_s, u"aa"_s, u"b"_s, false), "ab"},
        {"mesma largura menor", funcoes::SubstituiTexto(u"AB-CD"_s, u"-"_s, QString(), true),
         "AB CD"},
        {"mesma largura maior", funcoes::SubstituiTexto(u"AXBCD"_s, u"X"_s, u"YZ"_s, true),
         "AYZCD"},
        {"so a ultima na largura", funcoes::SubstituiTexto(u"a-b-c"_s, u"-"_s, QString(), true),
         "ab c"},
        {"quebras de linha", funcoes::SubstituiTexto(u"a\r\nb\r\nc"_s, u"\r\n"_s, u" "_s, false),
         "a b c"},
        {"velho vazio", funcoes::SubstituiTexto(u"abc"_s, QString(), u"x"_s, false), "abc"},
    });
    EXPECT_THROW(funcoes::SubstituiTexto(u"a"_s, u"a"_s, u"aa"_s, false), EBase);
}

TEST(funcoesTest, TestesDeTexto)
{
    EXPECT_TRUE(funcoes::ContemTexto(QString(), u"x"_s));
    EXPECT_FALSE(funcoes::ContemTexto(QString(), QString()));
    EXPECT_TRUE(funcoes::ContemTexto(u"aa"_s, u"baab"_s));
    EXPECT_TRUE(funcoes::EhInteiro(u" -12"_s));
    EXPECT_TRUE(funcoes::EhInteiro(u"$FF"_s));
    EXPECT_FALSE(funcoes::EhInteiro(u"1.5"_s));
    EXPECT_TRUE(funcoes::EhNumerico(QString()));
    EXPECT_FALSE(funcoes::EhNumerico(u"12a"_s));
    QString longo(300, u'1');
    longo[279] = u'x';
    EXPECT_FALSE(funcoes::EhNumerico(longo));
    EXPECT_TRUE(funcoes::EstaVazio(u" \t\r\n"_s));
    EXPECT_FALSE(funcoes::EstaVazio(u" a "_s));
    EXPECT_TRUE(funcoes::DataValida(u"29/02/2024"_s));
    EXPECT_FALSE(funcoes::DataValida(u"29/02/2023"_s));
    EXPECT_FALSE(funcoes::DataValida(u"  /  /    "_s));
    EXPECT_EQ(funcoes::CharParaDigito(u'7'), 7);
    EXPECT_EQ(funcoes::DigitoParaChar(3), QChar(u'3'));
    EXPECT_EQ(funcoes::IIf(true, 1, 2), QVariant(1));
}

TEST(funcoesTest, NomesDosMeses)
{
    confere({
        {"janeiro", funcoes::NomeMes(1), "Janeiro"},
        {"marco", funcoes::NomeMes(3), "Março"},
        {"dezembro", funcoes::NomeMes(12), "Dezembro"},
        {"zero", funcoes::NomeMes(0), ""},
        {"treze", funcoes::NomeMes(13), ""},
        {"texto", funcoes::NomeMesTexto(u"02"_s), "Fevereiro"},
    });
    EXPECT_THROW(funcoes::NomeMesTexto(u"fev"_s), EConvertError);
}

TEST(funcoesTest, FiltrosDeCaracteres)
{
    confere({
        {"SomenteNumeros", funcoes::SomenteNumeros(u"a1b2"_s), "12"},
        {"SomenteLetras", funcoes::SomenteLetras(u"a1-Bç"_s), "aB"},
        {"SomenteNumerosVirgula", funcoes::SomenteNumerosVirgula(u" R$ 1.234,56 "_s), "1234,56"},
        {"ApenasDigitos guarda a a i", funcoes::ApenasDigitos(u"12.a-3b"_s), "12a3b"},
        {"ApenasDigitos tira j", funcoes::ApenasDigitos(u"9ij`"_s), "9i`"},
        {"acentos sem especiais", funcoes::RemoveAcentos(u" Ação 1+1 <b> "_s, false), "Acao 1C1 b"},
        {"acentos com especiais", funcoes::RemoveAcentos(u" Ação 1+1 <b> "_s, true),
         "Acao 1C1 <b>"},
        {"maiusculas", funcoes::RemoveAcentos(u"ÁÉÍÓÚÇÑÝŸ"_s, false), "AEIOUCNYY"},
        {"especiais latinos", funcoes::RemoveAcentos(u"Øß½°ª x"_s, false), " x"},
        {"pontuacao fica", funcoes::RemoveAcentos(u"a,b.c-d/e:f"_s, false), "a,b.c-d/e:f"},
    });
}

TEST(funcoesTest, InverteDiaMes)
{
    EXPECT_EQ(funcoes::InverteDiaMes(u"25/12/2024 10:30"_s), u"12/25/2024 10:30"_s);
    EXPECT_EQ(funcoes::InverteDiaMes(u"01/02/2024"_s), u"02/01/2024"_s);
    EXPECT_EQ(funcoes::InverteDiaMes(QString()), QString());
}
