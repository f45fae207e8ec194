#include "core/util/Util.Funcoes.h"

#include "core/util/UClassFuncoes.Maquina.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutex>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

#include <optional>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
namespace UClass = UClassFuncoes::TFuncoes;

namespace {

// A value of /proc/meminfo in bytes.
std::optional<qint64> memoria(const QString &pChave)
{
    QFile arquivo(u"/proc/meminfo"_s);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream leitor(&arquivo);
    QString linha;
    while (leitor.readLineInto(&linha)) {
        if (!linha.startsWith(pChave + u':'))
            continue;
        bool ok = false;
        const qint64 kib = linha.section(u':', 1).trimmed().section(u' ', 0, 0).toLongLong(&ok);
        return ok ? std::optional<qint64>(kib * 1024) : std::nullopt;
    }
    return std::nullopt;
}

int emMebibytes(qint64 pBytes)
{
    return int(pBytes / 1048576);
}

// Busy and total jiffies of all processors.
std::pair<quint64, quint64> tempoProcessador()
{
    QFile arquivo(u"/proc/stat"_s);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EBase(arquivo.errorString());
    const QStringList campos =
        QString::fromLatin1(arquivo.readLine()).simplified().split(u' ').mid(1);
    if (campos.size() < 4)
        throw EBase(u"/proc/stat"_s);
    quint64 total = 0;
    for (const QString &campo : campos)
        total += campo.toULongLong();
    const quint64 ocioso =
        campos[3].toULongLong() + (campos.size() > 4 ? campos[4].toULongLong() : 0);
    return {total - ocioso, total};
}

QString tamanho(double pValor, const char *pUnidade)
{
    return TFormatoNumero::FormatFloat(u"0.00"_s, pValor) + QString::fromLatin1(pUnidade);
}

struct TConfiguracaoRede
{
    QMutex trava;
    QString endereco = u"https://www.google.com/"_s;
};

TConfiguracaoRede &configuracaoRede()
{
    static TConfiguracaoRede configuracao;
    return configuracao;
}

} // namespace

namespace Util::Funcoes {

int TFuncoes::RetornaTotalMemoriaRAMEmMegabytes() const
{
    const auto total = memoria(u"MemTotal"_s);
    if (!total)
        throw EBase(u"Falha ao obter a informação sobre a memória total."_s);
    return emMebibytes(*total);
}

int TFuncoes::RetornaUsoMemoriaRAMEmMegabytes() const
{
    const auto total = memoria(u"MemTotal"_s);
    const auto disponivel = memoria(u"MemAvailable"_s);
    if (!total || !disponivel)
        throw EBase(u"Falha ao obter a informação sobre a memória usada."_s);
    return emMebibytes(*total) - emMebibytes(*disponivel);
}

QString TFuncoes::RetornaModeloCPU() const
{
    QFile arquivo(u"/proc/cpuinfo"_s);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return u"Erro ao obter informações da CPU"_s;
    QTextStream leitor(&arquivo);
    QString linha;
    while (leitor.readLineInto(&linha))
        if (linha.startsWith(u"model name"_s))
            return linha.section(u':', 1).trimmed();
    return {};
}

int TFuncoes::RetornaPorcetagemUsoCPU() const
{
    try {
        const auto [ocupado1, total1] = tempoProcessador();
        QThread::msleep(100);
        const auto [ocupado2, total2] = tempoProcessador();
        if (total2 <= total1)
            return 0;
        return int((ocupado2 - ocupado1) * 100 / (total2 - total1));
    } catch (const EBase &e) {
        throw EBase(u"Erro: "_s + e.Message());
    }
}

QString TFuncoes::RetornaSistemaOperacionalMaquina() const
{
    const QString nome = QSysInfo::prettyProductName();
    return nome.isEmpty() ? u"Não foi possível obter o nome do sistema operacional"_s : nome;
}

QString TFuncoes::RetornaNomeMaquina() const
{
    const QString nome = qEnvironmentVariable("COMPUTERNAME");
    return nome.isEmpty() ? QHostInfo::localHostName() : nome;
}

QString TFuncoes::NomeComputador() const
{
    return UClass::NomeComputador();
}

QString TFuncoes::RetornaNomeUsuarioMaquina() const
{
    const QString nome = qEnvironmentVariable("USERNAME");
    return nome.isEmpty() ? qEnvironmentVariable("USER") : nome;
}

QString TFuncoes::UsuarioLogadoWindows() const
{
    passwd registro{};
    passwd *achado = nullptr;
    char memoriaAuxiliar[1024];
    if (getpwuid_r(geteuid(), &registro, memoriaAuxiliar, sizeof memoriaAuxiliar, &achado) != 0
        || !achado)
        return {};
    return QString::fromLocal8Bit(achado->pw_name);
}

QString TFuncoes::RetornaIPLocalMaquina() const
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    if (info.error() != QHostInfo::NoError)
        return {};
    const auto enderecos = info.addresses();
    for (const QHostAddress &endereco : enderecos)
        if (endereco.protocol() == QAbstractSocket::IPv4Protocol)
            return endereco.toString(); // dotted form: other workstations record it so
    return {};
}

QString TFuncoes::PathSystem() const
{
    return {};
}

QString TFuncoes::RetornaCaminhoAplicacaoAtual() const
{
    return PastaAplicacao::Caminho();
}

QString TFuncoes::SerialNumHd() const
{
    return UClass::SerialNumHd();
}

QString TFuncoes::SerialVolume() const
{
    return UClass::SerialNumHd();
}

bool TFuncoes::VerificaRedeConfigurada() const
{
    return UClass::conectadoInternet(false);
}

bool TFuncoes::VerificaConexaoInternet() const
{
    return !statusHttp(EnderecoTesteInternet(), 3000, true).isEmpty();
}

bool TFuncoes::VerificaConectividade(const QString &pUrl) const
{
    const QString status = statusHttp(pUrl, 3000, false);
    return status == u"200"_s || status == u"300"_s;
}

QString TFuncoes::EnderecoTesteInternet()
{
    QMutexLocker trava(&configuracaoRede().trava);
    return configuracaoRede().endereco;
}

void TFuncoes::DefineEnderecoTesteInternet(const QString &pEndereco)
{
    QMutexLocker trava(&configuracaoRede().trava);
    configuracaoRede().endereco = pEndereco;
}

qint64 TFuncoes::TamanhoArquivo(const QString &pNomeArquivo) const
{
    const QFileInfo info(pNomeArquivo);
    return info.exists() ? info.size() : 0;
}

QString TFuncoes::TamanhoArquivoFromBytesToString(qint64 pTamanhoEmBytes,
                                                  bool pValorArredondado) const
{
    if (pTamanhoEmBytes == 0)
        return u"Nenhum"_s;
    const double bytes = double(pTamanhoEmBytes);
    if (pValorArredondado) {
        if (pTamanhoEmBytes <= 999'999)
            return tamanho(bytes / 1000, " KB");
        if (pTamanhoEmBytes <= 999'999'999)
            return tamanho(bytes / 1'000'000, " MB");
        return tamanho(bytes / 1'000'000'000, " GB");
    }
    if (pTamanhoEmBytes <= 1'048'575)
        return tamanho(bytes / 1024, " KB");
    if (pTamanhoEmBytes <= 1'073'741'823)
        return tamanho(bytes / 1'048'576, " MB");
    return tamanho(bytes / 1'073'741'824, " GB");
}

QString TFuncoes::TamanhoArquivoFromKilobytesToString(double pTamanhoEmKilobytes,
                                                      bool pValorArredondado) const
{
    if (pTamanhoEmKilobytes == 0)
        return u"Nenhum"_s;
    const double kilo = pValorArredondado ? 1000 : 1024;
    const double mega = pValorArredondado ? 1'000'000 : 1'048'576;
    const double giga = pValorArredondado ? 1'000'000'000 : 1'073'741'824;
    const double bytes = pTamanhoEmKilobytes * kilo;
    if (bytes < mega)
        return tamanho(pTamanhoEmKilobytes, " KB");
    if (bytes < giga)
        return tamanho(bytes / mega, " MB");
    return tamanho(bytes / giga, " GB");
}

QString TFuncoes::TamanhoArquivoFromMegabytesToString(double pTamanhoEmMegabytes,
                                                      bool pValorArredondado) const
{
    if (pTamanhoEmMegabytes == 0)
        return u"Nenhum"_s;
    const double mega = pValorArredondado ? 1'000'000 : 1'048'576;
    const double giga = pValorArredondado ? 1'000'000'000 : 1'073'741'824;
    const double bytes = pTamanhoEmMegabytes * mega;
    if (bytes < giga)
        return tamanho(pTamanhoEmMegabytes, " MB");
    return tamanho(bytes / giga, " GB");
}

QString TFuncoes::RetornaUltimasLinhasArquivo(const QString &pCaminhoArquivo, int pNumLinhas) const
{
    QFile arquivo(pCaminhoArquivo);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList linhas;
    QTextStream leitor(&arquivo);
    QString linha;
    while (leitor.readLineInto(&linha))
        linhas.append(linha);
    if (pNumLinhas != -1 && pNumLinhas < linhas.size())
        linhas = linhas.mid(linhas.size() - std::max(pNumLinhas, 0));
    QString resultado;
    for (const QString &texto : std::as_const(linhas))
        resultado += texto.trimmed() + u" | "_s;
    return resultado;
}

bool TFuncoes::ValidaDiretorioVazio(const QString &pCaminhoDir) const
{
    const QDir pasta(pCaminhoDir);
    if (!pasta.exists())
        return true;
    return pasta.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString TFuncoes::ReduzTamanhoPatchFile(const QString &pCaminho, int pTamanho) const
{
    if (pCaminho.size() <= pTamanho + 3)
        return pCaminho;
    // A Windows path (a setting written on a Windows workstation) keeps "..\"; ours use "../".
    const QChar separador = pCaminho.contains(u'\\') ? u'\\' : u'/';
    const qsizetype barra = pCaminho.lastIndexOf(separador);
    const QString nome = pCaminho.mid(barra + 1);
    const QString pasta = pCaminho.left(barra + 1);
    const QString reticencias = u".."_s + separador;
    const qsizetype manter = std::max<qsizetype>(pTamanho - (reticencias.size() + nome.size()), 0);
    return pasta.left(manter) + reticencias + nome;
}

} // namespace Util::Funcoes
