#include "security/version/ClassTransmiteVersaoCliente.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/util/Util.Criptografia.h"
#include "core/util/Util.InfoMaquina.h"
#include "security/version/UIDisponibilizaVersao.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TTransmiteVersaoCliente> &unica()
{
    static std::unique_ptr<TTransmiteVersaoCliente> instancia;
    return instancia;
}

/// The whole call, description and operation together, may not hold a thread for long.
constexpr int TempoLimiteMs = 20000;

} // namespace

TConfiguracaoVersaoCliente TConfiguracaoVersaoCliente::Le(TFbConexao &pConexao)
{
    TConfiguracaoVersaoCliente configuracao;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FIRST 1 * FROM PARALOGIN"_s);
    qry.Open();
    if (qry.Eof())
        return configuracao;
    const auto texto = [&qry](const QString &pCampo) {
        const auto campo = qry.FindField(pCampo);
        return campo ? campo->AsString().trimmed() : QString();
    };
    configuracao.WsKovVersaoCliente = texto(u"WSKOVVERSAOCLIENTE"_s);
    configuracao.UtilizaProxy = texto(u"UTILIZAPROXY"_s) == u"S"_s;
    configuracao.Proxy = texto(u"PROXY"_s);
    if (const auto porta = qry.FindField(u"PORTAPROXY"_s))
        configuracao.PortaProxy = porta->AsInteger();
    configuracao.AutenticacaoProxy = texto(u"AUTENTICACAOPROXY"_s) == u"S"_s;
    configuracao.UsuarioProxy = texto(u"USUARIOPROXY"_s);
    configuracao.SenhaProxy = texto(u"SENHAPROXY"_s);
    return configuracao;
}

TTransmiteVersaoCliente &TTransmiteVersaoCliente::Instancia()
{
    auto &instancia = unica();
    if (!instancia)
        instancia = std::make_unique<TTransmiteVersaoCliente>();
    return *instancia;
}

TTransmiteVersaoCliente::~TTransmiteVersaoCliente()
{
    wait();
}

void TTransmiteVersaoCliente::NovaExecucao()
{
    if (unica())
        unica()->wait();
    unica().reset();
}

void TTransmiteVersaoCliente::Prepara(TFbConexao &pConexao, const QString &pCodCliente,
                                      const QString &pVersao, const QString &pModulo)
{
    vConfiguracao = TConfiguracaoVersaoCliente::Le(pConexao);
    vMomento = QDateTime::currentDateTime();
    vCodCliente = pCodCliente;
    vModulo = pModulo.toUpper();
    vVersao = pVersao.toUpper();
    vMaquina = TInfoMaquina::get().NomeMaquina().toUpper();
    if (vMaquina.isEmpty())
        vMaquina = u"ERRO NA CAPTURA DA MAQUINA"_s;
}

bool TTransmiteVersaoCliente::Executar(TFbConexao &pSQLConnection, const QString &pCodCLiente,
                                       const QString &pVersao, const QString &pModulo)
{
    TTransmiteVersaoCliente &envio = Instancia();
    if (envio.vIniciada)
        return false;
    envio.Prepara(pSQLConnection, pCodCLiente, pVersao, pModulo);
    envio.vIniciada = true;
    envio.start();
    return true;
}

bool TTransmiteVersaoCliente::Transmite() const
{
    try {
        TConfiguracaoHttp http;
        http.tempoLimiteMs = TempoLimiteMs;
        if (vConfiguracao.UtilizaProxy) {
            TProxyHttp proxy;
            proxy.host = vConfiguracao.Proxy;
            proxy.porta = static_cast<quint16>(vConfiguracao.PortaProxy);
            if (vConfiguracao.AutenticacaoProxy) {
                proxy.usuario = vConfiguracao.UsuarioProxy;
                proxy.senha =
                    Util::Criptografia::TCriptografia().decriptaString(vConfiguracao.SenhaProxy);
            }
            http.proxy = proxy;
        }
        const IwebVersoesClientes servico(QUrl(vConfiguracao.WsKovVersaoCliente), http);
        servico.SincronizaVersao(vCodCliente, vModulo, vVersao, vMaquina);
        return true;
    } catch (const std::exception &) {
        // Nobody waits for the report: a failure ends it silently.
        return false;
    }
}

void TTransmiteVersaoCliente::run()
{
    Transmite();
}
