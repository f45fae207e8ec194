#include "core/util/Util.Funcoes.h"

#include "core/funcoes/funcoes.Sistema.h"
#include "core/util/UClassFuncoes.Maquina.h"
#include "platform/CompactadorZip.h"
#include "platform/EBase.h"
#include "platform/EConvertError.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TVariavelAmbiente.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace UClass = UClassFuncoes::TFuncoes;

namespace {

const Util::Funcoes::TFuncoes &util()
{
    return Util::Funcoes::TFuncoes::get();
}

// A web server on 127.0.0.1 that answers every request with one status code and keeps the
// last request it read.
class TServidorHttp
{
public:
    explicit TServidorHttp(int pStatus)
    {
        m_servidor.listen(QHostAddress::LocalHost);
        QObject::connect(&m_servidor, &QTcpServer::newConnection, [this, pStatus] {
            QTcpSocket *conexao = m_servidor.nextPendingConnection();
            QObject::connect(conexao, &QTcpSocket::readyRead, conexao, [this, conexao, pStatus] {
                m_pedido += conexao->readAll();
                if (!m_pedido.contains("\r\n\r\n"))
                    return;
                conexao->write("HTTP/1.1 " + QByteArray::number(pStatus)
                               + " X\r\nLocation: /outro\r\nContent-Length: 0\r\n"
                                 "Connection: close\r\n\r\n");
                conexao->disconnectFromHost();
            });
        });
    }
    QString endereco() const { return u"127.0.0.1:%1/pagina"_s.arg(m_servidor.serverPort()); }
    const QByteArray &pedido() const { return m_pedido; }

private:
    QTcpServer m_servidor;
    QByteArray m_pedido;
};

} // namespace

TEST(TFuncoesTest, TamanhosDeArquivoEmTexto)
{
    TLocaleDoTeste locale(TLocaleDoTeste::brasil());
    struct Caso
    {
        const char *nome;
        QString obtido;
        const char *esperado;
    };
    const Caso casos[] = {
        {"zero", util().TamanhoArquivoFromBytesToString(0, true), "Nenhum"},
        {"decimal ainda KB", util().TamanhoArquivoFromBytesToString(999'999, true), "1000,00 KB"},
        {"decimal MB", util().TamanhoArquivoFromBytesToString(1'000'000, true), "1,00 MB"},
        {"decimal GB", util().TamanhoArquivoFromBytesToString(2'500'000'000, true), "2,50 GB"},
        {"binario ainda KB", util().TamanhoArquivoFromBytesToString(1'048'575, false),
         "1024,00 KB"},
        {"binario MB", util().TamanhoArquivoFromBytesToString(1'048'576, false), "1,00 MB"},
        {"binario GB", util().TamanhoArquivoFromBytesToString(1'073'741'824, false), "1,00 GB"},
        {"KB fica", util().TamanhoArquivoFromKilobytesToString(500, true), "500,00 KB"},
        {"KB vira MB", util().TamanhoArquivoFromKilobytesToString(1000, true), "1,00 MB"},
        {"KB binario vira MB", util().TamanhoArquivoFromKilobytesToString(1536, false), "1,50 MB"},
        {"KB zero", util().TamanhoArquivoFromKilobytesToString(0, false), "Nenhum"},
        {"MB fica", util().TamanhoArquivoFromMegabytesToString(512, true), "512,00 MB"},
        {"MB vira GB", util().TamanhoArquivoFromMegabytesToString(1024, false), "1,00 GB"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.obtido, QString::fromUtf8(caso.esperado));
    }
}

TEST(TFuncoesTest, ArquivosEPastas)
{
    TPastaTemporaria pasta;
    const QString log = pasta.Escreve(u"log.txt"_s, "  a\nb  \nc\n");
    EXPECT_EQ(util().RetornaUltimasLinhasArquivo(log, 2), u"b | c | "_s);
    EXPECT_EQ(util().RetornaUltimasLinhasArquivo(log, -1), u"a | b | c | "_s);
    EXPECT_EQ(util().RetornaUltimasLinhasArquivo(log, 10), u"a | b | c | "_s);
    EXPECT_EQ(util().RetornaUltimasLinhasArquivo(pasta.Arquivo(u"falta"_s), 2), QString());
    EXPECT_EQ(util().TamanhoArquivo(log), 10);
    EXPECT_EQ(util().TamanhoArquivo(pasta.Arquivo(u"falta"_s)), 0);

    const QString vazia = pasta.Arquivo(u"vazia"_s);
    QDir().mkdir(vazia);
    EXPECT_TRUE(util().ValidaDiretorioVazio(vazia));
    EXPECT_TRUE(util().ValidaDiretorioVazio(pasta.Arquivo(u"falta"_s)));
    EXPECT_FALSE(util().ValidaDiretorioVazio(pasta.Caminho()));

    pasta.Escreve(u".oculto"_s, "x");
    EXPECT_EQ(UClass::ListarArquivos(pasta.Caminho(), false),
              (QStringList{pasta.Caminho() + u"/.oculto"_s, log}));
    EXPECT_EQ(UClass::ListarArquivos(pasta.Caminho(), true),
              (QStringList{pasta.Caminho() + u"/.oculto"_s, log, vazia}));
}

TEST(TFuncoesTest, ReduzCaminhoParaExibir)
{
    EXPECT_EQ(util().ReduzTamanhoPatchFile(u"/home/a/b/arquivo.txt"_s.left(20), 30),
              u"/home/a/b/arquivo.tx"_s);
    EXPECT_EQ(util().ReduzTamanhoPatchFile(u"/home/usuario/documentos/arquivo.txt"_s, 20),
              u"/home/../arquivo.txt"_s);
    EXPECT_EQ(util().ReduzTamanhoPatchFile(u"C:\\Pelvora\\Dados\\Notas\\nota.xml"_s, 20),
              u"C:\\Pelvor..\\nota.xml"_s);
}

TEST(TFuncoesTest, IdentificadorDaMaquinaEstavel)
{
    {
        TVariavelAmbiente id("TARNOVELISK_ID_MAQUINA", "3d1219c7c4c5404aaa1f6d2a48adfda4");
        EXPECT_EQ(util().SerialNumHd(), u"3D1219C7"_s);
        EXPECT_EQ(util().SerialVolume(), u"3D1219C7"_s);
    }
    QFile machineId(u"/etc/machine-id"_s);
    if (!machineId.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no machine id on this system";
    const QString esperado = QString::fromLatin1(machineId.readAll()).trimmed().left(8).toUpper();
    EXPECT_EQ(UClass::SerialNumHd(), esperado);
    EXPECT_EQ(UClass::SerialNumHd(), UClass::SerialNumHd());
}

TEST(TFuncoesTest, FatosDaMaquina)
{
    const int total = util().RetornaTotalMemoriaRAMEmMegabytes();
    EXPECT_GT(total, 0);
    const int uso = util().RetornaUsoMemoriaRAMEmMegabytes();
    EXPECT_GE(uso, 0);
    EXPECT_LE(uso, total);
    const int cpu = util().RetornaPorcetagemUsoCPU();
    EXPECT_GE(cpu, 0);
    EXPECT_LE(cpu, 100);
    EXPECT_LE(util().NomeComputador().size(), 15);
    EXPECT_FALSE(util().RetornaSistemaOperacionalMaquina().isEmpty());
    EXPECT_EQ(util().PathSystem(), QString());
    const QString ip = util().RetornaIPLocalMaquina();
    EXPECT_TRUE(ip.isEmpty() || QHostAddress(ip).protocol() == QAbstractSocket::IPv4Protocol)
        << ip.toStdString();
    EXPECT_TRUE(util().RetornaCaminhoAplicacaoAtual().endsWith(u'/'));
    EXPECT_THROW(UClass::VerificaBuildWindows(19041), EConvertError);
}

TEST(TFuncoesTest, ConectividadePeloStatusHttp)
{
    TServidorHttp ok(200);
    EXPECT_TRUE(util().VerificaConectividade(u"http://"_s + ok.endereco()));
    EXPECT_TRUE(ok.pedido().contains("User-Agent: InetURL:/1.0"));
    EXPECT_TRUE(UClass::ValidaLink(ok.endereco())); // "http://" put in front

    TServidorHttp redireciona(302);
    EXPECT_TRUE(UClass::ValidaLink(u"HTTP://"_s + redireciona.endereco()));
    EXPECT_FALSE(util().VerificaConectividade(u"http://"_s + redireciona.endereco()));

    TServidorHttp falta(404);
    EXPECT_FALSE(UClass::ValidaLink(falta.endereco()));

    const QString anterior = Util::Funcoes::TFuncoes::EnderecoTesteInternet();
    Util::Funcoes::TFuncoes::DefineEnderecoTesteInternet(u"http://"_s + ok.endereco());
    EXPECT_TRUE(util().VerificaConexaoInternet());
    Util::Funcoes::TFuncoes::DefineEnderecoTesteInternet(u"http://127.0.0.1:1/"_s);
    EXPECT_FALSE(util().VerificaConexaoInternet());
    Util::Funcoes::TFuncoes::DefineEnderecoTesteInternet(anterior);
}

TEST(TFuncoesTest, RecursoEZip)
{
    TPastaTemporaria pasta;
    const QString existente = pasta.Escreve(u"ja.txt"_s, "meu");
    EXPECT_TRUE(UClass::ExtraiRecurso(u"QUALQUER"_s, u"ja.txt"_s, UClass::tpTXT, pasta.Caminho()));
    QFile arquivo(existente);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("meu"));
    EXPECT_EQ(mensagemDe([&] {
                  UClass::ExtraiRecurso(u"FALTA"_s, u"novo.txt"_s, UClass::tpOUTROS,
                                        pasta.Caminho());
              }),
              u"Resource FALTA not found"_s);

    const QString zip = pasta.Arquivo(u"pacote.zip"_s);
    CompactadorZip::AdicionaArquivo(zip, pasta.Escreve(u"um.xml"_s, "<a/>"));
    CompactadorZip::AdicionaArquivo(zip, pasta.Escreve(u"dois.txt"_s, "2"));
    const QString destino = pasta.Arquivo(u"destino"_s);
    QDir().mkdir(destino);
    EXPECT_TRUE(UClass::ShellUnzip(pasta.Arquivo(u"pacote.zip"_s), destino, u"*.xml"_s));
    EXPECT_EQ(QDir(destino).entryList(QDir::Files), QStringList{u"um.xml"_s});
    EXPECT_THROW(UClass::ShellUnzip(pasta.Arquivo(u"falta.zip"_s), destino, QString()), EBase);
}

TEST(funcoesTest, IndiceDaImpressoraContadoDoFim)
{
    const QStringList impressoras{u"Laser"_s, u"Termica"_s, u"PDF"_s};
    EXPECT_EQ(funcoes::indiceImpressora(u"laser"_s, impressoras), 2);
    EXPECT_EQ(funcoes::indiceImpressora(u"PDF"_s, impressoras), 0);
    EXPECT_EQ(funcoes::indiceImpressora(u"Outra"_s, impressoras), -1);
}

TEST(funcoesTest, CriaDiretorioOuAvisa)
{
    TPastaTemporaria pasta;
    TMensagensGravadas mensagens;
    const QString nova = pasta.Arquivo(u"a/b/c"_s);
    EXPECT_TRUE(funcoes::CriaDiretorio(nova));
    EXPECT_TRUE(QDir(nova).exists());
    EXPECT_TRUE(funcoes::CriaDiretorio(nova));

    const QString arquivo = pasta.Escreve(u"arquivo"_s, "x");
    EXPECT_FALSE(funcoes::CriaDiretorio(arquivo + u"/dentro"_s));
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().first().startsWith(u"Erro ao criar diretório.\r"_s));
    EXPECT_GT(mensagens.alertas().first().size(), 25);
}
