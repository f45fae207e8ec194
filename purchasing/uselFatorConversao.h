#pragma once
// The conversion factor of an entry unit: the unit a supplier sells in, its factor to the
// product's output unit and whether it multiplies or divides, checked against the unit registry.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QRadioButton;

enum class TOperadorFatorConversao { ofNull, ofMultiplica, ofDivide };

struct TFatorConversao
{
    QString UnidEntrada;
    QString UnidEntOrig; ///< the entry unit registered for the product
    QString UnidSaida;
    double FatorConversao = 0.0;
    bool AlterouConversao = false; ///< the user confirmed the dialog
    TOperadorFatorConversao MultiplicaDivide = TOperadorFatorConversao::ofNull;
};

class TselFatorConversao : public QDialog
{
    Q_OBJECT
public:
    /// The record unchanged after "&Sair"; after OK with the typed values and AlterouConversao.
    static TFatorConversao getFatorConversao(const TFatorConversao &ObjFator,
                                             quint8 vfCasasDecimais);

    explicit TselFatorConversao(QWidget *pParent = nullptr);

    QLineEdit *edUnEnt;
    QLineEdit *edUnSaida;
    QLineEdit *EdOrigUnEnt;
    QLineEdit *edFatorConv;
    QRadioButton *rbDivide;     ///< "Tipo de conversão" index 0
    QRadioButton *rbMultiplica; ///< index 1
    QPushButton *btnOk;
    QPushButton *btnLimpar;
    QPushButton *btnSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void edUnEntExit();
    void btnOkClick();
    void btnLimparClick();
    bool validaUnidade();
    bool validaFator(double &pFator);
    bool validaRegistro(double pFator);
    QString tipo() const; // "M" or "D"

    int vCasasDecimais = 2;
    bool vNovaUnidade = false;
};
