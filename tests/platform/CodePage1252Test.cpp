#include "platform/CodePage1252.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The defined characters of 0x80-0x9F in byte order, as Microsoft's table for code page 1252
// lists them; the five undefined bytes are left out.
const QString kFaixa80 = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"_s;
constexpr unsigned char kIndefinidos[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool indefinido(int pByte)
{
    return std::find(std::begin(kIndefinidos), std::end(kIndefinidos), pByte)
           != std::end(kIndefinidos);
}
} // namespace

TEST(CodePage1252Test, FaixaOitentaNaoELatin1)
{
    QByteArray bytes;
    for (int b = 0x80; b <= 0x9F; ++b)
        if (!indefinido(b))
            bytes.append(char(b));
    EXPECT_EQ(CodePage1252::Decodifica(bytes), kFaixa80);
    EXPECT_EQ(CodePage1252::Codifica(kFaixa80), bytes);
}

TEST(CodePage1252Test, TodosOsBytesVoltamIguais)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        todos.append(char(b));
        const QChar c = CodePage1252::Caractere(static_cast<unsigned char>(b));
        ASSERT_TRUE(CodePage1252::Byte(c));
        EXPECT_EQ(*CodePage1252::Byte(c), b);
        // Outside 0x80-0x9F the page is Latin-1; its five undefined bytes read as the C1
        // control of the same number.
        if (b < 0x80 || b >= 0xA0 || indefinido(b)) {
            EXPECT_EQ(c.unicode(), b);
        }
    }
    EXPECT_EQ(CodePage1252::Codifica(CodePage1252::Decodifica(todos)), todos);
}

TEST(CodePage1252Test, TextoComumIdaEVolta)
{
    const QString texto = u"Ação, café, não! € 10,00 – “Nº 5” ÿ"_s;
    EXPECT_TRUE(CodePage1252::Cabe(texto));
    EXPECT_EQ(CodePage1252::Decodifica(CodePage1252::Codifica(texto)), texto);
    EXPECT_EQ(CodePage1252::Codifica(u"é€"_s), QByteArray("\xE9\x80"));
}

TEST(CodePage1252Test, CaractereForaDaPaginaERecusado)
{
    struct Caso
    {
        const char *nome;
        QString texto;
        QString trecho; // part of the message naming the character
    };
    const Caso casos[] = {
        {"cirilico", u"abc Ж"_s, u"\"Ж\" (U+0416) na posição 5"_s},
        {"controle C1 no lugar do euro", u"x\u0080"_s, u"(U+0080) na posição 2"_s},
        {"emoji fora do plano basico", u"ok 😀"_s, u"\"😀\" (U+1F600) na posição 4"_s},
        {"substituicao", u"\uFFFD"_s, u"(U+FFFD)"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_FALSE(CodePage1252::Cabe(caso.texto));
        EXPECT_FALSE(CodePage1252::TentaCodificar(caso.texto));
        try {
            CodePage1252::Codifica(caso.texto);
            ADD_FAILURE() << "não recusou";
        } catch (const ECodePage1252 &e) {
            EXPECT_TRUE(e.Message().contains(caso.trecho)) << e.Message().toStdString();
            EXPECT_TRUE(
                e.Message().endsWith(u"não pode ser gravado no código de página Windows-1252."_s));
        }
    }
}
