#pragma once
// The HTML notice window: shows one of the program's HTML documents, or a web page, and may
// demand that the user confirm having read it, with a supervisor's approval; the confirmation
// is recorded in the audit trail.

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTextBrowser;

class TfHTMLView : public QDialog
{
    Q_OBJECT
public:
    explicit TfHTMLView(QWidget *pParent = nullptr);

    /// Shows the page of an http or https address (any other address is refused).
    static int ShowURL(const QString &pURL, bool pSolicitaCiencia, bool pSolicitaSenhaAlcada);
    /// Shows the program's document; closed with OK and a pID_Log, the reading is recorded.
    static int ShowResource(const QString &pRecurso, bool pSolicitaCiencia, const QString &pID_Log,
                            bool pSolicitaSenhaAlcada);

    void btnOkClick();
    void reject() override;

    bool vSolicitaSenhaAlcada = false;
    /// Closed with OK on a reading that may be recorded (confirmed, and not left to approval).
    bool vCiente = false;
    QTextBrowser *WebBrowser1;
    QCheckBox *chkCiencia;
    QPushButton *btnOk;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;

private:
    /// Closing by any way but OK needs the box ticked when the reading must be confirmed.
    bool podeFecharSemOk();
    bool vFechandoComOk = false;
};
