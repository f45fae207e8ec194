#include "platform/Processo.h"

#include "tests/support/PrintTo.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct CasoSaida
{
    const char *nome;
    const char *script;
    int codigo;
};

const CasoSaida casosSaida[] = {
    {"zero", "exit 0", 0},
    {"tres", "exit 3", 3},
    {"com saida", "printf x; exit 7", 7},
};

} // namespace

TEST(ProcessoTest, InformaCodigoDeSaida)
{
    for (const auto &caso : casosSaida) {
        SCOPED_TRACE(caso.nome);
        const auto resultado =
            Processo::executa(u"sh"_s, {u"-c"_s, QString::fromUtf8(caso.script)});
        EXPECT_TRUE(resultado.iniciou);
        EXPECT_TRUE(resultado.saidaNormal);
        EXPECT_EQ(resultado.codigoSaida, caso.codigo);
    }
}

TEST(ProcessoTest, ProgramaInexistenteNaoInicia)
{
    const auto resultado = Processo::executa(u"/nao/existe/programa"_s, {});
    EXPECT_FALSE(resultado.iniciou);
    EXPECT_FALSE(Processo::executa(u"programa-que-nao-existe-tk"_s, {}).iniciou);
}

TEST(ProcessoTest, TempoLimiteEncerraOPrograma)
{
    Processo::TOpcoesExecucao opcoes;
    opcoes.tempoLimiteMs = 200;
    QElapsedTimer relogio;
    relogio.start();
    const auto resultado = Processo::executa(u"sleep"_s, {u"20"_s}, opcoes);
    EXPECT_TRUE(resultado.iniciou);
    EXPECT_TRUE(resultado.tempoEsgotado);
    EXPECT_LT(relogio.elapsed(), 5000);
}

TEST(ProcessoTest, ArgumentosNaoPassamPorShell)
{
    QByteArray saida;
    Processo::TOpcoesExecucao opcoes;
    opcoes.aoLerSaida = [&](const QByteArray &pBloco) { saida += pBloco; };
    const auto resultado =
        Processo::executa(u"printf"_s, {u"%s|"_s, u"$(id); `id` *"_s, u"a b"_s}, opcoes);
    EXPECT_EQ(resultado.codigoSaida, 0);
    EXPECT_EQ(saida, QByteArray("$(id); `id` *|a b|"));
}

TEST(ProcessoTest, SeparaLinhaDeComandoPorAspasDuplas)
{
    EXPECT_EQ(Processo::separaLinhaComando(u"sh -c \"exit 3\"  x"_s),
              (QStringList{u"sh"_s, u"-c"_s, u"exit 3"_s, u"x"_s}));
    EXPECT_EQ(Processo::separaLinhaComando(u"  "_s), QStringList{});
}

TEST(ProcessoTest, SoReconheceComoNossoOQueIniciou)
{
    const qint64 pid = Processo::inicia(u"sleep"_s, {u"20"_s});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Processo::foiIniciadoPorNos(pid));
    EXPECT_FALSE(Processo::foiIniciadoPorNos(::getppid()));
    EXPECT_FALSE(Processo::foiIniciadoPorNos(::getpid()));
    EXPECT_FALSE(Processo::encerra(::getppid()));
    EXPECT_TRUE(Processo::encerra(pid));
}
