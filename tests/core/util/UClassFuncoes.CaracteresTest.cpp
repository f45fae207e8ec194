#include "core/util/UClassFuncoes.Caracteres.h"

#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace UClass = UClassFuncoes::TFuncoes;

namespace {

struct CasoTroca
{
    const char *nome;
    const char *texto;
    const char *esperado;
};

TEST(TFuncoesCaracteresTest, TrocaAcento)
{
    const CasoTroca casos[] = {
        {"brancos e til", "   São João  ", "Sao Joao"},
        {"cedilha e circunflexo", "AÇÃO ÊXITO", "ACAO EXITO"},
        {"especiais somem", "R&D; 50% ½ º", "RD 50%  "},
        {"euro vira C", "€ 10", "C 10"},
        {"texto simples", "Rua 7, nº 10", "Rua 7, n 10"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(UClass::TrocaAcento(QString::fromUtf8(caso.texto)),
                  QString::fromUtf8(caso.esperado));
    }
}

TEST(TFuncoesCaracteresTest, removeCaracterEspecial)
{
    EXPECT_EQ(UClass::removeCaracterEspecial(u"Linha1\r\nLinha2"_s, false),
              u"Linha1 \\ \nLinha2"_s);
    EXPECT_EQ(UClass::removeCaracterEspecial(u"Ação Êxito Ñandú"_s, false), u"Acao Exito Nandu"_s);
    EXPECT_EQ(UClass::removeCaracterEspecial(u"R&D ~ª º ë"_s, false), u"R&D ~ª º ë"_s);
    EXPECT_EQ(UClass::removeCaracterEspecial(u"R&D ~ª º ë ý"_s, true), u"RD   ë "_s);
}

TEST(TFuncoesCaracteresTest, TrocaCharEspecial)
{
    const CasoTroca casos[] = {
        {"utf-8 lido como 1252", "mÃ¡quina", "maquina"},
        {"e agudo", "cafÃ©", "café"},
        {"u agudo", "Ãºltimo", "último"},
        {"ordinal", "1ª via 1º lugar", "1 via 1 lugar"},
        {"tres brancos viram dois", "a   b", "a  b"},
        {"simbolos viram branco e dois brancos um", "R$10#@", "R 10 "},
        {"codigo 850", "S\u2021o", "Sço"},
        {"cao em qualquer lugar", "cacao", "cação"},
        {"usuario", "usu\u00A0rio", "usuário"},
        {"cedilha vira c e depois cao", "ação", "ação"},
        {"o agudo mal lido", "cÃ³digo", "codigo"},
        {"i agudo mal lido", "pÃ\u00ADs", "pis"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(UClass::TrocaCharEspecial(QString::fromUtf8(caso.texto)),
                  QString::fromUtf8(caso.esperado));
    }
}

TEST(TFuncoesCaracteresTest, possuiCaraterEspecial)
{
    EXPECT_TRUE(UClass::possuiCaraterEspecial(u"P&G"_s));
    EXPECT_TRUE(UClass::possuiCaraterEspecial(u"café"_s));
    EXPECT_TRUE(UClass::possuiCaraterEspecial(u"20°C"_s));
    EXPECT_FALSE(UClass::possuiCaraterEspecial(u"ABC xyz 0123"_s));
    EXPECT_FALSE(UClass::possuiCaraterEspecial(QString()));
}

TEST(TFuncoesCaracteresTest, VerificaCaracteresInvalidosAvisaCadaUmUmaVez)
{
    QStringList avisos;
    UClass::DefineAvisoCaracteres([&avisos](const QString &pMensagem) { avisos += pMensagem; });
    EXPECT_TRUE(UClass::VerificaCaracteresInvalidos(u"<a> <b>"_s));
    EXPECT_FALSE(UClass::VerificaCaracteresInvalidos(u"Texto & limpo; 100%"_s));
    EXPECT_TRUE(UClass::VerificaCaracteresInvalidos(u"a|b\t'c\""_s));
    UClass::DefineAvisoCaracteres(nullptr);
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_EQ(avisos[0], u"O caractere \"<\", \">\" é inválido, favor remover."_s);
    EXPECT_EQ(avisos[1], u"O caractere \"|\", \"\t\", \"'\", \"\"\" é inválido, favor remover."_s);
}

TEST(TFuncoesCaracteresTest, ValidaLetrasNumeros)
{
    EXPECT_TRUE(UClass::ValidaLetrasNumeros(u"ABC123"_s, false));
    EXPECT_FALSE(UClass::ValidaLetrasNumeros(u"ABC 123"_s, false));
    EXPECT_TRUE(UClass::ValidaLetrasNumeros(u"ABC 123"_s, true));
    EXPECT_FALSE(UClass::ValidaLetrasNumeros(u"abc"_s, true));
    EXPECT_FALSE(UClass::ValidaLetrasNumeros(u"ÇA"_s, false));
    EXPECT_FALSE(UClass::ValidaLetrasNumeros(u"A-1"_s, true));
}

} // namespace

TEST(TFuncoesCaracteresTest, AvisoPadraoPelaMensagemDeAlerta)
{
    TMensagensGravadas mensagens;
    UClass::DefineAvisoCaracteres(nullptr);
    EXPECT_TRUE(UClass::VerificaCaracteresInvalidos(u"a|b"_s));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"O caractere \"|\" é inválido, favor remover."_s});
}
