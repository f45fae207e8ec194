#pragma once
// The printer settings of one text report: form length, margins, port, model, pitch and styles,
// stored in RELATORP for every computer or for this one, or kept for the next print only. The
// print routine reads the same rows (funcoes::ConfiguraImpressoraTexto).
#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TFbConexao;

namespace funcoes {
struct TConfigImpressao;
}

class TConfigImp : public QDialog
{
public:
    /// pNomeForm is the report's configuration key (funcoes::NomeFormImpressao overrides it).
    TConfigImp(TFbConexao &pConexao, const QString &pNomeForm, QWidget *pParent = nullptr);

    /// Loads the stored setting of this computer, else of every computer, else the defaults.
    void PCarregaDados();
    /// Saves the controls into RELATORP; false, after the warning, when the database failed.
    bool PGravaDados();
    /// Keeps the controls as the setting of the next print only.
    void PGravaVetor();
    static void PLimpaVetor();
    /// The default layout of RLPADRAO for this report (else its first row) into the controls.
    void BtPadraoClick();

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void BtOKClick();
    /// The port as stored: empty for the default printer, else the item or the typed text.
    QString porta() const;
    int compressao() const;
    void defineCompressao(const QString &pValor);
    /// The printer columns into the controls; a port that is no item is shown as typed.
    void mostra(const funcoes::TConfigImpressao &pConfig);

    TFbConexao &m_conexao;
    QString m_nomeForm;
    QString m_configLocal;
    bool m_carregando = false;
    QLabel *Panel1;
    QComboBox *MostraImpressoras;
    QComboBox *MostraPorta;
    QSpinBox *Linhas;
    QSpinBox *Cabecalho;
    QSpinBox *Rodape;
    QList<QRadioButton *> m_compressoes;
    QCheckBox *CheckNegrito;
    QCheckBox *CheckExpandido;
    QCheckBox *Check8Linhas;
    QCheckBox *ChkImpWindows;
    QCheckBox *ckImprimePaisagem;
    QCheckBox *CheckPadrao;
    QCheckBox *CheckLocal;
    QPushButton *BtOK;
    QPushButton *BtCancelar;
    QPushButton *BtPadrao;
};
