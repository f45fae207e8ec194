#pragma once
// My Menu: the menu entries a user picked, shown in alphabetical order under a first top-level
// menu "M&eu Menu", stored per user and module in MEUMENU; the same dialog keeps the user's wish
// to have the menus sorted (CADUSUA.ORDENAMENU).

#include <QDialog>
#include <QList>
#include <QString>

class QAction;
class QCheckBox;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class TFbConexao;

/// Set on every entry My Menu makes.
inline constexpr const char *PropriedadeTag = "Tag";

class TfrmConfiguraMeuMenu : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmConfiguraMeuMenu(QWidget *pParent = nullptr);

    /// The picking dialog, shown modally; whatever closed it, the ticks are saved after it.
    static void setConfiguraMeuMenu(TFbConexao &Conexao, const QString &Usuario, QMenuBar &Menu,
                                    const QString &Sistema);
    /// Rebuilds "M&eu Menu" of the menu from MEUMENU.
    void PAtualizaMeuMenu(TFbConexao &Conexao, const QString &Usuario, QMenuBar &Menu,
                          const QString &Sistema);
    /// The login's build: a new "M&eu Menu" whose "Configuração" opens the dialog, then filled.
    static void PMontaMeuMenu(TFbConexao &Conexao, const QString &Usuario, QMenuBar &Menu,
                              const QString &Sistema);

    /// Stores the ticks and the sort choice; asks first when the dialog was not closed with OK
    /// and a tick changed. False when the user chose not to save.
    bool PGravaMeuMenu(bool pConfirmado);

    QListWidget *OpcaoMenu;
    QPushButton *SpeedButton1;
    QCheckBox *ckOrdenarMenus;
    QPushButton *btOk;
    QPushButton *BtCancelar;
    QPushButton *btSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void lembra(TFbConexao &Conexao, const QString &Usuario, QMenuBar &Menu,
                const QString &Sistema);
    void PListaOpcoes();
    void listaOpcoes(const QList<QAction *> &pItens, const QString &pCaminho, bool pPreenche);
    void PPreencheOpcoes();
    /// Entry names (upper case) and captions of the user's rows, ordered by caption.
    QList<std::pair<QString, QString>> PAbreMeuMenu(const QString &pOpcao = QString()) const;
    bool leOrdenaMenu() const;

    TFbConexao *vConexao = nullptr;
    QString vUsuario;
    QString vSistema;
    QMenuBar *vMenu = nullptr;
    QList<QAction *> vOpcoes;
    bool vAlterou = false;
};
