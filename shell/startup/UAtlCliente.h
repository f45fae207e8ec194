#pragma once
// The update client: at start-up, the replacement of the running executable by a newer copy
// from the shared versions folder; at the main window's close, the conversation with the update
// server of the local network (over TLS), which updates the installation on request.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QSslSocket;
class QTimer;
class TFbConexao;

/// One reply of the update server: the tag with its brackets and the integer value.
struct TRespostaAtualizador
{
    QString tag;
    int valor = 0;
    friend bool operator==(const TRespostaAtualizador &, const TRespostaAtualizador &) = default;
};

/// The replies in what the server sent: each starts at a "[", its value runs from the first ":"
/// to the first "|" (nothing: 0); a reply whose value is not an integer is dropped.
QList<TRespostaAtualizador> LeRespostasAtualizador(const QByteArray &pRecebido);

class TAtlCliente : public QDialog
{
    Q_OBJECT
public:
    explicit TAtlCliente(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TAtlCliente() override;

    /// True when the running executable was replaced and the program must start again; false in
    /// every other case (also on any failure). Never raises, never shows a message.
    static bool AtualizaVersaoLocal();
    /// Records in VERSOESCAB.CAMINHOVALIDO whether the stored versions folder exists. Never
    /// raises.
    static void ValidaCaminhoVersoes(TFbConexao &pConexao);

    /// One online check; true when it ended without failure. pFechaSistema stays false (only
    /// another module of the line closes on a misconfigured updater).
    bool VerificaAtualizacao(bool &pFechaSistema);
    /// Sends the text with ":" and the computer name; false when it could not be sent.
    bool PSendMessage(const QString &Mensagem);
    void MostraSplash(const QString &vfMensagem, bool vfMostra);
    /// What ending the program after an update does (pReinicia: start it again first); tests
    /// record it.
    void DefineEncerramento(std::function<void(bool pReinicia)> pEncerra)
    {
        vEncerra = std::move(pEncerra);
    }

    QLabel *LbMensagem;
    QProgressBar *pgrsArquivo;
    QLabel *StaticTextLoading;
    QTimer *Timer1;

    QString MCod_Empresa;
    QString MRazao_Social;
    QString MNome_Filial;
    QString MCNPJ_Empresa;
    bool MMensagemRecebida = false;
    bool MAtualizando = false;
    bool MErroProcesso = false;
    bool MErroConexao = false;
    bool MConectado = false;
    int MStatusServidor = -1;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Timer2Timer();
    bool FConectaServidor();
    void BuscaAtualizacoes();
    int RetornaStatusServidor();
    bool FUsuarioAtualizaVersao(const QString &pUsuario);
    bool FVersoesDisponiveis();
    bool VerificaAgendamento();
    void SolicitaAtualizacao();
    bool RegistraRecusaAtualizacao();
    void PConectaDesconectaBancos(bool pConectar);
    QString RetornaNomeServidor();
    QString RetornaNomeComputador();
    void GravaServidorIni(const QString &pServidor);
    QString RetornaValorCampo(const QString &pTabela, const QString &pCampo);
    void ClientRead();
    void ClientDisconnect();
    void trataResposta(const TRespostaAtualizador &pResposta);
    void Timer1Timer();
    /// Runs the event loop until pCondicao holds or pLimiteMs passed; true when it holds.
    bool aguarda(const std::function<bool()> &pCondicao, int pLimiteMs);
    void abreSocket();

    TFbConexao &vConexao;
    std::unique_ptr<QSslSocket> Client;
    QString vHost;
    quint16 vPorta = 5555;
    QString vComputador;
    qint64 vUltimaResposta = 0;
    std::function<void(bool)> vEncerra;
};

/// The versions folder of VERSOESCAB when the table has both columns and CAMINHOVALIDO is 1;
/// empty otherwise. Never raises.
QString RetornaCaminhoVersoes(TFbConexao &pConexao);

/// Copies a file; false when the copy could not be made.
using TCopiaArquivo = std::function<bool(const QString &pOrigem, const QString &pDestino)>;

/// Replaces pExecutavel by the file of the same name in pPastaVersoes when that one is newer, or
/// older while pDataDowngrade lies at most 2 days from pHoje. The candidate is taken only when
/// its SHA-256 matches the one recorded beside it ("<name>.sha256", as sha256sum writes it);
/// it is copied and checked before the running file is touched, the running file is kept as
/// "VERSOES_OLD/OLD-<name>", and any failure leaves the running file in place. True when
/// replaced.
bool SubstituiExecutavel(const QString &pExecutavel, const QString &pPastaVersoes,
                         const QDate &pDataDowngrade, const QDate &pHoje,
                         const TCopiaArquivo &pCopia = {});
