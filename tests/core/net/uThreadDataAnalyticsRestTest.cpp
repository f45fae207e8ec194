#include "core/net/uThreadDataAnalyticsRest.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TServidorHttpTeste.h"
#include "tests/support/TVariavelAmbiente.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TDadosEmpresaEvento fonteDeTesteThreadDataAnalyticsRest()
{
    return {u"12.345.678/0001-95"_s, u"Comércio \"Bom\" \\ Ltda"_s, u"9.03A"_s};
}

// Waits for the events under way while this thread's event loop runs, so that a test server
// living here can still answer them.
bool aguardaEnvios()
{
    const QDeadlineTimer prazo(15000);
    while (!TThreadDataAnalyticsRest::AguardaEnvios(10)) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

class TThreadDataAnalyticsRestTest : public ::testing::Test
{
protected:
    // The session's source, set when the session was made, comes back for the tests after.
    void SetUp() override
    {
        m_fonteAnterior =
            TThreadDataAnalyticsRest::DefineFonteEmpresa(fonteDeTesteThreadDataAnalyticsRest);
    }
    void TearDown() override
    {
        EXPECT_TRUE(aguardaEnvios());
        TThreadDataAnalyticsRest::DefineServico(QString(), QString());
        TThreadDataAnalyticsRest::DefineFonteEmpresa(m_fonteAnterior);
    }

private:
    std::function<TDadosEmpresaEvento()> m_fonteAnterior;
    TVariavelAmbiente m_usuario{"USERNAME", "maria"};
};

// The body with the branch of SetUp, as the service reads it.
QByteArray corpoEsperado(const char *pUnit, const char *pRotina)
{
    return QByteArray(R"({"nomeUsuario":"maria","unit":")") + pUnit + R"(","rotina":")" + pRotina
           + R"(","cnpj":"12.345.678/0001-95","nomeCnpj":"Comércio \"Bom\" \\ Ltda","versao":"9.03A"})";
}

} // namespace

TEST_F(TThreadDataAnalyticsRestTest, CorpoEhJSONValidoNaOrdemCombinada)
{
    TThreadDataAnalyticsRest evento(TTipoEvento::Rotina);
    evento.GeraCorpoRotina(u"UListaGenericaView"_s, u"Lista \"de\" Inconsistências\\"_s);
    EXPECT_EQ(evento.CorpoRequisicao().toUtf8(),
              corpoEsperado("UListaGenericaView", R"(Lista \"de\" Inconsistências\\)"));
}

TEST_F(TThreadDataAnalyticsRestTest, SemFilialLogadaNaoHaCorpo)
{
    TThreadDataAnalyticsRest::DefineFonteEmpresa(
        []() -> TDadosEmpresaEvento { throw EBase(u"Nenhuma filial logada."_s); });
    TThreadDataAnalyticsRest evento(TTipoEvento::Rotina);
    EXPECT_THROW(evento.GeraCorpoRotina(u"DlgMemo"_s, u"Digitação de Texto"_s), EBase);
}

TEST_F(TThreadDataAnalyticsRestTest, EnviaRotinaPostaComOToken)
{
    TServidorHttpTeste servidor;
    servidor.responde("/kov-hub-api-data-analytics/rotina", {201, "application/json", "{}", {}, 0});
    TThreadDataAnalyticsRest::DefineServico(
        servidor.url(u"/kov-hub-api-data-analytics"_s).toString(),
        u"0123456789abcdef0123456789abcdef"_s);
    TThreadDataAnalyticsRest::EnviaRotina(u"DigitaData"_s, u"Digite um período"_s);

    ASSERT_TRUE(servidor.aguardaRequisicoes(1));
    EXPECT_TRUE(aguardaEnvios()); // the answer is given and read
    const TRequisicaoRecebida &recebida = servidor.recebidas()[0];
    EXPECT_EQ(recebida.metodo, "POST");
    EXPECT_EQ(recebida.caminho, "/kov-hub-api-data-analytics/rotina");
    EXPECT_EQ(recebida.cabecalhos.value("authorization"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(recebida.cabecalhos.value("content-type"), "application/json");
    EXPECT_EQ(recebida.corpo, corpoEsperado("DigitaData", "Digite um período"));
}

TEST_F(TThreadDataAnalyticsRestTest, FalhasNaoChegamAoChamador)
{
    TServidorHttpTeste servidor;
    servidor.responde("/rotina", {500, "text/plain", "erro", {}, 0});
    struct Caso
    {
        const char *nome;
        QString url;
        bool fonte;
        int esperadas;
    };
    const Caso casos[] = {
        {"servico desligado", QString(), true, 0},
        {"sem filial", servidor.url(QString()).toString(), false, 0},
        {"servidor com erro", servidor.url(QString()).toString(), true, 1},
        {"porta fechada", u"http://127.0.0.1:%1"_s.arg(TServidorHttpTeste::portaFechada()), true,
         0},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TThreadDataAnalyticsRest::DefineServico(caso.url, u"token"_s);
        TThreadDataAnalyticsRest::DefineFonteEmpresa(
            caso.fonte ? fonteDeTesteThreadDataAnalyticsRest : nullptr);
        const qsizetype antes = servidor.recebidas().size();
        EXPECT_NO_THROW(TThreadDataAnalyticsRest::EnviaRotina(u"DlgMemo"_s, u"Texto"_s));
        EXPECT_TRUE(aguardaEnvios());
        EXPECT_EQ(servidor.recebidas().size() - antes, caso.esperadas);
    }
}
