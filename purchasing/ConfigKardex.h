#pragma once
// "Configuração do Kardex": the four stock-card settings of PARAPDV.
#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;
class TFbConexao;

class TFConfigKardex : public QDialog
{
    Q_OBJECT
public:
    explicit TFConfigKardex(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// Shows the stored settings; a read failure is told and the days show 0.
    void PCarregaConfiguracao();
    /// Writes the settings into every PARAPDV row and tells how it went.
    void PGravaConfiguracao();

    QSpinBox *NumeroDias;
    QCheckBox *ckOrdemDescricao;
    QCheckBox *ckPrecoVenda;
    QCheckBox *ckPrecoCusto;
    QPushButton *BtOk;
    QPushButton *BtSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    TFbConexao &vConexao;
};
