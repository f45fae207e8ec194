#pragma once
// The main window: the menu and toolbar that open the module's screens, the child-window area,
// the status bar, the login at the first activation, the switch of user or branch, and the
// refusal to close while an invoicing screen is open.

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QTimer;
class TImage;
class QToolButton;
class TFbConexao;
class TPelvoraDesktop;
class TTelaSenha;

class TMenuPrin : public QMainWindow
{
    Q_OBJECT
public:
    /// Builds the window, its menu and toolbar; reads nothing.
    explicit TMenuPrin(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TMenuPrin() override;

    /// Before the window: settings and a working connection. No settings shows the
    /// configuration dialog, failing settings the alert; false when the program must end (the
    /// user gave up, or the reason was shown).
    static bool PreparaConexao();

    /// Reads the company, the values every screen shares and the branches of the pop-up.
    void FormCreate();
    /// The first activation runs the login (the launcher's, or the screen); the others refresh
    /// the status bar and the menus that depend on the user.
    void FormActivate();
    /// "Troca usuário/empresa": refused while a child window is open.
    void btSenhaIniClick();
    /// A branch of the pop-up: refused while a child window is open.
    void PTrocaEmpresaClick(const QString &pCaption);
    void PHabilitaBotoes();
    void PConfiguraMenuProducao();
    /// The online update check at close; failures are shown, the close always goes on.
    bool FVerificaAtualizacaoAoFechar();

    QMdiArea *Area() const { return vArea; }
    /// The entry (menu action) of that name, or null.
    QAction *Entrada(const QString &pNome) const;
    TTelaSenha *TelaSenha() const { return vTelaSenha.get(); }
    QString TextoPainel(int pPainel) const;
    bool Logado() const { return vLoginFeito; }
    /// What ending the program does (close and quit by default); tests record it.
    void DefineEncerramento(std::function<void()> pEncerra) { vEncerra = std::move(pEncerra); }

    QToolBar *ToolBar1;
    QWidget *Panel1;
    QToolButton *btSenhaIni;
    QToolButton *btMenu;
    QMenu *PopEmpresa;
    /// The background picture and its pop-up.
    TImage *Image = nullptr;
    QMenu *PImagem = nullptr;
    QAction *GravaImagem = nullptr;
    QAction *LimpaImagem = nullptr;
    QAction *Ampliar1 = nullptr;
    /// Shows the picture entries only while no child window is open.
    void PImagemPopup();
    /// Every minute: the notice of an update scheduled five minutes ahead.
    QTimer *tmrAgendamento = nullptr;
    bool MTrocouUsuario = false;

protected:
    void closeEvent(QCloseEvent *pEvento) override;
    bool event(QEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TComando;

    void montaMenu();
    void montaToolbar();
    void spdBuscaMenuClick();
    void montaPainel();
    QAction *adicionaEntrada(QMenu &pMenu, const TComando &pComando);
    void executa(const QString &pNome, const std::function<void()> &pAcao);
    void abreFilha(const QString &pNome, const std::function<QWidget *()> &pCria);
    void abreLink(const QString &pEndereco, const QString &pFalha);
    void atualizaStatus();
    void criaTelaSenha();
    bool temFilhas() const;
    void encerra();
    void tmrAgendamentoTimer();
    void montaImagemFundo();
    void atualizaEntradasImagem();

    TFbConexao &vConexao;
    QMdiArea *vArea;
    QLabel *vPaineis[5] = {};
    // Owned by the window but a window of its own, as the application's dialogs are.
    std::unique_ptr<TTelaSenha> vTelaSenha;
    bool vLoginFeito = false;
    QStringList vCodigosFiliais;
    QHash<QString, QAction *> vEntradas;
    QHash<QString, QToolButton *> vBotoes;
    std::function<void()> vEncerra;
    QImage vImagemPadrao; // the installation's default picture; null without one
    /// The menu search ("Buscar Menu", Ctrl+F12).
    TPelvoraDesktop *vPelvoraDesktop = nullptr;
};
