#pragma once
// The dialog "Pesquisa Entradas/Saídas": the period and the type of a search of manual stock
// movements, left in the calling screen's search fields.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class TFMovEnSai;

class TFPesEnSa : public QDialog
{
    Q_OBJECT
public:
    /// pControleSerie: "Compra" is offered.
    TFPesEnSa(TFMovEnSai &pTela, bool pControleSerie, QWidget *pParent = nullptr);

    QLineEdit *DataIni = nullptr;
    QLineEdit *DataFim = nullptr;
    QLineEdit *TipoMov = nullptr;
    QComboBox *MostraMovimento = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *btLimpar = nullptr;
    QPushButton *btSair = nullptr;

    bool DataIniExit2();
    bool DataFimExit2();
    bool TipoMovExit2();
    void BtOkClick();
    void btLimparClick();
    void btSairClick();

private:
    TFMovEnSai &vTela; // not owned
};
