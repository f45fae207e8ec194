#include "core/net/BO.REST.h"

#include "core/net/AninhamentoJson.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <QUrl>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QByteArray metodoDo(TRESTRequestType pTipo)
{
    switch (pTipo) {
    case TRESTRequestType::RequestGET:
        return "GET";
    case TRESTRequestType::RequestPOST:
        return "POST";
    case TRESTRequestType::RequestPUT:
        return "PUT";
    case TRESTRequestType::RequestDELETE:
        return "DELETE";
    case TRESTRequestType::RequestNone:
        break;
    }
    throw EBase(u"Tipo da requisição não foi informado."_s);
}

// The JSON body goes out as parsed, member order kept; a text that does not parse is not sent.
QByteArray corpoJSON(const QString &pCorpo)
{
    const QString acao = u"O corpo JSON da requisição é inválido."_s;
    const std::string texto = pCorpo.toStdString();
    try {
        AninhamentoJson::Confere(texto);
        return QByteArray::fromStdString(nlohmann::ordered_json::parse(texto).dump());
    } catch (const nlohmann::json::exception &e) {
        throw EBase(mensagemComMotivo(acao, QString::fromUtf8(e.what())));
    } catch (const EBase &e) {
        throw EBase(mensagemComMotivo(acao, e.Message()));
    }
}

QString textoDoCorpo(const QByteArray &pCorpo, const QByteArray &pTipoConteudo)
{
    const qsizetype charset = pTipoConteudo.toLower().indexOf("charset=");
    if (charset >= 0) {
        QStringDecoder decodificador(
            pTipoConteudo.mid(charset + 8).split(';').value(0).trimmed().replace("\"", ""));
        if (decodificador.isValid())
            return decodificador(pCorpo);
    }
    return QString::fromUtf8(pCorpo);
}

TRESTResponseDTO respostaDe(const TRespostaHttp &pResposta)
{
    TRESTResponseDTO resposta;
    resposta.StatusCode = pResposta.status;
    const QByteArray tipo = pResposta.tipoConteudo.split(';').value(0).trimmed();
    resposta.Body = textoDoCorpo(pResposta.corpo, pResposta.tipoConteudo);
    if (tipo == "application/json") {
        const std::string texto = resposta.Body.toStdString();
        // Too deep to be written back out: refused with its reason, not taken for plain text.
        AninhamentoJson::Confere(texto);
        try {
            resposta.Body = QString::fromStdString(nlohmann::ordered_json::parse(texto).dump());
            resposta.BodyType = TRESTBodyType::BodyJSON;
        } catch (const nlohmann::json::exception &) {
            // Announced as JSON but not JSON: the text as received, so callers that check
            // the body type see it is not JSON.
            resposta.BodyType = TRESTBodyType::BodyTextPlain;
        }
    } else if (tipo == "application/x-www-form-urlencoded") {
        resposta.BodyType = TRESTBodyType::BodyFormURLEncoded;
    } else if (tipo == "text/html") {
        resposta.BodyType = TRESTBodyType::BodyTextHTML;
    } else {
        resposta.BodyType = TRESTBodyType::BodyTextPlain;
    }
    return resposta;
}

} // namespace

QString limpaMensagemErroREST(const QString &pMensagem)
{
    QString mensagem = pMensagem;
    const QString marca = u"REST request failed: "_s;
    if (const qsizetype posicao = mensagem.indexOf(marca); posicao >= 0)
        mensagem = mensagem.mid(posicao + marca.size());
    if (const qsizetype posicao = mensagem.indexOf(u": "_s); posicao >= 0)
        mensagem = mensagem.mid(posicao + 2);
    return mensagem;
}

TRESTResponseDTO TRESTBO::Request(const TRESTRequestDTO &pDados,
                                  const TConfiguracaoHttp &pConfiguracao)
{
    if (pDados.BaseURL.isEmpty())
        throw EBase(u"URL base da requisição não foi informada."_s);
    if (pDados.Endpoint.isEmpty())
        throw EBase(u"Rota da requisição não foi informado."_s);

    TRequisicaoHttp requisicao;
    requisicao.metodo = metodoDo(pDados.RequestType);
    QString recurso = pDados.Endpoint;
    if (!pDados.Parameters.isEmpty())
        recurso += u'?' + pDados.Parameters;
    if (!pDados.UserAgent.isEmpty())
        requisicao.cabecalhos.emplaceBack("User-Agent", pDados.UserAgent.toUtf8());
    if (!pDados.Body.isEmpty()) {
        if (pDados.BodyType == TRESTBodyType::BodyJSON) {
            requisicao.corpo = corpoJSON(pDados.Body);
            requisicao.cabecalhos.emplaceBack("Content-Type", "application/json");
        } else {
            // Other bodies travel as the parameter "Body": in the query of a GET or DELETE,
            // form-encoded in the body of a POST or PUT.
            const QByteArray parametro = "Body=" + QUrl::toPercentEncoding(pDados.Body);
            if (requisicao.metodo == "POST" || requisicao.metodo == "PUT") {
                requisicao.corpo = parametro;
                requisicao.cabecalhos.emplaceBack("Content-Type",
                                                  "application/x-www-form-urlencoded");
            } else {
                recurso += (recurso.contains(u'?') ? u'&' : u'?') + QString::fromLatin1(parametro);
            }
        }
    }
    if (!pDados.Authorization.isEmpty())
        requisicao.cabecalhos.emplaceBack("Authorization", pDados.Authorization.toUtf8());
    QString base = pDados.BaseURL;
    if (base.endsWith(u'/') && recurso.startsWith(u'/'))
        base.chop(1);
    else if (!base.endsWith(u'/') && !recurso.startsWith(u'/'))
        base += u'/';
    requisicao.url = QUrl(base + recurso);

    try {
        return respostaDe(THttpTransporte(pConfiguracao).Executa(requisicao));
    } catch (const EBase &e) {
        return {400, TRESTBodyType::BodyTextPlain,
                u"Erro ao realizar requisição: "_s + limpaMensagemErroREST(e.Message())};
    }
}

QString TRESTBO::GeraSHA256(const QString &pTexto)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(pTexto.toUtf8(), QCryptographicHash::Sha256).toHex());
}
