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
};
