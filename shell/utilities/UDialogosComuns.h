#pragma once
// Small dialogs many screens share: an integer prompt, a help note and a question with up to four
// buttons of the caller's wording.

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFLeInteiro : public QDialog
{
    Q_OBJECT
public:
    explicit TFLeInteiro(QWidget *pParent = nullptr);

    /// Asks for an integer: VFNulo when the dialog is not closed with OK (Escape, "&Cancelar"),
    /// otherwise the typed integer; OK refuses a text that is no integer.
    static int fRetornaInteiro(const QString &VFTitulo, const QString &VFPrompt,
                               const QString &VFValorDefault, int VFNulo);

    QLabel *LblPrompt;
    QLineEdit *EdtValor;
    QPushButton *BtOk;
    QPushButton *BtCancelar;

protected:
    void keyPressEvent(QKeyEvent *pEvento) override;
    void showEvent(QShowEvent *pEvento) override;

private:
    void BtOkClick();
};

class TFrmInformativoAjuda : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmInformativoAjuda(QWidget *pParent = nullptr);

    void PAlterarTitulo(const QString &VpTitulo) { setWindowTitle(VpTitulo); }
    void PAlterarAltura(int VpAltura) { resize(width(), VpAltura); }
    void PAlterarLargura(int VpLargura) { resize(VpLargura, height()); }

    QPlainTextEdit *MemMensagem;

protected:
    void showEvent(QShowEvent *pEvento) override;
};

class TfrmModalMensagemGenerica : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmModalMensagemGenerica(QWidget *pParent = nullptr);

    /// Shows the question with the first four texts as buttons (an empty text hides its
    /// button); 0 to 3 for the button pressed, 4 for Escape or the close box. pComponenteFoco,
    /// when given and focusable, gets the focus afterwards.
    static int Pergunta(const QString &pPergunta, const QStringList &pBotoes,
                        QWidget *pComponenteFoco = nullptr);
    /// Lays the visible buttons out as a centred row, 10 pixels apart.
    void CentralizarBotoes();

    QLabel *lblMensagem;
    QWidget *pnlPerguntas;
    QPushButton *btnPersonalizado[4];
    int vBotaoAcionado = 4;

protected:
    void showEvent(QShowEvent *pEvento) override;
};
