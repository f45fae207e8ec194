#include "core/net/Util.REST.h"

#include "core/net/BO.REST.h"
#include "platform/EBase.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TServidorHttpTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TRESTBuilder construtor(const TServidorHttpTeste &pServidor)
{
    TRESTBuilder builder;
    builder.UrlBase(pServidor.url(QString()).toString()).Tipo(TRESTRequestType::RequestGET);
    return builder;
}

} // namespace

TEST(TRESTBuilderTest, GeraExecutorRecusaPedidoIncompleto)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TRESTBuilder &)> monta;
        QString esperado;
    };
    const Caso casos[] = {
        {"sem tipo", [](TRESTBuilder &b) { b.UrlBase(u"https://exemplo"_s); },
         u"Tipo da requisição não foi informado."_s},
        {"rota em branco",
         [](TRESTBuilder &b) {
             b.UrlBase(u"https://exemplo"_s).Rota(u"   "_s).Tipo(TRESTRequestType::RequestGET);
         },
         u"Rota da requisição não foi informado."_s},
        {"url antes de tudo", [](TRESTBuilder &b) { b.Rota(u" "_s); },
         u"URL base da requisição não foi informada."_s},
        {"url em branco",
         [](TRESTBuilder &b) { b.UrlBase(u"  "_s).Tipo(TRESTRequestType::RequestPOST); },
         u"URL base da requisição não foi informada."_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TRESTBuilder builder;
        caso.monta(builder);
        EXPECT_EQ(mensagemDe([&] { builder.GeraExecutor(); }), caso.esperado);
    }
}

TEST(TRESTBuilderTest, ExecutorGuardaCopiaDoPedidoComOsPadroes)
{
    TRESTBuilder builder;
    builder.UrlBase(u"  https://exemplo/api  "_s).Tipo(TRESTRequestType::RequestGET);
    const auto executor = builder.GeraExecutor();
    builder.Rota(u"/outra"_s).CorpoJSON(u" {} "_s); // the builder stays usable
    const auto segundo = builder.GeraExecutor();

    EXPECT_EQ(executor->Url(), u"https://exemplo/api"_s);
    EXPECT_EQ(executor->Rota(), u"/"_s);
    EXPECT_EQ(executor->TipoCorpoRequisicao(), TRESTBodyType::BodyTextPlain);
    EXPECT_TRUE(executor->CorpoRequisicao().isEmpty());
    EXPECT_EQ(segundo->Rota(), u"/outra"_s);
    EXPECT_EQ(segundo->TipoCorpoRequisicao(), TRESTBodyType::BodyJSON);
    EXPECT_EQ(segundo->CorpoRequisicao(), u"{}"_s);
    builder.LimpaCorpo();
    EXPECT_EQ(builder.GeraExecutor()->TipoCorpoRequisicao(), TRESTBodyType::BodyTextPlain);
}

TEST(TRESTExecutorTest, RespostaAntesDeExecutarFalha)
{
    TRESTBuilder builder;
    const auto executor =
        builder.UrlBase(u"https://exemplo"_s).Tipo(TRESTRequestType::RequestGET).GeraExecutor();
    EXPECT_FALSE(executor->RespostaPronta());
    EXPECT_EQ(mensagemDe([&] { executor->CodigoResposta(); }),
              u"Erro ao requisitar código da resposta REST: a requisição não foi executada."_s);
    EXPECT_EQ(
        mensagemDe([&] { executor->TipoCorpoResposta(); }),
        u"Erro ao requisitar tipo do corpo da resposta REST: a requisição não foi executada."_s);
    EXPECT_EQ(mensagemDe([&] { executor->CorpoResposta(); }),
              u"Erro ao requisitar corpo da resposta REST: a requisição não foi executada."_s);
}

TEST(TRESTExecutorTest, GetLevaParametrosAutenticacaoEAgente)
{
    TServidorHttpTeste servidor;
    servidor.responde("/cep", {200,
                               "application/json; charset=utf-8",
                               R"({ "z": "São Paulo", "a": [1, 2.5, true] })",
                               {},
                               0});
    auto builder = construtor(servidor);
    const auto executor = builder.Rota(u"/cep"_s)
                              .Parametros(u" cep=01001000&formato=json "_s)
                              .Autenticacao(u" Bearer abc123 "_s)
                              .GeraExecutor();
    executor->Executa();

    ASSERT_EQ(servidor.recebidas().size(), 1);
    const TRequisicaoRecebida &recebida = servidor.recebidas()[0];
    EXPECT_EQ(recebida.metodo, "GET");
    EXPECT_EQ(recebida.caminho, "/cep?cep=01001000&formato=json");
    EXPECT_EQ(recebida.cabecalhos.value("authorization"), "Bearer abc123");
    EXPECT_EQ(recebida.cabecalhos.value("user-agent"), "curl");
    EXPECT_TRUE(executor->RespostaPronta());
    EXPECT_EQ(executor->CodigoResposta(), 200);
    EXPECT_FALSE(executor->RetornouErro());
    EXPECT_EQ(executor->TipoCorpoResposta(), TRESTBodyType::BodyJSON);
    EXPECT_EQ(executor->CorpoResposta(), uR"({"z":"São Paulo","a":[1,2.5,true]})"_s);

    executor->Executa(); // runs again
    EXPECT_EQ(servidor.recebidas().size(), 2);
}

TEST(TRESTExecutorTest, StatusETipoDaResposta)
{
    struct Caso
    {
        const char *caminho;
        TRespostaTeste resposta;
        qint32 codigo;
        bool erro;
        TRESTBodyType tipo;
        QString corpo;
    };
    const Caso casos[] = {
        {"/html",
         {200, "text/html", "<p>ok</p>", {}, 0},
         200,
         false,
         TRESTBodyType::BodyTextHTML,
         u"<p>ok</p>"_s},
        {"/form",
         {200, "application/x-www-form-urlencoded", "a=1", {}, 0},
         200,
         false,
         TRESTBodyType::BodyFormURLEncoded,
         u"a=1"_s},
        {"/outro",
         {200, "application/xml", "<a/>", {}, 0},
         200,
         false,
         TRESTBodyType::BodyTextPlain,
         u"<a/>"_s},
        {"/movido",
         {302, "text/plain", "", {}, 0},
         302,
         false,
         TRESTBodyType::BodyTextPlain,
         QString()},
        {"/falha",
         {500, "text/plain", "erro interno", {}, 0},
         500,
         true,
         TRESTBodyType::BodyTextPlain,
         u"erro interno"_s},
        // Announced as JSON but not JSON: kept as text, and the reader sees no JSON in it.
        {"/quebrado",
         {200, "application/json", "{\"a\":", {}, 0},
         200,
         false,
         TRESTBodyType::BodyTextPlain,
         u"{\"a\":"_s},
        {"/ausente", {}, 404, true, TRESTBodyType::BodyTextPlain, u"não encontrado"_s},
    };
    TServidorHttpTeste servidor;
    for (const auto &caso : casos)
        if (caso.resposta.status != 200 || caso.resposta.corpo.size())
            servidor.responde(caso.caminho, caso.resposta);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caminho);
        auto builder = construtor(servidor);
        const auto executor = builder.Rota(QString::fromUtf8(caso.caminho)).GeraExecutor();
        executor->Executa();
        EXPECT_EQ(executor->CodigoResposta(), caso.codigo);
        EXPECT_EQ(executor->RetornouErro(), caso.erro);
        EXPECT_EQ(executor->TipoCorpoResposta(), caso.tipo);
        EXPECT_EQ(executor->CorpoResposta(), caso.corpo);
    }
}

TEST(TRESTExecutorTest, CorpoJSONVaiComoJSONNaOrdemDada)
{
    TServidorHttpTeste servidor;
    servidor.responde("/rotina", {201, "text/plain", "", {}, 0});
    auto builder = construtor(servidor);
    builder.Tipo(TRESTRequestType::RequestPOST).Rota(u"/rotina"_s);
    builder.CorpoJSON(uR"({ "nome": "Zé \"aspas\"", "a": 1 })"_s).GeraExecutor()->Executa();

    ASSERT_EQ(servidor.recebidas().size(), 1);
    EXPECT_EQ(servidor.recebidas()[0].cabecalhos.value("content-type"), "application/json");
    EXPECT_EQ(servidor.recebidas()[0].corpo, R"({"nome":"Zé \"aspas\"","a":1})");

    const auto quebrado = builder.CorpoJSON(u"{nome:"_s).GeraExecutor();
    EXPECT_THROW(quebrado->Executa(), EBase);
    EXPECT_EQ(servidor.recebidas().size(), 1); // nothing sent
}

TEST(TRESTExecutorTest, JSONAninhadoAlemDoLimiteViraErroClaro)
{
    const QByteArray profundo(150000, '[');
    TServidorHttpTeste servidor;
    servidor.responde("/profundo", {200, "application/json", profundo, {}, 0});
    auto builder = construtor(servidor);
    const auto executor = builder.Rota(u"/profundo"_s).GeraExecutor();
    executor->Executa();
    EXPECT_EQ(executor->CodigoResposta(), 400);
    EXPECT_EQ(executor->CorpoResposta(), u"Erro ao realizar requisição: O JSON tem mais de 512 "
                                         u"níveis de aninhamento e não pode ser lido."_s);

    const auto envio = builder.Tipo(TRESTRequestType::RequestPOST)
                           .CorpoJSON(QString::fromLatin1(profundo))
                           .GeraExecutor();
    EXPECT_EQ(mensagemDe([&] { envio->Executa(); }),
              u"O corpo JSON da requisição é inválido.\rMotivo: O JSON tem mais de 512 níveis "
              u"de aninhamento e não pode ser lido."_s);
    EXPECT_EQ(servidor.recebidas().size(), 1); // only the first request went out
}

TEST(TRESTExecutorTest, OutrosCorposVaoComoParametroBody)
{
    TServidorHttpTeste servidor;
    servidor.responde("/envio", {200, "text/plain", "", {}, 0});
    auto builder = construtor(servidor);
    builder.Rota(u"/envio"_s).CorpoTextoPlano(u"a b&c"_s);
    builder.GeraExecutor()->Executa();
    builder.Tipo(TRESTRequestType::RequestPOST).GeraExecutor()->Executa();

    ASSERT_EQ(servidor.recebidas().size(), 2);
    EXPECT_EQ(servidor.recebidas()[0].caminho, "/envio?Body=a%20b%26c");
    EXPECT_EQ(servidor.recebidas()[1].corpo, "Body=a%20b%26c");
    EXPECT_EQ(servidor.recebidas()[1].cabecalhos.value("content-type"),
              "application/x-www-form-urlencoded");
}

TEST(TRESTExecutorTest, ServidorForaDoArViraStatus400)
{
    TRESTBuilder builder;
    const auto executor =
        builder.UrlBase(u"http://127.0.0.1:%1"_s.arg(TServidorHttpTeste::portaFechada()))
            .Tipo(TRESTRequestType::RequestGET)
            .GeraExecutor();
    executor->Executa();
    EXPECT_EQ(executor->CodigoResposta(), 400);
    EXPECT_TRUE(executor->RetornouErro());
    EXPECT_EQ(executor->TipoCorpoResposta(), TRESTBodyType::BodyTextPlain);
    EXPECT_TRUE(executor->CorpoResposta().startsWith(u"Erro ao realizar requisição: "_s))
        << executor->CorpoResposta().toStdString();
}

TEST(TRESTBOTest, MotivoDaFalhaELimpo)
{
    const struct
    {
        QString mensagem;
        QString esperado;
    } casos[] = {
        {u"REST request failed: Error sending data: (12029) conexão recusada"_s,
         u"(12029) conexão recusada"_s},
        {u"Erro: a: b"_s, u"a: b"_s},
        {u"Connection refused"_s, u"Connection refused"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        EXPECT_EQ(limpaMensagemErroREST(caso.mensagem), caso.esperado);
    }
}

TEST(TRESTBOTest, GeraSHA256EmHexadecimalMinusculo)
{
    // Digests from FIPS 180-2's examples.
    EXPECT_EQ(TRESTFunctions::GeraSHA256(QString()),
              u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s);
    EXPECT_EQ(TRESTBO::GeraSHA256(u"abc"_s),
              u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
}
