#pragma once
// Lets the user type or read a multi-line text, optionally wrapped to a number of columns and
// limited in lines.
#include <QDialog>
#include <QString>
#include <QStringList>

class QFont;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFDlgMemo : public QDialog
{
    Q_OBJECT
public:
    explicit TFDlgMemo(QWidget *pParent = nullptr);

    /// Edits the lines; on OK they come back edited and the answer is true.
    bool FEditaMemo(QStringList &pTexto);
    /// Edits a text wrapped at VFColunas (0: none) and limited to VfLinhas lines (0: none).
    bool FEditaString(const QString &pCaption, QString &pTexto, int VFColunas, int VfLinhas);
    /// Shows a text read-only; Enter or "&Ok" closes.
    void PExibeTexto(const QString &pCaption, const QString &pTexto);
    /// Shows a second read-only text above the box (call before one of the above).
    void PExibeTexto2(const QString &pTexto2);

    /// Wraps the box's text to MQuantColunas, when above 0.
    void QuebraTexto();
    /// The box's text, lines joined by carriage return and line feed.
    QString Texto() const;
    /// Lines the box shows, long lines wrapped at its width.
    int LinhasExibidas() const;

    int MQuantColunas = 0;
    int MQuantLinhas = 0;

    QPlainTextEdit *Memo1;
    QPlainTextEdit *MemoPedido;
    QLabel *lbLinhas;
    QPushButton *btOk;
    QPushButton *btCancela;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void changeEvent(QEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void btOkClick();
    void atualizaContador();
    QStringList linhasExibidas() const;
    void defineTexto(const QString &pTexto);
};

/// A line wrapped at pColunas characters at its last blank, hyphen or tab before the limit,
/// the pieces joined by carriage return and line feed; quoted text is not broken.
QString quebraLinha(const QString &pLinha, int pColunas);
