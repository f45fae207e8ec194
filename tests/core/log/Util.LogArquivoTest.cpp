#include "core/log/Util.LogArquivo.h"
#include "core/util/Util.GlobalVAR.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "tests/core/log/LinhasDeLog.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using Util::LogArquivo::TLogArquivo;

using LinhasDeLog::linhas;
using TConexaoDoLog = LinhasDeLog::TConexao;

namespace {

class EDatabaseError : public EBase
{
public:
    using EBase::EBase;
};

const QString kObjetoConexao = u"TConexao"_s + QString(24, u' ');

// A clock the test moves; the log reads it from the calling thread.
struct TRelogioDeTeste
{
    std::shared_ptr<QDateTime> agora =
        std::make_shared<QDateTime>(QDate(2024, 3, 10), QTime(8, 5, 9));
    TLogArquivo::TRelogio relogio() const
    {
        return [a = agora] { return *a; };
    }
};

class LogArquivoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PastaAplicacao::DefineCaminho(pasta.Caminho());
        Util::GlobalVAR::DefineVersaoSoftware(u"9.03A"_s);
    }
    void TearDown() override
    {
        PastaAplicacao::DefineCaminho(QString());
        Util::GlobalVAR::DefineVersaoSoftware(QString());
    }
    QString pastaLog() const { return pasta.Caminho() + u"/log/"_s; }

    TPastaTemporaria pasta;
    TRelogioDeTeste relogio;
};

} // namespace

TEST_F(LogArquivoTest, NomeDoArquivoPeloPrefixoEData)
{
    TLogArquivo semPrefixo(QString(), relogio.relogio());
    TLogArquivo comPrefixo(u"Conexao"_s, relogio.relogio());
    EXPECT_TRUE(QFileInfo(pastaLog()).isDir());
    EXPECT_EQ(semPrefixo.NomeLog(),
              pastaLog() + u"Log"_s + PastaAplicacao::NomeExecutavel() + u"20240310.txt"_s);
    EXPECT_EQ(comPrefixo.NomeLog(), pastaLog() + u"LogConexao20240310.txt"_s);
    EXPECT_FALSE(QFileInfo::exists(comPrefixo.NomeLog())); // creation writes no line
}

TEST_F(LogArquivoTest, UmaLinhaPorChamadaNoLeiaute)
{
    QString arquivo;
    {
        TLogArquivo log(u"X"_s, relogio.relogio());
        arquivo = log.NomeLog();
        const TConexaoDoLog conexao;
        log.Debug(&conexao, u"depuração"_s);
        log.Info(&conexao, u"abrindo"_s);
        log.Alerta(nullptr, u"sem objeto"_s);
        log.Erro(&conexao, u"falhou"_s);
        log.ErroExcecao(&conexao, EDatabaseError(u"tabela inexistente"_s));
        log.AlertaExcecao(nullptr, std::runtime_error("fora"));
    }
    const QRegularExpression leiaute(
        u"^2024-03-10 08:05:09 9\\.03A [0-9A-F]{8} (DEBUG |INFO  |ALERTA|ERRO  ) : \\[(.*)\\] (.*)$"_s);
    struct Esperado
    {
        QString nivel, objeto, texto;
    };
    const Esperado esperados[] = {
        {u"DEBUG "_s, kObjetoConexao, u"depuração"_s},
        {u"INFO  "_s, kObjetoConexao, u"abrindo"_s},
        {u"ALERTA"_s, u"*"_s, u"sem objeto"_s},
        {u"ERRO  "_s, kObjetoConexao, u"falhou"_s},
        {u"ERRO  "_s, kObjetoConexao, u"Exceção EDatabaseError: tabela inexistente"_s},
        {u"ALERTA"_s, u"*"_s, u"Exceção runtime_error: fora"_s},
        {u"INFO  "_s, u"TLogArquivo"_s + QString(21, u' '), u"**** Log finalizado ****"_s},
    };
    const QStringList lidas = linhas(arquivo);
    ASSERT_EQ(lidas.size(), std::size(esperados));
    for (qsizetype i = 0; i < lidas.size(); ++i) {
        SCOPED_TRACE(lidas[i].toStdString());
        const auto m = leiaute.match(lidas[i]);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1), esperados[i].nivel);
        EXPECT_EQ(m.captured(2), esperados[i].objeto);
        EXPECT_EQ(m.captured(3), esperados[i].texto);
    }
}

TEST_F(LogArquivoTest, LogInativoNaoEscreve)
{
    QString arquivo;
    {
        TLogArquivo log(u"X"_s, relogio.relogio());
        arquivo = log.NomeLog();
        log.setLogAtivo(false);
        log.Erro(nullptr, u"não vai"_s);
    }
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

TEST_F(LogArquivoTest, VirarODiaComecaOutroArquivo)
{
    TLogArquivo log(u"X"_s, relogio.relogio());
    *relogio.agora = QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59));
    log.Info(nullptr, u"antes"_s);
    *relogio.agora = QDateTime(QDate(2024, 3, 11), QTime(0, 0, 1));
    log.Info(nullptr, u"depois"_s);
    EXPECT_EQ(log.NomeLog(), pastaLog() + u"LogX20240311.txt"_s);
    TLogArquivo::AguardaEscrita();
    const QStringList dia10 = linhas(pastaLog() + u"LogX20240310.txt"_s);
    const QStringList dia11 = linhas(pastaLog() + u"LogX20240311.txt"_s);
    ASSERT_EQ(dia10.size(), 1);
    ASSERT_EQ(dia11.size(), 1);
    EXPECT_TRUE(dia10[0].startsWith(u"2024-03-10 23:59:59 "_s) && dia10[0].endsWith(u"] antes"_s));
    EXPECT_TRUE(dia11[0].startsWith(u"2024-03-11 00:00:01 "_s) && dia11[0].endsWith(u"] depois"_s));
}

TEST_F(LogArquivoTest, VariasThreadsGravamLinhasInteiras)
{
    constexpr int kThreads = 8;
    constexpr int kLinhas = 250;
    QString arquivo;
    {
        TLogArquivo log(u"X"_s, relogio.relogio());
        arquivo = log.NomeLog();
        const QString longo(300, u'x'); // long lines show torn writes sooner
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kLinhas; ++i)
                    log.Info(nullptr, u"t%1 l%2 %3"_s.arg(t).arg(i).arg(longo));
            });
        for (auto &t : threads)
            t.join();
    }
    const QRegularExpression leiaute(
        u"^2024-03-10 08:05:09 9\\.03A [0-9A-F]{8} INFO   : \\[\\*\\] t(\\d) l(\\d+) x{300}$"_s);
    const QStringList lidas = linhas(arquivo);
    ASSERT_EQ(lidas.size(), kThreads * kLinhas + 1); // and the closing line
    std::vector<int> porThread(kThreads, 0);
    for (qsizetype i = 0; i + 1 < lidas.size(); ++i) {
        const auto m = leiaute.match(lidas[i]);
        ASSERT_TRUE(m.hasMatch()) << lidas[i].toStdString();
        // Each thread's lines keep their order.
        EXPECT_EQ(m.captured(2).toInt(), porThread[m.captured(1).toInt()]++);
    }
}

TEST_F(LogArquivoTest, PastaSemEscritaNaoBloqueiaNemFalha)
{
    QDir(pastaLog()).removeRecursively();
    pasta.Escreve(u"log"_s, "um arquivo no lugar da pasta");
    QElapsedTimer tempo;
    tempo.start();
    {
        TLogArquivo log(u"X"_s, relogio.relogio());
        for (int i = 0; i < 200; ++i)
            log.Erro(nullptr, u"perdida"_s);
        EXPECT_LT(tempo.elapsed(), 500); // the calls never wait for the disk
    }
    EXPECT_LT(tempo.elapsed(), 5000); // and lost lines do not hold up the end either
    EXPECT_TRUE(QFileInfo(pastaLog().chopped(1)).isFile());
}

TEST_F(LogArquivoTest, LogCompartilhadoUsaONomeDoExecutavel)
{
    EXPECT_EQ(&Util::LogArquivo::Log(), &Util::LogArquivo::Log());
    // Made by the first caller of the run, in the application folder of that moment.
    EXPECT_TRUE(QFileInfo(Util::LogArquivo::Log().NomeLog())
                    .fileName()
                    .startsWith(u"Log"_s + PastaAplicacao::NomeExecutavel()));
}

namespace {
class TThreadIntegracaoParceiroTributario
{
public:
    virtual ~TThreadIntegracaoParceiroTributario() = default;
};
} // namespace

TEST(LogArquivoColunaTest, NomeLongoSaiInteiro)
{
    const TConexaoDoLog conexao;
    const TThreadIntegracaoParceiroTributario longo; // 35 characters
    EXPECT_EQ(TLogArquivo::coluna(&conexao), kObjetoConexao);
    EXPECT_EQ(TLogArquivo::coluna(&longo), u"TThreadIntegracaoParceiroTributario"_s);
    EXPECT_EQ(TLogArquivo::coluna(static_cast<const TConexaoDoLog *>(nullptr)), u"*"_s);
}
