#pragma once
// The dialog "Configurações Entradas/Saídas": the cash accounts of purchases of used goods and
// of their reversal, and the switches of the manual stock movement screen.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TFbConexao;

class TFConfMovEnSai : public QDialog
{
    Q_OBJECT
public:
    explicit TFConfMovEnSai(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *ContaCompraUsado = nullptr;
    QLineEdit *ContaEstornoUsado = nullptr;
    QCheckBox *BaixaEntradaProdBaixa = nullptr;
    QCheckBox *EntSaiSoCompras = nullptr;
    QCheckBox *InfPCustoEntSai = nullptr;
    QCheckBox *MudaDataEntSai = nullptr;
    QCheckBox *UnidadeDeSaidaProdutosConversao = nullptr;
    QPushButton *btOkConf = nullptr;
    QPushButton *btCancela = nullptr;

    /// Only "ADMIN" and "MESTRE" change these settings.
    static bool UsuarioPodeConfigurar();

    void FormShow();
    bool FValidaContaCompra();
    bool FValidaContaEstorno();
    /// Stores the settings; false when an account or the user was refused.
    bool btOkConfClick();

private:
    bool validaConta(QLineEdit *pConta, const QString &pDC);

    TFbConexao &vConexao; // not owned
};
