#pragma once
// The upgrade screen: runs the historic upgrader and the newer one, shows the step under way in
// its status bar and every reported failure as a row of its error list.
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QStatusBar;
class QTableView;
class TFbConexao;

class TFrmAtualizaBD : public QWidget
{
    Q_OBJECT
public:
    /// pConexao: the program's shared connection.
    explicit TFrmAtualizaBD(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFrmAtualizaBD() override;

    void MostraProgresso(const QString &pMensagem, int pPainel);
    void RegistraErroTela(const QString &pFuncao, const QString &pErro);
    /// The text of status panel 0 (step) or 1 (detail).
    QString TextoPainel(int pPainel) const;

    bool MAtualizou = false;
    bool MEmAtualizacao = false;
    /// The installation's offline-integration switch, handed to both upgraders.
    bool vSysIntegracao = false;
    /// Ends the program after a completed run; the entry routine sets it.
    static std::function<void()> &FinalizaPrograma();

    // Named after the form's controls; the widget tree owns them.
    QTableView *dbgTransacao;
    QStandardItemModel *TabErro;
    QLabel *LabelMensagem;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QPushButton *BtAtualizaChave;
    QStatusBar *StatusBar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;

private:
    void FormShow();
    void BtOkClick();
    void BtCancelarClick();
    void executaAtualizacao();
    bool ConfirmaIntegracaoOffline();
    bool VerificaChavesPrimarias();
    /// Offers the rebuild of the order keys when PEDIDOC or PEDIDOI lacks its key.
    void VerificaChavePedidos();
    void BtAtualizaChaveClick();
    bool LimpaRecusaVersao();

    TFbConexao &vConexao;
    QLabel *m_paineis[2];
};
