#pragma once
// The price selection: which of the four sale prices and the cost price a user may change,
// kept as text ("1/2/3/4/C": each checked price's digit and "/", then "C" for the cost).

#include <QDialog>

class QCheckBox;
class QPushButton;

class TFSelecaoAvulso : public QDialog
{
    Q_OBJECT
public:
    explicit TFSelecaoAvulso(QWidget *pParent = nullptr);

    /// The new price list; a cancelled dialog returns PDefault in its canonical form.
    QString FRetornaPrecos(const QString &PDefault);

    QCheckBox *CkPreco1;
    QCheckBox *CkPreco2;
    QCheckBox *CkPreco3;
    QCheckBox *CkPreco4;
    QCheckBox *CkPrecoCusto;
    QPushButton *BtMarcaTodos;
    QPushButton *BtDesmarcaTodos;
    QPushButton *BtOk;
    QPushButton *BtCancela;

protected:
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    QString montaLista() const;
    void marcaTodos(bool pMarca);
};
