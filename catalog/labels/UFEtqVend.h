#pragma once
// Seller labels: pick a seller label template, list the sellers through its command, mark those
// wanted with their label counts and print them on the template's sheet.
#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TFbConexao;
class TStringGrid;

class TFEtqVend : public QDialog
{
    Q_OBJECT
public:
    explicit TFEtqVend(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *CodEtiq;
    QComboBox *MostraEtiq;
    QSpinBox *NumeroEtiquetas;
    QSpinBox *NumSaltarEtq;
    QCheckBox *ChkMarca;
    TStringGrid *GridVend;
    QPushButton *BtOk;
    QPushButton *BtImprimir;
    QPushButton *BtLimpar;
    QPushButton *BtConfigurar;
    QPushButton *BtSair;

    void BtOkClick();
    void BtImprimirClick();
    void BtLimparClick();
    /// False when the code is empty or no seller template has it.
    bool CodEtiqExit();

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TModeloEtiqueta
    {
        QString Codigo;
        QString Nome;
    };

    void abreModelos();
    void limpaGrade();
    void alternaMarca(int pLinha);
    void ChkMarcaClick();

    TFbConexao &vConexao;
    QList<TModeloEtiqueta> ConfigEtiqueta;
};
