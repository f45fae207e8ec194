#pragma once
// The manual stock entry and exit screen "Entradas/Saídas": entries ("E"), exits ("S") and
// purchases of used goods ("C") of the logged branch that no invoice carries, typed in a grid
// and posted in one transaction with their stock, lots, serial numbers, integration, audit and
// (for a purchase) cash rows.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TClientDataSet;
class TFbConexao;
class TQueryBdeDbExpress;
class TStringGrid;

class TFMovEnSai : public QWidget
{
    Q_OBJECT
public:
    explicit TFMovEnSai(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFMovEnSai() override;

    // Header.
    QLineEdit *Dt_Movimento = nullptr;
    QLineEdit *TipoMov = nullptr;
    QComboBox *MostraMovimento = nullptr;
    QLineEdit *Documento = nullptr;
    // Items and serial numbers of the current product.
    TStringGrid *GridEntSai = nullptr;
    TStringGrid *GridNumSer = nullptr;
    /// The movements found by a search: branch, date, type and document.
    TStringGrid *GridPesquisa = nullptr;
    QLineEdit *TotalGeral = nullptr;
    QLabel *LbPrecoCusto = nullptr;
    QLabel *LbEstoqProd = nullptr;
    QLabel *LbEstoqAtProd = nullptr;
    // Buttons.
    QPushButton *BtInc = nullptr;
    QPushButton *BtAlt = nullptr;
    QPushButton *BtExc = nullptr;
    QPushButton *BtCons = nullptr;
    QPushButton *BtPesq = nullptr;
    QPushButton *BtImprime = nullptr;
    QPushButton *btConf = nullptr;
    QPushButton *BtSair = nullptr;
    QPushButton *BtOK = nullptr;
    QPushButton *BtCancelar = nullptr;
    // Lots (one per product) and serial numbers of the movement.
    std::unique_ptr<TClientDataSet> cdsLotes;
    std::unique_ptr<TClientDataSet> cdsProdSer;

    // State.
    QString MOpcao;
    QString MMascInteger;
    QString MMascFloat;
    bool MClicouOK = false;
    bool MValidando_Linha = false;
    bool MBaixaEntradaProdBaixa = false;
    bool MEstoqueEmTransito = false;
    QStringList MAutorizDevol;
    // Filters left by the search dialog.
    QString MPesqDtIni;
    QString MPesqDtFim;
    QString MPesqMov;
    bool MPesqCancelou = false;

    // Options.
    void PModoInicial();
    void PPreparaOpcao();
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtCancelarClick();
    /// Posts the movement typed; true when it was written.
    bool BtOkClick();
    void PCancelaOperacao();
    /// The search dialog, then the branch's movements that match it in the search grid.
    void BtPesqClick();
    /// Runs the search with the filters left by the dialog; the number of movements found.
    int PAbrePesquisa();
    /// Shows the movement of a row of the search grid.
    void GridPesquisaDblClick(int pLinha);
    /// The configuration dialog, for "ADMIN" and "MESTRE" only.
    void btConfClick();
    void BtImprimeClick();
    /// The next (Page Up) or previous (Page Down) movement of the branch, wrapping around.
    void BtProximoClick();
    void BtAnteriorClick();

    // Header.
    bool FValidaDataMovimento();
    bool FValidaTipoMov();
    /// The document's lookup by option (Enter in the document field).
    void FValidaDocumento();
    /// MVENTSAI rows of the given key parts (blank parts are left out) into the movement query.
    void PAbreMvEntSai(const QString &pCodEmpresa, const QString &pData, const QString &pCodGrade,
                       const QString &pCodProd, const QString &pDocumento, const QString &pTipo);
    bool FSemMovimentos();
    QString FProdutoBloqueadoMovimento();
    /// Shows the movement of the movement query's rows.
    void PCarregaMovimento();
    void PLimpaTela();
    void PLimpaGrid();
    void PRecalculaTotal();

    // Grid.
    /// Whether a character typed in a cell of the column is kept; the modes that only show a
    /// movement say so.
    bool GridEntSaiKeyPress(int pColuna, QChar pTecla);
    /// The text a cell is drawn with: an empty number cell shows a zero with its decimals.
    QString TextoDesenhado(int pColuna, int pLinha) const;
    /// The cursor moves to another row: the row left is checked again; false keeps it there.
    bool GridEntSaiSelectCell(int pColuna, int pLinha);
    bool FGridEditavel() const;
    void PHabilitaEdicaoGrid(bool pLigada);

    // Rows.
    /// Checks the row again as Enter over its code, grade, quantity and price would.
    bool FValidaLinha(int pLinha);
    bool FValidaProdutoDigitado(int pLinha, bool pMensagens);
    bool FProdutoGradeRepetido(const QString &pCodProd, const QString &pCodGrade, int pLinha);
    bool FProdutoRepetido(const QString &pCodProd, int pLinha);
    bool FValidaGrades();
    bool FValidaEstoque(const QString &pCodProd, int pLinha, double pQuantidade);
    bool FExcluiItem(const QString &pCodProd, const QString &pCodGrade, bool pPergunta, int pLinha);
    void PExcluiMovimento();

    // Stock and cash.
    double FConverteQuantidade(const QString &pCodProd, const QString &pTipo, double pQuantidade);
    bool FUsaUnidadeSaida();
    bool FBaixaOutroProduto(const QString &pCodProd);

    // Lots.
    bool FProdutoControlaLote(const QString &pCodProd);
    bool FConfereLote(const QString &pCodProd, int pLinha);
    double FSaldoLote(const QString &pCodEmpresa, const QString &pCodProd, const QString &pCodLote);
    bool FLoteMovimentado(const QString &pCodEmpresa, const QString &pCodProd);
    /// The lot typing dialog (F5 on a lot-controlled row); its answer goes into the lot list.
    void PDigitaLote(const QString &pCodProd);
    /// Puts the lot of a product into the movement's lot list (the lot typing's answer).
    void PGuardaLote(const QString &pCodProd, const QString &pLote, const QDate &pFabricacao,
                     const QDate &pValidade, double pQuantidadeBaixada, const QString &pFabricante);

    // Serial numbers.
    bool FProdutoControlaSerie(const QString &pCodProd);
    int FQuantidadeSeries(const QString &pCodProd);
    /// Checks one typed serial of a product against the movement and the serial register.
    bool FValidaSerie(const QString &pCodProd, const QString &pSerie);
    bool FSerieBloqueada(const QString &pCodProd, const QString &pSerie);
    void PIncluiSerie(const QString &pCodProd, const QString &pSerie);
    void PLimpaSeries(const QString &pCodProd);
    /// Automatic numbering (F5): the serials pPrimeiro to pUltimo, as plain integers, for the
    /// product of the row; refused, with its box, when a number is too long, is not an integer
    /// or the range holds more numbers than the row's quantity.
    bool PNumeraSeries(int pLinha, const QString &pPrimeiro, const QString &pUltimo);

    /// The two-digit stock movement code of the header's type; empty for another letter.
    QString FCodigoTipoMovGeral() const;
    static QString CodigoTipoMovGeral(const QString &pTipo);

protected:
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TParametrosMovEnSai;
    struct TProdutoMovEnSai;

    void criaControles();
    void trataTecla(QKeyEvent *pEvento);
    void navega(int pPasso);
    void leParametros();
    TProdutoMovEnSai leProduto(const QString &pCodProd);
    QString sqlProduto(const QString &pCondicao) const;
    TProdutoMovEnSai produtoDaConsulta(TQueryBdeDbExpress &pConsulta) const;
    /// The products of the grid, read at once when a posting starts.
    void preCarregaProdutos();
    QString grade(int pLinha) const;
    QString gradeEstoque(const TProdutoMovEnSai &pProduto, const QString &pCodGrade) const;
    double quantidade(int pLinha) const;
    double preco(int pLinha) const;
    QString formata(const QString &pMascara, double pValor) const;
    void removeLinha(int pLinha);
    int ultimaLinhaComCodigo() const;
    bool dataBloqueada() const;
    bool usaIntegracao();
    bool usaLog();
    bool gridReferenciaRepetida();
    QString dataSql() const;

    // Posting steps, all inside the posting's transaction; they raise on failure.
    void gravaItem(int pLinha, QStringList &pAvisos);
    void PGravaSeries();
    void PGravaEstoqueItem(const QString &pCodProd, const QString &pCodGrade, const QString &pAcao,
                           double pPreco, double pQuantidade, QStringList &pAvisos);
    void PGravaLotesItem(int pLinha);
    void PExcluiLotes(const QString &pCodEmpresa, const QString &pCodProd, const QString &pCodLote);
    void PGravaCaixaCompra(double pValor, bool pEstorno);
    void PConfereGravacao();
    void gravaIntegracao(const QString &pTabela, const QString &pChave, const QString &pAcao,
                         TQueryBdeDbExpress &pOrigem);
    void gravaIntegracaoMvEntSai(int pLinha, const QString &pTabela, const QString &pAcao);
    void gravaLog(const QString &pChave, const QString &pAcao);
    /// The serial is free to take for this movement now, in the database: checked again inside
    /// the posting, since another screen may have taken it since it was typed.
    void confereSerieNoRegistro(const QString &pCodProd, const QString &pSerie);

    TFbConexao &vConexao; // not owned
    std::unique_ptr<TParametrosMovEnSai> m_parametros;
    std::unique_ptr<TQueryBdeDbExpress> MvEntSai;
    int m_linhasMovimento = 0;
    int MRow = 1;
    bool m_temKitPadrao = false;
    QWidget *m_relatorio = nullptr;
    // Read once per posting: the products and settings do not change while it runs.
    struct TCacheGravacao;
    std::unique_ptr<TCacheGravacao> m_cache;
};
