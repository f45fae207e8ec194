#pragma once
// The login screen: user, password, movement date and branch, checked against CADUSUA and the
// active branches; a login fills the session and the menu rights. Created once by the main
// window and shown again for every switch of user or branch.

#include "security/login/DireitosMenu.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class TColecaoUsuarioBiometrico;
class TFNovaSenha;
class TTempoOcioso;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class TFbConexao;

/// What the login needs of the main window, which lives in a library above this one.
struct TJanelaDoLogin
{
    std::function<QMenuBar *()> Menu;
    /// The "Troca usuário/empresa" button.
    std::function<void(bool)> HabilitaTrocaUsuario;
    std::function<void()> PHabilitaBotoes;
    /// Refreshes the status bar and menus after a login.
    std::function<void()> AposLogin;
    /// Asks the main window to close and the application to end.
    std::function<void()> EncerraPrograma;
    /// The main window's caption.
    std::function<QString()> Titulo;
};

class TTelaSenha : public QDialog
{
    Q_OBJECT
public:
    TTelaSenha(TFbConexao &pConexao, TJanelaDoLogin pJanela, QWidget *pParent = nullptr);
    ~TTelaSenha() override;

    /// The launcher's login, without the dialog. On a refusal the screen is shown modally for a
    /// typed login.
    void PVerificaUsuario(const QString &VFUsuario, const QString &VFSenha,
                          const QString &VFDataMov, const QString &VFCodEmpresa);
    /// The typed login ("&Ok").
    void BtOkClick();
    /// Rebuilds the menu rights of the logged user.
    void PCarregaOpcoes(bool VpConfiguraAcessos);
    /// The password change ("Image1"): after the user and the current password.
    void Image1Click();
    /// The idle watcher's event: locks the program behind this screen for the logged user.
    void TempoOcioso1Ocioso();
    /// A finger read by the program's reader: the login of the user it belongs to.
    void LeitorAfterCapture();

    /// The rights of the last login.
    const TDireitosMenu *Direitos() const { return vDireitosMenu.get(); }
    /// True once the program was told to end (a refusal that ends it).
    bool Encerrando() const { return vEncerrando; }
    int Tentativas() const { return MTentativas; }

    // Named after the screen's controls; the widget tree owns them.
    QLineEdit *Usuario;
    QLineEdit *Senha;
    QLineEdit *DataMov;
    QLineEdit *CodEmpresa;
    QComboBox *MostraEmpresa;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QLabel *LbEmpresa;
    QPushButton *Image1;
    /// Armed after a login for users with an idle time (CADUSUA.TEMPOOCIOSO, minutes).
    TTempoOcioso *TempoOcioso1;
    /// The screen is shown as an idle lock.
    bool MTempoOcioso = false;
    /// The password-change dialog, once opened.
    TFNovaSenha *NovaSenha() const { return vNovaSenha; }

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;
    void hideEvent(QHideEvent *pEvento) override;

private:
    struct TLinhaUsuario
    {
        QString Senha;
        std::optional<QString> Ativo;
        std::optional<QString> PodeMexerData;
        QString CodEmpresa;
    };

    void FormCreate();
    void FormActivate();
    void PrimeiraExibicao();
    void encerra();

    // The field checks; each shows its message and focuses its field.
    bool UsuarioExit2();
    void leUsuario(const QString &pUsuario);
    void aplicaRegrasDoUsuario();
    void aplicaDireitos(bool pMostraProgresso);
    bool DataMovExit2();
    bool CodEmpresaExit2();
    void PDefineDataMovimento();
    void VerificaPermitirFilialLocal();
    void configuraCombo();

    bool FirebirdCompativel();
    bool FTrigger_MvGeral_Desativos();
    bool credenciaisValidas(const QString &pSenha, bool pContaTentativa);
    bool filialDoLoginValida();
    bool liberadoPelaAtualizacao();
    void PEfetuaLogin();
    /// The setup and the session after accepted credentials; false when the program ends.
    bool concluiLogin(bool pDigitado);
    void PConfiguraLogin();
    void preencheSessao();
    void PAtualizaPeriodoCaixa();
    void PContaTentativa();
    void mostraModal();
    void PArmaTempoOcioso();
    void PMontaMeuMenu();
    void PEnviaVersao();
    void PIniciaLeitorBiometrico();
    void FCarregaUsuariosBiometricos();

    bool ehFilialAtiva(const QString &pCodigo) const;
    bool paracadTemColuna(const QString &pColuna);
    QString valorParacad(const QString &pColuna);
    bool usuarioEspecial() const;

    TFbConexao &vConexao;
    TJanelaDoLogin vJanela;
    QLabel *vRotuloFilial;
    bool vCriada = false;
    bool vExibida = false;
    bool vEncerrando = false;
    int MTentativas = 0;
    int MContadorLogin = 0;
    int vPassoTitulo = 0;
    bool vAvisouCadastroFilial = false;
    QDate vDataServidor;
    QStringList vFiliaisAtivas;
    std::optional<TLinhaUsuario> vLinhaUsuario;
    std::optional<TDireitosUsuario> vDireitosUsuario;
    std::unique_ptr<TDireitosMenu> vDireitosMenu;
    TFNovaSenha *vNovaSenha = nullptr;
    std::unique_ptr<TColecaoUsuarioBiometrico> ObjColUsuarioBiometrico;
    bool MLoginSenhaBio = false;
    bool vAvisouLeitor = false;
};
