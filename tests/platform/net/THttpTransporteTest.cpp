#include "platform/net/THttpTransporte.h"

#include "tests/support/PrintTo.h"
#include "tests/support/TAutoridadeTeste.h"
#include "tests/support/TServidorHttpTeste.h"

#include <QElapsedTimer>
#include <QSslConfiguration>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TRequisicaoHttp requisicao(const QUrl &pUrl, const QByteArray &pMetodo = "GET",
                           const QByteArray &pCorpo = {})
{
    return {pMetodo,
            pUrl,
            {{"Authorization", "Bearer segredo"}, {"Content-Type", "text/plain"}},
            pCorpo};
}

} // namespace

TEST(THttpTransporteTest, QualquerStatusEhResposta)
{
    TServidorHttpTeste servidor;
    servidor.responde("/ok", {200, "application/json", R"({"a":1})", {}, 0});
    servidor.responde("/erro", {500, "text/plain", "falhou", {}, 0});
    const struct
    {
        const char *caminho;
        int status;
        QByteArray corpo;
    } casos[] = {
        {"/ok", 200, R"({"a":1})"}, {"/erro", 500, "falhou"}, {"/nada", 404, "não encontrado"}};
    const THttpTransporte transporte;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caminho);
        const TRespostaHttp resposta =
            transporte.Executa(requisicao(servidor.url(QString::fromUtf8(caso.caminho))));
        EXPECT_EQ(resposta.status, caso.status);
        EXPECT_EQ(resposta.corpo, caso.corpo);
    }
    EXPECT_EQ(servidor.recebidas().value(0).metodo, "GET");
    EXPECT_EQ(servidor.recebidas().value(0).cabecalhos.value("authorization"), "Bearer segredo");
}

TEST(THttpTransporteTest, EnviaMetodoECorpo)
{
    TServidorHttpTeste servidor;
    servidor.responde("/rotina", {201, "text/plain", "", {}, 0});
    const TRespostaHttp resposta =
        THttpTransporte().Executa(requisicao(servidor.url(u"/rotina?x=1"_s), "PUT", "conteúdo"));
    EXPECT_EQ(resposta.status, 201);
    ASSERT_EQ(servidor.recebidas().size(), 1);
    EXPECT_EQ(servidor.recebidas()[0].metodo, "PUT");
    EXPECT_EQ(servidor.recebidas()[0].caminho, "/rotina?x=1");
    EXPECT_EQ(servidor.recebidas()[0].corpo, "conteúdo");
}

TEST(THttpTransporteTest, RedirecionamentoNoMesmoServidorLevaCredencial)
{
    TServidorHttpTeste servidor;
    servidor.responde("/velho", {307, "text/plain", "", {{"Location", "/novo"}}, 0});
    servidor.responde("/novo", {200, "text/plain", "aqui", {}, 0});
    const TRespostaHttp resposta =
        THttpTransporte().Executa(requisicao(servidor.url(u"/velho"_s), "POST", "dados"));
    EXPECT_EQ(resposta.status, 200);
    EXPECT_EQ(resposta.corpo, "aqui");
    EXPECT_EQ(resposta.url, servidor.url(u"/novo"_s));
    ASSERT_EQ(servidor.recebidas().size(), 2);
    // 307 keeps method and body.
    EXPECT_EQ(servidor.recebidas()[1].metodo, "POST");
    EXPECT_EQ(servidor.recebidas()[1].corpo, "dados");
    EXPECT_EQ(servidor.recebidas()[1].cabecalhos.value("authorization"), "Bearer segredo");
}

TEST(THttpTransporteTest, RedirecionamentoParaOutroServidorNaoLevaCredencial)
{
    TServidorHttpTeste servidor;
    TServidorHttpTeste outro; // another port: another origin
    servidor.responde(
        "/sai", {303, "text/plain", "", {{"Location", outro.url(u"/chega"_s).toEncoded()}}, 0});
    outro.responde("/chega", {200, "text/plain", "fim", {}, 0});
    const TRespostaHttp resposta =
        THttpTransporte().Executa(requisicao(servidor.url(u"/sai"_s), "POST", "dados"));
    EXPECT_EQ(resposta.status, 200);
    ASSERT_EQ(outro.recebidas().size(), 1);
    EXPECT_FALSE(outro.recebidas()[0].cabecalhos.contains("authorization"));
    // 303 turns the POST into a GET without body.
    EXPECT_EQ(outro.recebidas()[0].metodo, "GET");
    EXPECT_TRUE(outro.recebidas()[0].corpo.isEmpty());
}

TEST(THttpTransporteTest, RedirecionamentosSemFimParamNoLimite)
{
    TServidorHttpTeste servidor;
    servidor.responde("/volta", {302, "text/plain", "", {{"Location", "/volta"}}, 0});
    TConfiguracaoHttp configuracao;
    configuracao.maxRedirecionamentos = 3;
    const TRespostaHttp resposta =
        THttpTransporte(configuracao).Executa(requisicao(servidor.url(u"/volta"_s)));
    EXPECT_EQ(resposta.status, 302);
    EXPECT_EQ(servidor.recebidas().size(), 4);
}

TEST(THttpTransporteTest, PortaFechadaFalha)
{
    const QUrl url(u"http://127.0.0.1:%1/"_s.arg(TServidorHttpTeste::portaFechada()));
    EXPECT_THROW(THttpTransporte().Executa(requisicao(url)), EHttp);
}

TEST(THttpTransporteTest, RespostaLentaEsgotaOTempo)
{
    TServidorHttpTeste servidor;
    servidor.responde("/lento", {200, "text/plain", "tarde", {}, 3000});
    TConfiguracaoHttp configuracao;
    configuracao.tempoLimiteMs = 200;
    QElapsedTimer relogio;
    relogio.start();
    try {
        THttpTransporte(configuracao).Executa(requisicao(servidor.url(u"/lento"_s)));
        ADD_FAILURE() << "a resposta lenta não esgotou o tempo";
    } catch (const EHttp &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Tempo limite de 200 ms esgotado em "_s)) << e.what();
    }
    EXPECT_LT(relogio.elapsed(), 2000);
}

TEST(THttpTransporteTest, EnderecoSemServidorFalhaSemRede)
{
    EXPECT_THROW(THttpTransporte().Executa(requisicao(QUrl(u"/rotina"_s))), EHttp);
}

TEST(THttpTransporteTest, EnderecoInvalidoNaoMostraASenha)
{
    try {
        THttpTransporte().Executa(requisicao(QUrl(u"http://usuario:segredo@/rotina"_s)));
        ADD_FAILURE() << "um endereço sem servidor foi aceito";
    } catch (const EHttp &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Endereço inválido ("_s)) << e.what();
        EXPECT_FALSE(e.Message().contains(u"segredo"_s)) << e.what();
    }
}

namespace {

class THttpTransporteTlsTest : public ::testing::Test
{
protected:
    QSslConfiguration tlsDoServidor(bool pExigeCliente) const
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(m_servidor.certificado);
        tls.setPrivateKey(m_servidor.chave);
        if (pExigeCliente) {
            tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
            tls.setCaCertificates({m_autoridade.certificado()});
        } else {
            tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        }
        return tls;
    }

    TConfiguracaoHttp confiaNaAutoridade() const
    {
        TConfiguracaoHttp configuracao;
        configuracao.tempoLimiteMs = 5000;
        configuracao.autoridadesExtras = {m_autoridade.certificado()};
        return configuracao;
    }

    TAutoridadeTeste m_autoridade;
    TCertificadoTeste m_servidor = m_autoridade.emiteServidor();
};

} // namespace

TEST_F(THttpTransporteTlsTest, CertificadoDoServidorEhVerificado)
{
    TServidorHttpTeste servidor(tlsDoServidor(false));
    servidor.responde("/ok", {200, "text/plain", "seguro", {}, 0});
    TConfiguracaoHttp semAutoridade;
    semAutoridade.tempoLimiteMs = 5000;
    EXPECT_THROW(THttpTransporte(semAutoridade).Executa(requisicao(servidor.url(u"/ok"_s))), EHttp);
    EXPECT_TRUE(servidor.recebidas().isEmpty());

    const TRespostaHttp resposta =
        THttpTransporte(confiaNaAutoridade()).Executa(requisicao(servidor.url(u"/ok"_s)));
    EXPECT_EQ(resposta.status, 200);
    EXPECT_EQ(resposta.corpo, "seguro");
}

TEST_F(THttpTransporteTlsTest, CertificadoDoClienteQuandoOServidorPede)
{
    TServidorHttpTeste servidor(tlsDoServidor(true));
    servidor.responde("/nfe", {200, "text/plain", "ok", {}, 0});
    EXPECT_THROW(THttpTransporte(confiaNaAutoridade()).Executa(requisicao(servidor.url(u"/nfe"_s))),
                 EHttp);

    TConfiguracaoHttp comCertificado = confiaNaAutoridade();
    const TCertificadoTeste cliente = m_autoridade.emiteCliente("Empresa de Teste");
    comCertificado.certificadoCliente = cliente.certificado;
    comCertificado.chaveCliente = cliente.chave;
    EXPECT_EQ(THttpTransporte(comCertificado).Executa(requisicao(servidor.url(u"/nfe"_s))).status,
              200);
    ASSERT_EQ(servidor.recebidas().size(), 1);
    EXPECT_EQ(servidor.recebidas()[0].certificadoCliente, u"Empresa de Teste"_s);
}

TEST_F(THttpTransporteTlsTest, RedirecionamentoNaoDesceParaHttp)
{
    TServidorHttpTeste aberto;
    TServidorHttpTeste servidor(tlsDoServidor(false));
    servidor.responde("/sai",
                      {302, "text/plain", "", {{"Location", aberto.url(u"/x"_s).toEncoded()}}, 0});
    const TRespostaHttp resposta =
        THttpTransporte(confiaNaAutoridade()).Executa(requisicao(servidor.url(u"/sai"_s)));
    EXPECT_EQ(resposta.status, 302);
    EXPECT_TRUE(aberto.recebidas().isEmpty());
}

TEST(THttpTransporteTest, ProxyRecebeOPedidoInteiro)
{
    TServidorHttpTeste proxy; // answers in place of the service, so nothing leaves the machine
    proxy.responde("http://servico.teste/rota", {200, "text/plain", "pelo proxy", {}, 0});
    TConfiguracaoHttp configuracao;
    configuracao.proxy = TProxyHttp{u"127.0.0.1"_s, proxy.porta(), QString(), QString()};
    const TRespostaHttp resposta =
        THttpTransporte(configuracao).Executa(requisicao(QUrl(u"http://servico.teste/rota"_s)));
    EXPECT_EQ(resposta.status, 200);
    EXPECT_EQ(resposta.corpo, "pelo proxy");
    ASSERT_EQ(proxy.recebidas().size(), 1);
    EXPECT_EQ(proxy.recebidas()[0].caminho, "http://servico.teste/rota");
}
