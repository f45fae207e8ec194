#include "platform/SegredoGuardado.h"

#include "platform/EBase.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

using namespace Qt::StringLiterals;

#ifndef TK_CHAVE_SEGREDOS
#define TK_CHAVE_SEGREDOS "tarnovelisk-segredos"
#endif

namespace {

const QString g_prefixoCifra = u"TKC1:"_s;
const QString g_prefixoResumo = u"TKR1:"_s;
constexpr int g_tamanhoNonce = 12;
constexpr int g_tamanhoEtiqueta = 16;
constexpr int g_tamanhoSal = 16;
constexpr int g_iteracoes = 20000;

QMutex g_mutex;
QString g_chaveTeste;

using TContexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// 32 bytes from the key text, so that any text the installation chose makes a key.
QByteArray chave()
{
    QString texto;
    {
        QMutexLocker trava(&g_mutex);
        texto = g_chaveTeste;
    }
    if (texto.isEmpty())
        texto = qEnvironmentVariable("TARNOVELISK_CHAVE_SEGREDOS");
    if (texto.isEmpty())
        texto = QStringLiteral(TK_CHAVE_SEGREDOS);
    return QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha256);
}

[[noreturn]] void falhaDecifrar()
{
    throw EBase(u"Não foi possível decifrar um segredo guardado."_s);
}

QByteArray pbkdf2(const QByteArray &pSenha, const QByteArray &pSal)
{
    QByteArray saida(32, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(pSenha.constData(), int(pSenha.size()),
                          reinterpret_cast<const unsigned char *>(pSal.constData()),
                          int(pSal.size()), g_iteracoes, EVP_sha256(), int(saida.size()),
                          reinterpret_cast<unsigned char *>(saida.data()))
        != 1)
        throw EBase(u"Não foi possível proteger a senha."_s);
    return saida;
}

QByteArray aleatorio(int pTamanho)
{
    QByteArray bytes(pTamanho, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), pTamanho) != 1)
        throw EBase(u"Não foi possível proteger o segredo."_s);
    return bytes;
}

} // namespace

namespace SegredoGuardado {

void DefineChave(const QString &pChave)
{
    QMutexLocker trava(&g_mutex);
    g_chaveTeste = pChave;
}

bool EstaCifrado(const QString &pGuardado)
{
    return pGuardado.startsWith(g_prefixoCifra);
}

QString Cifra(const QString &pValor)
{
    if (pValor.isEmpty() || EstaCifrado(pValor))
        return pValor;
    const QByteArray claro = pValor.toUtf8();
    const QByteArray nonce = aleatorio(g_tamanhoNonce);
    const QByteArray k = chave();
    QByteArray cifrado(claro.size(), Qt::Uninitialized);
    QByteArray etiqueta(g_tamanhoEtiqueta, Qt::Uninitialized);
    TContexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int fim = 0;
    const auto *u = reinterpret_cast<const unsigned char *>(k.constData());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, g_tamanhoNonce, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, u,
                              reinterpret_cast<const unsigned char *>(nonce.constData()))
               != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(cifrado.data()), &n,
                             reinterpret_cast<const unsigned char *>(claro.constData()),
                             int(claro.size()))
               != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(cifrado.data()) + n,
                               &fim)
               != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, g_tamanhoEtiqueta, etiqueta.data())
               != 1)
        throw EBase(u"Não foi possível proteger o segredo."_s);
    return g_prefixoCifra + QString::fromLatin1((nonce + cifrado + etiqueta).toBase64());
}

QString Decifra(const QString &pGuardado)
{
    if (!EstaCifrado(pGuardado))
        return pGuardado;
    const QByteArray tudo = QByteArray::fromBase64(pGuardado.mid(g_prefixoCifra.size()).toLatin1());
    if (tudo.size() < g_tamanhoNonce + g_tamanhoEtiqueta)
        falhaDecifrar();
    const QByteArray nonce = tudo.left(g_tamanhoNonce);
    const QByteArray etiqueta = tudo.right(g_tamanhoEtiqueta);
    const QByteArray cifrado =
        tudo.mid(g_tamanhoNonce, tudo.size() - g_tamanhoNonce - g_tamanhoEtiqueta);
    const QByteArray k = chave();
    QByteArray claro(cifrado.size(), Qt::Uninitialized);
    TContexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int fim = 0;
    QByteArray etiquetaGravavel = etiqueta;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, g_tamanhoNonce, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                              reinterpret_cast<const unsigned char *>(k.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData()))
               != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(claro.data()), &n,
                             reinterpret_cast<const unsigned char *>(cifrado.constData()),
                             int(cifrado.size()))
               != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, g_tamanhoEtiqueta,
                               etiquetaGravavel.data())
               != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(claro.data()) + n, &fim)
               != 1)
        falhaDecifrar();
    return QString::fromUtf8(claro);
}

bool EhResumo(const QString &pGuardado)
{
    return pGuardado.startsWith(g_prefixoResumo);
}

QString Resumo(const QString &pSenha)
{
    if (pSenha.isEmpty() || EhResumo(pSenha))
        return pSenha;
    const QByteArray sal = aleatorio(g_tamanhoSal);
    return g_prefixoResumo + QString::fromLatin1((sal + pbkdf2(pSenha.toUtf8(), sal)).toBase64());
}

bool Confere(const QString &pGuardado, const QString &pDigitada)
{
    if (!EhResumo(pGuardado))
        return pGuardado == pDigitada;
    const QByteArray tudo =
        QByteArray::fromBase64(pGuardado.mid(g_prefixoResumo.size()).toLatin1());
    if (tudo.size() != g_tamanhoSal + 32)
        return false;
    const QByteArray esperado = tudo.mid(g_tamanhoSal);
    const QByteArray obtido = pbkdf2(pDigitada.toUtf8(), tudo.left(g_tamanhoSal));
    return CRYPTO_memcmp(esperado.constData(), obtido.constData(), size_t(esperado.size())) == 0;
}

} // namespace SegredoGuardado
