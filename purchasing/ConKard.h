#pragma once
// "Movimento por Produto": the stock card of one product and grade in one branch over a period,
// one row per stock movement with the stock and its value after it, read from PKARDEX.
#include <QString>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class TClientDataSet;
class TDBGrid;
class TFbConexao;

/// The kardex settings of PARAPDV (first row).
struct TConfiguracaoKardex
{
    int NumeroDias = 0;           ///< default period of that many days up to today; 0: none
    bool OrdemAlfabetica = false; ///< next and previous product by description
    bool MostraPrecoVenda = true;
    bool MostraPrecoCusto = true;
};

/// The invoice behind a stock-card row, as the additional-data panel shows it.
struct TNotaKardex
{
    QString CodOperacao;
    QString DescOperacao;
    QString Emissao; ///< "dd/mm/yyyy"
    double Total = 0;
    QString Transportadora;
    QString NumNf;
    QString Serie;
    QString CodVendedor;
    QString NomeVendedor;
};

class TFCoKardex : public QWidget
{
    Q_OBJECT
public:
    explicit TFCoKardex(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFCoKardex() override;

    /// Reads the settings, the branches and the default period, and removes the columns the
    /// settings leave out; runs once, before the screen is first shown.
    void FormCreate();
    /// Reopens the totals and the stock card; true when the card has a row. Dates are texts
    /// "dd/mm/yyyy". Any failure gives false without a message.
    bool FLocalizaMvGeral(const QString &pCodEmpresa, const QString &pCodProd,
                          const QString &pCodGrade, const QString &pDataIni,
                          const QString &pDataFim);
    void PCarregaPeriodoPadrao();
    /// The supplier invoice of the branch, supplier and number; false when there is none.
    bool FLocalizaNfEntrC(const QString &pCodEmpresa, const QString &pCodFornec,
                          const QString &pNumeroNf, TNotaKardex &pNota);
    /// The first outgoing invoice of the branch that is not cancelled, narrowed by each of the
    /// other values that is given; false when there is none.
    bool FLocalizaNfSaidC(const QString &pCodEmpresa, const QString &pTipoPedido,
                          const QString &pCodPedido, const QString &pNumNf, const QString &pSerie,
                          TNotaKardex &pNota);
    /// The document behind the current row in the additional-data panel ("01", "51", "55").
    void GridKardexDblClick();
    static TConfiguracaoKardex LeConfiguracao(TFbConexao &pConexao);
    /// The text the Tipo column shows for a row: the type text, or the special texts of
    /// pre-sale, service-order and NFC-e exits.
    static QString TextoTipo(const QString &pTipoMov, const QString &pTipo,
                             const QString &pDocumento, bool pUtilizaDav);

    QLineEdit *CodProd;
    QLineEdit *Descricao;
    QLabel *lbGrade;
    QComboBox *cbGrade;
    QLineEdit *CodFilial;
    QComboBox *cbFilial;
    QLineEdit *DataIni;
    QLineEdit *DataFim;
    QPushButton *BtOk;
    QPushButton *BtAnterior;
    QPushButton *BtProximo;
    QPushButton *NovaConsulta;
    QPushButton *BtConfig;
    TDBGrid *GridKardex;
    TClientDataSet *cdsKardex;
    QLineEdit *PrecoMedioAnterior;
    QLineEdit *EstoqueAnterior;
    QLineEdit *VlrEstoqueAnterior;
    QLineEdit *Fabricante;
    QLineEdit *TotalEntradas;
    QLineEdit *TotalSaidas;
    QFrame *pnlDadosAdicionais;
    QPlainTextEdit *MemoDados;
    QPushButton *BtVoltar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void FormShow();
    void PConfiguraFilial();
    bool CodProdExit2();
    bool CodFilialExit2();
    bool DataIniExit2();
    bool DataFimExit2();
    void BtOkClick();
    void BtProximoClick();
    void BtAnteriorClick();
    void NovaConsultaClick();
    void BtConfigClick();
    /// Shows the product and fills the grade list; false for a product not found.
    bool mostraProduto(const QString &pCodigo, bool pPeloCodigo);
    void consulta();
    void zeraCabecalho();
    void habilitaCriterios(bool pHabilita);
    QString vizinho(bool pProximo) const;

    TFbConexao &vConexao;
    TConfiguracaoKardex vConfiguracao;
    bool vCriada = false;
    bool vUtilizaDav = false;
    double vTotalEntradas = 0;
    double vTotalSaidas = 0;
};
