#include "platform/CertificadoPkcs12.h"

#include <QFile>

#include <mutex>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

using namespace Qt::StringLiterals;

namespace {

struct Libera
{
    void operator()(BIO *p) const { BIO_free(p); }
    void operator()(PKCS12 *p) const { PKCS12_free(p); }
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
    void operator()(X509 *p) const { X509_free(p); }
    void operator()(STACK_OF(X509) *p) const { sk_X509_pop_free(p, X509_free); }
};
template <typename T> using Ptr = std::unique_ptr<T, Libera>;

// Old files use RC2 and 3DES, which OpenSSL 3 keeps in its legacy provider. Loading a provider
// by hand stops the automatic loading of the default one, so both are loaded.
void carregaProvedores()
{
    static std::once_flag vez;
    std::call_once(vez, [] {
        OSSL_PROVIDER_load(nullptr, "default");
        OSSL_PROVIDER_load(nullptr, "legacy"); // absent on some systems: modern files still load
        ERR_clear_error();
    });
}

QByteArray pemCertificado(X509 *pCertificado)
{
    Ptr<BIO> saida(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(saida.get(), pCertificado);
    char *dados = nullptr;
    const long tamanho = BIO_get_mem_data(saida.get(), &dados);
    return QByteArray(dados, int(tamanho));
}

QByteArray pemChave(EVP_PKEY *pChave)
{
    Ptr<BIO> saida(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey_traditional(saida.get(), pChave, nullptr, nullptr, 0, nullptr,
                                         nullptr);
    char *dados = nullptr;
    const long tamanho = BIO_get_mem_data(saida.get(), &dados);
    return QByteArray(dados, int(tamanho));
}

} // namespace

namespace CertificadoPkcs12 {

TCertificadoPkcs12 carrega(const QByteArray &pDados, const QString &pSenha)
{
    carregaProvedores();
    const QByteArray senha = pSenha.toUtf8();
    Ptr<BIO> entrada(BIO_new_mem_buf(pDados.constData(), int(pDados.size())));
    Ptr<PKCS12> p12(d2i_PKCS12_bio(entrada.get(), nullptr));
    if (!p12) {
        ERR_clear_error();
        throw ECertificado(u"Arquivo de certificado digital inválido ou corrompido."_s);
    }
    const bool senhaConfere =
        PKCS12_verify_mac(p12.get(), senha.constData(), int(senha.size()))
        || (senha.isEmpty() && PKCS12_verify_mac(p12.get(), nullptr, 0));
    if (!senhaConfere) {
        ERR_clear_error();
        throw ECertificado(u"Senha do certificado digital incorreta."_s);
    }
    EVP_PKEY *chave = nullptr;
    X509 *certificado = nullptr;
    STACK_OF(X509) *cadeia = nullptr;
    const int ok = PKCS12_parse(p12.get(), senha.constData(), &chave, &certificado, &cadeia);
    Ptr<EVP_PKEY> chaveDona(chave);
    Ptr<X509> certificadoDono(certificado);
    Ptr<STACK_OF(X509)> cadeiaDona(cadeia);
    if (!ok || !chave || !certificado) {
        ERR_clear_error();
        throw ECertificado(u"Arquivo de certificado digital inválido ou corrompido."_s);
    }

    TCertificadoPkcs12 resultado;
    resultado.chavePem = pemChave(chave);
    const QSsl::KeyAlgorithm algoritmo =
        EVP_PKEY_get_base_id(chave) == EVP_PKEY_EC ? QSsl::Ec : QSsl::Rsa;
    resultado.chave = QSslKey(resultado.chavePem, algoritmo, QSsl::Pem, QSsl::PrivateKey);
    resultado.certificado = QSslCertificate(pemCertificado(certificado));
    for (int i = 0; cadeia && i < sk_X509_num(cadeia); ++i)
        resultado.cadeia.append(QSslCertificate(pemCertificado(sk_X509_value(cadeia, i))));
    return resultado;
}

TCertificadoPkcs12 carregaArquivo(const QString &pCaminho, const QString &pSenha)
{
    QFile arquivo(pCaminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ECertificado(u"Arquivo de certificado digital não encontrado: %1"_s.arg(pCaminho));
    return carrega(arquivo.readAll(), pSenha);
}

} // namespace CertificadoPkcs12
