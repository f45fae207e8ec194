#pragma once
// The city register as the other registers open it to add a city they miss: the next code, the
// city's name, its state and its IBGE municipality code.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFbConexao;

class TCadCid : public QWidget
{
    Q_OBJECT
public:
    TCadCid(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *CodCidade; // drawn, not typed
    QLineEdit *Cidade;
    QComboBox *Estado;
    QLineEdit *CodMunicipio;
    QPushButton *BtOk;
    QPushButton *BtSair;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void novaCidade();
    void BtOkClick();

    TFbConexao &vConexao;
};
