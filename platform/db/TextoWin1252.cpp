#include "platform/db/TextoWin1252.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
// 0x80-0x9F; the five bytes Windows leaves unassigned map to the same code point, as
// MultiByteToWideChar does, so that they survive a round trip.
constexpr std::array<char16_t, 32> g_faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteDe(char16_t pCaractere)
{
    if (pCaractere < 0x80 || (pCaractere >= 0xA0 && pCaractere <= 0xFF))
        return pCaractere;
    for (int i = 0; i < int(g_faixa80.size()); ++i) {
        if (g_faixa80[i] == pCaractere)
            return 0x80 + i;
    }
    return -1;
}
} // namespace

namespace TextoWin1252 {

QByteArray Codifica(const QString &pTexto)
{
    QByteArray bytes(pTexto.size(), Qt::Uninitialized);
    char *destino = bytes.data();
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        const char16_t c = pTexto.at(i).unicode();
        if (c < 0x80) {
            destino[i] = char(c);
            continue;
        }
        const int b = byteDe(c);
        if (b < 0) {
            const char32_t ponto = pTexto.at(i).isHighSurrogate() && i + 1 < pTexto.size()
                ? QChar::surrogateToUcs4(c, pTexto.at(i + 1).unicode())
                : char32_t(c);
            throw ETextoForaDaPagina(
                u"O texto contém o caractere \"%1\" (U+%2), que não pode ser gravado no banco de "
                "dados (página de código WIN1252)."_s
                    .arg(QString::fromUcs4(&ponto, 1),
                         QString::number(uint(ponto), 16).toUpper().rightJustified(4, u'0')));
        }
        destino[i] = char(b);
    }
    return bytes;
}

QString Decodifica(const char *pBytes, qsizetype pTamanho)
{
    QString texto(pTamanho, Qt::Uninitialized);
    QChar *destino = texto.data();
    for (qsizetype i = 0; i < pTamanho; ++i) {
        const auto b = static_cast<unsigned char>(pBytes[i]);
        destino[i] = (b >= 0x80 && b < 0xA0) ? QChar(g_faixa80[b - 0x80]) : QChar(b);
    }
    return texto;
}

} // namespace TextoWin1252
