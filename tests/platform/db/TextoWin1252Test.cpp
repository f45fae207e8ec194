#include "platform/db/TextoWin1252.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Byte values from Microsoft's published table of code page 1252 (bestfit1252.txt).
TEST(TextoWin1252Test, CodificaEDecodificaPelaTabela)
{
    struct Caso
    {
        const char16_t *texto;
        QByteArray bytes;
    };
    const Caso casos[] = {
        {u"Ação", QByteArray("A\xE7\xE3o")},
        {u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ", QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E")},
        {u"‘’“”•–—˜™š›œžŸ", QByteArray("\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F")},
        {u"\u00A0ÿ", QByteArray("\xA0\xFF")},
        {u"\u0081\u008D", QByteArray("\x81\x8D")},
    };
    for (const Caso &caso : casos) {
        const QString texto = QString::fromUtf16(caso.texto);
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(TextoWin1252::Codifica(texto), caso.bytes);
        EXPECT_EQ(TextoWin1252::Decodifica(caso.bytes), texto);
    }
}

TEST(TextoWin1252Test, CaractereForaDaPaginaLevantaErroClaro)
{
    try {
        TextoWin1252::Codifica(u"Preço 5 ₽"_s);
        FAIL() << "deveria levantar";
    } catch (const ETextoForaDaPagina &e) {
        EXPECT_EQ(e.Message(), u"O texto contém o caractere \"₽\" (U+20BD), que não pode ser gravado no "
                               "banco de dados (página de código WIN1252)."_s);
    }
    EXPECT_THROW(TextoWin1252::Codifica(u"emoji 😀"_s), ETextoForaDaPagina);
}
