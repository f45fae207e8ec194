#include "tests/support/TAutoridadeTeste.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

namespace {

struct LiberaChave
{
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
};
struct LiberaCertificado
{
    void operator()(X509 *p) const { X509_free(p); }
};
using Chave = std::unique_ptr<EVP_PKEY, LiberaChave>;
using Certificado = std::unique_ptr<X509, LiberaCertificado>;

Chave novaChave()
{
    return Chave(EVP_EC_gen("P-256"));
}

Chave novaChaveRsa()
{
    return Chave(EVP_RSA_gen(2048));
}

void acrescentaExtensao(X509 *pCertificado, X509 *pEmissor, int pNid, const char *pValor)
{
    X509V3_CTX contexto;
    X509V3_set_ctx_nodb(&contexto);
    X509V3_set_ctx(&contexto, pEmissor, pCertificado, nullptr, nullptr, 0);
    X509_EXTENSION *extensao = X509V3_EXT_conf_nid(nullptr, &contexto, pNid, pValor);
    X509_add_ext(pCertificado, extensao, -1);
    X509_EXTENSION_free(extensao);
}

Certificado assina(EVP_PKEY *pChave, const char *pNome, X509 *pEmissor, EVP_PKEY *pChaveEmissor,
                   long pSerie, bool pAutoridade, const char *pNomesAlternativos)
{
    Certificado certificado(X509_new());
    X509 *x = certificado.get();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), pSerie);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
    X509_set_pubkey(x, pChave);
    X509_NAME *nome = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>(pNome), -1, -1, 0);
    X509 *emissor = pEmissor ? pEmissor : x;
    X509_set_issuer_name(x, X509_get_subject_name(emissor));
    acrescentaExtensao(x, emissor, NID_basic_constraints,
                       pAutoridade ? "critical,CA:TRUE" : "CA:FALSE");
    if (pAutoridade)
        acrescentaExtensao(x, emissor, NID_key_usage, "critical,keyCertSign,cRLSign");
    if (pNomesAlternativos)
        acrescentaExtensao(x, emissor, NID_subject_alt_name, pNomesAlternativos);
    X509_sign(x, pChaveEmissor ? pChaveEmissor : pChave, EVP_sha256());
    return certificado;
}

// What pEscreve writes into a memory BIO.
template <typename Escrita> QByteArray escreveEmMemoria(Escrita pEscreve)
{
    BIO *saida = BIO_new(BIO_s_mem());
    pEscreve(saida);
    char *dados = nullptr;
    const long tamanho = BIO_get_mem_data(saida, &dados);
    QByteArray bytes(dados, tamanho);
    BIO_free(saida);
    return bytes;
}

QByteArray pemDoCertificado(X509 *pCertificado)
{
    return escreveEmMemoria([pCertificado](BIO *pSaida) { PEM_write_bio_X509(pSaida, pCertificado); });
}

QByteArray pemDaChave(EVP_PKEY *pChave)
{
    return escreveEmMemoria([pChave](BIO *pSaida) {
        PEM_write_bio_PrivateKey(pSaida, pChave, nullptr, nullptr, 0, nullptr, nullptr);
    });
}

TCertificadoTeste paraQt(X509 *pCertificado, EVP_PKEY *pChave)
{
    return {QSslCertificate(pemDoCertificado(pCertificado)),
            QSslKey(pemDaChave(pChave), QSsl::Ec, QSsl::Pem)};
}

} // namespace

struct TAutoridadeTeste::Impl
{
    Chave chave = novaChave();
    Certificado certificado;
    mutable long serie = 1;
};

TAutoridadeTeste::TAutoridadeTeste()
    : m_impl(std::make_unique<Impl>())
{
    m_impl->certificado = assina(m_impl->chave.get(), "Autoridade de Teste", nullptr, nullptr,
                                 m_impl->serie++, true, nullptr);
    m_certificado = QSslCertificate(pemDoCertificado(m_impl->certificado.get()));
    if (m_certificado.isNull())
        ADD_FAILURE() << "autoridade de teste sem certificado";
}

TAutoridadeTeste::~TAutoridadeTeste() = default;

TCertificadoTeste TAutoridadeTeste::emiteServidor() const
{
    const Chave chave = novaChave();
    const Certificado certificado =
        assina(chave.get(), "127.0.0.1", m_impl->certificado.get(), m_impl->chave.get(),
               m_impl->serie++, false, "IP:127.0.0.1,DNS:localhost");
    return paraQt(certificado.get(), chave.get());
}

TCertificadoTeste TAutoridadeTeste::emiteCliente(const QByteArray &pNome) const
{
    const Chave chave = novaChave();
    const Certificado certificado =
        assina(chave.get(), pNome.constData(), m_impl->certificado.get(), m_impl->chave.get(),
               m_impl->serie++, false, nullptr);
    return paraQt(certificado.get(), chave.get());
}

QByteArray TAutoridadeTeste::pemAutoridade() const
{
    return pemDoCertificado(m_impl->certificado.get());
}

QByteArray TAutoridadeTeste::emitePkcs12(const QByteArray &pNome, const QByteArray &pSenha,
                                         bool pLegado) const
{
    // RC2 lives in OpenSSL's legacy provider; loading one by hand needs the default one too
    OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER_load(nullptr, "legacy");
    const Chave chave = novaChaveRsa();
    const Certificado certificado =
        assina(chave.get(), pNome.constData(), m_impl->certificado.get(), m_impl->chave.get(),
               m_impl->serie++, false, nullptr);
    const int cifraChave = pLegado ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : NID_aes_256_cbc;
    const int cifraCertificado = pLegado ? NID_pbe_WithSHA1And40BitRC2_CBC : NID_aes_256_cbc;
    PKCS12 *p12 = PKCS12_create(pSenha.constData(), pNome.constData(), chave.get(),
                                certificado.get(), nullptr, cifraChave, cifraCertificado,
                                PKCS12_DEFAULT_ITER, pLegado ? -1 : PKCS12_DEFAULT_ITER, 0);
    if (!p12) {
        ADD_FAILURE() << "PKCS#12 de teste não criado";
        return {};
    }
    if (pLegado)
        PKCS12_set_mac(p12, pSenha.constData(), -1, nullptr, 0, PKCS12_DEFAULT_ITER, EVP_sha1());
    const QByteArray resultado =
        escreveEmMemoria([p12](BIO *pSaida) { i2d_PKCS12_bio(pSaida, p12); });
    PKCS12_free(p12);
    return resultado;
}
