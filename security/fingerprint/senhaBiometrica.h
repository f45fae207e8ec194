#pragma once
// Identifies a customer by fingerprint, or confirms that the finger is the given customer's;
// after three failures a supervisor's release decides.

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class TColecaoUsuarioBiometrico;
class TSenhaBiometrica;

class TFSenhaBiometrica : public QDialog
{
    Q_OBJECT
public:
    explicit TFSenhaBiometrica(QWidget *pParent = nullptr);
    ~TFSenhaBiometrica() override;

    /// The customer code the finger must belong to (8 characters); empty to identify anybody.
    QString MConsultaDigitalCliente;
    bool MAchouCliente = false;
    int MCont = 0;
    std::unique_ptr<TColecaoUsuarioBiometrico> ObjColUsuarioBiometrico;

    void PVerificaLeitorBiometrico();
    /// The reader's after-capture event: the customer of the finger read.
    void PVerificaSenhaBiometrica();
    void PInformaSenha();
    void BtOkClick();
    void BtReativarClick();

    QLabel *lbNome;
    QLabel *lbCodigo;
    QLabel *lbMensagem;
    QLabel *imgFoto;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QPushButton *BtReativar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void done(int pResultado) override;

private:
    void mostraFoto(const QString &pCodCliente);
    void falhou(const QString &pAviso);
    TSenhaBiometrica *vLeitor = nullptr;
};
