#pragma once
// The database settings: path, user and password, tried before they are saved in "Caminho.dir"
// or "Caminho.ini" in the application folder. An embedded database path that does not exist yet
// can be made there, new and fully upgraded.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmConfiguraBancoDados : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmConfiguraBancoDados(QWidget *pParent = nullptr);

    /// Shows the dialog modally; true when settings were tried and saved. With pAlteracao the
    /// program is then told to end, so that it starts again on the new settings.
    static bool Configurar(bool pAlteracao);
    /// Where the settings are offered from on a machine without any: the embedded database in
    /// the application folder.
    static QString CaminhoPadrao();

    // Named after the dialog's controls; the widget tree owns them.
    QLineEdit *edtCaminhoBD;
    QLineEdit *edtUsuarioBD;
    QLineEdit *edtSenhaBD;
    QPushButton *btnCarregar;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void FormShow();
    void btnCarregarClick();
    void btnOkClick();
    bool caminhoValido();
    bool conecta();
    bool salva();
};

class TfrmAlertaBancoDados : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAlertaBancoDados(QWidget *pParent = nullptr);

    /// Shows the alert modally; true only when it closed with OK, which none of its buttons
    /// gives: "&Sair", Esc and closing give false, "Con&figurar" opens the settings.
    static bool ExibeAlerta();
    /// The text the alert shows.
    static QString TextoAlerta();

    QPushButton *btnSair;
    QPushButton *btnConfigurar;
};
