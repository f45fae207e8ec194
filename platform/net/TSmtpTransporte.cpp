#include "platform/net/TSmtpTransporte.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSslConfiguration>
#include <QUrl>

#include <memory>
#include <mutex>

#include <curl/curl.h>

using namespace Qt::StringLiterals;

namespace {

struct TLiberaCurl
{
    void operator()(CURL *pCurl) const { curl_easy_cleanup(pCurl); }
    void operator()(curl_mime *pMime) const { curl_mime_free(pMime); }
    void operator()(curl_slist *pLista) const { curl_slist_free_all(pLista); }
};

template<typename T>
using TPonteiroCurl = std::unique_ptr<T, TLiberaCurl>;

void iniciaCurl()
{
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Texts that become header lines must not carry line breaks (they would add headers).
QString semQuebras(const QString &pTexto)
{
    QString texto = pTexto;
    texto.replace(u'\r', u' ').replace(u'\n', u' ');
    return texto.trimmed();
}

bool enderecoAceitavel(const QString &pEndereco)
{
    if (pEndereco.isEmpty() || !pEndereco.contains(u'@'))
        return false;
    for (const QChar c : pEndereco)
        if (c.unicode() < 0x21 || c == u'<' || c == u'>' || c == u',' || c == u';' || c == u'"')
            return false;
    return true;
}

// An encoded word (RFC 2047) when the text is not plain ASCII.
QByteArray cabecalhoTexto(const QString &pTexto)
{
    const QString texto = semQuebras(pTexto);
    bool ascii = true;
    for (const QChar c : texto)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (ascii)
        return texto.toLatin1();
    return "=?UTF-8?B?" + texto.toUtf8().toBase64() + "?=";
}

QByteArray caixaDe(const QString &pNome, const QString &pEndereco)
{
    const QString nome = semQuebras(pNome);
    const QByteArray endereco = "<" + pEndereco.toUtf8() + ">";
    if (nome.isEmpty())
        return endereco;
    return cabecalhoTexto(nome) + " " + endereco;
}

ESmtp::Etapa etapaDo(CURLcode pCodigo)
{
    switch (pCodigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return ESmtp::Etapa::Conexao;
    default:
        return ESmtp::Etapa::Envio;
    }
}

QByteArray autoridadesPem(const QList<QSslCertificate> &pExtras)
{
    QByteArray pem;
    for (const QSslCertificate &certificado : QSslConfiguration::systemCaCertificates())
        pem += certificado.toPem();
    for (const QSslCertificate &certificado : pExtras)
        pem += certificado.toPem();
    return pem;
}

} // namespace

TSmtpTransporte::TSmtpTransporte(TConfiguracaoSmtp pConfiguracao)
    : m_configuracao(std::move(pConfiguracao))
{}

quint16 TSmtpTransporte::porta() const
{
    if (m_configuracao.porta != 0)
        return m_configuracao.porta;
    return m_configuracao.tls ? 587 : 25;
}

void TSmtpTransporte::Envia(const TMensagemSmtp &pMensagem) const
{
    using Etapa = ESmtp::Etapa;
    const QString host = m_configuracao.host.trimmed();
    if (host.isEmpty() || host.contains(u'/') || host.contains(u'@') || host.contains(u' '))
        throw ESmtp(Etapa::Conexao, u"Servidor SMTP inválido: "_s + host);
    if (!m_configuracao.usuario.isEmpty() && !m_configuracao.tls)
        throw ESmtp(Etapa::Conexao,
                    u"A autenticação só é feita com criptografia SSL (TLS) ligada."_s);
    if (!enderecoAceitavel(pMensagem.emailRemetente.trimmed()))
        throw ESmtp(Etapa::Envio, u"E-mail do remetente inválido: "_s + pMensagem.emailRemetente);
    QStringList destinatarios;
    for (const QString &destinatario : pMensagem.destinatarios) {
        const QString endereco = destinatario.trimmed();
        if (endereco.isEmpty())
            continue;
        if (!enderecoAceitavel(endereco))
            throw ESmtp(Etapa::Envio, u"E-mail de destino inválido: "_s + endereco);
        destinatarios << endereco;
    }
    if (destinatarios.isEmpty())
        throw ESmtp(Etapa::Envio, u"Nenhum destinatário."_s);
    for (const TAnexoSmtp &anexo : pMensagem.anexos)
        if (!QFileInfo(anexo.caminho).isFile())
            throw ESmtp(Etapa::Envio, u"Anexo não encontrado: "_s + anexo.caminho);

    iniciaCurl();
    const TPonteiroCurl<CURL> curl(curl_easy_init());
    if (!curl)
        throw ESmtp(Etapa::Conexao, u"Não foi possível iniciar o cliente SMTP."_s);
    CURL *c = curl.get();

    const QByteArray url = "smtp://" + QUrl::toAce(host) + ":" + QByteArray::number(porta());
    const QByteArray de = "<" + pMensagem.emailRemetente.trimmed().toUtf8() + ">";
    const QByteArray usuario = m_configuracao.usuario.toUtf8();
    const QByteArray senha = m_configuracao.senha.toUtf8();
    const QByteArray pem = autoridadesPem(m_configuracao.autoridadesExtras);
    char erro[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(m_configuracao.tempoLimiteMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(m_configuracao.tempoLimiteMs));
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    if (m_configuracao.tls) {
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_configuracao.autoridadesExtras.isEmpty()) {
            curl_blob blob{const_cast<char *>(pem.constData()), size_t(pem.size()),
                           CURL_BLOB_COPY};
            curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
        }
    }
    if (!m_configuracao.usuario.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    }

    curl_slist *rcpt = nullptr;
    QList<QByteArray> enderecos;
    for (const QString &destinatario : destinatarios)
        enderecos << "<" + destinatario.toUtf8() + ">";
    for (const QByteArray &endereco : enderecos)
        rcpt = curl_slist_append(rcpt, endereco.constData());
    const TPonteiroCurl<curl_slist> listaRcpt(rcpt);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);

    QList<QByteArray> linhas;
    linhas << "Date: "
                  + QLocale::c()
                        .toString(QDateTime::currentDateTime(), u"ddd, dd MMM yyyy HH:mm:ss t"_s)
                        .toLatin1();
    linhas << "From: " + caixaDe(pMensagem.nomeRemetente, pMensagem.emailRemetente.trimmed());
    QByteArrayList para;
    for (const QString &destinatario : destinatarios)
        para << "<" + destinatario.toUtf8() + ">";
    linhas << "To: " + para.join(", ");
    linhas << "Subject: " + cabecalhoTexto(pMensagem.assunto);
    curl_slist *cabecalhos = nullptr;
    for (const QByteArray &linha : linhas)
        cabecalhos = curl_slist_append(cabecalhos, linha.constData());
    const TPonteiroCurl<curl_slist> listaCabecalhos(cabecalhos);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);

    const TPonteiroCurl<curl_mime> mime(curl_mime_init(c));
    const QByteArray corpo = pMensagem.corpoHtml.toUtf8();
    curl_mimepart *texto = curl_mime_addpart(mime.get());
    curl_mime_data(texto, corpo.constData(), size_t(corpo.size()));
    curl_mime_type(texto, "text/html; charset=UTF-8");
    curl_mime_encoder(texto, "quoted-printable");
    QList<QByteArray> guardados;
    for (const TAnexoSmtp &anexo : pMensagem.anexos) {
        guardados << QFile::encodeName(anexo.caminho) << anexo.tipo
                  << QFileInfo(anexo.caminho).fileName().toUtf8();
        curl_mimepart *parte = curl_mime_addpart(mime.get());
        curl_mime_filedata(parte, guardados.at(guardados.size() - 3).constData());
        curl_mime_filename(parte, guardados.last().constData());
        curl_mime_type(parte, guardados.at(guardados.size() - 2).constData());
        curl_mime_encoder(parte, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);

    const CURLcode codigo = curl_easy_perform(c);
    if (codigo == CURLE_OK)
        return;
    QString motivo = QString::fromUtf8(erro).trimmed();
    if (motivo.isEmpty())
        motivo = QString::fromUtf8(curl_easy_strerror(codigo));
    throw ESmtp(etapaDo(codigo), motivo);
}
