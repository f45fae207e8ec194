#pragma once
// The customer's contact form to the maker's relationship centre, sent by e-mail.
#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFbConexao;

class TfrmFaleComCRC : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmFaleComCRC(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// The HTML body: customer code, branch, the contact data, the type and the message, each
    /// typed text escaped so that it shows as written.
    QString FMontaMensagem() const;

    QGroupBox *rdgTipoContato;
    QButtonGroup *grupoTipoContato;
    QLineEdit *edtNome;
    QLineEdit *edtEmail;
    QLineEdit *edtTelefone;
    QPlainTextEdit *memMensagem;
    QLabel *lblRestam;
    QPushButton *btnEnviar;
    QPushButton *btnLimpar;
    QPushButton *btnSair;
    QPushButton *btnConfigEmail;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    bool FValidaNome();
    bool FValidaEmail();
    bool FValidaTelefone();
    bool FValidaCampos();
    void btnEnviarClick();
    void btnConfigEmailClick();
    void PEnviaEmail();
    void PLimpaCampos();
    void PAtualizaRestam();
    void edtTelefoneExit();

    TFbConexao &vConexao;
};
