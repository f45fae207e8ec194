#pragma once
// The choice of a quotation to import into another document (an invoice, a point-of-sale order
// or a stock transfer): the quotation is checked (cancelled, already imported, customer's terms,
// stock, loose products, products without cost) and, for an invoice with kits, its items are
// gathered with their kit components and serial numbers. Nothing is written to the database.
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TClientDataSet;
class TFbConexao;
class TKit;

enum TTipoImportacao { tPDV, tNF, tEST };

/// The answer of the dialog.
struct TOrcImportado
{
    QString CodOrcamento;  ///< empty when the user cancelled
    QString CodEmpresaOrc;
    TClientDataSet *CDSItens = nullptr; ///< the dialog's, when it holds rows
    bool DtEmissaoReceber = true;       ///< the receivables follow the invoice's issue date
};

class TFImpOrcam : public QDialog
{
    Q_OBJECT
public:
    /// The connection is not owned.
    explicit TFImpOrcam(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFImpOrcam() override;

    TOrcImportado FImportaOrcamento(TTipoImportacao pTipoImportacao);

    /// The state of the logged branch ("DF" switches the items' information on).
    QString UFFilialLogada;
    /// Told the state of "Alterar informações dos itens" on OK in "DF" (the invoice typing
    /// screen keeps it); unset when no such screen is open.
    std::function<void(bool)> AtualizaInfoItens;
    /// The serial entry of the components that control serials, given the next internal order
    /// number; false when the user gave up. By default the serial dialog of the imported items.
    std::function<bool(TKit &pKit, const QString &pProximoPedido)> InformaSeriais;
    /// The quotation search for a branch; by default the search screen.
    std::function<QString(const QString &pCodEmpresa)> PesquisaOrcamento;
    /// The barcode conference; by default the conference screen.
    std::function<bool(const QString &pCodOrc, const QString &pCodEmpresa, TClientDataSet *pItens)>
        ValidaItens;

    bool FValidaEmpresa();
    bool FValidaOrcamento();
    bool FOrcamentoNaoImportado();
    bool FCarregaItensImportacao();
    /// The product codes short of stock for the quotation.
    QStringList FProdutosSemEstoque();
    void BtOKClick();

    TTipoImportacao vTipoImportacao = tNF;
    QString MTipoPreco;
    std::unique_ptr<TClientDataSet> CDSItens;

    QLineEdit *CodEmpresa;
    QComboBox *MostraEmpresa;
    QLineEdit *CodOrc;
    QLineEdit *NomeCliente;
    QLineEdit *DataOrcamento;
    QLineEdit *TotalOrcamento;
    QLineEdit *CodPrazo;
    QLineEdit *MostraPrazo;
    QLineEdit *NumeroItens;
    QLineEdit *MostraGrupos;
    QGroupBox *rgDtEmissao;
    QRadioButton *rbEmissaoNF;
    QRadioButton *rbDataOrcamento;
    QCheckBox *chkAlterarInfoItens;
    QPushButton *BtOK;
    QPushButton *BtSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QString empresa() const;
    QString parametro(const QString &pSql) const;
    bool recusa(const QString &pMensagem, bool pLimpa = true);
    void limpaDados();
    void criaItens();
    bool FFilialUtilizaDAV();
    bool FPossuiMotivoNaoVenda();
    double FEstoqueKit(const QString &pCodProd);
    double FEstoqueDisponivel(const QString &pCodProd, const QString &pCodGrade);
    void PCarregaItens();
    void PCarregaComponentesKit();
    bool FInformaSeriais();
    bool localizaItem(const QString &pCodProd, const QString &pCodGrade);

    TFbConexao &m_conexao;
};
