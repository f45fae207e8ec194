#pragma once
// The password change of the login screen: the new password, typed twice, is stored encoded in
// CADUSUA.SENHA and put into the login screen's password field, so the login can go on with it.

#include <QDialog>

class QLineEdit;
class QPushButton;
class TFbConexao;

class TFNovaSenha : public QDialog
{
    Q_OBJECT
public:
    /// pUsuario is read and pSenha written on confirmation: the login screen's fields.
    TFNovaSenha(TFbConexao &pConexao, QLineEdit &pUsuario, QLineEdit &pSenha,
                QWidget *pParent = nullptr);

    void BtOkClick();

    QLineEdit *SenhaNova;
    QLineEdit *ConfirmaSenha;
    QPushButton *BtOk;
    QPushButton *BitBtn1;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    bool SenhaNovaExit();
    bool ConfirmaSenhaExit();
    /// The user's row exists and its password was written; raises on a failure.
    bool gravaSenha(const QString &pUsuario, const QString &pSenha);

    TFbConexao &vConexao;
    QLineEdit &vUsuario;
    QLineEdit &vSenha;
};
