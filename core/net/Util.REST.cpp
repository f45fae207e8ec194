#include "core/net/Util.REST.h"

#include "core/net/BO.REST.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

TRESTBuilder &TRESTBuilder::Tipo(TRESTRequestType pTipo)
{
    vData.RequestType = pTipo;
    return *this;
}

TRESTBuilder &TRESTBuilder::UrlBase(const QString &pUrl)
{
    vData.BaseURL = pUrl.trimmed();
    return *this;
}

TRESTBuilder &TRESTBuilder::Rota(const QString &pRota)
{
    vData.Endpoint = pRota.trimmed();
    return *this;
}

TRESTBuilder &TRESTBuilder::Parametros(const QString &pParametros)
{
    vData.Parameters = pParametros.trimmed();
    return *this;
}

TRESTBuilder &TRESTBuilder::Autenticacao(const QString &pAuth)
{
    vData.Authorization = pAuth.trimmed();
    return *this;
}

TRESTBuilder &TRESTBuilder::CorpoTextoPlano(const QString &pCorpo)
{
    vData.BodyType = TRESTBodyType::BodyTextPlain;
    vData.Body = pCorpo.trimmed();
    return *this;
}

TRESTBuilder &TRESTBuilder::CorpoJSON(const QString &pJSON)
{
    vData.BodyType = TRESTBodyType::BodyJSON;
    vData.Body = pJSON.trimmed();
    return *this;
}

TRESTBuilder &TRESTBuilder::CorpoFormURLEncoded(const QString &pForm)
{
    vData.BodyType = TRESTBodyType::BodyFormURLEncoded;
    vData.Body = pForm.trimmed();
    return *this;
}

TRESTBuilder &TRESTBuilder::LimpaCorpo()
{
    vData.BodyType = TRESTBodyType::BodyTextPlain;
    vData.Body.clear();
    return *this;
}

std::unique_ptr<TRESTExecutor> TRESTBuilder::GeraExecutor() const
{
    return TRESTExecutor::From(vData);
}

TRESTExecutor::TRESTExecutor(const TRESTRequestDTO &pDados)
    : vRequisicao(pDados)
{}

std::unique_ptr<TRESTExecutor> TRESTExecutor::From(const TRESTRequestDTO &pDados)
{
    if (pDados.BaseURL.isEmpty())
        throw EBase(u"URL base da requisição não foi informada."_s);
    if (pDados.Endpoint.isEmpty())
        throw EBase(u"Rota da requisição não foi informado."_s);
    if (pDados.RequestType == TRESTRequestType::RequestNone)
        throw EBase(u"Tipo da requisição não foi informado."_s);
    return std::unique_ptr<TRESTExecutor>(new TRESTExecutor(pDados));
}

void TRESTExecutor::Executa()
{
    Executa(TConfiguracaoHttp());
}

void TRESTExecutor::Executa(const TConfiguracaoHttp &pConfiguracao)
{
    vResposta = TRESTBO::Request(vRequisicao, pConfiguracao);
    vExecutou = true;
}

bool TRESTExecutor::RetornouErro() const
{
    const qint32 codigo = CodigoResposta();
    return codigo < 200 || codigo > 399;
}

qint32 TRESTExecutor::CodigoResposta() const
{
    if (!vExecutou)
        throw EBase(
            u"Erro ao requisitar código da resposta REST: a requisição não foi executada."_s);
    return vResposta.StatusCode;
}

TRESTBodyType TRESTExecutor::TipoCorpoResposta() const
{
    if (!vExecutou)
        throw EBase(
            u"Erro ao requisitar tipo do corpo da resposta REST: a requisição não foi executada."_s);
    return vResposta.BodyType;
}

QString TRESTExecutor::CorpoResposta() const
{
    if (!vExecutou)
        throw EBase(
            u"Erro ao requisitar corpo da resposta REST: a requisição não foi executada."_s);
    return vResposta.Body;
}

QString TRESTFunctions::GeraSHA256(const QString &pTexto)
{
    return TRESTBO::GeraSHA256(pTexto);
}
