#pragma once
// The product search: the one modal window through which a user finds a product by description,
// references, words in any description or NCM and hands its code back to the screen that
// opened it. The query behind the list is in PesqProd.Consulta.h.
#include "catalog/products/PesqProd.Consulta.h"
#include "catalog/products/UProduto.h"
#include "core/funcoes/funcoes.Pesquisa.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/ui/TClientDataSet.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>

#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TDBGrid;
class TFbConexao;
class TFPesqProduto;
class TImage;

namespace PesqProd {

// The contract with the calling screen: one copy for the whole program.

/// The open window; cleared when it closes.
inline QPointer<TFPesqProduto> FPesqProduto;
/// In: the text the search starts with. Out: the text of the search edit after a choice, Esc,
/// "&Sair" or "&Finalizar".
inline QString vTextoPesquisa;
/// In: the search-configuration key (CONFPESQUISA.TABELA), shared with the other searches.
inline QString &vTabelaPesquisa = funcoes::TabelaPesquisa;
// Out: the chosen row. The first three are emptied when a window is created; the others keep
// their values until a later choice.
inline QString vPesqCodProd;
inline QString vPesqDescricao;
inline QString vPesqDescricao2;
inline QString vPesqReferencia;
inline QString vPesqUnidadeSaida;
inline double vPesqPreco = 0.0;
inline QString vPesqCodGrade;

} // namespace PesqProd

class TFPesqProduto : public QDialog
{
    Q_OBJECT
public:
    explicit TFPesqProduto(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFPesqProduto() override;

    /// Shows a new window on the shared connection and returns the chosen product; none when
    /// nothing was chosen or anything failed.
    static std::optional<TProduto> RetornaProduto();

    /// Runs the search; pSimilar lists the similar products of the product kept by "S&imilares".
    void PPesquisaProd(bool pSimilar);
    bool FTemSimilar(const QString &VFCodProd);
    bool FExibeProdutoBloqueado();
    virtual void PCompoeGridAplic();

    // Options the caller sets before showing the window.
    bool vValidaProdutoAcabado = false;
    bool MValidaUsoConsumoeBloqueado = false;
    bool vExcluiServicoNaConsulta = false;
    bool MValidaProdBloqueadoSomentePDV = false;
    bool MMostrarProdutosDesativados = false;
    bool vMostrarProdutosBloqueados = false;
    bool vPesquisaCompleta = false;

    QLineEdit *EdtDescProd;
    QGroupBox *ProcuraPor;
    QComboBox *Ordenar;
    QLineEdit *edAplicacao;
    QComboBox *cbbMostraAplic;
    QGroupBox *rdgProdComEstoque;
    QGroupBox *rdgProdDesativados;
    QGroupBox *rdgProdBloqueados;
    TDBGrid *DbGridPesquisaProd;
    QTableWidget *GridAplic;
    TImage *Imagem1;
    QLabel *LbEstoque;
    QLabel *LbGrade;
    QLabel *LbEstSegundaFilial;
    QTableWidget *dbgEstoqueFiliais;
    QTableWidget *dbgLotes;
    QGroupBox *pnlQtdComprada;
    QTableWidget *grdQtdComprada;
    QGroupBox *gbLegenda;
    QLabel *lbLegendaBloqueado;
    QPushButton *BtNovaConsulta;
    QPushButton *BitBtn2;
    QPushButton *BtSair;
    QPushButton *BtProdSim;
    QPushButton *BtVoltar;
    QPushButton *btnMultiplasLocalizacoes;
    QStatusBar *StatusBar;

    int ModoPesquisa() const;
    void DefineModoPesquisa(int pModo);
    int IndiceGrupo(const QGroupBox *pGrupo) const;
    void DefineIndiceGrupo(QGroupBox *pGrupo, int pIndice);
    bool SomenteCodBarra() const { return vSomenteCodBarra; }

protected:
    void showEvent(QShowEvent *pEvento) override;
    void changeEvent(QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void keyReleaseEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void done(int pResultado) override;

private:
    void criaControles();
    QGroupBox *grupoRadios(const QString &pNome, const QString &pTitulo, const QStringList &pOpcoes,
                           int pColunas);
    void FormCreate();
    void FormActivate();
    void FormClose();
    void PAcertaCampoLocalizacao();
    void PTitulosColunasPreco();
    void normalizaTabela();
    QString arquivoConfiguracao() const;
    void gravaConfiguracao();
    void EdtDescProdExit();
    void BtNovaConsultaClick();
    void BtProdSimClick();
    void BtVoltarClick();
    void btnMultiplasLocalizacoesClick();
    void PesquisaClick();
    void finaliza(bool pEscolha);
    void PMostraDadosProduto();
    void PMostraQtdComprada(const QString &pCodProd);
    void PMostraEstoqueFiliais(const QString &pCodProd, const QString &pCodGrade);
    void PMostraLotes(const QString &pCodProd);
    void decideSimilares();
    QString valorAtual(const QString &pCampo) const;
    QStringList similares(const QString &pCodProd);
    void avisoSemProdutos(bool pComoErro);
    void garanteColunas();
    void limpaResultado();

    TFbConexao &vConexao;
    TParametrosBO vParametros; // read once for the window, on its connection
    TClientDataSet vProdutos;
    QHash<QString, QString> MProdsComSim;
    QString MPesquisaAnt;
    QString MCodProdSimilar;
    int MCodEmpresaProd = 0;
    std::optional<bool> vExiteColunaQtdComprada;
    QStringList vColunasProduto;
    QString vTextoSql;
    int vUltimaTecla = 0;
    bool vSomenteCodBarra = false;
    bool vCriado = false;
    bool vFechado = false;
    bool vMostrouDetalhes = false;
    bool vAceleradorProcura = false;
    bool vEstoqueFiliais = false;
    bool vControleLote = false;
    int vDecimais = 0;
    QButtonGroup *vGrupoProcura;
};
