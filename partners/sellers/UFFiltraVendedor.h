#pragma once
// The route filter asked before the seller listing, and the listing's questions.
#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class TFbConexao;

namespace FiltraVendedor {
/// The dialog's answer: empty for every route, a route code, or "CANCELA". Emptied when a
/// dialog is created.
extern QString Resultado;
} // namespace FiltraVendedor

class TFFiltraVendedor : public QDialog
{
    Q_OBJECT
public:
    TFFiltraVendedor(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *CodRota;
    QComboBox *MostraRota; // data: CODROTA; text: NOMEROTA
    QPushButton *BtOk;
    QPushButton *BtCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void abreRotas();
    bool ValidaRota();
    void BtOkClick();
    void BtCancelarClick();
    bool trataTecla(QObject *pObjeto, int pTecla);

    TFbConexao &vConexao;
};

/// The filter dialog and the question on deactivated sellers before the listing. False when
/// the filter was cancelled (nothing is to be printed); else the route chosen (empty for all)
/// and whether the deactivated sellers are listed too.
bool PerguntaFiltroListagem(TFbConexao &pConexao, QWidget *pDono, QString &pCodRota,
                            bool &pDesativados);
