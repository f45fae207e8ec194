#include "core/ui/UListaGenericaView.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/EscolhaArquivo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "platform/CodePage1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Roles of the first column that carry the fields the grid does not show.
constexpr int papelTipo = Qt::UserRole + 1;
constexpr int papelDetalhe = Qt::UserRole + 2;
constexpr int papelCodDesc = Qt::UserRole + 3;

// Field sizes of the list, in characters.
constexpr int tamCodigo = 8, tamDescricao = 150, tamCodDesc = 160, tamMensagem = 100,
              tamDetalhe = 500, tamGrade = 60, tamPicklist = 20;

const QColor corInformacao(153, 180, 209); // the window system's active caption
const QColor corInformacaoSelecionada(66, 128, 177);
const QColor corAlertaSelecionada(128, 128, 0);
const QColor corErro(255, 159, 159);

QString tituloDaColuna(int pColuna)
{
    switch (pColuna) {
    case TfrmListaGenerica::colCodigo:
        return u"Código"_s;
    case TfrmListaGenerica::colDescricao:
        return u"Descrição"_s;
    case TfrmListaGenerica::colMensagem:
        return u"Informação/Alerta/Erro"_s;
    case TfrmListaGenerica::colDetalhes:
        return u"Detalhes"_s;
    default:
        return {};
    }
}

// Width of a column in the exported text; 0 for the column without field.
int larguraExportada(int pColuna)
{
    switch (pColuna) {
    case TfrmListaGenerica::colCodigo:
        return tamCodigo;
    case TfrmListaGenerica::colDescricao:
        return 50;
    case TfrmListaGenerica::colGrade:
        return tamGrade;
    case TfrmListaGenerica::colMensagem:
        return tamMensagem;
    case TfrmListaGenerica::colPicklist:
        return tamPicklist;
    default:
        return 0;
    }
}

// The single-byte code page of the files; a character it lacks becomes "?", as the system's
// own conversion writes it.
QByteArray emCodePage(const QString &pTexto)
{
    QByteArray bytes;
    bytes.reserve(pTexto.size());
    for (const QChar caractere : pTexto)
        bytes.append(static_cast<char>(CodePage1252::Byte(caractere).value_or('?')));
    return bytes;
}

class TDelegateLista : public QStyledItemDelegate
{
public:
    TDelegateLista(QObject *pPai, const QStringList &pEscolhas)
        : QStyledItemDelegate(pPai)
        , m_escolhas(pEscolhas)
    {}

    void initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndice) const override
    {
        QStyledItemDelegate::initStyleOption(pOpcao, pIndice);
        const QVariant tipo = pIndice.siblingAtColumn(0).data(papelTipo);
        const bool selecionada = pOpcao->state & QStyle::State_Selected;
        const auto [fundo, texto] = coresDaLinha(tipo.toInt(), selecionada);
        if (!fundo.isValid())
            return;
        if (selecionada) {
            pOpcao->palette.setColor(QPalette::Highlight, fundo);
            pOpcao->palette.setColor(QPalette::HighlightedText, texto);
        } else {
            pOpcao->backgroundBrush = fundo;
            pOpcao->palette.setColor(QPalette::Text, texto);
        }
    }

    QWidget *createEditor(QWidget *pPai, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        auto *lista = new QComboBox(pPai);
        lista->addItems(m_escolhas);
        // The list opens at once, without a second click, and a choice is kept as it is made.
        QTimer::singleShot(0, lista, &QComboBox::showPopup);
        auto *delegado = const_cast<TDelegateLista *>(this);
        QObject::connect(lista, &QComboBox::activated, delegado,
                         [delegado, lista] { emit delegado->commitData(lista); });
        return lista;
    }

    void setEditorData(QWidget *pEditor, const QModelIndex &pIndice) const override
    {
        static_cast<QComboBox *>(pEditor)->setCurrentText(pIndice.data().toString());
    }

    void setModelData(QWidget *pEditor, QAbstractItemModel *pModelo,
                      const QModelIndex &pIndice) const override
    {
        pModelo->setData(pIndice,
                         static_cast<QComboBox *>(pEditor)->currentText().left(tamPicklist));
    }

private:
    const QStringList &m_escolhas;
};

QPointer<TfrmListaGenerica> &telaAtual()
{
    static QPointer<TfrmListaGenerica> tela;
    return tela;
}

QLabel *marcaDeLegenda(QWidget *pPai, const QColor &pCor, const QString &pNome)
{
    auto *marca = new QLabel(pPai);
    marca->setObjectName(pNome);
    marca->setFixedSize(14, 14);
    marca->setAutoFillBackground(true);
    QPalette paleta = marca->palette();
    paleta.setColor(QPalette::Window, pCor);
    marca->setPalette(paleta);
    return marca;
}

template <typename T> T *nomeado(T *pControle, const QString &pNome)
{
    pControle->setObjectName(pNome);
    return pControle;
}

} // namespace

std::pair<QColor, QColor> coresDaLinha(qint32 pTipoMensagem, bool pSelecionada)
{
    const QPalette paleta = QApplication::palette();
    const QColor textoJanela = paleta.color(QPalette::WindowText);
    const QColor corJanela = paleta.color(QPalette::Base);
    switch (pTipoMensagem) {
    case 0:
        return pSelecionada ? std::pair{corInformacaoSelecionada, corJanela}
                            : std::pair{corInformacao, textoJanela};
    case 1:
        return pSelecionada ? std::pair{corAlertaSelecionada, corJanela}
                            : std::pair{QColor(Qt::yellow), textoJanela};
    case 2:
        return pSelecionada ? std::pair{QColor(Qt::red), textoJanela}
                            : std::pair{corErro, textoJanela};
    default:
        return pSelecionada ? std::pair{paleta.color(QPalette::Highlight), corJanela}
                            : std::pair{QColor(), QColor()};
    }
}

TfrmListaGenerica::TfrmListaGenerica()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , pnlMensagem(nomeado(new QFrame(this), u"pnlMensagem"_s))
    , imgMensagem(nomeado(new QLabel(pnlMensagem), u"imgMensagem"_s))
    , lblMensagem(nomeado(new QLabel(pnlMensagem), u"lblMensagem"_s))
    , grdMensagens(nomeado(new QTableView(this), u"grdMensagens"_s))
    , pnlInferior(nomeado(new QFrame(this), u"pnlInferior"_s))
    , lblItensListados(
          nomeado(new QLabel(u"Itens listados: ###"_s, pnlInferior), u"lblItensListados"_s))
    , btnImprimir(nomeado(new QPushButton(u"Imprimir resultado"_s, pnlInferior), u"btnImprimir"_s))
    , pnlLegenda(nomeado(new QFrame(pnlInferior), u"pnlLegenda"_s))
    , shpLegendaAzul(marcaDeLegenda(pnlLegenda, corInformacao, u"shpLegendaAzul"_s))
    , shpLegendaAmarela(marcaDeLegenda(pnlLegenda, Qt::yellow, u"shpLegendaAmarela"_s))
    , shpLegendaVermelha(marcaDeLegenda(pnlLegenda, corErro, u"shpLegendaVermelha"_s))
    , lblLegendaAzul(nomeado(new QLabel(u"Informação(ões)"_s, pnlLegenda), u"lblLegendaAzul"_s))
    , lblLegendaAmarela(nomeado(new QLabel(u"Alerta(s)"_s, pnlLegenda), u"lblLegendaAmarela"_s))
    , lblLegendaVermelha(nomeado(new QLabel(u"Erro(s)"_s, pnlLegenda), u"lblLegendaVermelha"_s))
    , chkNaoExibir(
          nomeado(new QCheckBox(u"Não exibir a(s) informação(ões) novamente"_s, pnlInferior),
                  u"chkNaoExibir"_s))
    , btnOk(nomeado(new QPushButton(u"&Ok"_s, this), u"btnOk"_s))
    , btnNao(nomeado(new QPushButton(u"&Não"_s, this), u"btnNao"_s))
    , btnExportar(nomeado(new QPushButton(u"&Exportar"_s, this), u"btnExportar"_s))
    , btnSair(nomeado(new QPushButton(u"&Sair"_s, this), u"btnSair"_s))
    , lblAvisoImportante(nomeado(new QLabel(this), u"lblAvisoImportante"_s))
    , m_modelo(new QStandardItemModel(0, 6, this))
{
    setObjectName(u"frmListaGenerica"_s);
    setWindowTitle(u"Lista de Inconsistências"_s);
    resize(942, 408);

    imgMensagem->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    lblMensagem->setWordWrap(true);
    auto *topo = new QHBoxLayout(pnlMensagem);
    topo->addWidget(imgMensagem);
    topo->addWidget(lblMensagem, 1);
    pnlMensagem->setVisible(false);

    for (int coluna = 0; coluna < m_modelo->columnCount(); ++coluna)
        m_modelo->setHeaderData(coluna, Qt::Horizontal, tituloDaColuna(coluna));
    grdMensagens->setModel(m_modelo);
    grdMensagens->setItemDelegate(new TDelegateLista(grdMensagens, m_escolhas));
    grdMensagens->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMensagens->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMensagens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMensagens->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdMensagens->horizontalHeader()->setSectionResizeMode(colMensagem, QHeaderView::Stretch);
    grdMensagens->setColumnWidth(colCodigo, 80);
    grdMensagens->setColumnWidth(colDescricao, 320);
    grdMensagens->setColumnWidth(colGrade, 90);
    grdMensagens->setColumnWidth(colDetalhes, 70);
    grdMensagens->horizontalHeader()->setSectionsClickable(true);
    grdMensagens->verticalHeader()->setVisible(false);
    grdMensagens->setColumnHidden(colPicklist, true);

    lblItensListados->setVisible(false);
    auto *legenda = new QHBoxLayout(pnlLegenda);
    legenda->addWidget(new QLabel(u"Legenda"_s, pnlLegenda));
    for (const auto &[marca, rotulo] : {std::pair{shpLegendaAzul, lblLegendaAzul},
                                        std::pair{shpLegendaAmarela, lblLegendaAmarela},
                                        std::pair{shpLegendaVermelha, lblLegendaVermelha}}) {
        legenda->addWidget(marca);
        legenda->addWidget(rotulo);
    }
    auto *inferior = new QHBoxLayout(pnlInferior);
    inferior->addWidget(lblItensListados);
    inferior->addWidget(btnImprimir);
    inferior->addWidget(pnlLegenda);
    inferior->addStretch();
    inferior->addWidget(chkNaoExibir);

    btnNao->setVisible(false);
    btnNao->setEnabled(false);
    btnSair->setVisible(false);
    lblAvisoImportante->setVisible(false);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(lblAvisoImportante, 1);
    botoes->addStretch();
    for (QPushButton *botao : {btnOk, btnNao, btnExportar, btnSair}) {
        botao->setAutoDefault(false);
        botoes->addWidget(botao);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnlMensagem);
    layout->addWidget(grdMensagens, 1);
    layout->addWidget(pnlInferior);
    layout->addLayout(botoes);

    for (QWidget *controle : std::initializer_list<QWidget *>{
             grdMensagens, chkNaoExibir, btnOk, btnNao, btnExportar, btnSair, btnImprimir})
        controle->installEventFilter(this);

    connect(btnOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnOkClick(); }); });
    connect(btnNao, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnNaoClick(); }); });
    connect(btnSair, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnNaoClick(); }); });
    connect(btnExportar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnExportarClick(); }); });
    connect(chkNaoExibir, &QCheckBox::clicked, this, [this] {
        if (m_aoClicarCheckBox)
            protegido(this, [this] { m_aoClicarCheckBox(chkNaoExibir); });
    });
    connect(grdMensagens->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int pColuna) {
                if (pColuna != colDetalhes)
                    m_modelo->sort(pColuna);
            });
    connect(grdMensagens, &QTableView::doubleClicked, this, [this](const QModelIndex &pIndice) {
        protegido(this, [&] { grdMensagensDblClick(pIndice); });
    });
    connect(grdMensagens, &QTableView::clicked, this, &TfrmListaGenerica::editaEscolhaSePuder);
    connect(grdMensagens->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &pAtual) { editaEscolhaSePuder(pAtual); });
}

TfrmListaGenerica *TfrmListaGenerica::existente()
{
    return telaAtual().data();
}

TfrmListaGenerica &TfrmListaGenerica::Tela()
{
    if (!telaAtual()) {
        telaAtual() = new TfrmListaGenerica;
        // Released with the application, before the widgets' infrastructure goes.
        static const bool registrado = [] {
            qAddPostRoutine([] { delete telaAtual().data(); });
            return true;
        }();
        Q_UNUSED(registrado);
    }
    return *telaAtual();
}

void TfrmListaGenerica::preparaOperacao()
{
    vValidacaoFinal = nullptr;
    vValidacaoCheckBox = nullptr;
    vValidacaoPickList = nullptr;
    vFocaBotaoNao = false;
}

QList<TLinhaListaGenerica> TfrmListaGenerica::Linhas() const
{
    QList<TLinhaListaGenerica> linhas;
    for (int linha = 0; linha < m_modelo->rowCount(); ++linha) {
        const auto texto = [&](int pColuna) {
            return m_modelo->index(linha, pColuna).data().toString();
        };
        const QModelIndex primeira = m_modelo->index(linha, colCodigo);
        linhas.append({texto(colCodigo), texto(colDescricao),
                       primeira.data(papelCodDesc).toString(), primeira.data(papelTipo).toInt(),
                       texto(colMensagem), primeira.data(papelDetalhe).toString(), texto(colGrade),
                       texto(colPicklist)});
    }
    return linhas;
}

void TfrmListaGenerica::insereMensagem(const QString &pCodigo, const QString &pDescricao,
                                       const QString &pMensagem, const QString &pMensagemDetalhe,
                                       qint32 pTipoMensagem, const QString &pGrade)
{
    TfrmListaGenerica &tela = Tela();
    tela.preparaOperacao();
    const QString codigo = pCodigo.left(tamCodigo);
    const QString mensagem = pMensagem.left(tamMensagem);
    for (const TLinhaListaGenerica &linha : tela.Linhas())
        if (linha.Codigo == codigo && linha.Mensagem == mensagem)
            return;
    if (tela.chkNaoExibir->isChecked() && pTipoMensagem == 0)
        return;

    tela.vPermiteAlterarGrid = true;
    QList<QStandardItem *> itens;
    for (const QString &texto : {codigo, pDescricao.left(tamDescricao), pGrade.left(tamGrade),
                                 mensagem, QString(), QString()}) {
        auto *item = new QStandardItem(texto);
        item->setEditable(false);
        itens.append(item);
    }
    itens[colCodigo]->setData(pTipoMensagem, papelTipo);
    itens[colCodigo]->setData(pMensagemDetalhe.left(tamDetalhe), papelDetalhe);
    itens[colCodigo]->setData((codigo + u" - "_s + pDescricao.left(tamDescricao)).left(tamCodDesc),
                              papelCodDesc);
    itens[colDetalhes]->setData(tela.style()->standardIcon(QStyle::SP_FileDialogInfoView),
                                Qt::DecorationRole);
    itens[colPicklist]->setEditable(true);
    tela.m_modelo->appendRow(itens);
    tela.vPermiteAlterarGrid = false;
}

bool TfrmListaGenerica::somenteInformacoesOcultas() const
{
    if (!chkNaoExibir->isChecked())
        return false;
    const QList<TLinhaListaGenerica> linhas = Linhas();
    return std::all_of(linhas.cbegin(), linhas.cend(),
                       [](const TLinhaListaGenerica &pLinha) { return pLinha.TipoMensagem == 0; });
}

bool TfrmListaGenerica::algumaLinhaCom(int pColuna) const
{
    for (const TLinhaListaGenerica &linha : Linhas()) {
        const QString &valor = pColuna == colGrade      ? linha.Grade
                               : pColuna == colMensagem ? linha.Mensagem
                                                        : linha.MensagemDetalhe;
        if (!valor.isEmpty())
            return true;
    }
    return false;
}

void TfrmListaGenerica::mostraColuna(int pColuna, bool pMostra)
{
    grdMensagens->setColumnHidden(pColuna, !pMostra);
}

void TfrmListaGenerica::selecionaPrimeiraLinha()
{
    if (m_modelo->rowCount() > 0)
        grdMensagens->setCurrentIndex(m_modelo->index(0, colCodigo));
}

void TfrmListaGenerica::botoesDeConfirmacao()
{
    btnOk->setText(u"&Sim"_s);
    btnNao->setVisible(true);
    btnNao->setEnabled(true);
}

void TfrmListaGenerica::desligaBotoesNaoESair()
{
    for (QPushButton *botao : {btnNao, btnSair}) {
        botao->setVisible(false);
        botao->setEnabled(false);
    }
}

int TfrmListaGenerica::exibeListaMensagens(bool pOcultaInfoEDetalhe, const QString &pTitulo,
                                           bool pOcultaNaoMostrarNovamente, bool pConfirmacao)
{
    TfrmListaGenerica &tela = Tela();
    tela.preparaOperacao();
    if (tela.m_modelo->rowCount() == 0 || tela.somenteInformacoesOcultas())
        return QDialog::Rejected;

    tela.setWindowTitle(pOcultaInfoEDetalhe ? u"Lista"_s : u"Lista de Inconsistências"_s);
    tela.pnlInferior->setVisible(!pOcultaInfoEDetalhe);
    tela.pnlLegenda->setVisible(!pOcultaInfoEDetalhe);
    tela.mostraColuna(colMensagem, !pOcultaInfoEDetalhe);
    tela.mostraColuna(colDetalhes, !pOcultaInfoEDetalhe);
    tela.chkNaoExibir->setVisible(!pOcultaInfoEDetalhe);
    tela.mostraColuna(colGrade, tela.algumaLinhaCom(colGrade));
    tela.mostraColuna(colPicklist, false);

    if (!pTitulo.isEmpty())
        tela.setWindowTitle(pTitulo);
    if (pOcultaNaoMostrarNovamente)
        tela.chkNaoExibir->setVisible(false);
    if (pConfirmacao)
        tela.vConfirmacao = true;

    tela.selecionaPrimeiraLinha();
    return tela.exec();
}

void TfrmListaGenerica::exibeListaMensagensRetorno(bool pOcultaInfoEDetalhe,
                                                   const QString &pMsgConfirmacao,
                                                   bool pFocaBotaoNao,
                                                   bool pMostraCheckBoxNaoExibirNovamente)
{
    TfrmListaGenerica &tela = Tela();
    tela.preparaOperacao();
    if (tela.m_modelo->rowCount() == 0)
        return;
    tela.vFocaBotaoNao = pFocaBotaoNao;
    if (!pMsgConfirmacao.isEmpty()) {
        tela.vConfirmacao = true;
        tela.lblMensagem->setText(pMsgConfirmacao);
        tela.pnlMensagem->setVisible(true);
        tela.botoesDeConfirmacao();
        tela.pnlLegenda->setVisible(false);
        tela.chkNaoExibir->setVisible(false);
    } else {
        tela.desligaBotoesNaoESair();
    }
    if (tela.somenteInformacoesOcultas())
        return;

    tela.setWindowTitle(pOcultaInfoEDetalhe ? u"Atenção"_s : u"Lista de Inconsistências"_s);
    tela.pnlInferior->setVisible(!pOcultaInfoEDetalhe);
    tela.pnlLegenda->setVisible(!pOcultaInfoEDetalhe);
    tela.mostraColuna(colMensagem, !pOcultaInfoEDetalhe);
    tela.mostraColuna(colDetalhes, !pOcultaInfoEDetalhe);
    tela.chkNaoExibir->setVisible(!pOcultaInfoEDetalhe && pMostraCheckBoxNaoExibirNovamente);
    tela.mostraColuna(colGrade, tela.algumaLinhaCom(colGrade));
    tela.mostraColuna(colPicklist, false);
}

void TfrmListaGenerica::exibeListaMensagens(const TConfiguracoes &pConfiguracoes)
{
    TfrmListaGenerica &tela = Tela();
    tela.preparaOperacao();
    if (tela.m_modelo->rowCount() == 0 || tela.somenteInformacoesOcultas())
        return;

    const TConfiguracoes &c = pConfiguracoes;
    tela.vConfirmacao = c.Confirmacao;
    tela.botoesDeConfirmacao();
    if (!c.MsgConfirmacao.isEmpty()) {
        tela.vConfirmacao = true;
        tela.lblMensagem->setText(c.MsgConfirmacao);
        tela.pnlMensagem->setVisible(true);
    } else {
        tela.desligaBotoesNaoESair();
    }
    tela.setWindowTitle(c.TituloTela.isEmpty() ? u"Lista de Inconsistências"_s : c.TituloTela);
    if (!c.TextoBotaoConfirmacao.isEmpty())
        tela.btnOk->setText(c.TextoBotaoConfirmacao);
    if (!c.AvisoImportante.trimmed().isEmpty()) {
        tela.lblAvisoImportante->setText(c.AvisoImportante);
        tela.lblAvisoImportante->setVisible(true);
    }
    tela.chkNaoExibir->setVisible(c.MostraCheckBox);
    if (c.MostraCheckBox)
        tela.chkNaoExibir->setText(c.CaptionCheckBox);
    tela.pnlInferior->setVisible(true);
    tela.btnSair->setVisible(c.MostraBotaoSair);
    tela.btnNao->setVisible(!c.MostraBotaoSair);
    tela.pnlLegenda->setVisible(c.MostraLegenda);
    if (c.MostraLegenda && c.PersonalizaLegenda) {
        tela.shpLegendaAzul->setVisible(c.LegendaAzul);
        tela.shpLegendaAmarela->setVisible(c.LegendaAmarela);
        tela.shpLegendaVermelha->setVisible(c.LegendaVermelha);
        tela.lblLegendaAzul->setText(c.TextoLegendaAzul);
        tela.lblLegendaAmarela->setText(c.TextoLegendaAmarela);
        tela.lblLegendaVermelha->setText(c.TextoLegendaVermelha);
    }
    tela.vValidacaoFinal = c.ValidacaoFinal;
    tela.vValidacaoCheckBox = c.ValidacaoCheckBox;
    tela.vValidacaoPickList = c.ValidacaoPickList;
    tela.m_aoClicarCheckBox = c.OnClickCheckBox;
    tela.mostraColuna(colGrade, tela.algumaLinhaCom(colGrade));
    tela.mostraColuna(colMensagem, tela.algumaLinhaCom(colMensagem));
    tela.mostraColuna(colDetalhes, tela.algumaLinhaCom(colDetalhes));
    tela.m_escolhas = c.ColunaPickList ? c.PickList : QStringList();
    tela.mostraColuna(colPicklist, c.ColunaPickList);
    if (c.ColunaPickList)
        tela.m_modelo->setHeaderData(colPicklist, Qt::Horizontal, c.TituloPickList);
    tela.selecionaPrimeiraLinha();
    tela.lblItensListados->setText(u"Itens listados: "_s
                                   + QString::number(tela.m_modelo->rowCount()));
}

void TfrmListaGenerica::limpaGrid()
{
    if (TfrmListaGenerica *tela = existente())
        tela->m_modelo->removeRows(0, tela->m_modelo->rowCount());
}

void TfrmListaGenerica::destroiTela()
{
    TfrmListaGenerica *tela = existente();
    if (!tela)
        return;
    limpaGrid();
    if (tela->isVisible())
        tela->reject();
    delete tela;
}

int TfrmListaGenerica::QuantidadeDeMensagens()
{
    const TfrmListaGenerica *tela = existente();
    return tela ? tela->m_modelo->rowCount() : 0;
}

int TfrmListaGenerica::QuantidadeDeAlertasErros()
{
    const TfrmListaGenerica *tela = existente();
    if (!tela)
        return 0;
    const QList<TLinhaListaGenerica> linhas = tela->Linhas();
    return static_cast<int>(std::count_if(linhas.cbegin(), linhas.cend(), [](const auto &pLinha) {
        return pLinha.TipoMensagem != 0;
    }));
}

TColAcaoSelecionada TfrmListaGenerica::RetornaListaAcoes()
{
    TColAcaoSelecionada acoes;
    if (const TfrmListaGenerica *tela = existente())
        for (const TLinhaListaGenerica &linha : tela->Linhas())
            acoes.append({linha.Picklist, linha.Codigo});
    return acoes;
}

bool TfrmListaGenerica::validaCheckBox() const
{
    return !vValidacaoCheckBox
           || vValidacaoCheckBox(chkNaoExibir->text(), chkNaoExibir->isChecked());
}

void TfrmListaGenerica::btnOkClick()
{
    if (!validaCheckBox())
        return;
    if (vValidacaoPickList && !vValidacaoPickList(Linhas()))
        return;
    if (vValidacaoFinal && !vValidacaoFinal())
        return;
    if (!vConfirmacao) {
        reject();
        return;
    }
    if (!grdMensagens->isColumnHidden(colPicklist))
        vColAcaoSelecionada = RetornaListaAcoes();
    accept();
}

void TfrmListaGenerica::btnNaoClick()
{
    if (!validaCheckBox())
        return;
    if (chkNaoExibir->isChecked() && vValidacaoFinal) {
        if (vValidacaoFinal())
            reject();
        return;
    }
    reject();
}

void TfrmListaGenerica::btnExportarClick()
{
    if (m_modelo->rowCount() == 0) {
        TMessageUtil::Alerta(u"Não há dados para exportar."_s);
        return;
    }
    const QString caminho =
        escolheArquivoSalvar(this, {u"Salvar"_s, u"Lista.txt"_s, u"Arquivos de Texto (*.txt)"_s,
                                    u"txt"_s, QDir::homePath()});
    if (caminho.isEmpty())
        return;

    QList<int> colunas;
    for (int coluna = 0; coluna < m_modelo->columnCount(); ++coluna)
        if (larguraExportada(coluna) > 0 && !grdMensagens->isColumnHidden(coluna))
            colunas.append(coluna);
    QStringList linhas{windowTitle(), QString()};
    QString cabecalho;
    for (int coluna : colunas)
        cabecalho +=
            UClassFuncoes::TFuncoes::PadR(m_modelo->headerData(coluna, Qt::Horizontal).toString(),
                                          larguraExportada(coluna))
            + u' ';
    linhas.append(cabecalho);
    for (int linha = 0; linha < m_modelo->rowCount(); ++linha) {
        QString texto;
        for (int coluna : colunas) {
            const QString valor = m_modelo->index(linha, coluna).data().toString();
            texto += (coluna == colMensagem
                          ? valor
                          : UClassFuncoes::TFuncoes::PadR(valor, larguraExportada(coluna)))
                     + u' ';
        }
        linhas.append(texto);
    }

    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || arquivo.write(emCodePage(linhas.join(u"\r\n"_s) + u"\r\n"_s)) < 0 || !arquivo.flush()) {
        TMessageUtil::Alerta(u"Não foi possível exportar os dados. Motivo: "_s
                             + arquivo.errorString());
        return;
    }
    TMessageUtil::Informacao(u"Dados exportados com sucesso. Arquivo disponível em: "_s + caminho);
}

void TfrmListaGenerica::grdMensagensDblClick(const QModelIndex &pIndice)
{
    if (pIndice.column() != colDetalhes)
        return;
    const QModelIndex primeira = pIndice.siblingAtColumn(colCodigo);
    const QString detalhe = primeira.data(papelDetalhe).toString();
    if (detalhe.isEmpty())
        return;
    switch (primeira.data(papelTipo).toInt()) {
    case 0:
        TMessageUtil::Informacao(detalhe);
        break;
    case 1:
        TMessageUtil::Alerta(detalhe);
        break;
    case 2:
        TMessageUtil::Erro(detalhe);
        break;
    default:
        break;
    }
}

void TfrmListaGenerica::editaEscolhaSePuder(const QModelIndex &pIndice)
{
    if (pIndice.isValid() && pIndice.column() == colPicklist && !chkNaoExibir->isChecked()
        && !grdMensagens->isColumnHidden(colPicklist))
        grdMensagens->edit(pIndice);
}

void TfrmListaGenerica::done(int pResultado)
{
    QDialog::done(pResultado);
    limpaGrid(); // closing the window empties the list
}

void TfrmListaGenerica::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UListaGenericaView"_s, windowTitle());
    if (vFocaBotaoNao)
        btnNao->setFocus(Qt::OtherFocusReason);
}

bool TfrmListaGenerica::trataTecla(QObject *pObjeto, int pTecla)
{
    const bool naGrade = pObjeto == grdMensagens;
    switch (pTecla) {
    case Qt::Key_Tab:
        if (!naGrade)
            return false;
        btnOk->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (naGrade)
            return false;
        focusNextChild();
        return true;
    case Qt::Key_Up:
        if (naGrade)
            return false;
        focusPreviousChild();
        return true;
    case Qt::Key_Escape:
        if (TMessageUtil::Pergunta(u"Deseja fechar esta tela?"_s))
            reject();
        return true;
    default:
        return false;
    }
}

bool TfrmListaGenerica::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress
        && trataTecla(pObjeto, static_cast<QKeyEvent *>(pEvento)->key()))
        return true;
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TfrmListaGenerica::keyPressEvent(QKeyEvent *pEvento)
{
    if (!trataTecla(this, pEvento->key()))
        QDialog::keyPressEvent(pEvento);
}
