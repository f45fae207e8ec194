#pragma once
// The schedule of an unattended update by the update server, and the notice every running
// module shows five minutes before it.
#include <QDialog>

class QLineEdit;
class QPushButton;
class TFbConexao;

class TfrmAgendarAtualizacao : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAgendarAtualizacao(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *edtDataAgendamento;
    QLineEdit *edtHoraAgendamento;
    QPushButton *btnAgendar;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void btnAgendarClick();
    bool FValidaData();
    bool FValidaHora();
    /// True when a row changed; raises "Erro ao agendar atualização." with the reason.
    bool FGravaAgendamento();

    TFbConexao &vConexao;
};

/// Shows the notice when an update is scheduled five minutes from now (at minute resolution),
/// read on the given connection; any failure is only logged, the next minute tries again.
void VerificaAgendamentoAtualizacao(TFbConexao &pConexao);
