#include "platform/CodePage850.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct CasoLetra
{
    const char16_t *letra;
    unsigned char byte;
};
// The bytes of code page 850 (IBM's table) for the letters reports print.
constexpr CasoLetra kLetras[] = {
    {u"á", 0xA0}, {u"Á", 0xB5}, {u"ã", 0xC6}, {u"Ã", 0xC7}, {u"â", 0x83}, {u"Â", 0xB6},
    {u"ä", 0x84}, {u"Ä", 0x8E}, {u"à", 0x85}, {u"À", 0xB7}, {u"é", 0x82}, {u"É", 0x90},
    {u"ê", 0x88}, {u"Ê", 0xD2}, {u"ë", 0x89}, {u"Ë", 0xD3}, {u"í", 0xA1}, {u"Í", 0xD6},
    {u"î", 0x8C}, {u"Î", 0xD7}, {u"ï", 0x8B}, {u"Ï", 0xD8}, {u"ó", 0xA2}, {u"Ó", 0xE0},
    {u"õ", 0xE4}, {u"Õ", 0xE5}, {u"ô", 0x93}, {u"Ô", 0xE2}, {u"ö", 0x94}, {u"Ö", 0x99},
    {u"ú", 0xA3}, {u"Ú", 0xE9}, {u"û", 0x96}, {u"Û", 0xEA}, {u"ü", 0x81}, {u"Ü", 0x9A},
    {u"ç", 0x87}, {u"Ç", 0x80}, {u"ñ", 0xA4}, {u"Ñ", 0xA5}, {u"ª", 0xA6}, {u"º", 0xA7},
};
} // namespace

TEST(CodePage850Test, LetrasAcentuadasVaoComoNoCodigo850)
{
    for (const auto &caso : kLetras) {
        const QString letra = QString::fromUtf16(caso.letra);
        SCOPED_TRACE(letra.toStdString());
        EXPECT_EQ(CodePage850::Byte(letra.at(0)), caso.byte);
        EXPECT_EQ(CodePage850::ParaImpressora(letra), QByteArray(1, char(caso.byte)));
    }
}

TEST(CodePage850Test, OutrosCaracteresVaoComoNoCodigo1252)
{
    // Ação as the printer must receive it; the degree sign and the euro keep their 1252 bytes;
    // a character neither page has becomes "?".
    EXPECT_EQ(CodePage850::ParaImpressora(u"Ação"_s), QByteArray("\x41\x87\xC6\x6F"));
    EXPECT_EQ(CodePage850::ParaImpressora(u"10°€"_s), QByteArray("10\xB0\x80"));
    EXPECT_EQ(CodePage850::ParaImpressora(u"a→b"_s), QByteArray("a?b"));
    EXPECT_FALSE(CodePage850::Byte(u'€').has_value());
}
