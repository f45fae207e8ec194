#pragma once
// Quantity of an item sold by area or volume from its measures: pieces × length × width, and
// × thickness for units other than "M2".
#include <QDialog>
#include <QString>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QStatusBar;

class TFMedProd : public QDialog
{
    Q_OBJECT
public:
    explicit TFMedProd(QWidget *pParent = nullptr);

    /// The quantity of the measures confirmed with OK; 0 when closed otherwise.
    double CalculaMedidaProduto(const QString &pUnidade, bool LimpaCampos);

    /// The unit given, the thickness shown or hidden, the edits cleared on request; no showing.
    void PreparaMedidas(const QString &pUnidade, bool LimpaCampos);
    /// The quantity of the edits (thickness counted only when shown).
    double Quantidade() const;
    void limpaValoresCampos();
    void BtOkClick();
    /// The check of one edit, as on leaving it with Enter.
    bool ValidaCampo(QDoubleSpinBox *pCampo);

    QString vUnidadeMedida;
    QDoubleSpinBox *NumPecas;
    QDoubleSpinBox *Comprimento;
    QDoubleSpinBox *Largura;
    QDoubleSpinBox *Espessura;
    QLabel *lblEspessura;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QStatusBar *stbQuantidade;
    QLabel *lblQuantidade;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void NumPecasChange();
    bool espessuraVisivel() const;
};
