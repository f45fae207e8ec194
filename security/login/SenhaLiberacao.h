#pragma once
// The release dialog: another user, active, knowing the password (or matching an enrolled
// fingerprint) and, when the caller asks, a manager, lets the calling screen go on.

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TColecaoUsuarioBiometrico;
class TSenhaBiometrica;

class TFSenhaLiberacao : public QDialog
{
    Q_OBJECT
public:
    explicit TFSenhaLiberacao(QWidget *pParent = nullptr);
    ~TFSenhaLiberacao() override;

    bool MGerente = false;
    bool MLiberado = false;
    QString vUsuarioLib;
    int MKey = 0;
    std::unique_ptr<TColecaoUsuarioBiometrico> objColUsuarioBiometrico;

    /// The checks of "&Ok"; a failure closes the dialog unreleased.
    void BtOkClick();
    bool FValidaLiberacao();
    void LiberacaoAfterCapture(TSenhaBiometrica *ASender, const QString &AMensagem);
    void PReativaLeitorLiberacao();

    QLineEdit *EdUsuario;
    QLineEdit *EdSenha;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QWidget *PanelBiometria;
    QLabel *lbMensagemSenhaBiometrica;
    QLabel *LbAguardaLeitor;
    QPushButton *BtReativarLeitor;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void keyReleaseEvent(QKeyEvent *pEvento) override;
    void done(int pResultado) override;

private:
    /// pPorDigital: the fingerprint match stands for the password.
    bool validaLiberacao(bool pPorDigital);
    void PLiberaLiberacao();
    void PIniciaLeitorLiberacao();
};
