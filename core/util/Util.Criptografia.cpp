#include "core/util/Util.Criptografia.h"

#include "core/funcoes/funcoes.Criptografia.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// The key is a build setting (CMake's TK_CHAVE_CRIPTOGRAFIA): values scrambled with one key read
// back only with it, so an installation keeps the key it was set up with.
#ifndef TK_CHAVE_CRIPTOGRAFIA
#define TK_CHAVE_CRIPTOGRAFIA "QUBIRM"
#endif
static_assert(sizeof(TK_CHAVE_CRIPTOGRAFIA) == 7, "the scrambler key has six characters");

namespace {

QString mensagemArquivo(const QString &pModelo, const QString &pArquivo, const QString &pMotivo)
{
    return pModelo.arg(pArquivo, pMotivo);
}

QByteArray leArquivo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EBase(
            mensagemArquivo(u"Cannot open file \"%1\". %2"_s, pArquivo, arquivo.errorString()));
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
        throw EBase(
            mensagemArquivo(u"Cannot create file \"%1\". %2"_s, pSaida, saida.errorString()));
    const qsizetype ciclo = pSenha.size() + 1;
    for (qsizetype i = 0; i < dados.size(); ++i) {
        const qsizetype posicao = i % ciclo;
        char byte = dados[i];
        if (posicao > 0)
            byte = char(quint8(byte) ^ quint8(pSenha[posicao - 1].unicode() & 0xFF));
        if (saida.write(&byte, 1) != 1)
            throw EBase(
                mensagemArquivo(u"Cannot write file \"%1\". %2"_s, pSaida, saida.errorString()));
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
    return funcoes::Criptografa(pValor, pTamanho);
}

QString TCriptografia::decriptaString(const QString &pValor) const
{
    return funcoes::Descriptografa(pValor);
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
            throw EBase(u"O texto contém o caractere \"%1\", que não pode ser criptografado."_s.arg(
                texto[posicao - 1]));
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
