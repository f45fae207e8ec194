#include "fiscal/integrator/RUDiIntegrador.h"

#include "platform/CodePage1252.h"
#include "platform/PastaAplicacao.h"
#include "platform/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

constexpr int esperaMinimaSegundos = 25;
constexpr int intervaloReescritaSegundos = 5;

QString comBarra(const QString &pPasta)
{
    const QString pasta = pPasta.trimmed();
    if (pasta.isEmpty() || pasta.endsWith(u'/') || pasta.endsWith(u'\\'))
        return pasta;
    return pasta + u'/';
}

// the integrator program reads and writes the Windows code page
bool gravaAnsi(const QString &pArquivo, const QString &pTexto, bool pAcrescenta = false)
{
    QFile arquivo(pArquivo);
    const auto modo = pAcrescenta ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!arquivo.open(modo))
        return false;
    const QByteArray bytes = CodePage1252::Codifica(pTexto);
    return arquivo.write(bytes) == bytes.size();
}

} // namespace

TRelogioIntegrador TRelogioIntegrador::Sistema()
{
    return {[] { return Relogio::agora(); },
            [](int pMilissegundos) { QThread::msleep(ulong(pMilissegundos)); }};
}

QString MascaraChaveValidador(const QString &pTexto)
{
    // the constructor parameter of the VFP-e commands and the element of a payment read back
    static const QRegularExpression parametro(
        u"(<Nome>chaveAcessoValidador</Nome>\\s*<Valor>)[^<]*(</Valor>)"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression elemento(
        u"(<chaveAcessoValidador>)[^<]*(</chaveAcessoValidador>)"_s,
        QRegularExpression::CaseInsensitiveOption);
    QString texto = pTexto;
    texto.replace(parametro, u"\\1********\\2"_s);
    texto.replace(elemento, u"\\1********\\2"_s);
    return texto;
}

void TIntegradorResposta::Clear()
{
    Identificador = 0;
    Codigo.clear();
    Valor.clear();
}

void TIntegradorResposta::LerResposta(const QString &XML)
{
    TLeitor leitor;
    leitor.Arquivo = XML;
    if (leitor.rExtrai(1, u"Integrador"_s).isEmpty())
        return;
    if (!leitor.rExtrai(2, u"Identificador"_s).isEmpty())
        Identificador = leitor.rCampo(TpcnTipoCampo::tcStr, u"valor"_s).toString().toInt();
    if (!leitor.rExtrai(2, u"IntegradorResposta"_s).isEmpty()) {
        Codigo = leitor.rCampo(TpcnTipoCampo::tcStr, u"Codigo"_s).toString();
        Valor = leitor.rCampo(TpcnTipoCampo::tcStr, u"Valor"_s).toString();
    }
}

TComandoIntegrador::TComandoIntegrador(TRUDiIntegrador &AOwner)
    : m_owner(AOwner)
    , m_pastaInput(PastaAplicacao::Caminho() + u"Integrador/Input/"_s)
    , m_pastaOutput(PastaAplicacao::Caminho() + u"Integrador/Output/"_s)
{}

void TComandoIntegrador::SetPastaInput(const QString &pPasta)
{
    if (pPasta != m_pastaInput)
        m_pastaInput = comBarra(pPasta);
}

void TComandoIntegrador::SetPastaOutput(const QString &pPasta)
{
    if (pPasta != m_pastaOutput)
        m_pastaOutput = comBarra(pPasta);
}

void TComandoIntegrador::Clear()
{
    m_erro.clear();
    m_erroTimeout = false;
    m_resposta.clear();
    m_integradorResposta.Clear();
}

void TComandoIntegrador::gerarErroComando(const QString &pMensagem)
{
    m_owner.DoLog(u"EComandoIntegradorException: "_s + pMensagem);
    throw EComandoIntegradorException(pMensagem);
}

void TComandoIntegrador::gravarBackup(const QString &pArquivo, const QString &pTexto) const
{
    if (PastaBackup.isEmpty())
        return;
    const QString pasta = comBarra(PastaBackup) + Relogio.agora().toString(u"yyyyMMdd"_s);
    if (!QDir().mkpath(pasta))
        return;
    const QString nome = QFileInfo(pArquivo).completeBaseName() + u".xml"_s;
    gravaAnsi(pasta + u'/' + nome, MascaraChaveValidador(pTexto));
}

QString TComandoIntegrador::criarArquivoComando(const QString &pBase, const QString &pComando)
{
    const QString temporario = pBase + u".tmp"_s;
    m_owner.DoLog(u"Criando arquivo: "_s + temporario);
    gravaAnsi(temporario, pComando);
    if (!QFile::exists(temporario))
        gerarErroComando(u"Erro ao criar o arquivo: "_s + temporario);
    gravarBackup(temporario, pComando);
    const QString definitivo = pBase + u".xml"_s;
    m_owner.DoLog(u"Renomeando arquivo: "_s + temporario + u" para: "_s + definitivo);
    QFile::remove(definitivo);
    if (!QFile::rename(temporario, definitivo))
        gerarErroComando(u"Erro ao renomear o arquivo: "_s + temporario + u" para: "_s
                         + definitivo);
    return definitivo;
}

QString TComandoIntegrador::aguardaArqResposta(int pSessao)
{
    m_owner.DoLog(Relogio.agora().toString(u"dd/MM/yyyy HH:mm:ss"_s)
                  + u" - AguardaArqResposta, sessao: "_s + QString::number(pSessao));
    const QDir pasta(m_pastaOutput.isEmpty() ? u"."_s : m_pastaOutput);
    const QStringList arquivos = pasta.entryList({u"*.xml"_s}, QDir::Files);
    Relogio.pausa(50);
    for (const QString &nome : arquivos) {
        const QString caminho = pasta.filePath(nome);
        QString texto;
        for (int tentativa = 0; tentativa < 6; ++tentativa) {
            if (tentativa > 0)
                Relogio.pausa(500);
            try {
                TLeitor leitor;
                leitor.CarregarArquivo(caminho);
                texto = leitor.Arquivo;
                break;
            } catch (const EBase &) {
                texto.clear();
            }
        }
        m_leitor.Arquivo = texto;
        if (m_leitor.rExtrai(1, u"Identificador"_s).isEmpty())
            continue;
        if (m_leitor.rCampo(TpcnTipoCampo::tcStr, u"Valor"_s).toString().toInt() != pSessao)
            continue;
        QFile::remove(caminho);
        return texto.trimmed();
    }
    return {};
}

QString TComandoIntegrador::extrairRetorno(const QString &pResposta)
{
    m_leitor.Arquivo = pResposta;
    QString resultado;
    if (!m_leitor.rExtrai(1, u"retorno"_s).isEmpty())
        resultado =
            DecodificaEntidades(m_leitor.rCampo(TpcnTipoCampo::tcStr, u"retorno"_s).toString());
    else if (!m_leitor.rExtrai(1, u"Resposta"_s).isEmpty())
        resultado = m_leitor.rCampo(TpcnTipoCampo::tcStr, u"Resposta"_s).toString();
    if (!m_leitor.rExtrai(1, u"Erro"_s).isEmpty())
        m_erro = m_leitor.rCampo(TpcnTipoCampo::tcStr, u"Erro"_s).toString();
    if (resultado.isEmpty() && m_erro.isEmpty())
        return pResposta;
    return resultado;
}

QString TComandoIntegrador::EnviaComando(int numeroSessao, const QString &Nome,
                                         const QString &Comando, int TimeOutComando)
{
    Clear();
    const QString base = m_pastaInput + Nome.toLower() + u'-' + QString::number(numeroSessao);
    QString arquivo = criarArquivoComando(base, Comando);

    const QDateTime inicio = Relogio.agora();
    QDateTime proximaVerificacao = inicio.addSecs(intervaloReescritaSegundos);
    const int espera =
        std::max(TimeOutComando < 1 ? Timeout : TimeOutComando, esperaMinimaSegundos);
    const QDateTime limite = inicio.addSecs(espera);

    QString resposta = aguardaArqResposta(numeroSessao);
    QDateTime agora = Relogio.agora();
    while (resposta.isEmpty() && limite > agora) {
        Relogio.pausa(100);
        resposta = aguardaArqResposta(numeroSessao);
        agora = Relogio.agora();
        if (agora > proximaVerificacao) {
            proximaVerificacao = agora.addSecs(intervaloReescritaSegundos);
            // the integrator has not taken the command: write it again under a new name
            if (resposta.isEmpty() && QFile::exists(arquivo)) {
                m_owner.DoLog(u"Apagando arquivo não processado: "_s + arquivo);
                QFile::remove(arquivo);
                arquivo = criarArquivoComando(base + u'-' + agora.toString(u"HHmmss"_s), Comando);
            }
        }
    }
    if (QFile::exists(arquivo)) {
        m_owner.DoLog(u"Apagando arquivo: "_s + arquivo);
        QFile::remove(arquivo);
    }
    if (resposta.isEmpty()) {
        m_erroTimeout = true;
        gerarErroComando(u"Sem Resposta do Integrador"_s);
    }
    gravarBackup(Nome + u"-resposta-"_s + QString::number(numeroSessao) + u".xml"_s, resposta);
    m_owner.DoLog(u"RespostaIntegrador: "_s + resposta);
    m_resposta = resposta;
    m_integradorResposta.LerResposta(resposta);
    if (m_integradorResposta.Codigo != u"EE"_s)
        return extrairRetorno(resposta);
    return resposta;
}

TRUDiIntegrador::TRUDiIntegrador()
    : m_comando(std::make_unique<TComandoIntegrador>(*this))
{
    Clear();
}

TRUDiIntegrador::~TRUDiIntegrador() = default;

void TRUDiIntegrador::Clear()
{
    m_numeroSessao = 0;
    NomeMetodo.clear();
    NomeComponente.clear();
    Parametros.clear();
}

void TRUDiIntegrador::SetNomeMetodo(const QString &pNomeMetodo, bool Homologacao)
{
    NomeMetodo = Homologacao ? u'H' + pNomeMetodo : pNomeMetodo;
}

int TRUDiIntegrador::GerarNumeroSessao()
{
    m_numeroSessao = int(QRandomGenerator::global()->bounded(999999));
    if (OnGetNumeroSessao) {
        int escolhido = m_numeroSessao;
        OnGetNumeroSessao(escolhido);
        if (escolhido >= 1)
            m_numeroSessao = escolhido;
    }
    return m_numeroSessao;
}

void TRUDiIntegrador::DoLog(const QString &AString)
{
    const QString linha = MascaraChaveValidador(AString);
    bool tratado = false;
    if (OnGravarLog)
        OnGravarLog(linha, tratado);
    if (tratado || ArqLOG.isEmpty())
        return;
    // a log that cannot be written does not stop the command
    gravaAnsi(ArqLOG,
              m_comando->Relogio.agora().toString(u"dd/MM/yy HH:mm:ss:zzz"_s) + u" - "_s + linha
                  + u"\r\n"_s,
              true);
}

QString TRUDiIntegrador::gerarXmlComando()
{
    TGerador gerador;
    TMetodo metodo(gerador);
    TParametro parametro(gerador);
    metodo.GerarMetodo(m_numeroSessao, NomeComponente, NomeMetodo);
    for (const QString &linha : Parametros) {
        const qsizetype igual = linha.indexOf(u'=');
        const QString nome = igual < 0 ? linha : linha.left(igual);
        const QString valor = igual < 0 ? QString() : linha.mid(igual + 1);
        // a value that holds a CDATA section goes as it is
        parametro.GerarParametro(nome, valor, TpcnTipoCampo::tcStr,
                                 !valor.contains(u"<![CDATA["_s));
    }
    metodo.FinalizarMetodo();
    return gerador.ArquivoFormatoXML;
}

QString TRUDiIntegrador::Enviar(bool AdicionarNumeroSessao)
{
    m_respostas.clear();
    m_comando->Clear();
    GerarNumeroSessao();
    if (AdicionarNumeroSessao)
        Parametros.prepend(u"numeroSessao="_s + QString::number(m_numeroSessao));
    const QString comando = gerarXmlComando();
    if (NomeMetodo.isEmpty()) {
        DoLog(u"EIntegradorException: NomeMetodo não definido"_s);
        throw EIntegradorException(u"NomeMetodo não definido"_s);
    }
    const QString nome =
        NomeMetodo + u'-' + m_comando->Relogio.agora().toString(u"yyyyMMddHHmmss"_s);
    const QString sessao = QString::number(m_numeroSessao);
    DoLog(u"Sessão: "_s + sessao + u", Dados: "_s + comando);
    QString resultado = m_comando->EnviaComando(m_numeroSessao, nome, comando, 0);
    DoLog(u"Sessão: "_s + sessao + u", Resposta: "_s + resultado);
    if (resultado.isEmpty()) {
        const QString erro =
            m_comando->Erro().isEmpty() ? u"Sem resposta do Integrador"_s : m_comando->Erro();
        DoLog(u"EIntegradorException: "_s + erro);
        throw EIntegradorException(erro);
    }
    if (resultado.startsWith(u"\\\""_s))
        resultado.remove(0, 2);
    m_respostas = resultado.split(u'|');
    return resultado;
}

QString TRUDiIntegrador::ConsultarNumeroSessaoIntegrador(int ANumeroSessao)
{
    DoLog(u"ConsultarNumeroSessaoIntegrador( "_s + QString::number(ANumeroSessao) + u" )"_s);
    Clear();
    NomeComponente = u"ConsultaNumeroSessao"_s;
    NomeMetodo = u"numeroSessao"_s;
    Parametros.append(u"numeroSessao="_s + QString::number(ANumeroSessao));
    return Enviar(false);
}

void TMetodo::GerarMetodo(int Valor, const QString &Componente, const QString &Metodo)
{
    m_gerador.wGrupo(u"Integrador"_s);
    m_gerador.wGrupo(u"Identificador"_s);
    m_gerador.wCampo(TpcnTipoCampo::tcStr, {}, u"Valor"_s, 1, 99, 1, QString::number(Valor),
                     u"Valor do Identificador"_s);
    m_gerador.wGrupo(u"/Identificador"_s);
    m_gerador.wGrupo(u"Componente Nome=\""_s + Componente.toHtmlEscaped() + u'"');
    m_gerador.wGrupo(u"Metodo Nome=\""_s + Metodo.toHtmlEscaped() + u'"');
    if (AdicionarParametros)
        m_gerador.wGrupo(u"Parametros"_s);
}

void TMetodo::FinalizarMetodo()
{
    if (AdicionarParametros)
        m_gerador.wGrupo(u"/Parametros"_s);
    m_gerador.wGrupo(u"/Metodo"_s);
    m_gerador.wGrupo(u"/Componente"_s);
    m_gerador.wGrupo(u"/Integrador"_s);
}

void TParametro::GerarParametro(const QString &Nome, const QVariant &Valor, TpcnTipoCampo Tipo,
                                bool ParseTextoXML)
{
    m_gerador.wGrupo(u"Parametro"_s);
    m_gerador.wCampo(TpcnTipoCampo::tcStr, {}, u"Nome"_s, 1, 99, 1, Nome, u"Nome do Parâmetro"_s);
    m_gerador.wCampo(Tipo, {}, u"Valor"_s, 1, 99, 1, Valor, u"Valor do Parâmetro"_s, ParseTextoXML);
    m_gerador.wGrupo(u"/Parametro"_s);
}

void TConstrutor::GerarConstructor(const QString &Nome, const QString &Valor)
{
    m_gerador.wGrupo(u"Construtor"_s);
    m_gerador.wGrupo(u"Parametros"_s);
    m_gerador.wGrupo(u"Parametro"_s);
    m_gerador.wCampo(TpcnTipoCampo::tcStr, {}, u"Nome"_s, 1, 99, 1, Nome, u"Nome do Construtor"_s);
    m_gerador.wCampo(TpcnTipoCampo::tcStr, {}, u"Valor"_s, 1, 99, 1, Valor,
                     u"Valor do Construtor"_s);
    m_gerador.wGrupo(u"/Parametro"_s);
    m_gerador.wGrupo(u"/Parametros"_s);
    m_gerador.wGrupo(u"/Construtor"_s);
}
