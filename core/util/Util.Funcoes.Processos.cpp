// Processes, commands and services of the utility singleton.
#include "core/util/Util.Funcoes.h"

#include "core/util/UClassFuncoes.Processos.h"
#include "platform/EBase.h"
#include "platform/Processo.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace Util::Funcoes {

namespace {

// systemctl may wait for a unit that hangs; we never wait for ever on it.
constexpr int TempoLimiteServicoMs = 30000;

Processo::TResultadoExecucao systemctl(const QStringList &pArgumentos, QByteArray *pSaida = nullptr)
{
    Processo::TOpcoesExecucao opcoes;
    opcoes.tempoLimiteMs = TempoLimiteServicoMs;
    if (pSaida)
        opcoes.aoLerSaida = [pSaida](const QByteArray &pBloco) { pSaida->append(pBloco); };
    return Processo::executa(u"systemctl"_s, pArgumentos, opcoes);
}

bool terminouBem(const Processo::TResultadoExecucao &pResultado)
{
    return pResultado.iniciou && pResultado.saidaNormal && pResultado.codigoSaida == 0;
}

// A service name that starts with "-" must not be read as an option.
QStringList comNomeServico(QStringList pArgumentos, const QString &pNomeServico)
{
    pArgumentos << u"--"_s << pNomeServico;
    return pArgumentos;
}

} // namespace

bool TFuncoes::executaRegistrado(const QString &pComando,
                                 const std::function<void(const QByteArray &)> &pAoLerSaida)
{
    if (vBloqueiaNovosProcessos_ExecComando)
        return false;
    QStringList argumentos = Processo::separaLinhaComando(pComando);
    if (argumentos.isEmpty())
        return false;
    const QString programa = argumentos.takeFirst();

    const auto encerrar = std::make_shared<std::atomic<bool>>(false);
    struct TRemoveDaLista
    {
        TFuncoes &funcoes;
        const std::shared_ptr<std::atomic<bool>> &chave;
        ~TRemoveDaLista()
        {
            const std::lock_guard trava(funcoes.vTravaProcessos_ExecComando);
            funcoes.vInfoProcessos_ExecComando.remove_if(
                [this](const TInfoProcesso_ExecComando &pInfo) { return pInfo.Encerrar == chave; });
        }
    } removeDaLista{*this, encerrar};

    Processo::TOpcoesExecucao opcoes;
    opcoes.aoLerSaida = pAoLerSaida;
    opcoes.interromper = encerrar.get();
    opcoes.aoIniciar = [this, &encerrar](qint64 pPid) {
        TInfoProcesso_ExecComando info{Processo::caminhoExecutavel(pPid), {pPid}, encerrar};
        const std::lock_guard trava(vTravaProcessos_ExecComando);
        vInfoProcessos_ExecComando.push_back(std::move(info));
    };
    const Processo::TResultadoExecucao resultado = Processo::executa(programa, argumentos, opcoes);
    return terminouBem(resultado);
}

bool TFuncoes::ExecComando(const QString &pComando)
{
    return executaRegistrado(pComando, {});
}

bool TFuncoes::ExecComandoECapturaSaida(
    const QString &pComando, const TCallBackSaida_ExecComando &pCallBackSaida_ExecComando,
    const QString &pCaminhoArquivoSaida_ExecComando)
{
    if (vBloqueiaNovosProcessos_ExecComando)
        return false;
    QFile arquivo(pCaminhoArquivoSaida_ExecComando.trimmed());
    const bool gravaArquivo = !arquivo.fileName().isEmpty();
    if (gravaArquivo && !arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw EBase(u"Não foi possível criar o arquivo \"%1\".\r%2"_s.arg(arquivo.fileName(),
                                                                          arquivo.errorString()));
    // One decoder for the whole run: a character split between two blocks stays whole.
    QStringDecoder decodificador(QStringDecoder::System);
    return executaRegistrado(pComando, [&](const QByteArray &pBloco) {
        const QString texto = decodificador.decode(pBloco);
        if (pCallBackSaida_ExecComando)
            pCallBackSaida_ExecComando(texto);
        if (gravaArquivo) {
            arquivo.write(texto.toUtf8());
            arquivo.flush();
        }
    });
}

void TFuncoes::FinalizarProcessos_ExecComando(int pSegundosBloqueioNovosProcessos_ExecComando)
{
    const bool bloqueia = pSegundosBloqueioNovosProcessos_ExecComando >= 0;
    if (bloqueia)
        vBloqueiaNovosProcessos_ExecComando = true;
    for (;;) {
        bool vazia = false;
        {
            const std::lock_guard trava(vTravaProcessos_ExecComando);
            if (vInfoProcessos_ExecComando.empty())
                break;
            // The runner waiting on it ends and reaps it within its next wait step.
            vInfoProcessos_ExecComando.front().Encerrar->store(true);
            vInfoProcessos_ExecComando.pop_front();
            vazia = vInfoProcessos_ExecComando.empty();
        }
        if (vazia)
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    if (bloqueia) {
        std::this_thread::sleep_for(
            std::chrono::seconds(pSegundosBloqueioNovosProcessos_ExecComando));
        vBloqueiaNovosProcessos_ExecComando = false;
    }
}

qsizetype TFuncoes::QuantidadeProcessos_ExecComando() const
{
    const std::lock_guard trava(vTravaProcessos_ExecComando);
    return static_cast<qsizetype>(vInfoProcessos_ExecComando.size());
}

qint64 TFuncoes::CriaProcesso(const QString &pCommand) const
{
    return UClassFuncoes::TFuncoes::CriaProcesso(pCommand);
}

QString TFuncoes::RetornaNomeProcessoDoProcessInformation(
    const TProcessInformation &pProcessInformation) const
{
    return Processo::caminhoExecutavel(pProcessInformation.dwProcessId);
}

QString TFuncoes::RetornaNomeProcessoDoPID(quint32 pProcessID) const
{
    return Processo::caminhoExecutavel(pProcessID);
}

QString TFuncoes::RetornaNomeProcessoDoPID(qint32 pProcessID) const
{
    return Processo::caminhoExecutavel(pProcessID);
}

int TFuncoes::QuantidaProcessoRodando(const QString &pNome) const
{
    int quantidade = 0;
    for (const Processo::TInfoProcessoSistema &info : Processo::processos())
        if (info.nome.compare(pNome, Qt::CaseInsensitive) == 0)
            ++quantidade;
    return quantidade;
}

bool TFuncoes::ProcessoExiste(const QString &pExeName, qint64 pIDProcesso) const
{
    return UClassFuncoes::TFuncoes::ProcessoExiste(pExeName, pIDProcesso);
}

void TFuncoes::FinalizarProcessoPeloNome(const QString &pNomeProcesso) const
{
    for (const Processo::TInfoProcessoSistema &info : Processo::processos())
        if (info.nome.compare(pNomeProcesso, Qt::CaseInsensitive) == 0)
            Processo::encerraArvore(info.pid);
}

void TFuncoes::FinalizarProcessoPeloPID(qint64 pProcessID) const
{
    Processo::encerraArvore(pProcessID);
}

quintptr TFuncoes::GetHWNDFromPID(qint64 pId) const
{
    return UClassFuncoes::TFuncoes::GetHWNDFromPID(pId);
}

void TFuncoes::SetaFocoProcessoExterno(quintptr pHandle) const
{
    UClassFuncoes::TFuncoes::SetaFocoProcessoExterno(pHandle);
}

bool TFuncoes::IniciarServico(const QString &pNomeServico) const
{
    return terminouBem(systemctl(comNomeServico({u"start"_s}, pNomeServico)));
}

bool TFuncoes::PararServico(const QString &pNomeServico) const
{
    return terminouBem(systemctl(comNomeServico({u"stop"_s}, pNomeServico)));
}

Util::Enum::TStatusServico TFuncoes::VerificaServico(const QString &pNomeServico) const
{
    using Util::Enum::TStatusServico;
    QByteArray saida;
    const auto resultado = systemctl(
        comNomeServico({u"show"_s, u"--property=LoadState,ActiveState"_s}, pNomeServico), &saida);
    if (!terminouBem(resultado))
        return TStatusServico::ssIndefinido;
    QString carga;
    QString atividade;
    for (const QByteArray &linha : saida.split('\n')) {
        if (linha.startsWith("LoadState="))
            carga = QString::fromUtf8(linha.mid(10)).trimmed();
        else if (linha.startsWith("ActiveState="))
            atividade = QString::fromUtf8(linha.mid(12)).trimmed();
    }
    if (carga.isEmpty() || carga == u"not-found"_s)
        return TStatusServico::ssNaoInstalado;
    // systemd's states in the service manager's numbers: no unit is ever paused.
    std::uint32_t estado = 0;
    if (atividade == u"active"_s || atividade == u"reloading"_s)
        estado = 4; // running
    else if (atividade == u"inactive"_s || atividade == u"failed"_s)
        estado = 1; // stopped
    else if (atividade == u"activating"_s)
        estado = 2; // start pending
    else if (atividade == u"deactivating"_s)
        estado = 3; // stop pending
    else
        return TStatusServico::ssIndefinido;
    return Util::Enum::StatusServicoDoEstado(estado);
}

} // namespace Util::Funcoes
