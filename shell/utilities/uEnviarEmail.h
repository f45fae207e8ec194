#pragma once
// The program's outgoing-mail settings ("ConfigMail.ini" in the application folder) and the one
// window every screen sends its mail through.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TFbConexao;
struct TConfiguracaoSmtp;
struct TMensagemSmtp;

/// Mail settings held by a caller (kept in its own table) instead of "ConfigMail.ini".
class TConfigEmail
{
    Q_GADGET
    Q_PROPERTY(int OpcaoEnvio MEMBER vOpcaoEnvio)
    Q_PROPERTY(QString NomeRemetente MEMBER vNomeRemetente)
    Q_PROPERTY(QString EmailRemetente MEMBER vEmailRemetente)
    Q_PROPERTY(QString ServidorSMTP MEMBER vServidorSMTP)
    Q_PROPERTY(bool Autenticado MEMBER vAutenticado)
    Q_PROPERTY(QString UsuarioEmail MEMBER vUsuarioEmail)
    Q_PROPERTY(QString SenhaEmail MEMBER vSenhaEmail)
    Q_PROPERTY(bool CriptografiaSSL MEMBER vCriptografiaSSL)
    Q_PROPERTY(bool AutenticaQuervalto MEMBER vAutenticaQuervalto)
public:
    int vOpcaoEnvio = 0; // 0 SMTP, 1 the desktop mail client
    QString vNomeRemetente;
    QString vEmailRemetente;
    QString vServidorSMTP;
    bool vAutenticado = false;
    QString vUsuarioEmail; // in the fixed-width code
    QString vSenhaEmail;   // enciphered (older values in the fixed-width code are still read)
    bool vCriptografiaSSL = false;
    bool vAutenticaQuervalto = false;
};

/// The address check of the sender and recipient fields; an empty text is valid.
bool EmailValido(const QString &pEmail);

class TfEnviarEmail : public QDialog
{
    Q_OBJECT
public:
    /// Builds the window and loads "ConfigMail.ini" from the application folder.
    explicit TfEnviarEmail(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// The settings file's path.
    static QString ArquivoConfiguracao();

    /// Sends the message of the "Envio" fields by the chosen option. With VfSobeExcecao every
    /// failure raises EBase with its text; otherwise a failure is shown and the result is false.
    bool FEnviaEmail(bool VfSobeExcecao);
    void TestaCFG();
    /// The settings are complete; silent.
    bool FValidarDados() const;
    /// Each value longer than 2 characters is decoded into the login and password boxes.
    void DecriptaUsuarioSenha(const QString &pUsuario, const QString &pSenha);
    int OpcaoEnvio() const;
    void DefineOpcaoEnvio(int pOpcao);
    /// Edits settings the caller keeps: shows the window over them and, when it is confirmed,
    /// copies the edited values back (the login coded, the password enciphered). Nothing is
    /// written to the settings file. Answers whether the window was confirmed.
    static bool RetornaConfigEmail(TFbConexao &pConexao, TConfigEmail &pConfigEmail,
                                   QWidget *pParent = nullptr);

    QTabWidget *PageControl;
    QWidget *tsConfiguracao;
    QWidget *tsEnvio;
    QRadioButton *rbComponente;
    QRadioButton *rbOutlook;
    QLineEdit *edtNomeEmpresa;
    QLineEdit *edtDe;
    QLabel *lblSMTP;
    QLineEdit *edtSMTP;
    QCheckBox *cbxAutenticado;
    QWidget *pnlAutenticacao;
    QLineEdit *edtUsuario;
    QLineEdit *edtSenha;
    QCheckBox *chkAutenticaQuervalto;
    QCheckBox *chkCriptoSSL;
    QLabel *lblDe;
    QLineEdit *edtPara;
    QLineEdit *edtAssunto;
    QPlainTextEdit *mmMensagem;
    QLabel *lblAnexo;
    QLabel *lblWait;
    QPushButton *btnSalvar;
    QPushButton *btnLimpar;
    QPushButton *btnSair;
    QPushButton *btnTestar;

    bool MPodeEnviar = false;
    /// Document files (XML, PDF) attached when the branch issues electronic documents.
    QStringList MArqNFe;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void montaConfiguracao();
    void montaEnvio();
    void openvioClick();
    void cbxAutenticadoClick();
    void PageControlChange();
    void btnSalvarClick();
    void btnLimparClick();
    bool ValidaConfiguracao();
    bool AutenticacaoPreenchida() const;
    void GravaConfiguracao();
    bool validaCampo(QLineEdit *pCampo);
    int FRetornaPortaSMTP();
    bool FEnviaEmailSMTP(bool pSobeExcecao);
    bool FEnviaEmailOutlook(bool pSobeExcecao);
    void TFConfigurarEmail(TConfiguracaoSmtp &pConfiguracao, TMensagemSmtp &pMensagem);
    QStringList anexos();
    bool falha(const QString &pTexto, bool pSobeExcecao);

    TFbConexao &vConexao;
    QString vPasta;
    bool vGravaBD = false;
};
