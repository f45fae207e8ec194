// Sending a batch of 50 signed NF-e to a fake authority on 127.0.0.1 (TLS, client certificate
// required, answer 103 with a receipt) through the NF-e component, against curl posting the same
// SOAP envelope with the same certificate. Both open a new TLS connection each time.
#include "bench/support/Razao.h"
#include "fiscal/nfe/component/RUDiNFeConfiguracoes.h"
#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"
#include "fiscal/nfe/webservices/RUDiNFeWebServices.h"
#include "platform/CertificadoPkcs12.h"
#include "platform/Processo.h"
#include "tests/fiscal/nfe/webservices/SefazDeTeste.h"

#include <QCoreApplication>
#include <QObject>
#include <QStandardPaths>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int notas = 50;

/// The fake authority of the tests, its server answering on a thread of its own so that a
/// process started and awaited on the main thread reaches it too.
class TBancada
{
public:
    TBancada()
    {
        m_linha.start();
        m_contexto.moveToThread(&m_linha);
        QMetaObject::invokeMethod(
            &m_contexto, [this] { m_sefaz = std::make_unique<TSefazDeTeste>(); },
            Qt::BlockingQueuedConnection);
        TConfiguracoesNFe &configuracoes = m_sefaz->componente.Configuracoes();
        configuracoes.Geral().Salvar = false;
        configuracoes.Arquivos().Salvar = false;
        for (int i = 1; i <= notas; ++i)
            m_sefaz->notaAssinada(i);
        const QByteArray resposta = envelopeDeResposta(u"nfeResultMsg"_s,
                                                       retEnviNFeRecibo(u"351000000012345"_s));
        QMetaObject::invokeMethod(
            &m_contexto, [this, resposta] { m_sefaz->responde("/autorizacao", resposta); },
            Qt::BlockingQueuedConnection);
        if (!enviar())
            throw std::runtime_error("o lote não foi recebido");
        escreveArquivosDoCurl();
    }

    ~TBancada()
    {
        QMetaObject::invokeMethod(
            &m_contexto, [this] { m_sefaz.reset(); }, Qt::BlockingQueuedConnection);
        m_linha.quit();
        m_linha.wait();
    }

    bool enviar()
    {
        TNFeRecepcao &envio = m_sefaz->componente.WebServices().Enviar();
        envio.SetLote(u"1"_s);
        envio.Sincrono = false;
        return envio.Executar();
    }

    bool curl() const
    {
        return Processo::executa(m_curl, m_argumentos).codigoSaida == 0;
    }

private:
    void escreveArquivosDoCurl()
    {
        const TCertificadosConf &certificados = m_sefaz->componente.Configuracoes().Certificados;
        const TCertificadoPkcs12 certificado =
            CertificadoPkcs12::carrega(certificados.DadosPFX, certificados.Senha);
        const TPastaTemporaria &pasta = m_sefaz->pasta;
        const TNFeRecepcao &envio = m_sefaz->componente.WebServices().Enviar();
        m_curl = QStandardPaths::findExecutable(u"curl"_s);
        m_argumentos = {u"-s"_s,
                        u"-f"_s,
                        u"-o"_s,
                        u"/dev/null"_s,
                        u"--cert"_s,
                        pasta.Escreve(u"cliente.pem"_s, certificado.certificado.toPem()),
                        u"--key"_s,
                        pasta.Escreve(u"chave.pem"_s, certificado.chavePem),
                        u"--cacert"_s,
                        certificados.ArquivoAutoridades,
                        // no wait for a "100 Continue" the service never sends
                        u"-H"_s,
                        u"Expect:"_s,
                        u"-H"_s,
                        u"Content-Type: application/soap+xml; charset=utf-8; action=\""_s
                            + envio.SoapAction + u'"',
                        u"--data-binary"_s,
                        u'@' + pasta.Escreve(u"envelope.xml"_s, envio.EnvelopeSoap.toUtf8()),
                        envio.URL};
    }

    QThread m_linha;
    QObject m_contexto;
    std::unique_ptr<TSefazDeTeste> m_sefaz;
    QString m_curl;
    QStringList m_argumentos;
};

TBancada &bancada()
{
    static TBancada b;
    return b;
}

void BM_EnvioDoLote(benchmark::State &estado)
{
    TBancada &b = bancada();
    for (auto _ : estado)
        if (!b.enviar())
            estado.SkipWithError("o lote não foi recebido");
}
BENCHMARK(BM_EnvioDoLote)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_CurlComOMesmoEnvelope(benchmark::State &estado)
{
    TBancada &b = bancada();
    for (auto _ : estado)
        if (!b.curl())
            estado.SkipWithError("curl falhou");
}
BENCHMARK(BM_CurlComOMesmoEnvelope)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacao(argc, argv);
    return executaComparacoes(argc, argv,
                              {{"lote_envio", "BM_EnvioDoLote", "BM_CurlComOMesmoEnvelope"}});
}
