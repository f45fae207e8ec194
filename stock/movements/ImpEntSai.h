#pragma once
// The report "Relatórios de Produtos Entrada/Saída": the manual stock movements of the branch
// for a period, of one type and one document when given, flat or grouped by document with the
// grade of each row.
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFbConexao;
class TMotorImpressaoTexto;
class TQueryBdeDbExpress;

class TFImpEntSai : public QWidget
{
    Q_OBJECT
public:
    explicit TFImpEntSai(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *Dt_Movimento = nullptr;
    QLineEdit *Dt_Movimento2 = nullptr;
    QLineEdit *Documento = nullptr;
    QLineEdit *TipoMov = nullptr;
    QComboBox *MostraMovimento = nullptr;
    QRadioButton *Ordem1Descricao = nullptr; // products by description (else by code)
    QRadioButton *Ordem2Descricao = nullptr; // grades by description (else by code)
    QCheckBox *ckTotProd = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *btSair = nullptr;

    bool FValidaDataInicial();
    bool FValidaDataFinal();
    bool FValidaTipoRelatorio();
    void BtOkClick();
    void PLimpaCampos();
    /// The report body on the engine (the report's rows are read again).
    void PGeraImpressao(TMotorImpressaoTexto &pMotor);

private:
    /// The filters as conditions with parameters, and their values.
    QString condicoes() const;
    void ligaFiltros(TQueryBdeDbExpress &pConsulta) const;

    TFbConexao &vConexao; // not owned
    bool m_controleGrade = false;
};
