#include "shell/startup/UAtlCliente.h"

#include "shell/startup/UAgendarAtualizacao.h"

#include "core/session/USessao.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/Relogio.h"
#include "platform/db/FbConexao.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TAutoridadeTeste.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TVariavelAmbiente.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QDateTime g_momento(QDate(2026, 3, 10), QTime(8, 0, 0));
const QDate g_hoje(2026, 3, 20);

class SubstituiExecutavelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(programa()));
        ASSERT_TRUE(QDir().mkpath(versoes()));
        escreve(executavel(), "versao antiga", g_momento);
    }

    QString programa() const { return m_pasta.Arquivo(u"programa"_s); }
    QString versoes() const { return m_pasta.Arquivo(u"versoes"_s); }
    QString executavel() const { return programa() + u"/tarnovelisk"_s; }
    QString candidato() const { return versoes() + u"/tarnovelisk"_s; }
    QString copiaAntiga() const { return programa() + u"/VERSOES_OLD/OLD-tarnovelisk"_s; }

    static void escreve(const QString &pCaminho, const QByteArray &pConteudo,
                        const QDateTime &pMomento)
    {
        QFile arquivo(pCaminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(pConteudo);
        arquivo.flush(); // the time is set after the last write
        arquivo.setFileTime(pMomento, QFileDevice::FileModificationTime);
    }

    /// The candidate with its digest recorded as sha256sum writes it.
    void publica(const QByteArray &pConteudo, const QDateTime &pMomento)
    {
        escreve(candidato(), pConteudo, pMomento);
        QFile resumo(candidato() + u".sha256"_s);
        ASSERT_TRUE(resumo.open(QIODevice::WriteOnly));
        resumo.write(QCryptographicHash::hash(pConteudo, QCryptographicHash::Sha256).toHex()
                     + "  tarnovelisk\n");
    }

    static QByteArray conteudo(const QString &pCaminho)
    {
        QFile arquivo(pCaminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    TPastaTemporaria m_pasta;
};

} // namespace

TEST_F(SubstituiExecutavelTest, NovaVersaoOuRetornoNaJanelaDoDowngrade)
{
    struct Caso
    {
        const char *nome;
        qint64 segundos; // the candidate's time against the running file's
        QDate downgrade;
        bool troca;
    };
    const Caso casos[] = {
        {"mais nova", 60, {}, true},
        {"mesma hora", 0, g_hoje, false},
        {"um segundo mais velha, retorno há dois dias", -1, g_hoje.addDays(-2), true},
        {"um segundo mais velha, retorno daqui a dois dias", -1, g_hoje.addDays(2), true},
        {"um segundo mais velha, retorno há três dias", -1, g_hoje.addDays(-3), false},
        {"mais velha, sem data de retorno", -1, {}, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        escreve(executavel(), "versao antiga", g_momento);
        publica("versao nova", g_momento.addSecs(caso.segundos));
        EXPECT_EQ(SubstituiExecutavel(executavel(), versoes(), caso.downgrade, g_hoje),
                  caso.troca);
        EXPECT_TRUE(QFileInfo(programa() + u"/VERSOES_OLD"_s).isDir());
        EXPECT_EQ(conteudo(executavel()), caso.troca ? "versao nova" : "versao antiga");
        if (caso.troca) {
            EXPECT_EQ(conteudo(copiaAntiga()), "versao antiga");
            // The next start finds both equal and does nothing.
            EXPECT_FALSE(SubstituiExecutavel(executavel(), versoes(), caso.downgrade, g_hoje));
        }
    }
}

TEST_F(SubstituiExecutavelTest, CopiaAntigaDaTrocaAnteriorDaLugarAAtual)
{
    ASSERT_TRUE(QDir().mkpath(programa() + u"/VERSOES_OLD"_s));
    escreve(copiaAntiga(), "versao de antes de ontem", g_momento.addDays(-2));
    publica("versao nova", g_momento.addSecs(3600));
    EXPECT_TRUE(SubstituiExecutavel(executavel(), versoes(), {}, g_hoje));
    EXPECT_EQ(conteudo(copiaAntiga()), "versao antiga");
    EXPECT_EQ(conteudo(executavel()), "versao nova");
}

TEST_F(SubstituiExecutavelTest, SemResumoQueConfiraNadaEhTrocado)
{
    publica("versao nova", g_momento.addSecs(60));
    struct Caso
    {
        const char *nome;
        std::function<void()> estraga;
    };
    const Caso casos[] = {
        {"sem resumo registrado", [this] { QFile::remove(candidato() + u".sha256"_s); }},
        {"arquivo alterado depois do resumo",
         [this] {
             publica("versao nova", g_momento.addSecs(60));
             escreve(candidato(), "versao nova, alterada", g_momento.addSecs(60));
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.estraga();
        EXPECT_FALSE(SubstituiExecutavel(executavel(), versoes(), {}, g_hoje));
        EXPECT_EQ(conteudo(executavel()), "versao antiga");
        EXPECT_FALSE(QFile::exists(copiaAntiga()));
    }
}

TEST_F(SubstituiExecutavelTest, CopiaQueFalhaDeixaOExecutavelEACopiaAntiga)
{
    ASSERT_TRUE(QDir().mkpath(programa() + u"/VERSOES_OLD"_s));
    escreve(copiaAntiga(), "versao de antes", g_momento.addDays(-2));
    publica("versao nova", g_momento.addSecs(60));
    // A copy cut short (a full disk): the bytes written do not match the digest.
    const TCopiaArquivo copiaPelaMetade = [](const QString &pOrigem, const QString &pDestino) {
        QFile origem(pOrigem);
        QFile destino(pDestino);
        if (!origem.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly))
            return false;
        destino.write(origem.read(origem.size() / 2));
        return true;
    };
    EXPECT_FALSE(SubstituiExecutavel(executavel(), versoes(), {}, g_hoje, copiaPelaMetade));
    EXPECT_EQ(conteudo(executavel()), "versao antiga");
    EXPECT_EQ(conteudo(copiaAntiga()), "versao de antes");
    EXPECT_EQ(QDir(programa()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"tarnovelisk"_s});
    // A copy that cannot be made at all.
    EXPECT_FALSE(SubstituiExecutavel(executavel(), versoes(), {}, g_hoje,
                                     [](const QString &, const QString &) { return false; }));
    EXPECT_EQ(conteudo(executavel()), "versao antiga");
}

TEST_F(SubstituiExecutavelTest, SemCandidatoNadaAcontece)
{
    EXPECT_FALSE(SubstituiExecutavel(executavel(), versoes(), g_hoje, g_hoje));
    EXPECT_EQ(conteudo(executavel()), "versao antiga");
    EXPECT_TRUE(QFileInfo(programa() + u"/VERSOES_OLD"_s).isDir());
}

TEST(RetornaCaminhoVersoesTest, SoComAsDuasColunasECaminhoValido)
{
    TBancoDoLogin banco;
    banco.Executa({u"DELETE FROM VERSOESCAB"_s});
    EXPECT_EQ(RetornaCaminhoVersoes(banco.Conexao()), QString());
    banco.Executa({u"INSERT INTO VERSOESCAB (CAMINHOVERSOES, CAMINHOVALIDO) VALUES "
                   "('/srv/versoes', 0)"_s});
    EXPECT_EQ(RetornaCaminhoVersoes(banco.Conexao()), QString());
    banco.Executa({u"UPDATE VERSOESCAB SET CAMINHOVALIDO = 1"_s});
    EXPECT_EQ(RetornaCaminhoVersoes(banco.Conexao()), u"/srv/versoes"_s);
    banco.Executa({u"ALTER TABLE VERSOESCAB DROP CAMINHOVALIDO"_s});
    EXPECT_EQ(RetornaCaminhoVersoes(banco.Conexao()), QString());
}

TEST(TAtlClienteTest, ValidaCaminhoVersoesGravaSeAPastaExiste)
{
    TBancoDoLogin banco;
    TPastaTemporaria pasta;
    banco.Executa({u"DELETE FROM VERSOESCAB"_s,
                   u"INSERT INTO VERSOESCAB (CAMINHOVERSOES, CAMINHOVALIDO) VALUES ('%1', 0)"_s
                       .arg(pasta.Caminho())});
    TAtlCliente::ValidaCaminhoVersoes(banco.Conexao());
    EXPECT_EQ(banco.Le(u"SELECT CAMINHOVALIDO FROM VERSOESCAB"_s), u"1"_s);
    banco.Executa({u"UPDATE VERSOESCAB SET CAMINHOVERSOES = '%1/nao-existe'"_s.arg(
        pasta.Caminho())});
    TAtlCliente::ValidaCaminhoVersoes(banco.Conexao());
    EXPECT_EQ(banco.Le(u"SELECT CAMINHOVALIDO FROM VERSOESCAB"_s), u"0"_s);
}

TEST(TAtlClienteTest, SemParametrosNoRegistroNaoTrocaNada)
{
    TPastaTemporaria registro;
    const TVariavelAmbiente semRegistro("TARNOVELISK_REGISTRO",
                                        registro.Caminho().toLocal8Bit());
    TBancoDoLogin banco;
    banco.Executa({u"DELETE FROM VERSOESCAB"_s,
                   u"INSERT INTO VERSOESCAB (CAMINHOVERSOES, CAMINHOVALIDO) VALUES "
                   "('/tmp', 1)"_s});
    EXPECT_FALSE(TAtlCliente::AtualizaVersaoLocal());
}

// ---- The online update client against a fake update server on 127.0.0.1 ----

namespace {

/// The update server's side: answers each message by the test's script, over TLS.
class TServidorAtualizadorTeste
{
public:
    using TRoteiro = std::function<QList<QByteArray>(const QByteArray &pMensagem)>;

    TServidorAtualizadorTeste(const TCertificadoTeste &pCertificado, TRoteiro pRoteiro)
        : m_roteiro(std::move(pRoteiro))
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(pCertificado.certificado);
        tls.setPrivateKey(pCertificado.chave);
        m_servidor.setSslConfiguration(tls);
        m_servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_servidor, &QTcpServer::pendingConnectionAvailable, &m_servidor,
                         [this] {
                             while (QTcpSocket *socket = m_servidor.nextPendingConnection())
                                 atende(socket);
                         });
    }

    quint16 porta() const { return m_servidor.serverPort(); }
    /// What arrived, once pQuantidade messages did or a second passed.
    const QList<QByteArray> &recebidas(qsizetype pQuantidade = 0)
    {
        QDeadlineTimer prazo(1000);
        while (m_recebidas.size() < pQuantidade && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return m_recebidas;
    }

private:
    void atende(QTcpSocket *pSocket)
    {
        QObject::connect(pSocket, &QIODevice::readyRead, pSocket, [this, pSocket] {
            // Messages have no terminator: each one starts with its tag.
            const QByteArray dados = pSocket->readAll();
            qsizetype inicio = dados.indexOf('[');
            while (inicio >= 0) {
                const qsizetype proximo = dados.indexOf('[', inicio + 1);
                const QByteArray mensagem = dados.mid(inicio, proximo < 0 ? -1 : proximo - inicio);
                m_recebidas << mensagem;
                int atraso = 0;
                for (const QByteArray &resposta : m_roteiro(mensagem)) {
                    atraso += 20;
                    QTimer::singleShot(atraso, pSocket, [pSocket, resposta] {
                        pSocket->write(resposta);
                        pSocket->flush();
                    });
                }
                inicio = proximo;
            }
        });
    }

    QSslServer m_servidor;
    TRoteiro m_roteiro;
    QList<QByteArray> m_recebidas;
};

class TAtlClienteOnlineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tlsAnterior = QSslConfiguration::defaultConfiguration();
        QSslConfiguration confia = m_tlsAnterior;
        confia.addCaCertificates({m_autoridade.certificado()});
        QSslConfiguration::setDefaultConfiguration(confia);
        TSessao::getInstancia().DefineUsuarioLogado(u"JOAO"_s);
        m_banco.Executa({u"DELETE FROM VERSOESCAB"_s, u"DELETE FROM VERSOESITEM"_s,
                         u"INSERT INTO VERSOESITEM (ID, CODSISTEMA) VALUES (1, '0000')"_s,
                         u"INSERT INTO VERSOESITEM (ID, CODSISTEMA) VALUES (2, '0151')"_s});
    }

    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(m_tlsAnterior);
        Relogio::define({});
    }

    void apontaPara(quint16 pPorta, const QString &pUsuarios = u"ADMIN,JOAO"_s)
    {
        m_banco.Executa({u"DELETE FROM VERSOESCAB"_s,
                         u"INSERT INTO VERSOESCAB (USAATUALIZADORONLINE, NOMESERVIDOR, "
                         "USUARIOSATUALIZAVERSAO) VALUES ('S', '127.0.0.1:%1', '%2')"_s.arg(pPorta)
                             .arg(pUsuarios)});
    }

    static void limite(const QString &pChave, int pMs)
    {
        TIniFile(QDir(PastaAplicacao::Caminho()).filePath(u"Pelvora.ini"_s))
            .WriteInteger(u"ATUALIZADOR"_s, pChave, pMs);
    }

    /// Runs one check; the program's end is recorded in m_encerramentos.
    bool verifica()
    {
        TAtlCliente cliente(m_banco.Conexao());
        cliente.DefineEncerramento([this](bool pReinicia) { m_encerramentos << pReinicia; });
        m_cliente = &cliente;
        bool fecha = true;
        const bool resultado = cliente.VerificaAtualizacao(fecha);
        m_cliente = nullptr;
        EXPECT_FALSE(fecha);
        return resultado;
    }

    /// The scheduling dialog that follows each refusal is cancelled.
    void cancelaAgendamentos()
    {
        m_mensagens.aoMostrar([](const TMensagemGravada &pMensagem) {
            if (pMensagem.tipo != TTipoCaixa::Pergunta)
                return;
            QTimer::singleShot(0, [] {
                auto *agendamento =
                    qobject_cast<TfrmAgendarAtualizacao *>(QApplication::activeModalWidget());
                ASSERT_NE(agendamento, nullptr);
                agendamento->btnCancelar->click();
            });
        });
    }

    static QByteArray comComputador(const QByteArray &pMensagem)
    {
        return pMensagem + ":" + TSessao::getInstancia().NomeComputador().left(15).toLatin1();
    }

    TAutoridadeTeste m_autoridade;
    TCertificadoTeste m_certificado = m_autoridade.emiteServidor();
    QSslConfiguration m_tlsAnterior;
    TBancoDoLogin m_banco;
    TMensagensGravadas m_mensagens;
    QList<bool> m_encerramentos;
    TAtlCliente *m_cliente = nullptr;
};

// The server's answers: status 0 to "[STATUS]", and to "[ATUALIZAR]" the given replies.
TServidorAtualizadorTeste::TRoteiro roteiro(QList<QByteArray> pAtualizando,
                                           QByteArray pStatus = "[STATUS]:0|")
{
    return [pAtualizando, pStatus](const QByteArray &pMensagem) -> QList<QByteArray> {
        if (pMensagem.startsWith("[STATUS]"))
            return {pStatus};
        if (pMensagem.startsWith("[ATUALIZAR]"))
            return QList<QByteArray>{"[OK]:1|"} + pAtualizando;
        return {};
    };
}

} // namespace

TEST(LeRespostasAtualizadorTest, TagEValorDeCadaResposta)
{
    using R = TRespostaAtualizador;
    struct Caso
    {
        const char *recebido;
        QList<R> respostas;
    };
    const Caso casos[] = {
        {"[STATUS]:0|", {R{u"[STATUS]"_s, 0}}},
        {"[PROGRESSO]:40|resto ignorado", {R{u"[PROGRESSO]"_s, 40}}},
        {"[OK]:", {R{u"[OK]"_s, 0}}},
        {"[ATUALIZANDO]:3|[ATUALIZANDO]:5|",
         {R{u"[ATUALIZANDO]"_s, 3}, R{u"[ATUALIZANDO]"_s, 5}}},
        {"[ERRO]:x|[OK]:1|", {R{u"[OK]"_s, 1}}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.recebido);
        EXPECT_EQ(LeRespostasAtualizador(caso.recebido), caso.respostas);
    }
}

TEST_F(TAtlClienteOnlineTest, ConversaCompletaTerminaReiniciando)
{
    TServidorAtualizadorTeste servidor(
        m_certificado, roteiro({"[ATUALIZANDO]:1|", "[PROGRESSO]:40|", "[PROGRESSO]:100|",
                                "[ATUALIZANDO]:3|", "[ATUALIZANDO]:5|"}));
    apontaPara(servidor.porta());
    m_mensagens.respondePerguntas({true});
    m_mensagens.aoMostrar([&](const TMensagemGravada &pMensagem) {
        if (pMensagem.tipo != TTipoCaixa::Alerta)
            return;
        ASSERT_NE(m_cliente, nullptr);
        EXPECT_EQ(m_cliente->LbMensagem->text(), u"Realizando atualização de base de dados"_s);
        EXPECT_FALSE(m_cliente->pgrsArquivo->isVisible());
        EXPECT_FALSE(m_cliente->StaticTextLoading->isEnabled());
    });
    EXPECT_TRUE(verifica());
    EXPECT_EQ(m_mensagens.perguntas(),
              QStringList{u"Existem novas versões disponiveis, atualizar agora?"_s});
    EXPECT_EQ(m_mensagens.alertas(),
              QStringList{u"O sistema será reiniciado para aplicar as alterações."_s});
    EXPECT_EQ(m_encerramentos, QList<bool>{true});
    EXPECT_EQ(servidor.recebidas(4),
              (QList<QByteArray>{comComputador("[STATUS]"),
                                 comComputador("[CONFIGCLI]CODEMP:|RAZEMP:|NOMEMP:|CGCEMP:"),
                                 comComputador("[ATUALIZAR]"), comComputador("[BUSCAR]")}));
    EXPECT_TRUE(m_banco.Conexao().Aberta());
    EXPECT_EQ(TIniFile(QDir(PastaAplicacao::Caminho()).filePath(u"Pelvora.ini"_s))
                  .ReadString(u"ATUALIZADOR"_s, u"Servidor"_s, QString()),
              u"127.0.0.1:%1"_s.arg(servidor.porta()));
}

TEST_F(TAtlClienteOnlineTest, ErrosDoServidorEncerramOPrograma)
{
    struct Caso
    {
        const char *nome;
        QByteArray erro;
        QStringList alertas;
    };
    const Caso casos[] = {
        {"erro 4", "[ERRO]:4|",
         {u"[ERRO 4] Erro ao tentar realizar atualização de base de dados.\nFavor entrar em "
          "contato com a Central de Suporte."_s,
          u"O sistema será encerrado. Em caso de dúvida sobre o erro, contate o Suporte "
          "Técnico."_s}},
        {"erro desconhecido", "[ERRO]:12|",
         {u"O sistema será encerrado. Em caso de dúvida sobre o erro, contate o Suporte "
          "Técnico."_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        m_mensagens.limpa();
        m_encerramentos.clear();
        TServidorAtualizadorTeste servidor(m_certificado,
                                           roteiro({"[PROGRESSO]:40|", caso.erro}));
        apontaPara(servidor.porta());
        m_mensagens.respondePerguntas({true});
        int progresso = -1;
        m_mensagens.aoMostrar([&](const TMensagemGravada &) {
            if (m_cliente && m_cliente->pgrsArquivo->isVisible())
                progresso = m_cliente->pgrsArquivo->value();
        });
        EXPECT_TRUE(verifica());
        EXPECT_EQ(m_mensagens.alertas(), caso.alertas);
        EXPECT_EQ(progresso, 40);
        EXPECT_EQ(m_encerramentos, QList<bool>{false});
    }
}

TEST_F(TAtlClienteOnlineTest, QuemNaoEstaNaListaNaoEhPerguntado)
{
    TServidorAtualizadorTeste servidor(m_certificado, roteiro({}));
    apontaPara(servidor.porta(), u"ADMIN"_s);
    EXPECT_TRUE(verifica());
    EXPECT_TRUE(m_mensagens.todas().isEmpty());
    EXPECT_EQ(servidor.recebidas(2),
              (QList<QByteArray>{comComputador("[STATUS]"), comComputador("[BUSCAR]")}));
}

TEST_F(TAtlClienteOnlineTest, ServidorOcupadoTerminaEmSilencio)
{
    TServidorAtualizadorTeste servidor(m_certificado, roteiro({}, "[STATUS]:3|"));
    apontaPara(servidor.porta());
    EXPECT_TRUE(verifica());
    EXPECT_TRUE(m_mensagens.todas().isEmpty());
    EXPECT_EQ(servidor.recebidas(), QList<QByteArray>{comComputador("[STATUS]")});
}

TEST_F(TAtlClienteOnlineTest, EsperasTemLimite)
{
    limite(u"EsperaStatusMs"_s, 300);
    limite(u"SilencioAtualizacaoMs"_s, 500);
    QElapsedTimer relogio;
    {
        SCOPED_TRACE("servidor que não responde ao status");
        TServidorAtualizadorTeste servidor(m_certificado,
                                           [](const QByteArray &) { return QList<QByteArray>{}; });
        apontaPara(servidor.porta());
        relogio.start();
        EXPECT_TRUE(verifica());
        EXPECT_LT(relogio.elapsed(), 4000);
        EXPECT_EQ(servidor.recebidas(), QList<QByteArray>{comComputador("[STATUS]")});
    }
    {
        SCOPED_TRACE("servidor que se cala durante a atualização");
        TServidorAtualizadorTeste servidor(m_certificado, roteiro({"[ATUALIZANDO]:1|"}));
        apontaPara(servidor.porta());
        m_mensagens.respondePerguntas({true});
        relogio.start();
        EXPECT_TRUE(verifica());
        EXPECT_LT(relogio.elapsed(), 6000);
        EXPECT_EQ(m_encerramentos, QList<bool>{false});
        EXPECT_TRUE(m_banco.Conexao().Aberta());
    }
    {
        SCOPED_TRACE("nenhum servidor na porta");
        m_mensagens.limpa();
        QTcpServer fechado;
        fechado.listen(QHostAddress::LocalHost, 0);
        const quint16 porta = fechado.serverPort();
        fechado.close();
        apontaPara(porta);
        EXPECT_FALSE(verifica());
        EXPECT_TRUE(m_mensagens.todas().isEmpty());
    }
    {
        SCOPED_TRACE("servidor sem TLS que nada diz");
        QTcpServer mudo;
        mudo.listen(QHostAddress::LocalHost, 0);
        apontaPara(mudo.serverPort());
        relogio.start();
        EXPECT_FALSE(verifica());
        EXPECT_LT(relogio.elapsed(), 9000);
    }
}

TEST_F(TAtlClienteOnlineTest, CertificadoNaoConfiavelNaoRecebeNada)
{
    TAutoridadeTeste outra;
    TServidorAtualizadorTeste servidor(outra.emiteServidor(), roteiro({}));
    apontaPara(servidor.porta());
    EXPECT_FALSE(verifica());
    EXPECT_TRUE(servidor.recebidas().isEmpty());
}

TEST_F(TAtlClienteOnlineTest, RecusaGuardaAPrimeiraDataEAgendamentoSuprimeAPergunta)
{
    TServidorAtualizadorTeste servidor(m_certificado, roteiro({}));
    apontaPara(servidor.porta());
    const QDateTime primeira(QDate(2026, 3, 10), QTime(17, 0));
    Relogio::define([&] { return primeira; });
    cancelaAgendamentos();
    m_mensagens.respondePerguntas({false});
    EXPECT_TRUE(verifica());
    Relogio::define([&] { return primeira.addDays(1); });
    m_mensagens.respondePerguntas({false});
    EXPECT_TRUE(verifica());
    EXPECT_EQ(m_mensagens.perguntas().size(), 2);
    EXPECT_EQ(m_banco.LeData(u"SELECT DATARECUSAATUALIZACAO FROM VERSOESCAB"_s), primeira.date());

    // An update scheduled for later today: no question; for an earlier minute: asked again.
    m_mensagens.limpa();
    m_banco.Executa({u"UPDATE VERSOESCAB SET DT_AGENDAMENTO = '2026-03-11', HR_AGENDAMENTO = "
                     "'17:30'"_s});
    EXPECT_TRUE(verifica());
    EXPECT_TRUE(m_mensagens.perguntas().isEmpty());
    m_banco.Executa({u"UPDATE VERSOESCAB SET HR_AGENDAMENTO = '16:59'"_s});
    cancelaAgendamentos();
    m_mensagens.respondePerguntas({false});
    EXPECT_TRUE(verifica());
    EXPECT_EQ(m_mensagens.perguntas().size(), 1);
}
