#pragma once
// The approval dialog: a second user, by name and password or by fingerprint, releases what the
// calling screen is about to do (a discount or average term above the operator's limit, an
// exchange, a return invoice with a difference, a price change, a named operation). It writes
// nothing; the caller reads MLiberado and MUsuLibera and keeps its own audit record.

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TColecaoUsuarioBiometrico;
class TSenhaBiometrica;

class TFSenhaAlcada : public QDialog
{
    Q_OBJECT
public:
    explicit TFSenhaAlcada(QWidget *pParent = nullptr);
    ~TFSenhaAlcada() override;

    // Set by the caller.
    double MDescPerc = 0;
    double MDescValor = 0;
    double MTotalOrc = 0;
    QString MPrazo;
    double MPrazoMedio = 0;
    QString MVendaTroca;
    QString MCastelo;
    bool MLiberaTroca = false;
    bool vLibDescPorItemPV = false;
    bool vLiberaDevNF = false;
    bool MGerente = false;
    bool vValidacaoPreco = false;
    QString vParametro;

    // Results and working fields.
    bool MLiberado = false;
    QString MUsuLibera;
    double MDescPercMax = 0;
    int MKey = 0;
    std::unique_ptr<TColecaoUsuarioBiometrico> objColUsuarioBiometrico;

    bool ValidacaoPreco() const { return vValidacaoPreco; }
    void ValidacaoPreco(bool pValor) { vValidacaoPreco = pValor; }

    /// Shows the dialog for a named operation; the modal result.
    int AbrirComParametro(const QString &pParametro);
    void PHabilitaDigitacaoBiometria(bool VpHabilita, bool VpVerificaParametro);

    void BtOkClick();
    /// The approval checks of the typed user; true when the approver may release.
    bool FValidaAlcada();
    /// The checks of a named operation (vParametro).
    bool FValidaParametro();
    /// The reader's after-capture event while the dialog is shown.
    void AlcadaAfterCapture(TSenhaBiometrica *ASender, const QString &AMensagem);
    void PReativaLeitorAlcada();

    /// Installations whose executable name begins with "ZIDURIVOR" let any user release the
    /// non-sale operations; off unless the installation turns it on.
    static bool RegraDoExecutavel();
    static void DefineRegraDoExecutavel(bool pLigada);

    QLineEdit *EdUsuario;
    QLineEdit *EdSenha;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QWidget *PanelBiometria;
    QLabel *lbMensagemSenhaBiometrica;
    QLabel *LbAguardaLeitor;
    QPushButton *BtReativarLeitor;
    QWidget *PanelSomenteBiometria;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void keyReleaseEvent(QKeyEvent *pEvento) override;
    void done(int pResultado) override;

private:
    /// pPorDigital: the fingerprint match stands for the password.
    bool validaAlcada(bool pPorDigital);
    bool validaParametro(bool pPorDigital);
    void PLiberaOperacao();
    void PIniciaLeitorAlcada();
    void limpaCampos();
};
