#pragma once
// The commission of each network level of a seller, as a value in R$ or a percentage.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;
class TFbConexao;

class TFNetworkMarketing : public QDialog
{
    Q_OBJECT
public:
    TFNetworkMarketing(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// Builds one row per level, loads the stored commissions and shows the dialog modally.
    void PCadastraNetworkMarketing(int pNumeroNiveis, const QString &pCodVendedor);

    QWidget *pnlNiveis;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void criaNiveis();
    void carrega();
    void btnOkClick();
    QLineEdit *caixa(const QString &pPrefixo, int pNivel) const;

    TFbConexao &vConexao;
    int vNumNiveis = 0;
    QString vCodVendedor;
};
