#include "core/util/Util.Criptografia.h"

#include "platform/EBase.h"
#include "platform/EConvertError.h"
#include "core/util/Util.FormatoNumero.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// The key is a build setting: values scrambled with one key read back only with it, so an
// installation keeps the key it was set up with.
#ifndef TK_CHAVE_CRIPTOGRAFIA
#define TK_CHAVE_CRIPTOGRAFIA "QUBIRM"
#endif
static_assert(sizeof(TK_CHAVE_CRIPTOGRAFIA) == 7, "the scrambler key has six characters");

namespace {

// The scrambler's fixed values, chosen once for this program and never to be changed while
// scrambled values must be read: 36 distinct printable characters, the multiplier and modulus of
// the 16-bit state update, and the divisor that turns the state's high byte into an offset
// (offset + 15 must stay inside the alphabet, so the divisor is at most 21).
constexpr char16_t alfabeto[] = u"K7QZ2MXA9RD4VH1TPW8FJC6YB0NG3SEL5UOI";
constexpr quint32 multiplicador = 31421;
constexpr quint32 modulo = 65521;
constexpr quint16 divisor = 20;
constexpr qsizetype tamanhoAlfabeto = std::size(alfabeto) - 1;
static_assert(tamanhoAlfabeto == 36);
static_assert(divisor - 1 + 15 < tamanhoAlfabeto && modulo <= 65536);

quint16 avancaEstado(quint16 pEstado, qsizetype pPosicaoChave)
{
    const QString chave = Util::Criptografia::TCriptografia::chave();
    const quint32 caractere = chave[pPosicaoChave % chave.size()].unicode();
    return quint16(((caractere + pEstado) * multiplicador) % modulo);
}

int posicaoNoAlfabeto(QChar pCaractere)
{
    for (qsizetype i = 0; i < tamanhoAlfabeto; ++i)
        if (alfabeto[i] == pCaractere.unicode())
            return int(i);
    return 0;
}

QString mensagemArquivo(const QString &pModelo, const QString &pArquivo, const QString &pMotivo)
{
    return pModelo.arg(pArquivo, pMotivo);
}

QByteArray leArquivo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EBase(mensagemArquivo(u"Cannot open file \"%1\". %2"_s, pArquivo,
                                    arquivo.errorString()));
    return arquivo.readAll();
}

// Byte k of each cycle of (password length + 1) is XORed with the password's character k
// (the first of the cycle stays); the same pass restores the file.
void embaralhaArquivo(const QString &pEntrada, const QString &pSaida, const QString &pSenha,
                      const std::function<void()> &pCallBAck)
{
    const QByteArray dados = leArquivo(pEntrada);
    QFile saida(pSaida);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EBase(mensagemArquivo(u"Cannot create file \"%1\". %2"_s, pSaida,
                                    saida.errorString()));
    const qsizetype ciclo = pSenha.size() + 1;
    for (qsizetype i = 0; i < dados.size(); ++i) {
        const qsizetype posicao = i % ciclo;
        char byte = dados[i];
        if (posicao > 0)
            byte = char(quint8(byte) ^ quint8(pSenha[posicao - 1].unicode() & 0xFF));
        if (saida.write(&byte, 1) != 1)
            throw EBase(mensagemArquivo(u"Cannot write file \"%1\". %2"_s, pSaida,
                                        saida.errorString()));
        if (pCallBAck)
            pCallBAck();
    }
}

QString trocaExtensao(const QString &pArquivo, const QString &pExtensao)
{
    const QFileInfo info(pArquivo);
    const QString nome = info.fileName();
    const qsizetype ponto = nome.lastIndexOf(u'.');
    const QString base = ponto < 0 ? nome : nome.left(ponto);
    const QString pasta = pArquivo.left(pArquivo.size() - nome.size());
    return pasta + base + pExtensao;
}

QByteArray ascii7(const QString &pTexto)
{
    QByteArray bytes;
    bytes.reserve(pTexto.size());
    for (const QChar c : pTexto)
        bytes.append(c.unicode() > 127 ? '?' : char(c.unicode()));
    return bytes;
}

QString md5(const QByteArray &pBytes)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(pBytes, QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

namespace Util::Criptografia {

TCriptografia &TCriptografia::get()
{
    static TCriptografia instancia;
    return instancia;
}

QString TCriptografia::chave()
{
    return QStringLiteral(TK_CHAVE_CRIPTOGRAFIA);
}

QString TCriptografia::encriptaString(const QString &pValor, int pTamanho) const
{
    for (const QChar c : pValor)
        if (c.unicode() == 0 || c.unicode() > 255)
            throw EBase(u"O texto contém o caractere \"%1\", que não pode ser criptografado."_s.arg(c));
    QString valor = pValor;
    if (valor.size() < pTamanho)
        valor += QString(pTamanho - valor.size(), QChar(u'\0'));
    QString resultado;
    resultado.reserve(valor.size() * 2);
    quint16 estado = 0;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const quint16 codigo = valor[i].unicode();
        const quint8 b = quint8((codigo ^ estado) & 0xFF);
        const int deslocamento = (estado >> 8) % divisor;
        resultado += QChar(alfabeto[deslocamento + (b & 0x0F)]);
        resultado += QChar(alfabeto[deslocamento + (b >> 4)]);
        estado ^= codigo;
        estado = avancaEstado(estado, i + 1);
    }
    return resultado;
}

QString TCriptografia::decriptaString(const QString &pValor) const
{
    QString resultado;
    quint16 estado = 0;
    for (qsizetype i = 0, par = 1; i < pValor.size(); i += 2, ++par) {
        if (i + 1 >= pValor.size()) {
            resultado += QChar(u'\0');
            break;
        }
        const int deslocamento = (estado >> 8) % divisor;
        const int p1 = posicaoNoAlfabeto(pValor[i]);
        const int p2 = posicaoNoAlfabeto(pValor[i + 1]);
        const quint8 codigo = quint8((((p1 - deslocamento) + 16 * (p2 - deslocamento)) & 0xFF)
                                     ^ (estado & 0xFF));
        resultado += QChar(char16_t(codigo));
        estado ^= codigo;
        estado = avancaEstado(estado, par);
    }
    const qsizetype fim = resultado.indexOf(QChar(u'\0'));
    return fim < 0 ? resultado : resultado.left(fim);
}

QString TCriptografia::EncriptaASCII(const QString &pString, quint16 pTamanho) const
{
    QString texto = pString;
    if (pTamanho < 10 && texto.size() <= 10)
        texto += QString(11 - texto.size(), u' ');
    if (texto.size() < pTamanho)
        throw EBase(u"O texto tem menos de %1 caracteres."_s.arg(pTamanho));
    QString resultado;
    for (int posicao = pTamanho; posicao >= 1; --posicao) {
        const int codigo = texto[posicao - 1].unicode();
        if (codigo > 999)
            throw EBase(u"O texto contém o caractere \"%1\", que não pode ser criptografado."_s
                            .arg(texto[posicao - 1]));
        resultado += u"%1"_s.arg(codigo, 3, 10, QChar(u'0'));
    }
    return resultado;
}

QString TCriptografia::DecriptaASCII(const QString &pString, quint16 pTamanho) const
{
    QString resultado;
    for (int i = 0; i < pTamanho; ++i) {
        const qsizetype inicio = qsizetype(pTamanho - i) * 3 - 3;
        resultado += QChar(char16_t(TFormatoNumero::StrToInt(pString.mid(inicio, 3)) & 0xFFFF));
    }
    return resultado;
}

QString TCriptografia::EncriptaBase64(const QString &pString) const
{
    const QByteArray base64 = pString.toUtf8().toBase64();
    QByteArray linhas;
    for (qsizetype i = 0; i < base64.size(); i += 76) {
        if (i > 0)
            linhas += "\r\n";
        linhas += base64.mid(i, 76);
    }
    return QString::fromLatin1(linhas);
}

QString TCriptografia::DecriptaBase64(const QString &pString) const
{
    return QString::fromUtf8(QByteArray::fromBase64(pString.toLatin1()));
}

void TCriptografia::encriptaArquivo(const QString &pArquivo, const QString &pSenha,
                                    const std::function<void()> &pCallBAck) const
{
    embaralhaArquivo(pArquivo, trocaExtensao(pArquivo, u".kov"_s), pSenha, pCallBAck);
}

void TCriptografia::decriptaArquivo(const QString &pArquivo, const QString &pSenha,
                                    const QString &pExtensao,
                                    const std::function<void()> &pCallBAck) const
{
    embaralhaArquivo(pArquivo, trocaExtensao(pArquivo, u"."_s + pExtensao), pSenha, pCallBAck);
}

} // namespace Util::Criptografia

QString TManipulaMD5::getMd5(const QStringList &pConteudo)
{
    QString texto;
    for (const QString &linha : pConteudo)
        texto += linha + u"\r\n"_s;
    return getMd5Str(texto);
}

QString TManipulaMD5::getMd5Str(const QString &pConteudo)
{
    return md5(ascii7(pConteudo));
}

QString TManipulaMD5::getMd5(const QString &pCaminhoArquivo)
{
    try {
        QFile arquivo(pCaminhoArquivo);
        if (!arquivo.exists())
            throw EBase(u"Arquivo inexiste."_s);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw EBase(arquivo.errorString());
        QCryptographicHash hash(QCryptographicHash::Md5);
        if (!hash.addData(&arquivo))
            throw EBase(arquivo.errorString());
        return QString::fromLatin1(hash.result().toHex().toUpper());
    } catch (const EBase &e) {
        throw EBase(u"Erro ao gerar MD5 do arquivo \"%1\"\r%2"_s.arg(pCaminhoArquivo, e.Message()));
    }
}
