#include "core/funcoes/funcoes.Criptografia.h"

#include "core/util/Util.Criptografia.h"
#include "platform/EBase.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The scrambler's fixed values, chosen once for this program and never to be changed while
// scrambled values must be read: 36 distinct printable characters, the multiplier and modulus of
// the 16-bit state update, and the divisor that turns the state's high byte into an offset
// (offset + 15 must stay inside the alphabet, so the divisor is at most 21).
constexpr char16_t alfabeto[] = u"K7QZ2MXA9RD4VH1TPW8FJC6YB0NG3SEL5UOI";
constexpr quint32 multiplicador = 31421;
constexpr quint32 modulo = 65521;
constexpr quint16 divisor = 20;
constexpr int tamanhoAlfabeto = int(std::size(alfabeto)) - 1;
static_assert(tamanhoAlfabeto == 36);
static_assert(divisor - 1 + 15 < tamanhoAlfabeto && modulo <= 65536);

int deslocamento(quint16 pEstado)
{
    return (pEstado >> 8) % divisor;
}

} // namespace

namespace funcoes {

int PosicaoCaractereCodificacao(QChar pCaractere)
{
    for (int i = 0; i < tamanhoAlfabeto; ++i)
        if (alfabeto[i] == pCaractere.unicode())
            return i;
    return 0;
}

QChar CaractereCodificacao(int pPosicao)
{
    return pPosicao >= 0 && pPosicao < tamanhoAlfabeto ? QChar(alfabeto[pPosicao]) : QChar();
}

quint16 AvancaEstadoCodificacao(quint16 pEstado, QChar pCaractere, qsizetype pPosicao)
{
    const QString chave = Util::Criptografia::TCriptografia::chave();
    const quint32 estado = quint16(pEstado ^ pCaractere.unicode());
    const quint32 caractereChave = chave[pPosicao % chave.size()].unicode();
    return quint16(((caractereChave + estado) * multiplicador) % modulo);
}

QString CodificaCaractere(QChar pCaractere, quint16 pEstado)
{
    const quint8 b = quint8((pCaractere.unicode() ^ pEstado) & 0xFF);
    const int inicio = deslocamento(pEstado);
    return QString(CaractereCodificacao(inicio + (b & 0x0F)))
           + CaractereCodificacao(inicio + (b >> 4));
}

QChar DecodificaPar(const QString &pPar, quint16 pEstado)
{
    if (pPar.size() < 2)
        return QChar(u'\0');
    const int inicio = deslocamento(pEstado);
    const int p1 = PosicaoCaractereCodificacao(pPar[0]);
    const int p2 = PosicaoCaractereCodificacao(pPar[1]);
    const quint8 codigo = quint8((((p1 - inicio) + 16 * (p2 - inicio)) & 0xFF) ^ (pEstado & 0xFF));
    return QChar(char16_t(codigo));
}

QString Criptografa(const QString &Texto, int Tamanho)
{
    for (const QChar c : Texto)
        if (c.unicode() == 0 || c.unicode() > 255)
            throw EBase(
                u"O texto contém o caractere \"%1\", que não pode ser criptografado."_s.arg(c));
    QString valor = Texto;
    if (valor.size() < Tamanho)
        valor += QString(Tamanho - valor.size(), QChar(u'\0'));
    QString resultado;
    resultado.reserve(valor.size() * 2);
    quint16 estado = 0;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        resultado += CodificaCaractere(valor[i], estado);
        estado = AvancaEstadoCodificacao(estado, valor[i], i + 1);
    }
    return resultado;
}

QString Descriptografa(const QString &Texto)
{
    QString resultado;
    quint16 estado = 0;
    for (qsizetype i = 0, par = 1; i < Texto.size(); i += 2, ++par) {
        const QChar caractere = DecodificaPar(Texto.mid(i, 2), estado);
        resultado += caractere;
        estado = AvancaEstadoCodificacao(estado, caractere, par);
    }
    const qsizetype fim = resultado.indexOf(QChar(u'\0'));
    return fim < 0 ? resultado : resultado.left(fim);
}

} // namespace funcoes
