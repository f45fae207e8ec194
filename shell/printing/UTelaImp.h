#pragma once
// The dialog every text report shows before it prints: preview, print or cancel, a list of
// pages, a file to save the report to or a saved report to print instead. It leaves its answer
// in the shared print state the report and the printer configuration read.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFbConexao;

class TTelaImp : public QDialog
{
public:
    /// The connection holds the printer configurations (RELATORP).
    explicit TTelaImp(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// Page list proposed by the report; emptied when the dialog closes.
    QString MIntervaloIni;
    /// The calling screen's name, the key of its printer configuration; emptied on close.
    QString MNomeForm;
    /// The report prints through a template: no page or file choice.
    bool MFastReport = false;

    /// "V" preview, "I" print, "C" cancel.
    QString OpcaoImpressao() const { return m_opcao; }

    /// Checks a file name of the edit: "S" to save, "I" to print. Answers false (and says why)
    /// when the name cannot be used.
    bool FValidaArquivo(QLineEdit *pEdit, const QString &pOpcao);

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;

private:
    void FormShow();
    /// The report's configuration key, its stored configuration and the configure button.
    void FormActivate();
    void escolhe(const QString &pOpcao);
    void PPropriedadesImp();
    void BtArqPagClick();
    void edPaginasExit();
    void marcaArquivo(QCheckBox *pMarcado, QCheckBox *pOutro, QLineEdit *pOutroEdit);
    void mostraArquivo(QLineEdit *pEdit, const QString &pOpcao);
    void edArquivoExit(QLineEdit *pEdit, QCheckBox *pCaixa, const QString &pOpcao);

    TFbConexao &m_conexao;
    QString m_opcao = QStringLiteral("C");
    QPushButton *BtImprimir;
    QPushButton *BtConfigurar;
    QPushButton *BtVisualizar;
    QPushButton *BtArqPag;
    QPushButton *BtCancelar;
    QGroupBox *GroupBox1;
    QRadioButton *pgTodas;
    QRadioButton *pgPaginas;
    QLineEdit *edPaginas;
    QGroupBox *GroupBox2;
    QCheckBox *cbSalvarArq;
    QLineEdit *edSalvarArq;
    QPushButton *btMostrarArq1;
    QCheckBox *cbImprimirArq;
    QLineEdit *edImprimirArq;
    QPushButton *btMostrarArq2;
};
