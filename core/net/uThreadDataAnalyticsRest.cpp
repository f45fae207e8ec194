#include "core/net/uThreadDataAnalyticsRest.h"

#include "core/net/Util.REST.h"
#include "core/util/Util.Funcoes.h"
#include "platform/EBase.h"
#include "platform/net/THttpTransporte.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <utility>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr int tempoLimiteEventoMs = 10000;

struct TServico
{
    QMutex trava;
    QString urlBase;
    QString token;
    std::function<TDadosEmpresaEvento()> fonteEmpresa;
};

TServico &servico()
{
    static TServico instancia;
    return instancia;
}

QThreadPool &envios()
{
    static QThreadPool *pool = [] {
        auto *novo = new QThreadPool(QCoreApplication::instance());
        // At the end of the run, let the events under way finish (each is bounded).
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, novo,
                         [novo] { novo->waitForDone(tempoLimiteEventoMs); });
        return novo;
    }();
    return *pool;
}

std::string utf8(const QString &pTexto)
{
    return pTexto.toStdString();
}

} // namespace

TThreadDataAnalyticsRest::TThreadDataAnalyticsRest(TTipoEvento pTipoEvento)
    : vTipoEvento(pTipoEvento)
{}

void TThreadDataAnalyticsRest::DefineServico(const QString &pUrlBase, const QString &pToken)
{
    QMutexLocker trava(&servico().trava);
    servico().urlBase = pUrlBase;
    servico().token = pToken;
}

std::function<TDadosEmpresaEvento()>
TThreadDataAnalyticsRest::DefineFonteEmpresa(std::function<TDadosEmpresaEvento()> pFonte)
{
    QMutexLocker trava(&servico().trava);
    return std::exchange(servico().fonteEmpresa, std::move(pFonte));
}

bool TThreadDataAnalyticsRest::AguardaEnvios(int pLimiteMs)
{
    if (!QCoreApplication::instance())
        return true;
    return envios().waitForDone(pLimiteMs);
}

void TThreadDataAnalyticsRest::GeraCorpoRotina(const QString &pUnit, const QString &pRotina)
{
    std::function<TDadosEmpresaEvento()> fonte;
    {
        QMutexLocker trava(&servico().trava);
        fonte = servico().fonteEmpresa;
    }
    if (!fonte)
        throw EBase(u"Nenhuma filial logada."_s);
    const TDadosEmpresaEvento empresa = fonte();
    // Built as JSON, never pasted: any quote or backslash in a name keeps the body valid.
    nlohmann::ordered_json corpo;
    corpo["nomeUsuario"] = utf8(Util::Funcoes::TFuncoes::get().RetornaNomeUsuarioMaquina());
    corpo["unit"] = utf8(pUnit);
    corpo["rotina"] = utf8(pRotina);
    corpo["cnpj"] = utf8(empresa.cnpj);
    corpo["nomeCnpj"] = utf8(empresa.nomeCnpj);
    corpo["versao"] = utf8(empresa.versao);
    vCorpoRequisicao = QString::fromStdString(
        corpo.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

QString TThreadDataAnalyticsRest::RetornaRota() const
{
    return vTipoEvento == TTipoEvento::Rotina ? u"/rotina"_s : QString();
}

void TThreadDataAnalyticsRest::EnviaEvento() const
{
    QString urlBase;
    QString token;
    {
        QMutexLocker trava(&servico().trava);
        urlBase = servico().urlBase;
        token = servico().token;
    }
    TRESTBuilder builder;
    builder.Tipo(TRESTRequestType::RequestPOST)
        .UrlBase(urlBase)
        .Rota(RetornaRota())
        .CorpoJSON(vCorpoRequisicao)
        .Autenticacao(token);
    TConfiguracaoHttp configuracao;
    configuracao.tempoLimiteMs = tempoLimiteEventoMs;
    builder.GeraExecutor()->Executa(configuracao);
}

void TThreadDataAnalyticsRest::EnviaRotina(const QString &pUnit, const QString &pRotina)
{
    try {
        {
            QMutexLocker trava(&servico().trava);
            if (servico().urlBase.trimmed().isEmpty())
                return; // the service is off
        }
        if (!QCoreApplication::instance())
            return;
        auto evento = std::make_shared<TThreadDataAnalyticsRest>(TTipoEvento::Rotina);
        // The session is read here, on the caller's thread, before the worker starts.
        evento->GeraCorpoRotina(pUnit, pRotina);
        envios().start([evento] {
            try {
                evento->EnviaEvento();
            } catch (...) {
                // Usage events are best effort: no failure of theirs reaches the user.
            }
        });
    } catch (...) {
        // No branch logged or no thread to be had: no event, and the screen goes on.
    }
}
