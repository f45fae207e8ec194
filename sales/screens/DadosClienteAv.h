#pragma once
// The real recipient of an invoice issued to the branch's walk-in customer, typed and checked
// before it is written to the invoice's recipient record.
#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class TComplnf;
class TFbConexao;

class TFDadosClienteAv : public QDialog
{
    Q_OBJECT
public:
    /// pComplnf: the recipient record edited (not owned); loaded at once.
    TFDadosClienteAv(TFbConexao &pConexao, TComplnf &pComplnf, QWidget *pParent = nullptr);

    /// Runs every check in order, stops at the first failure; writes the record when all pass.
    void BtOkClick();
    void BtLimparClick();

    // The checks of the fields, as on leaving them with Enter.
    bool ValidaNome();
    bool EnderecoExit();
    bool NumeroNfeExit();
    bool EstadoExit();
    bool CodCidadeExit();
    bool CGCCPFExit();
    bool InscEstExit();
    bool EMailExit();
    bool docEstrangeiroExit();
    bool CodTipoPesExit();
    bool CodPaisExit();
    bool ValidaNatureza();

    QString MCodOper;
    QString MCodClienteNf;
    bool vDesativaCampos = false;
    bool MEmitirNFE = false;
    /// The logged branch's state (from the session when there is one).
    QString MEstadoEmpresa;

    QLineEdit *Nome;
    QLineEdit *Endereco;
    QLineEdit *NumeroNfe;
    QLineEdit *ComplementoNfe;
    QLineEdit *Bairro;
    QLineEdit *Estado;
    QLineEdit *CodCidade;
    QLineEdit *Cep;
    QLineEdit *CodTipoPes;
    QComboBox *MostraTipoPes;
    QLineEdit *CGCCPF;
    QLineEdit *InscEst;
    QLineEdit *InscMun;
    QLineEdit *Telefone;
    QLineEdit *CodPais;
    QLineEdit *EMail;
    QLineEdit *docEstrangeiro;
    QPushButton *BtOk;
    QPushButton *BtLimpar;
    QPushButton *BtSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    bool falha(const QString &pMensagem, QWidget *pFoco, QLineEdit *pLimpa = nullptr);
    bool naturezaPassa(const QString &pTpOperacao, const QString &pNatureza);
    void aplicaMascara();
    void gravaRegistro();

    TFbConexao &vConexao;
    TComplnf &vComplnf;
};
