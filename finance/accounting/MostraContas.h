#pragma once
// The account chooser: the accounts of the chart (CONTACT) of a branch and nature, narrowed by
// what the user types; the chosen account goes back to the caller.
#include <QDialog>
#include <QString>

#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class TFbConexao;

enum class TOrdenacao { odContaAnal, odContaRedu, odDescricao };

class TFMostraContas : public QDialog
{
    Q_OBJECT
public:
    explicit TFMostraContas(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFMostraContas() override;

    /// Gives the accounting checks of the shared routines this dialog as their chooser.
    static void RegistraEscolhaContaContabil();

    QString pCodEmpresa;
    QString MNatLancamentos;
    QString MNatSaldo;
    bool MMostrarContasSint = true;
    TOrdenacao MOrdenacao = TOrdenacao::odDescricao;
    QString MContaAnal;
    QString MDescricao;
    int MContaRedu = 0;
    QString MAnalSint;

    QLineEdit *edtPesquisa;
    QRadioButton *rbContaAnal;
    QRadioButton *rbContaRedu;
    QRadioButton *rbDescricao;
    QTableWidget *grdContas;
    QPushButton *btnOrdenacao;
    QPushButton *btnOk;
    QPushButton *btnLimpar;
    QPushButton *btnCancelar;
    QStatusBar *stbPesquisa;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void done(int pResultado) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TConta
    {
        int ContaRedu = 0;
        QString ContaAnal, CodEmpresa, Descricao, NatLancamentos, NatSaldo, AnalSint;
        int Grau = 0;
    };

    void FormShow();
    void btnOkClick();
    void btnCancelarClick();
    void btnLimparClick();
    void rgPesquisaClick();
    void edtPesquisaChange();
    /// Moves the grid's current row by pPassos, within the list.
    void moveLinha(int pPassos);
    int linhaAtual() const;

    TFbConexao &m_conexao;
    std::vector<TConta> m_contas;
    bool m_filtroInstalado = false;
};
