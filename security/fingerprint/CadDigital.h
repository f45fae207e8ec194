#pragma once
// Enrolment of the three fingerprint templates of a user or of a customer: a finger already
// enrolled for someone else is refused, and the templates can be tested before they are kept.

#include "security/fingerprint/ClassSenhaBiometrica.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

class TCadDigitais : public QDialog
{
    Q_OBJECT
public:
    /// The caller activates the reader first.
    TCadDigitais(QWidget *pParent, TSenhaBiometrica &pLeitor);
    ~TCadDigitais() override;

    /// The new templates when the reader's last result is accepted; DigAntigas otherwise.
    TDigitais FRetornaDigitais(const TDigitais &DigAntigas, const QString &Usuario);

    void BtCadastrarClick();
    void BtTestarClick();
    void BtReativarClick();
    /// Compares the templates captured so far with everybody else's; a match abandons them.
    void PVerificaDigitalDuplicada();

    /// 1 enrols a customer, anything else a user.
    int MFlagCliente = 0;
    QString MUsuarioCadastro;
    std::unique_ptr<TColecaoUsuarioBiometrico> objColUsuarioBiometrico;

    QLabel *lbMensagem;
    QLabel *lbDispositivo;
    QPushButton *BtReativar;
    QPushButton *BtCadastrar;
    QPushButton *BtTestar;
    QPushButton *BtSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void FCarregaOutrasDigitais();
    void aposCaptura(const QString &pMensagem);
    void ligaEventos();

    TSenhaBiometrica &vLeitor;
};
