#include "core/util/Util.Funcoes.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Util::Funcoes::TCaractere;
using Util::Funcoes::TCaracteres;
using Util::Funcoes::TFuncoes;

namespace {

TEST(TFuncoesCaracteresUtilTest, RetiraCaracteres)
{
    struct Caso
    {
        const char *nome;
        const char *texto;
        TCaracteres classes;
        const char *esperado;
    };
    const Caso casos[] = {
        {"especiais e simbolos somem todos",
         "&;ØøÐ\\/*-+[]",
         {TCaractere::ccEspeciais, TCaractere::ccSimbolos},
         ""},
        {"alfa troca", "ção", {TCaractere::ccAlfa}, "cao"},
        {"alfa e normais removem", "ção", {TCaractere::ccAlfa, TCaractere::ccNormais}, ""},
        {"normais tiram vogais e c y n", "Banco Cyan", {TCaractere::ccNormais}, "B "},
        {"perigosos",
         "a'b\"c|d<e>f#g$h%i@j&k-l",
         {TCaractere::ccSimbolosPerigosos},
         "abcdefghijk-l"},
        {"simbolos", "a-b.c,d:e", {TCaractere::ccSimbolos}, "abcde"},
        {"conjunto vazio", "qualquer", {}, ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(TFuncoes::get().RetiraCaracteres(QString::fromUtf8(caso.texto), caso.classes),
                  QString::fromUtf8(caso.esperado));
    }
}

TEST(TFuncoesCaracteresUtilTest, IsCaractere)
{
    auto &funcoes = TFuncoes::get();
    QChar c = u'ã';
    EXPECT_FALSE(funcoes.IsCaractere(c, {TCaractere::ccAlfa}));
    EXPECT_EQ(c, u'a');
    c = u'ã';
    EXPECT_TRUE(funcoes.IsCaractere(c, {TCaractere::ccAlfa, TCaractere::ccNormais}));
    EXPECT_EQ(c, u'ã');
    c = u'&';
    EXPECT_TRUE(funcoes.IsCaractere(c, {TCaractere::ccEspeciais}));
    c = u'#';
    EXPECT_TRUE(funcoes.IsCaractere(c, {TCaractere::ccSimbolos}));
    EXPECT_FALSE(funcoes.IsCaractere(c, {TCaractere::ccSimbolosPerigosos}));
    c = u'a';
    EXPECT_TRUE(funcoes.IsCaractere(c, {TCaractere::ccNormais}));
    c = u'b';
    EXPECT_FALSE(funcoes.IsCaractere(c, {TCaractere::ccNormais, TCaractere::ccAlfa}));
}

TEST(TFuncoesCaracteresUtilTest, RemoveCaracteresEspeciais)
{
    auto &funcoes = TFuncoes::get();
    EXPECT_EQ(funcoes.RemoveCaracteresEspeciais(QString()), QString());
    // Blanks are reduced before the characters go, so a removed one leaves two behind.
    EXPECT_EQ(funcoes.RemoveCaracteresEspeciais(u"   Pão  de   Açúcar <Ltda> & Cia  "_s),
              u"Pao de Acucar Ltda  Cia"_s);
    EXPECT_EQ(funcoes.TrocaAcento(u"  Ação"_s), u"Acao"_s);
}

TEST(TFuncoesCaracteresUtilTest, ConverteEspecialXMLToStr)
{
    struct Caso
    {
        const char *nome;
        const char *texto;
        const char *esperado;
    };
    const Caso casos[] = {
        {"referencias e entidades", "A&#231;&#227;o &amp; &lt;x&gt;", "Ação && <x>"},
        {"aspas", "&quot;sim&quot;", "\"sim\""},
        {"repetida", "&#65;&#65;B", "AAB"},
        {"hexadecimal para tudo", "&#xE7;&amp;", "&#xE7;&amp;"},
        {"sem ponto e virgula", "&#231 &amp;", "&#231 &amp;"},
        {"sem referencias", "texto", "texto"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(TFuncoes::get().ConverteEspecialXMLToStr(QString::fromUtf8(caso.texto)),
                  QString::fromUtf8(caso.esperado));
    }
}

} // namespace
