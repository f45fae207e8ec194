#include "core/funcoes/funcoes.Sistema.h"

#include "platform/Processo.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TRelogioFixo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Sets TZ for the test and puts the previous value back.
class TFusoDoTeste
{
public:
    explicit TFusoDoTeste(const char *pFuso)
        : m_anterior(qgetenv("TZ"))
        , m_tinha(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", pFuso);
        tzset();
    }
    ~TFusoDoTeste()
    {
        if (m_tinha)
            qputenv("TZ", m_anterior);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_anterior;
    bool m_tinha;
};

} // namespace

TEST(FuncoesSistemaTest, FusoHorarioDoSistema)
{
    const struct
    {
        const char *fuso;
        QDateTime quando;
        int parametro;
        bool consideraVerao;
        const char *esperado;
    } casos[] = {
        {"America/Sao_Paulo", QDateTime(QDate(2024, 6, 1), QTime(12, 0)), 1, true, "-03:00"},
        {"America/Manaus", QDateTime(QDate(2024, 6, 1), QTime(12, 0)), 1, true, "-04:00"},
        // November 2018: Brasília under daylight saving.
        {"America/Sao_Paulo", QDateTime(QDate(2018, 11, 20), QTime(12, 0)), 1, true, "-02:00"},
        {"America/Sao_Paulo", QDateTime(QDate(2018, 11, 20), QTime(12, 0)), 0, true, "-03:00"},
        {"America/Sao_Paulo", QDateTime(QDate(2018, 11, 20), QTime(12, 0)), 1, false, "-03:00"},
        {"Europe/Lisbon", QDateTime(QDate(2024, 1, 10), QTime(12, 0)), 1, true, "-00:00"},
        {"Europe/Berlin", QDateTime(QDate(2024, 1, 10), QTime(12, 0)), 1, true, "+01:00"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.fuso) + " " + caso.esperado);
        const TFusoDoTeste fuso(caso.fuso);
        const TRelogioFixo relogio(
            QDateTime(caso.quando.date(), caso.quando.time(), QTimeZone::systemTimeZone()));
        funcoes::ParametroHorarioVeraoAtivo = [&] { return caso.parametro; };
        QString texto;
        funcoes::RetornaFusoHorario(caso.consideraVerao, texto);
        EXPECT_EQ(texto, QString::fromUtf8(caso.esperado));
    }
    funcoes::ParametroHorarioVeraoAtivo = nullptr;
}

TEST(FuncoesSistemaTest, HorarioDeVerao)
{
    const TFusoDoTeste fuso("America/Sao_Paulo");
    EXPECT_TRUE(funcoes::PossuiHorarioVerao()); // the zone's history has it
    {
        const TRelogioFixo relogio(
            QDateTime(QDate(2018, 11, 20), QTime(12, 0), QTimeZone::systemTimeZone()));
        EXPECT_TRUE(funcoes::HorarioVeraoAtivo());
    }
    const TRelogioFixo relogio(
        QDateTime(QDate(2024, 11, 20), QTime(12, 0), QTimeZone::systemTimeZone()));
    EXPECT_FALSE(funcoes::HorarioVeraoAtivo());
    const TFusoDoTeste utc("UTC");
    EXPECT_FALSE(funcoes::PossuiHorarioVerao());
}

TEST(FuncoesSistemaTest, ListaArquivosDaPastaSemRecursao)
{
    TPastaTemporaria pasta;
    pasta.Escreve(u"nota.xml"_s, "x");
    QDir(pasta.Caminho()).mkpath(u"lote/interno"_s);
    QFile(pasta.Caminho() + u"/lote/interno/escondido.txt"_s).open(QIODevice::WriteOnly);
    EXPECT_EQ(funcoes::ListaArquivosPasta(pasta.Caminho(), false),
              QStringList{pasta.Caminho() + u"/nota.xml"_s});
    EXPECT_EQ(funcoes::ListaArquivosPasta(pasta.Caminho(), true),
              (QStringList{pasta.Caminho() + u"/lote"_s, pasta.Caminho() + u"/nota.xml"_s}));
    EXPECT_EQ(funcoes::ListaArquivosPasta(pasta.Caminho() + u"/nao-existe"_s, true), QStringList());
    EXPECT_TRUE(funcoes::PossuiAtributo(16 | 32, 16));
    EXPECT_FALSE(funcoes::PossuiAtributo(32, 16 | 32 | 1));
}

TEST(FuncoesSistemaTest, SemInternetAvisaQuandoPedido)
{
    using R = QNetworkInformation::Reachability;
    TMensagensGravadas mensagens;
    EXPECT_TRUE(funcoes::ExisteConexaoInternet(true, R::Online));
    EXPECT_TRUE(funcoes::ExisteConexaoInternet(true, R::Local));
    EXPECT_FALSE(funcoes::ExisteConexaoInternet(false, R::Disconnected));
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_FALSE(funcoes::ExisteConexaoInternet(true, R::Disconnected));
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Não foi encontrada conexão com a internet!           \r"
                          u"Verifique as configurações de seus adaptadores de rede \r"
                          u"ou seu provedor de acesso à internet."_s});
}

TEST(FuncoesSistemaTest, ContaPorNomeSemCaixaMasEncerraSoComNomeExato)
{
    TPastaTemporaria pasta;
    const QString programa = pasta.Arquivo(u"KOV_Assinatura_NF-e"_s);
    ASSERT_TRUE(QFile::copy(u"/bin/sleep"_s, programa));
    const qint64 pid = Processo::inicia(programa, {u"20"_s});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(funcoes::QuantidadeProcessos(u"kov_assinatura_nf-e"_s), 1);
    EXPECT_EQ(funcoes::QuantidadeProcessos(programa.toUpper()), 1);

    funcoes::EncerraProcesso(u"kov_assinatura_nf-e"_s);
    EXPECT_EQ(funcoes::QuantidadeProcessos(u"KOV_Assinatura_NF-e"_s), 1);

    funcoes::EncerraProcesso(u"KOV_Assinatura_NF-e"_s);
    QElapsedTimer relogio;
    relogio.start();
    while (funcoes::QuantidadeProcessos(u"KOV_Assinatura_NF-e"_s) > 0 && relogio.elapsed() < 2000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(funcoes::QuantidadeProcessos(u"KOV_Assinatura_NF-e"_s), 0);
}
