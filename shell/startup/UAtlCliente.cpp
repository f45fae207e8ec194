#include "shell/startup/UAtlCliente.h"

#include "shell/startup/UAgendarAtualizacao.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/log/Util.LogArquivo.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.GlobalVAR.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/CodePage1252.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/Processo.h"
#include "platform/Relogio.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QSslSocket>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool temColunasDasVersoes(TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$FLAGS = 1 AND RDB$RELATION_NAME = "
            ":TABELA"_s);
    qry.ParamByName(u"TABELA"_s).AsString(u"VERSOESCAB"_s);
    qry.Open();
    if (qry.Fields(0).AsInteger() <= 0)
        return false;
    qry.SQL(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA AND "
            "(RDB$FIELD_NAME = :CAMINHO OR RDB$FIELD_NAME = :VALIDO)"_s);
    qry.ParamByName(u"TABELA"_s).AsString(u"VERSOESCAB"_s);
    qry.ParamByName(u"CAMINHO"_s).AsString(u"CAMINHOVERSOES"_s);
    qry.ParamByName(u"VALIDO"_s).AsString(u"CAMINHOVALIDO"_s);
    qry.Open();
    return qry.Fields(0).AsInteger() == 2;
}

void registra(const QString &pTexto)
{
    Util::LogArquivo::Log().Info(nullptr, u"Atualização de versão: "_s + pTexto);
}

std::optional<QByteArray> resumoDe(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash resumo(QCryptographicHash::Sha256);
    if (!resumo.addData(&arquivo))
        return std::nullopt;
    return resumo.result().toHex();
}

// The digest recorded beside the candidate: the first word of "<name>.sha256".
std::optional<QByteArray> resumoRegistrado(const QString &pCandidato)
{
    QFile arquivo(pCandidato + u".sha256"_s);
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray palavra = arquivo.read(4096).simplified().split(' ').value(0).toLower();
    if (palavra.size() != 64)
        return std::nullopt;
    return palavra;
}

bool podeSubstituir(const QFileInfo &pExecutavel, const QFileInfo &pCandidato,
                    const QDate &pDataDowngrade, const QDate &pHoje)
{
    const qint64 atual = pExecutavel.lastModified().toSecsSinceEpoch();
    const qint64 nova = pCandidato.lastModified().toSecsSinceEpoch();
    if (nova > atual)
        return true;
    if (nova == atual)
        return false;
    // An older copy is a return to an earlier version, allowed only around the day it was set.
    return pDataDowngrade.isValid() && qAbs(pDataDowngrade.daysTo(pHoje)) <= 2;
}

} // namespace

QString RetornaCaminhoVersoes(TFbConexao &pConexao)
{
    try {
        if (!temColunasDasVersoes(pConexao))
            return QString();
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT FIRST 1 CAMINHOVERSOES, CAMINHOVALIDO FROM VERSOESCAB"_s);
        qry.Open();
        if (qry.Eof() || qry.FieldByName(u"CAMINHOVALIDO"_s).AsInteger() != 1)
            return QString();
        return qry.FieldByName(u"CAMINHOVERSOES"_s).AsString().trimmed();
    } catch (const std::exception &e) {
        registra(QString::fromUtf8(e.what()));
        return QString();
    }
}

void TAtlCliente::ValidaCaminhoVersoes(TFbConexao &pConexao)
{
    try {
        if (!temColunasDasVersoes(pConexao))
            return;
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT FIRST 1 CAMINHOVERSOES FROM VERSOESCAB"_s);
        qry.Open();
        if (qry.Eof())
            return;
        const QString caminho = qry.Fields(0).AsString().trimmed();
        const bool existe = !caminho.isEmpty() && QFileInfo(caminho).isDir();
        TEscopoTransacao transacao(pConexao);
        TQueryBdeDbExpress grava(pConexao);
        grava.SQL(u"UPDATE VERSOESCAB SET CAMINHOVALIDO = :VALIDO"_s);
        grava.ParamByName(u"VALIDO"_s).AsInteger(existe ? 1 : 0);
        grava.ExecSql();
        transacao.Confirma();
    } catch (const std::exception &e) {
        // The check is advisory: a failure leaves the recorded state and is only logged.
        registra(QString::fromUtf8(e.what()));
    }
}

bool SubstituiExecutavel(const QString &pExecutavel, const QString &pPastaVersoes,
                         const QDate &pDataDowngrade, const QDate &pHoje,
                         const TCopiaArquivo &pCopia)
{
    const QFileInfo executavel(pExecutavel);
    const QString nome = executavel.fileName();
    const QDir pasta = executavel.absoluteDir();
    pasta.mkpath(u"VERSOES_OLD"_s);
    const QFileInfo candidato(QDir(pPastaVersoes).filePath(nome));
    if (!candidato.isFile() || !podeSubstituir(executavel, candidato, pDataDowngrade, pHoje))
        return false;
    const std::optional<QByteArray> registrado = resumoRegistrado(candidato.filePath());
    if (!registrado || resumoDe(candidato.filePath()) != registrado) {
        registra(u"a cópia de "_s + candidato.filePath()
                 + u" não confere com o resumo SHA-256 registrado; nada foi trocado."_s);
        return false;
    }
    // The new file is copied beside the running one and checked before anything is moved.
    const QString temporario = pasta.filePath(u"."_s + nome + u".nova"_s);
    QFile::remove(temporario);
    const bool copiou = pCopia ? pCopia(candidato.filePath(), temporario)
                               : QFile::copy(candidato.filePath(), temporario);
    if (!copiou || resumoDe(temporario) != registrado) {
        QFile::remove(temporario);
        registra(u"a cópia de "_s + candidato.filePath() + u" falhou; nada foi trocado."_s);
        return false;
    }
    {
        // The copy keeps the candidate's time, so the next start finds both equal.
        QFile nova(temporario);
        if (nova.open(QIODevice::ReadWrite))
            nova.setFileTime(candidato.lastModified(), QFileDevice::FileModificationTime);
        nova.setPermissions(QFile(pExecutavel).permissions());
    }
    const QString copiaAntiga = pasta.filePath(u"VERSOES_OLD/OLD-"_s + nome);
    QFile::remove(copiaAntiga);
    if (!QFile::rename(pExecutavel, copiaAntiga)) {
        QFile::remove(temporario);
        registra(u"não foi possível guardar "_s + pExecutavel + u"; nada foi trocado."_s);
        return false;
    }
    if (!QFile::rename(temporario, pExecutavel)) {
        QFile::rename(copiaAntiga, pExecutavel);
        QFile::remove(temporario);
        registra(u"não foi possível trocar "_s + pExecutavel + u"; a versão anterior voltou."_s);
        return false;
    }
    return true;
}

bool TAtlCliente::AtualizaVersaoLocal()
{
    try {
        TConexao &conexao = TConexao::get();
        if (!conexao.VerificaParametrosConexaoRegistroWindows(QString()))
            return false;
        const QString pasta = RetornaCaminhoVersoes(conexao.getConn());
        if (pasta.isEmpty())
            return false;
        QDate downgrade;
        try {
            downgrade =
                TParametrosBO::getInstancia().getParaDiv(u"DATADOWNGRADE"_s).CampoDate.date();
        } catch (const std::exception &e) {
            registra(QString::fromUtf8(e.what()));
        }
        return SubstituiExecutavel(QCoreApplication::applicationFilePath(), pasta, downgrade,
                                   Relogio::hoje());
    } catch (const std::exception &e) {
        registra(QString::fromUtf8(e.what()));
        return false;
    }
}

// ---- The online update client ----

namespace {

const QString g_secaoIni = u"ATUALIZADOR"_s;

QString arquivoPelvoraIni()
{
    return QDir(PastaAplicacao::Caminho()).filePath(u"Pelvora.ini"_s);
}

// Bounds of the waits the server's part of the conversation leaves open; settings of
// "Pelvora.ini", so that a slow server can be given more.
int limiteMs(const QString &pChave, int pPadrao)
{
    const int valor = TIniFile(arquivoPelvoraIni()).ReadInteger(g_secaoIni, pChave, pPadrao);
    return valor > 0 ? valor : pPadrao;
}

const QString g_falhaConexao =
    u"Falha ao tentar conectar com o servidor de versões local. Verifique se \n"
    "o caminho das versões e o atualizador automático estão configurados.   "_s;

} // namespace

QList<TRespostaAtualizador> LeRespostasAtualizador(const QByteArray &pRecebido)
{
    QList<TRespostaAtualizador> respostas;
    const QString texto = CodePage1252::Decodifica(pRecebido);
    qsizetype inicio = texto.indexOf(u'[');
    while (inicio >= 0) {
        const qsizetype fimTag = texto.indexOf(u']', inicio);
        if (fimTag < 0)
            break;
        qsizetype proximo = texto.indexOf(u'[', fimTag);
        const QString resposta = texto.mid(inicio, proximo < 0 ? -1 : proximo - inicio);
        const qsizetype doisPontos = resposta.indexOf(u':');
        const qsizetype barra = resposta.indexOf(u'|');
        QString valor;
        if (doisPontos >= 0)
            valor = resposta.mid(doisPontos + 1,
                                 barra > doisPontos ? barra - doisPontos - 1 : -1).trimmed();
        bool inteiro = true;
        const int numero = valor.isEmpty() ? 0 : valor.toInt(&inteiro);
        if (inteiro)
            respostas.append({resposta.left(fimTag - inicio + 1), numero});
        inicio = proximo;
    }
    return respostas;
}

TAtlCliente::TAtlCliente(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent, Qt::FramelessWindowHint)
    , vConexao(pConexao)
{
    setObjectName(u"AtlCliente"_s);
    setWindowTitle(u"Atualizador"_s);
    setFixedSize(343, 178);
    auto *layout = new QVBoxLayout(this);
    LbMensagem = new QLabel(u"Buscando atualizações."_s, this);
    LbMensagem->setAlignment(Qt::AlignCenter);
    StaticTextLoading = new QLabel(this);
    StaticTextLoading->setWordWrap(true);
    StaticTextLoading->setStyleSheet(u"color: red"_s);
    StaticTextLoading->hide();
    pgrsArquivo = new QProgressBar(this);
    pgrsArquivo->setStyleSheet(u"QProgressBar::chunk { background: maroon; }"_s);
    pgrsArquivo->hide();
    layout->addWidget(LbMensagem);
    layout->addWidget(StaticTextLoading);
    layout->addWidget(pgrsArquivo);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    vEncerra = [](bool pReinicia) {
        if (pReinicia)
            Processo::inicia(QCoreApplication::applicationFilePath(),
                             QCoreApplication::arguments().mid(1));
        QCoreApplication::exit(0);
    };
}

TAtlCliente::~TAtlCliente() = default;

bool TAtlCliente::VerificaAtualizacao(bool &pFechaSistema)
{
    pFechaSistema = false;
    return exec() == QDialog::Accepted;
}

void TAtlCliente::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UAtlCliente"_s, windowTitle());
    QTimer::singleShot(0, this, [this] { Timer2Timer(); });
}

void TAtlCliente::Timer2Timer()
{
    try {
        if (FConectaServidor())
            BuscaAtualizacoes();
        accept();
    } catch (const std::exception &e) {
        // Only another module of the line shows this failure; the main window just closes.
        registra(QString::fromUtf8(e.what()));
        reject();
    }
}

void TAtlCliente::MostraSplash(const QString &vfMensagem, bool vfMostra)
{
    LbMensagem->setText(vfMostra ? vfMensagem : QString());
    setVisible(vfMostra);
    QCoreApplication::processEvents();
}

bool TAtlCliente::aguarda(const std::function<bool()> &pCondicao, int pLimiteMs)
{
    QDeadlineTimer prazo(pLimiteMs);
    while (!pCondicao()) {
        if (prazo.hasExpired())
            return false;
        QEventLoop laco;
        QTimer::singleShot(10, &laco, &QEventLoop::quit);
        laco.exec();
    }
    return true;
}

QString TAtlCliente::RetornaValorCampo(const QString &pTabela, const QString &pCampo)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u" SELECT FIRST 1 "_s + identificadorSql(pCampo) + u" FROM "_s
                + identificadorSql(pTabela));
        qry.Open();
        return qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
    } catch (const std::exception &) {
        throw EBase(u"Falha ao tentar atualizar a versão. O atualizador automático não está "
                    "configurado"_s);
    }
}

QString TAtlCliente::RetornaNomeServidor()
{
    return RetornaValorCampo(u"VERSOESCAB"_s, u"NOMESERVIDOR"_s);
}

QString TAtlCliente::RetornaNomeComputador()
{
    return TSessao::getInstancia().NomeComputador().left(15);
}

void TAtlCliente::GravaServidorIni(const QString &pServidor)
{
    TIniFile(arquivoPelvoraIni()).WriteString(g_secaoIni, u"Servidor"_s, pServidor);
}

void TAtlCliente::abreSocket()
{
    MConectado = false;
    MErroConexao = false;
    Client = std::make_unique<QSslSocket>();
    // The computer name and the company data leave the workstation only over TLS, to a server
    // whose certificate the system trusts.
    Client->setPeerVerifyMode(QSslSocket::VerifyPeer);
    connect(Client.get(), &QSslSocket::encrypted, this, [this] { MConectado = true; });
    connect(Client.get(), &QAbstractSocket::errorOccurred, this, [this] { MErroConexao = true; });
    connect(Client.get(), &QSslSocket::sslErrors, this, [this] { MErroConexao = true; });
    connect(Client.get(), &QIODevice::readyRead, this, [this] { ClientRead(); });
    connect(Client.get(), &QAbstractSocket::disconnected, this, [this] { ClientDisconnect(); });
    Client->connectToHostEncrypted(vHost, vPorta);
}

bool TAtlCliente::FConectaServidor()
{
    if (!funcoes::VerificaCampoExiste(vConexao, u"VERSOESCAB"_s, u"USAATUALIZADORONLINE"_s))
        return false;
    if (RetornaValorCampo(u"VERSOESCAB"_s, u"USAATUALIZADORONLINE"_s) != u"S"_s)
        return false;
    // "host" or "host:port"; the update server listens on 5555 unless told otherwise.
    const QString servidor = RetornaNomeServidor();
    const qsizetype doisPontos = servidor.lastIndexOf(u':');
    vHost = doisPontos > 0 ? servidor.left(doisPontos) : servidor;
    vPorta = 5555;
    if (doisPontos > 0) {
        bool numero = false;
        const uint porta = servidor.mid(doisPontos + 1).toUInt(&numero);
        if (!numero || porta == 0 || porta > 65535)
            throw EBase(g_falhaConexao);
        vPorta = quint16(porta);
    }
    vComputador = RetornaNomeComputador();
    if (vHost.isEmpty())
        throw EBase(g_falhaConexao);
    abreSocket();
    aguarda([this] { return MConectado || MErroConexao; }, 5000);
    if (MConectado)
        GravaServidorIni(servidor);
    if (!MConectado) {
        Client->abort();
        throw EBase(g_falhaConexao);
    }
    return true;
}

bool TAtlCliente::PSendMessage(const QString &Mensagem)
{
    if (!Client || !Client->isEncrypted())
        return false;
    MMensagemRecebida = false;
    const QByteArray dados = CodePage1252::Codifica(Mensagem + u":"_s + vComputador);
    if (Client->write(dados) != dados.size())
        return false;
    Client->flush();
    return true;
}

int TAtlCliente::RetornaStatusServidor()
{
    if (!Client || Client->state() != QAbstractSocket::ConnectedState)
        return -1;
    MStatusServidor = -1;
    if (!PSendMessage(u"[STATUS]"_s))
        return -1;
    // A server that never answers ends the search as a busy one does.
    aguarda([this] { return MStatusServidor != -1 || MErroConexao; },
            limiteMs(u"EsperaStatusMs"_s, 30000));
    return MStatusServidor;
}

bool TAtlCliente::FUsuarioAtualizaVersao(const QString &pUsuario)
{
    try {
        const QStringList usuarios =
            RetornaValorCampo(u"VERSOESCAB"_s, u"USUARIOSATUALIZAVERSAO"_s).split(u',');
        return usuarios.contains(pUsuario);
    } catch (const std::exception &) {
        return false;
    }
}

bool TAtlCliente::VerificaAgendamento()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 DT_AGENDAMENTO, HR_AGENDAMENTO FROM VERSOESCAB"_s);
    qry.Open();
    if (qry.Eof() || qry.Fields(0).IsNull())
        return false;
    const QDate data = qry.Fields(0).AsDate();
    const QDateTime agora = Relogio::agora();
    if (data > agora.date())
        return true;
    if (data < agora.date())
        return false;
    const QString hora = qry.Fields(1).AsString().trimmed();
    if (hora.isEmpty())
        return false;
    const QTime marcada = QTime::fromString(hora, u"hh:mm"_s);
    if (!marcada.isValid())
        return false;
    return marcada.hour() * 60 + marcada.minute()
           >= agora.time().hour() * 60 + agora.time().minute();
}

bool TAtlCliente::FVersoesDisponiveis()
{
    if (VerificaAgendamento())
        return false;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) FROM VERSOESITEM WHERE CODSISTEMA NOT IN ('0000', '0131')"_s);
    qry.Open();
    return qry.Fields(0).AsInteger() > 0;
}

void TAtlCliente::BuscaAtualizacoes()
{
    if (MAtualizando)
        return;
    MostraSplash(u"Buscando atualizações."_s, true);
    if (RetornaStatusServidor() != 0)
        return;
    try {
        const QString usuario = TSessao::getInstancia().Usuario().Usuario;
        if (FUsuarioAtualizaVersao(usuario) && FVersoesDisponiveis()) {
            if (TMessageUtil::Pergunta(u"Existem novas versões disponiveis, atualizar agora?"_s))
                SolicitaAtualizacao();
            else {
                RegistraRecusaAtualizacao();
                TfrmAgendarAtualizacao agendamento(vConexao, this);
                agendamento.exec();
            }
        }
        if (!PSendMessage(u"[BUSCAR]"_s))
            TMessageUtil::Alerta(
                u"Solicitação de pesquisa de novas versões não enviada ao Servidor"_s);
    } catch (const std::exception &) {
        throw EBase(u"Falha ao solicitar atualização de versões."_s);
    }
}

void TAtlCliente::PConectaDesconectaBancos(bool pConectar)
{
    try {
        if (pConectar) {
            if (!vConexao.Aberta())
                vConexao.Abre(vConexao.Parametros());
        } else {
            vConexao.Fecha();
        }
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(
            (pConectar ? u"Erro ao tentar reconectar no banco de dados.\nMotivo: "_s
                       : u"Erro ao tentar desconectar do banco de dados para dar prosseguimento "
                         "a atualização.\nMotivo: "_s)
            + QString::fromUtf8(e.what()));
    }
}

void TAtlCliente::SolicitaAtualizacao()
{
    PSendMessage(u"[CONFIGCLI]CODEMP:"_s + MCod_Empresa + u"|RAZEMP:"_s + MRazao_Social
                 + u"|NOMEMP:"_s + MNome_Filial + u"|CGCEMP:"_s + MCNPJ_Empresa);
    PConectaDesconectaBancos(false);
    if (!PSendMessage(u"[ATUALIZAR]"_s)) {
        PConectaDesconectaBancos(true);
        TMessageUtil::Alerta(u"Solicitação de atualização não enviada ao Servidor."_s);
        return;
    }
    MAtualizando = true;
    vUltimaResposta = QDateTime::currentMSecsSinceEpoch();
    // The server's own work has no fixed length; a server silent for this long is taken as
    // failed, so the program never waits for ever.
    const int silencio = limiteMs(u"SilencioAtualizacaoMs"_s, 30 * 60 * 1000);
    while (MAtualizando) {
        aguarda([] { return false; }, 100);
        if (QDateTime::currentMSecsSinceEpoch() - vUltimaResposta > silencio) {
            MAtualizando = false;
            MErroProcesso = true;
        }
    }
    aguarda([] { return false; }, 1000);
    PConectaDesconectaBancos(true);
    if (MErroProcesso) {
        TMessageUtil::Alerta(u"O sistema será encerrado. Em caso de dúvida sobre o erro, contate "
                             "o Suporte Técnico."_s);
        vEncerra(false);
    } else {
        TMessageUtil::Alerta(u"O sistema será reiniciado para aplicar as alterações."_s);
        vEncerra(true);
    }
}

bool TAtlCliente::RegistraRecusaAtualizacao()
{
    try {
        TEscopoTransacao transacao(vConexao);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE VERSOESCAB SET DATARECUSAATUALIZACAO = :DATA, VERSAORECUSAATUALIZACAO "
                "= :VERSAO WHERE DATARECUSAATUALIZACAO IS NULL"_s);
        qry.ParamByName(u"DATA"_s).AsDateTime(Relogio::agora());
        qry.ParamByName(u"VERSAO"_s).AsString(Util::GlobalVAR::MVersaoSoftware());
        qry.ExecSql();
        const bool alterou = qry.RowsAffected() > 0;
        transacao.Confirma();
        return alterou;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao gravar data no banco de dados.(TAtlCliente)Motivo: "_s
                    + QString::fromUtf8(e.what()));
    }
}

void TAtlCliente::ClientDisconnect()
{
    // While the server updates it may drop the connection; the client reconnects and waits.
    if (MAtualizando && Client && Client->state() == QAbstractSocket::UnconnectedState)
        QTimer::singleShot(1000, this, [this] {
            if (MAtualizando)
                abreSocket();
        });
}

void TAtlCliente::ClientRead()
{
    for (const TRespostaAtualizador &resposta : LeRespostasAtualizador(Client->readAll()))
        trataResposta(resposta);
}

void TAtlCliente::trataResposta(const TRespostaAtualizador &pResposta)
{
    vUltimaResposta = QDateTime::currentMSecsSinceEpoch();
    if (pResposta.tag == u"[STATUS]"_s) {
        MStatusServidor = pResposta.valor;
    } else if (pResposta.tag == u"[OK]"_s) {
        MMensagemRecebida = pResposta.valor == 1;
    } else if (pResposta.tag == u"[PROGRESSO]"_s) {
        pgrsArquivo->setVisible(pResposta.valor != 100);
        pgrsArquivo->setValue(pResposta.valor);
    } else if (pResposta.tag == u"[ATUALIZANDO]"_s) {
        static const QHash<int, QString> etapas = {
            {1, u"Realizando download de novas versões"_s},
            {2, u"Realizando backup do banco de dados"_s},
            {3, u"Realizando atualização de base de dados"_s},
            {4, u"Realizando atualização de versão"_s},
            {6, u"Existe uma atualização em andamento. Aguarde"_s},
        };
        if (etapas.contains(pResposta.valor))
            LbMensagem->setText(etapas.value(pResposta.valor));
        const bool anima = pResposta.valor >= 2 && pResposta.valor <= 4;
        StaticTextLoading->setVisible(StaticTextLoading->isVisible() || anima);
        StaticTextLoading->setEnabled(anima);
        if (anima)
            Timer1->start();
        else
            Timer1->stop();
        if (pResposta.valor == 5 || pResposta.valor == 7)
            MAtualizando = false;
    } else if (pResposta.tag == u"[ERRO]"_s) {
        static const QHash<int, QString> erros = {
            {1, u"[ERRO 1] Erro nas configurações do atualizador.\nVerifique o módulo Atualizador "
                "do Servidor."_s},
            {2, u"[ERRO 2] Erro ao tentar realizar download de novas versões.\nFavor entrar em "
                "contato com a Central de Suporte"_s},
            {3, u"[ERRO 3] Erro ao tentar realizar backup do banco de dados.\nFavor entrar em "
                "contato com a Central de Suporte."_s},
            {4, u"[ERRO 4] Erro ao tentar realizar atualização de base de dados.\nFavor entrar em "
                "contato com a Central de Suporte."_s},
            {5, u"[ERRO 5] Erro ao tentar atualizar módulos no servidor.\n Favor entrar em "
                "contato com a Central de Suporte."_s},
            {6, u"[ERRO 6] Erro ao tentar renomear banco para atualização!\nVerifique se o banco "
                "de dados não está em uso por outro processo."_s},
            {7, u"[ERRO 7] Erro ao tentar renomear banco para o nome original."_s},
            {8, u"[ERRO 8] Erro ao tentar conectar no banco de dados das versões."_s},
            {9, u"O download das novas versões foi concluído, porém existem conexões ativas no "
                "banco de dados.\nFeche todos os módulos do sistema abertos e reinicie o processo "
                "de atualização."_s},
        };
        if (erros.contains(pResposta.valor))
            TMessageUtil::Alerta(erros.value(pResposta.valor));
        MAtualizando = false;
        MErroProcesso = true;
    }
}

void TAtlCliente::Timer1Timer()
{
    if (StaticTextLoading->text().size() > 102)
        StaticTextLoading->clear();
    StaticTextLoading->setText(StaticTextLoading->text() + u"|"_s);
}
