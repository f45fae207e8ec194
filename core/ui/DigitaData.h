#pragma once
// Asks for a period of two dates before a report or listing.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace DigitaData {
// The period confirmed, as typed ("01/01/1950"); both empty after Cancel. Emptied when a dialog
// is created.
extern QString DataInicial;
extern QString DataFinal;
} // namespace DigitaData

class TFDigitaData : public QDialog
{
    Q_OBJECT
public:
    explicit TFDigitaData(QWidget *pParent = nullptr);

    QLineEdit *DataIni;
    QLineEdit *DataFim;
    QPushButton *BtOK;
    QPushButton *BtCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    bool ValidaDataIni();
    bool ValidaDataFim();
    void BtOKClick();
    void BtCancelarClick();
    bool trataTecla(QObject *pObjeto, int pTecla);
};
