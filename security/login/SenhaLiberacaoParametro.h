#pragma once
// The manager's password asked before parameters are changed; a confirmed change is recorded in
// MOVLOG ("PARAMETRO", the calling screen's name, the user, the server's date and time).

#include <QDialog>

class QLineEdit;
class QPushButton;

class TFSenhaLParam : public QDialog
{
    Q_OBJECT
public:
    explicit TFSenhaLParam(QWidget *pParent = nullptr);

    /// True when the change may go on. With VfGravaLogEVerificaParam the password is asked only
    /// when PARACAD.SOLICITASENHAALCADAPARAMETROS is "S", and a confirmation is recorded.
    bool FValidaSenhaAlcada(const QString &VfNomeForm, bool VfGravaLogEVerificaParam);
    /// The same for the ADMIN user only, always asked.
    bool FValidaSenhaAdmin(const QString &VfNomeForm, bool VfGravaLogEVerificaParam);

    void BtOkClick();
    bool FValidaSenhaGerente();

    int MKey = 0;
    QLineEdit *EdUsuario;
    QLineEdit *EdSenha;
    QPushButton *BtOk;
    QPushButton *BtCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void keyReleaseEvent(QKeyEvent *pEvento) override;

private:
    bool pedeSenha(const QString &VfNomeForm, bool VfGravaLog);
    void PGravaMovLogParametro(const QString &VfNomeForm);
};
