#include "core/util/Util.Funcoes.h"

#include "core/util/UClassFuncoes.Processos.h"
#include "platform/EBase.h"
#include "platform/Processo.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TVariavelAmbiente.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <unistd.h>

using namespace Qt::StringLiterals;
using Util::Enum::TStatusServico;
using Util::Funcoes::TFuncoes;

namespace {

// Waits up to two seconds for a condition another thread or process brings about.
template <typename F> bool aguarda(F pCondicao)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!pCondicao()) {
        if (relogio.elapsed() > 2000)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

TEST(TFuncoesProcessosTest, ExecComandoDevolveSucessoSoComCodigoZero)
{
    TFuncoes &funcoes = TFuncoes::get();
    EXPECT_TRUE(funcoes.ExecComando(u"true"_s));
    EXPECT_FALSE(funcoes.ExecComando(u"sh -c \"exit 1\""_s));
    EXPECT_FALSE(funcoes.ExecComando(u"programa-que-nao-existe-tk"_s));
    EXPECT_FALSE(funcoes.ExecComando(u""_s));
    EXPECT_EQ(funcoes.QuantidadeProcessos_ExecComando(), 0);
}

TEST(TFuncoesProcessosTest, CapturaSaidaLongaEmBlocosEmOrdem)
{
    TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(u"saida.txt"_s);
    // 10,000 numbered lines (about 49 KB): more than a dozen blocks.
    const QString comando =
        u"sh -c \"i=0; while [ $i -lt 10000 ]; do echo $i; i=$((i+1)); done\""_s;
    QStringList blocos;
    const bool ok = TFuncoes::get().ExecComandoECapturaSaida(
        comando, [&](const QString &pTexto) { blocos.append(pTexto); }, u"  "_s + arquivo + u" "_s);
    ASSERT_TRUE(ok);
    QString esperado;
    for (int i = 0; i < 10000; ++i)
        esperado += QString::number(i) + u'\n';
    EXPECT_EQ(blocos.join(QString()), esperado);
    EXPECT_GT(blocos.size(), 1);
    for (const QString &bloco : blocos)
        EXPECT_LE(bloco.size(), 4096);
    QFile gravado(arquivo);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(gravado.readAll()), esperado);
}

TEST(TFuncoesProcessosTest, CapturaDevolveFalsoComCodigoDiferenteDeZero)
{
    QString saida;
    EXPECT_FALSE(TFuncoes::get().ExecComandoECapturaSaida(
        u"sh -c \"printf erro >&2; exit 3\""_s, [&](const QString &pTexto) { saida += pTexto; },
        QString()));
    EXPECT_EQ(saida, u"erro"_s); // standard error goes with the output
}

TEST(TFuncoesProcessosTest, ArquivoQueNaoPodeSerCriadoLevantaErroSemIniciar)
{
    TPastaTemporaria pasta;
    const QString marca = pasta.Arquivo(u"rodou"_s);
    EXPECT_THROW(TFuncoes::get().ExecComandoECapturaSaida(u"touch "_s + marca, {},
                                                          pasta.Arquivo(u"nao/existe/saida.txt"_s)),
                 EBase);
    EXPECT_FALSE(QFileInfo::exists(marca));
    EXPECT_EQ(TFuncoes::get().QuantidadeProcessos_ExecComando(), 0);
}

TEST(TFuncoesProcessosTest, CallbackQueLevantaEncerraOComando)
{
    EXPECT_THROW(TFuncoes::get().ExecComandoECapturaSaida(
                     u"sh -c \"echo um; sleep 20\""_s,
                     [](const QString &) { throw EBase(u"parou"_s); }, QString()),
                 EBase);
    EXPECT_EQ(TFuncoes::get().QuantidadeProcessos_ExecComando(), 0);
}

// Takes about two seconds: the pause after the last command ends and one second of refusal.
TEST(TFuncoesProcessosTest, FinalizarEncerraComandosERecusaNovosNoPrazo)
{
    TFuncoes &funcoes = TFuncoes::get();
    bool resultadoLongo = true;
    std::thread longo([&] { resultadoLongo = funcoes.ExecComando(u"sleep 30"_s); });
    ASSERT_TRUE(aguarda([&] { return funcoes.QuantidadeProcessos_ExecComando() == 1; }));

    std::thread finalizador([&] { funcoes.FinalizarProcessos_ExecComando(1); });
    longo.join();
    EXPECT_FALSE(resultadoLongo);
    EXPECT_FALSE(funcoes.ExecComando(u"true"_s)); // refused while the second runs
    finalizador.join();
    EXPECT_TRUE(funcoes.ExecComando(u"true"_s));
}

TEST(TFuncoesProcessosTest, ProcessoExistePeloIdEParteDoNome)
{
    const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_FALSE(UClassFuncoes::TFuncoes::ProcessoExiste(nome, -1));
    EXPECT_TRUE(UClassFuncoes::TFuncoes::ProcessoExiste(nome.mid(1, 4).toUpper(), ::getpid()));
    EXPECT_FALSE(UClassFuncoes::TFuncoes::ProcessoExiste(u"outro-nome"_s, ::getpid()));
}

TEST(TFuncoesProcessosTest, FinalizaProcessoPeloNomeSemDiferencaDeCaixa)
{
    TPastaTemporaria pasta;
    // An executable of a name no other process has, so counting is exact.
    const QString programa = pasta.Arquivo(u"tk-espera"_s);
    ASSERT_TRUE(QFile::copy(u"/bin/sleep"_s, programa));
    TFuncoes &funcoes = TFuncoes::get();
    const qint64 pid = funcoes.CriaProcesso(programa + u" 20"_s);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(funcoes.RetornaNomeProcessoDoPID(static_cast<qint32>(pid)), programa);
    EXPECT_EQ(funcoes.QuantidaProcessoRodando(u"TK-ESPERA"_s), 1);
    EXPECT_TRUE(funcoes.ProcessoExiste(u"espera"_s, pid));

    UClassFuncoes::TFuncoes::FinalizaProcesso(u"Tk-Espera"_s);
    EXPECT_TRUE(aguarda([&] { return funcoes.QuantidaProcessoRodando(u"tk-espera"_s) == 0; }));
}

TEST(TFuncoesProcessosTest, CriaProcessoDeProgramaInexistenteDevolveZero)
{
    EXPECT_EQ(TFuncoes::get().CriaProcesso(u"programa-que-nao-existe-tk"_s), 0);
    EXPECT_EQ(TFuncoes::get().RetornaNomeProcessoDoProcessInformation({0}), QString());
}

namespace {

// A systemctl of the test's own, first in PATH, answering for three units.
class TSystemctlFalso
{
public:
    TSystemctlFalso()
    {
        const QString script = m_pasta.Escreve(u"systemctl"_s, R"(#!/bin/sh
case "$1:$3:$4" in
show:--:ligado) printf 'LoadState=loaded\nActiveState=active\n' ;;
show:--:parado) printf 'LoadState=loaded\nActiveState=failed\n' ;;
show:--:subindo) printf 'LoadState=loaded\nActiveState=activating\n' ;;
show:*) printf 'LoadState=not-found\nActiveState=inactive\n' ;;
start:ligado:|stop:ligado:) exit 0 ;;
*) exit 4 ;;
esac
)");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
    }

private:
    TPastaTemporaria m_pasta;
    TVariavelAmbiente m_path{"PATH", m_pasta.Caminho().toLocal8Bit() + ':' + qgetenv("PATH")};
};

struct CasoServico
{
    const char *nome;
    TStatusServico status;
};

const CasoServico casosServico[] = {
    {"ligado", TStatusServico::ssEmExecucao},
    {"parado", TStatusServico::ssParado},
    {"subindo", TStatusServico::ssIndefinido},
    {"nao-instalado", TStatusServico::ssNaoInstalado},
};

} // namespace

TEST(TFuncoesProcessosTest, ServicosSaoUnidadesDoSystemd)
{
    TSystemctlFalso systemctl;
    TFuncoes &funcoes = TFuncoes::get();
    for (const auto &caso : casosServico) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(funcoes.VerificaServico(QString::fromUtf8(caso.nome)), caso.status);
    }
    EXPECT_TRUE(funcoes.IniciarServico(u"ligado"_s));
    EXPECT_TRUE(funcoes.PararServico(u"ligado"_s));
    EXPECT_FALSE(funcoes.IniciarServico(u"negado"_s));
}

TEST(TFuncoesProcessosTest, SemSystemctlOEstadoEIndefinido)
{
    const TStatusServico status = [] {
        const TVariavelAmbiente path("PATH", "/nao/existe");
        return TFuncoes::get().VerificaServico(u"qualquer"_s);
    }();
    EXPECT_EQ(status, TStatusServico::ssIndefinido);
}
