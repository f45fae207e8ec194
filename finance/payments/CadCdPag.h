#pragma once
// The register of payment terms (CONDPAG): explicit day counts with their percentages, or a
// number of equal instalments at an interval, optionally on a fixed day of the month.
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TFbConexao;
class TMotorImpressaoTexto;

class TCadCdPra : public QWidget
{
    Q_OBJECT
public:
    explicit TCadCdPra(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *CodPrazo;
    QLineEdit *Descricao;
    QLineEdit *DescPriVenc;
    QRadioButton *rbPrazos;   // rgCondicao "Prazos"
    QRadioButton *rbParcelas; // rgCondicao "Parcelas"
    QLineEdit *NumParcelas;
    QLineEdit *edtInterParcelas;
    QLineEdit *Prazo[12];
    QLineEdit *Percent[12];
    QLineEdit *NumDiaVencer;
    QLineEdit *Carencia;
    QLineEdit *CodForma;
    QLineEdit *AumentoPreco1;
    QLineEdit *PercAutorizado;
    QLineEdit *PercPerda;
    QLineEdit *TxEmissaoBoleto;
    QCheckBox *chkPrazoDesativado;
    QCheckBox *cbMudaPrazoMedio;
    QCheckBox *cbUtilizaConvenio;
    QCheckBox *cbFormaPgtoApenasReceber;
    QCheckBox *GerarCxaTotal;
    QCheckBox *UtilizaLC;
    QCheckBox *chkOutros;
    QComboBox *TipoVenda;
    QComboBox *rgTipoIntegracao;
    QLineEdit *DiasCompensacao;
    QCheckBox *ckGeraLancCH;
    QLineEdit *CodBanco;
    QLineEdit *CodAgen;
    QLineEdit *Conta;
    QLineEdit *ContaCxa;
    // Drop-down lists of the codes (item data: the code).
    QComboBox *MostraForma;
    QComboBox *MostraBanco;
    QComboBox *MostraAgen;
    QComboBox *MostraConta;
    QComboBox *MostraCx;
    QTableWidget *GridPesquisa;
    QPushButton *BtInc;
    QPushButton *BtAlt;
    QPushButton *BtExc;
    QPushButton *BtCons;
    QPushButton *BtLista;
    QPushButton *BtPesq;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QPushButton *BtAnterior;
    QPushButton *BtProximo;
    QPushButton *BtVoltar;
    QPushButton *BtSair;
    QPushButton *btnVideoTrei;
    QLabel *Status;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void FormShow();
    void HabilitaOpcao();
    void PExecutaOpcao(const QString &pOpcao);
    /// The code check of the field and of Ok; false after its message.
    bool CodPrazoExit(bool pNaSaida);
    void PMostraDados(const QString &pCodigo);
    void habilitaCampos(bool pHabilita);
    void rgCondicaoClick();
    bool FPrazoEmUso(const QString &pCodigo);
    /// The checks and the deletion; pNaSaida: run from the code field (shorter texts).
    void PExclui(bool pNaSaida);
    bool regraPrazos(int pIndice);
    bool validaCampos();
    /// The exit check of a bank, agency, account or cash-account field: an unknown code (or an
    /// account of another branch) is told and cleared. True for an empty field or another one.
    bool contaExit(QLineEdit *pCampo);
    bool validaDesativacao();
    void BtOkClick();
    void BtCancelarClick();
    void BtListaClick();
    /// Fills a drop-down list with code and name pairs of pSql, whose parameters are pValores.
    void carregaLista(QComboBox *pLista, const QString &pSql, const QStringList &pValores);
    void carregaAgencias();
    void carregaContas();
    /// The drop-down list of the code field pCampo, if it has one.
    QComboBox *listaDe(QObject *pCampo) const;
    /// One line per term: code, description, the twelve days and shares, the price increase.
    void imprimeListagem(TMotorImpressaoTexto &pMotor);
    /// The MVINTEG record of the term when the integration is on; inside the caller's transaction.
    void gravaIntegracao(const QString &pCodigo, const QString &pAcao);
    void BtPesqClick();
    void escolhePesquisa();
    void navega(int pPasso);
    void btnVideoTreiClick();
    QString nivel();

    TFbConexao &vConexao;
    QString MOpcao; // "", "I", "A", "E", "C", "P"
    bool m_localizada = false;
    bool m_emUso = false;
    bool m_usaIntegracao = false; // PARACAD.USARINTEG: the register writes MVINTEG records
    int m_tipoVendaAnterior = -1;
    QString m_pesquisa;
};
