#pragma once
// The fluent REST request builder and the executor it makes.
#include "core/net/Model.REST.h"
#include "platform/net/THttpTransporte.h"

#include <QString>

#include <memory>

class TRESTExecutor
{
public:
    /// Checks the request ("URL base da requisição não foi informada.", "Rota da requisição não
    /// foi informado.", "Tipo da requisição não foi informado.", in that order) and keeps a copy.
    static std::unique_ptr<TRESTExecutor> From(const TRESTRequestDTO &pDados);

    /// Sends the request (again, when run before) and keeps the answer.
    void Executa();
    /// The same with the transport's time-out, proxy and certificates given.
    void Executa(const TConfiguracaoHttp &pConfiguracao);
    /// Status below 200 or above 399; redirects count as success.
    bool RetornouErro() const;
    bool RespostaPronta() const { return vExecutou; }

    QString Url() const { return vRequisicao.BaseURL; }
    QString Rota() const { return vRequisicao.Endpoint; }
    TRESTRequestType TipoRequisicao() const { return vRequisicao.RequestType; }
    TRESTBodyType TipoCorpoRequisicao() const { return vRequisicao.BodyType; }
    QString CorpoRequisicao() const { return vRequisicao.Body; }

    // Each throws while Executa has not run.
    qint32 CodigoResposta() const;
    TRESTBodyType TipoCorpoResposta() const;
    QString CorpoResposta() const;

private:
    explicit TRESTExecutor(const TRESTRequestDTO &pDados);

    TRESTRequestDTO vRequisicao;
    TRESTResponseDTO vResposta;
    bool vExecutou = false;
};

class TRESTBuilder
{
public:
    TRESTBuilder() = default;

    TRESTBuilder &Tipo(TRESTRequestType pTipo);
    TRESTBuilder &UrlBase(const QString &pUrl);
    TRESTBuilder &Rota(const QString &pRota);
    TRESTBuilder &Parametros(const QString &pParametros);
    TRESTBuilder &Autenticacao(const QString &pAuth);
    TRESTBuilder &CorpoTextoPlano(const QString &pCorpo);
    TRESTBuilder &CorpoJSON(const QString &pJSON);
    TRESTBuilder &CorpoFormURLEncoded(const QString &pForm);
    TRESTBuilder &LimpaCorpo();
    /// An executor over a copy of the request; the builder stays usable.
    std::unique_ptr<TRESTExecutor> GeraExecutor() const;

private:
    TRESTRequestDTO vData{TRESTRequestType::RequestNone,
                          TRESTBodyType::BodyTextPlain,
                          QString(),
                          QStringLiteral("/"),
                          QString(),
                          QString(),
                          QStringLiteral("curl"),
                          QString()};
};

class TRESTFunctions
{
public:
    TRESTFunctions() = delete;
    static QString GeraSHA256(const QString &pTexto);
};
