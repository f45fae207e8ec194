#include "platform/CodePage1252.h"

using namespace Qt::StringLiterals;

namespace {

// 0x80-0x9F; every other byte is the Unicode code point of the same number. The five bytes the
// page leaves undefined read as the C1 control of the same number, as Windows converts them, so
// a stored text holding one is written back unchanged.
constexpr char16_t kFaixa80CodePage1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

QString descreve(const QString &pTexto, qsizetype pPosicao)
{
    const QChar c = pTexto.at(pPosicao);
    char32_t ponto = c.unicode();
    qsizetype tamanho = 1;
    if (c.isHighSurrogate() && pPosicao + 1 < pTexto.size()
        && pTexto.at(pPosicao + 1).isLowSurrogate()) {
        ponto = QChar::surrogateToUcs4(c, pTexto.at(pPosicao + 1));
        tamanho = 2;
    }
    const QString hexa = QString::number(quint32(ponto), 16).toUpper().rightJustified(4, u'0');
    return u"\"%1\" (U+%2)"_s.arg(pTexto.mid(pPosicao, tamanho), hexa);
}

// Position of the first character without a byte, or -1.
qsizetype primeiroForaDaPagina(const QString &pTexto, QByteArray *pSaida)
{
    if (pSaida)
        pSaida->reserve(pTexto.size());
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        const auto byte = CodePage1252::Byte(pTexto.at(i));
        if (!byte)
            return i;
        if (pSaida)
            pSaida->append(char(*byte));
    }
    return -1;
}

} // namespace

namespace CodePage1252 {

QChar Caractere(unsigned char pByte)
{
    if (pByte >= 0x80 && pByte <= 0x9F)
        return QChar(kFaixa80CodePage1252[pByte - 0x80]);
    return QChar(char16_t(pByte));
}

std::optional<unsigned char> Byte(QChar pCaractere)
{
    const char16_t u = pCaractere.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80CodePage1252[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

QString Decodifica(const QByteArray &pBytes)
{
    QString texto(pBytes.size(), Qt::Uninitialized);
    QChar *destino = texto.data();
    for (const char b : pBytes)
        *destino++ = Caractere(static_cast<unsigned char>(b));
    return texto;
}

QByteArray Codifica(const QString &pTexto)
{
    QByteArray bytes;
    const qsizetype posicao = primeiroForaDaPagina(pTexto, &bytes);
    if (posicao >= 0)
        throw ECodePage1252(
            u"O caractere %1 na posição %2 não pode ser gravado no código de página "
            u"Windows-1252."_s.arg(descreve(pTexto, posicao))
                .arg(posicao + 1));
    return bytes;
}

std::optional<QByteArray> TentaCodificar(const QString &pTexto)
{
    QByteArray bytes;
    if (primeiroForaDaPagina(pTexto, &bytes) >= 0)
        return std::nullopt;
    return bytes;
}

bool Cabe(const QString &pTexto)
{
    return primeiroForaDaPagina(pTexto, nullptr) < 0;
}

} // namespace CodePage1252
