#pragma once
// The shared list window of findings (informations, alerts, errors): callers fill it line by
// line, show it, and may ask for a confirmation or a choice per line.
#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

struct TLinhaListaGenerica
{
    QString Codigo;
    QString Descricao;
    QString CodDesc;
    qint32 TipoMensagem = 0; // 0 information, 1 alert, 2 error
    QString Mensagem;
    QString MensagemDetalhe;
    QString Grade;
    QString Picklist;
};

// Each answers whether the window may go on.
using TValidacaoCheckBox =
    std::function<bool(const QString &pDescricaoCheckBox, bool pEstadoChecked)>;
using TValidacaoPickList = std::function<bool(const QList<TLinhaListaGenerica> &pLinhas)>;
using TValidacaoFinal = std::function<bool()>;
using TOnClickCheckBox = std::function<void(QCheckBox *Sender)>;

struct TConfiguracoes
{
    bool Confirmacao = false;
    bool MostraBotaoSair = false;
    bool MostraLegenda = false;
    bool MostraCheckBox = false;
    bool ColunaPickList = false;
    bool MostraLblMensagem = false; // not consulted by the window
    bool PersonalizaLegenda = false;
    bool LegendaAzul = false;
    bool LegendaAmarela = false;
    bool LegendaVermelha = false;
    QString TituloTela;
    QString TituloPickList;
    QString MsgConfirmacao;
    QString CaptionCheckBox;
    QString TextoBotaoConfirmacao;
    QString AvisoImportante;
    QString TextoLegendaAzul;
    QString TextoLegendaAmarela;
    QString TextoLegendaVermelha;
    QStringList PickList;
    TValidacaoFinal ValidacaoFinal;
    TOnClickCheckBox OnClickCheckBox;
    TValidacaoCheckBox ValidacaoCheckBox;
    TValidacaoPickList ValidacaoPickList;
};

struct TAcaoSelecionada
{
    QString Acao;
    QString Codigo;
};
using TColAcaoSelecionada = QList<TAcaoSelecionada>;

/// Background and text colour of a grid row of the given kind, selected or not.
std::pair<QColor, QColor> coresDaLinha(qint32 pTipoMensagem, bool pSelecionada);

class TfrmListaGenerica : public QDialog
{
    Q_OBJECT
public:
    // Grid columns, in order.
    enum Coluna { colCodigo, colDescricao, colGrade, colMensagem, colDetalhes, colPicklist };

    /// The one window of the process, created on first use.
    static TfrmListaGenerica &Tela();

    /// Adds a line, unless one with the same code and message exists, or it is an information
    /// while "Não exibir a(s) informação(ões) novamente" is ticked.
    static void insereMensagem(const QString &pCodigo, const QString &pDescricao,
                               const QString &pMensagem, const QString &pMensagemDetalhe,
                               qint32 pTipoMensagem, const QString &pGrade = QString());
    /// Shows the list modally; nothing when it is empty or holds only informations while the
    /// check box is ticked. Answers the modal result (Rejected when nothing was shown).
    static int exibeListaMensagens(bool pOcultaInfoEDetalhe, const QString &pTitulo = QString(),
                                   bool pOcultaNaoMostrarNovamente = false,
                                   bool pConfirmacao = false);
    /// Prepares a confirmation without showing it: the caller execs Tela() and reads the result
    /// (Accepted for "&Sim", Rejected for "&Não").
    static void exibeListaMensagensRetorno(bool pOcultaInfoEDetalhe, const QString &pMsgConfirmacao,
                                           bool pFocaBotaoNao,
                                           bool pMostraCheckBoxNaoExibirNovamente);
    /// Prepares the window from the record without showing it.
    static void exibeListaMensagens(const TConfiguracoes &pConfiguracoes);
    static void limpaGrid();
    static void destroiTela();
    static int QuantidadeDeMensagens();
    static int QuantidadeDeAlertasErros();
    /// For every line in table order, its choice and code.
    static TColAcaoSelecionada RetornaListaAcoes();

    /// The choices kept when a confirmation with the choice column was accepted.
    const TColAcaoSelecionada &ColAcaoSelecionada() const { return vColAcaoSelecionada; }
    QList<TLinhaListaGenerica> Linhas() const;

    QFrame *pnlMensagem;
    QLabel *imgMensagem;
    QLabel *lblMensagem;
    QTableView *grdMensagens;
    QFrame *pnlInferior;
    QLabel *lblItensListados;
    QPushButton *btnImprimir;
    QFrame *pnlLegenda;
    QLabel *shpLegendaAzul;
    QLabel *shpLegendaAmarela;
    QLabel *shpLegendaVermelha;
    QLabel *lblLegendaAzul;
    QLabel *lblLegendaAmarela;
    QLabel *lblLegendaVermelha;
    QCheckBox *chkNaoExibir;
    QPushButton *btnOk;
    QPushButton *btnNao;
    QPushButton *btnExportar;
    QPushButton *btnSair;
    QLabel *lblAvisoImportante;

public slots:
    void done(int pResultado) override;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    TfrmListaGenerica();
    static TfrmListaGenerica *existente();
    void preparaOperacao();
    bool somenteInformacoesOcultas() const;
    bool algumaLinhaCom(int pColuna) const;
    void mostraColuna(int pColuna, bool pMostra);
    void selecionaPrimeiraLinha();
    void botoesDeConfirmacao();
    void desligaBotoesNaoESair();
    bool trataTecla(QObject *pObjeto, int pTecla);

    void btnOkClick();
    void btnNaoClick();
    void btnExportarClick();
    void grdMensagensDblClick(const QModelIndex &pIndice);
    void editaEscolhaSePuder(const QModelIndex &pIndice);
    bool validaCheckBox() const;

    QStandardItemModel *m_modelo;
    QStringList m_escolhas;
    bool vConfirmacao = false;
    bool vPermiteAlterarGrid = false;
    bool vFocaBotaoNao = false;
    TColAcaoSelecionada vColAcaoSelecionada;
    TValidacaoFinal vValidacaoFinal;
    TValidacaoCheckBox vValidacaoCheckBox;
    TValidacaoPickList vValidacaoPickList;
    TOnClickCheckBox m_aoClicarCheckBox;
};
