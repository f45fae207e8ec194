#include "core/util/UClassFuncoes.Maquina.h"

#include "core/util/Util.FormatoNumero.h"
#include "platform/DescompactadorZip.h"
#include "platform/EBase.h"
#include "platform/EConvertError.h"
#include "platform/PastaAplicacao.h"
#include "platform/net/THttpTransporte.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString idDoSistema()
{
    for (const QString &caminho : {u"/etc/machine-id"_s, u"/var/lib/dbus/machine-id"_s}) {
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::ReadOnly))
            if (const QString id = QString::fromLatin1(arquivo.readAll()).trimmed(); !id.isEmpty())
                return id;
    }
    return {};
}

QString pastaDoTipo(UClassFuncoes::TFuncoes::TTipoRecurso pTipo)
{
    switch (pTipo) {
    case UClassFuncoes::TFuncoes::tpTXT:
        return u"TEXT"_s;
    case UClassFuncoes::TFuncoes::tpEXE:
        return u"EXEFILE"_s;
    case UClassFuncoes::TFuncoes::tpDLL:
        return u"DLLFILE"_s;
    case UClassFuncoes::TFuncoes::tpOUTROS:
        break;
    }
    return u"RCDATA"_s;
}

bool redeConfigurada()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto estado = interface.flags();
        if (!(estado & QNetworkInterface::IsUp) || !(estado & QNetworkInterface::IsRunning)
            || (estado & QNetworkInterface::IsLoopBack))
            continue;
        if (!interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace

QString statusHttp(const QString &pUrl, int pTempoLimiteMs, bool pSeguirRedirecionamento)
{
    TConfiguracaoHttp configuracao;
    configuracao.tempoLimiteMs = pTempoLimiteMs * 2; // connect plus read, the two time-outs
    if (!pSeguirRedirecionamento)
        configuracao.maxRedirecionamentos = 0;
    TRequisicaoHttp pedido;
    pedido.url = QUrl(pUrl);
    pedido.cabecalhos = {{"User-Agent", "InetURL:/1.0"}};
    try {
        return QString::number(THttpTransporte(configuracao).Executa(pedido).status);
    } catch (const EHttp &) {
        return {};
    }
}

namespace UClassFuncoes::TFuncoes {

bool VerificaBuildWindows(int pNumeroBuild)
{
    return pNumeroBuild >= TFormatoNumero::StrToInt(QString());
}

QString NomeComputador()
{
    const QString nome = QHostInfo::localHostName().section(u'.', 0, 0);
    return nome.size() <= 15 ? nome : QString();
}

QString SerialNumHd()
{
    QString id = qEnvironmentVariable("TARNOVELISK_ID_MAQUINA").trimmed();
    if (id.isEmpty())
        id = idDoSistema();
    return id.left(8).toUpper();
}

bool conectadoInternet(bool pMostraMsg)
{
    if (redeConfigurada())
        return true;
    if (pMostraMsg)
        throw EBase(u"Não foi encontrada conexão com a internet!"_s + QString(13, u' ') + u'\r'
                    + u"Verifique as configurações de seus adaptadores de rede "_s + u'\r'
                    + u"ou seu provedor de acesso à internet."_s);
    return false;
}

bool ValidaLink(const QString &pUrl)
{
    QString url = pUrl;
    const QString minusculo = url.toLower();
    // "https://" addresses keep their scheme: prefixing them would break every secure link.
    if (!minusculo.contains(u"http://"_s) && !minusculo.contains(u"https://"_s))
        url.prepend(u"http://"_s);
    const QString status = statusHttp(url, 3000, false);
    return status == u"200"_s || status == u"302"_s;
}

void AbrirLink(const QString &pURL)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(pURL));
}

QStringList ListarArquivos(const QString &pDiretorio, bool pSubDir)
{
    QDir::Filters filtros = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (pSubDir)
        filtros |= QDir::Dirs;
    QStringList resultado;
    const QStringList nomes = QDir(pDiretorio).entryList(filtros, QDir::Name);
    for (const QString &nome : nomes)
        resultado.append(pDiretorio + u'/' + nome);
    return resultado;
}

bool ExtraiRecurso(const QString &pIDRecurso, const QString &pNomeArquivo,
                   TTipoRecurso pTipoRecurso, const QString &pCaminho)
{
    const QString destino = pCaminho.isEmpty() ? PastaAplicacao::Caminho() + pNomeArquivo
                                               : pCaminho + u'/' + pNomeArquivo;
    if (QFile::exists(destino))
        return true;
    QFile recurso(u":/"_s + pastaDoTipo(pTipoRecurso) + u'/' + pIDRecurso);
    if (!recurso.open(QIODevice::ReadOnly))
        throw EBase(u"Resource %1 not found"_s.arg(pIDRecurso));
    QFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(recurso.readAll()) < 0)
        throw EBase(u"Cannot create file \"%1\". %2"_s.arg(destino, saida.errorString()));
    return true;
}

bool ShellUnzip(const QString &pArquivoZip, const QString &pPastaDestino, const QString &pFiltro)
{
    DescompactadorZip::Extrai(pArquivoZip, pPastaDestino, pFiltro);
    return true;
}

} // namespace UClassFuncoes::TFuncoes
