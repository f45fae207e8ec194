#include "catalog/labels/UFEtqVend.h"

#include "catalog/labels/UFImprimirEtiqueta.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/ui/TStringGrid.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPixelsPorCaractere = 7;

/// Only the label count is typed in the grid: digits, at most two.
class TEdicaoQuantidade : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pPai, const QStyleOptionViewItem &pOpcao,
                          const QModelIndex &pIndice) const override
    {
        auto *edit = new QLineEdit(pPai);
        edit->setMaxLength(2);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,2}"_s), edit));
        (void)pOpcao;
        (void)pIndice;
        return edit;
    }
};

QString textoDoCampo(const TFbCampo &pCampo)
{
    if (pCampo.Tipo() == TFbTipoCampo::Real || pCampo.Tipo() == TFbTipoCampo::Decimal)
        return pCampo.IsNull() ? u"0"_s : TFormatoNumero::FloatToStr(pCampo.AsFloat());
    return pCampo.AsString();
}

void ligaEmpresa(TQueryBdeDbExpress &pQry, const QString &pComando)
{
    if (!pComando.contains(u":PCODEMPRESA"_s, Qt::CaseInsensitive))
        return;
    const TSessao &sessao = TSessao::getInstancia();
    pQry.ParamByName(u"PCodEmpresa"_s)
        .AsString(sessao.VerificaFilialLogada() ? sessao.Filial().Codempresa : QString());
}

} // namespace

TFEtqVend::TFEtqVend(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , CodEtiq(new QLineEdit(this))
    , MostraEtiq(new QComboBox(this))
    , NumeroEtiquetas(new QSpinBox(this))
    , NumSaltarEtq(new QSpinBox(this))
    , ChkMarca(new QCheckBox(u"Marca/desmarca todos os vendedores"_s, this))
    , GridVend(new TStringGrid(this))
    , BtOk(new QPushButton(u"&OK"_s, this))
    , BtImprimir(new QPushButton(u"&Imprimir"_s, this))
    , BtLimpar(new QPushButton(u"&Limpar"_s, this))
    , BtConfigurar(new QPushButton(u"&Configurar"_s, this))
    , BtSair(new QPushButton(u"&Sair"_s, this))
    , vConexao(pConexao)
{
    setObjectName(u"FEtqVend"_s);
    setWindowTitle(u"Impressão da Etiqueta Vendedor"_s);
    CodEtiq->setObjectName(u"CodEtiq"_s);
    CodEtiq->setMaxLength(3);
    CodEtiq->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,3}"_s), CodEtiq));
    MostraEtiq->setObjectName(u"MostraEtiq"_s);
    NumeroEtiquetas->setObjectName(u"NumeroEtiquetas"_s);
    NumSaltarEtq->setObjectName(u"NumSaltarEtq"_s);
    for (QSpinBox *numero : {NumeroEtiquetas, NumSaltarEtq})
        numero->setRange(0, 99);
    NumeroEtiquetas->setValue(1);
    ChkMarca->setObjectName(u"ChkMarca"_s);
    GridVend->setObjectName(u"GridVend"_s);
    GridVend->horizontalHeader()->hide();
    GridVend->verticalHeader()->hide();
    GridVend->setItemDelegate(new TEdicaoQuantidade(GridVend));
    GridVend->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
    BtOk->setObjectName(u"BtOk"_s);
    BtImprimir->setObjectName(u"BtImprimir"_s);
    BtLimpar->setObjectName(u"BtLimpar"_s);
    BtConfigurar->setObjectName(u"BtConfigurar"_s);
    BtSair->setObjectName(u"BtSair"_s);
    // The template designer is not part of this program yet.
    BtConfigurar->setEnabled(false);

    auto *etiqueta = new QGroupBox(u"Etiqueta"_s, this);
    auto *linhaEtiqueta = new QHBoxLayout(etiqueta);
    linhaEtiqueta->addWidget(CodEtiq);
    linhaEtiqueta->addWidget(MostraEtiq, 1);
    auto *numeros = new QGridLayout;
    numeros->addWidget(new QLabel(u"Quantidade de Etiquetas por vendedor:"_s, this), 0, 0);
    numeros->addWidget(NumeroEtiquetas, 0, 1);
    numeros->addWidget(new QLabel(u"Saltar quantas etiquetas?"_s, this), 1, 0);
    numeros->addWidget(NumSaltarEtq, 1, 1);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *botao : {BtOk, BtImprimir, BtLimpar, BtConfigurar, BtSair}) {
        botao->setAutoDefault(false);
        botoes->addWidget(botao);
    }
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(etiqueta);
    coluna->addLayout(numeros);
    coluna->addWidget(ChkMarca);
    coluna->addWidget(GridVend, 1);
    coluna->addLayout(botoes);
    for (QWidget *w : std::initializer_list<QWidget *>{CodEtiq, MostraEtiq, NumeroEtiquetas,
                                                        NumSaltarEtq, ChkMarca, GridVend, BtOk,
                                                        BtImprimir, BtLimpar, BtSair})
        w->installEventFilter(this);

    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtImprimir, &QPushButton::clicked, this,
            [this] { protegido(GridVend, [this] { BtImprimirClick(); }); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(ChkMarca, &QCheckBox::clicked, this, [this] { ChkMarcaClick(); });
    connect(MostraEtiq, &QComboBox::activated, this, [this](int pIndice) {
        CodEtiq->setText(ConfigEtiqueta.value(pIndice).Codigo);
    });
    connect(CodEtiq, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        int indice = -1;
        for (int i = 0; i < ConfigEtiqueta.size(); ++i)
            if (ConfigEtiqueta.at(i).Codigo == pTexto)
                indice = i;
        MostraEtiq->setCurrentIndex(indice);
    });
    connect(GridVend, &QTableWidget::cellDoubleClicked, this,
            [this](int pLinha) { alternaMarca(pLinha); });
    limpaGrade();
}

void TFEtqVend::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFEtqVend"_s, windowTitle());
    protegido(this, [this] { abreModelos(); });
    MostraEtiq->setCurrentIndex(-1);
}

void TFEtqVend::abreModelos()
{
    ConfigEtiqueta.clear();
    MostraEtiq->clear();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u" SELECT * FROM CONFIGETIQUETA WHERE TABELA = 'V'"_s);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        ConfigEtiqueta.append({qry.FieldByName(u"CODETIQ"_s).AsString().trimmed(),
                               qry.FieldByName(u"NOME"_s).AsString().trimmed()});
        MostraEtiq->addItem(ConfigEtiqueta.last().Nome);
    }
}

bool TFEtqVend::CodEtiqExit()
{
    if (CodEtiq->text().trimmed().isEmpty())
        return false;
    const QString codigo = funcoes::StrZero(CodEtiq->text().trimmed(), 3);
    CodEtiq->setText(codigo);
    for (int i = 0; i < ConfigEtiqueta.size(); ++i)
        if (ConfigEtiqueta.at(i).Codigo == codigo) {
            MostraEtiq->setCurrentIndex(i);
            return true;
        }
    TMessageUtil::Alerta(u"Etiqueta não cadastrada!"_s);
    CodEtiq->clear();
    CodEtiq->setFocus();
    return false;
}

void TFEtqVend::limpaGrade()
{
    GridVend->setColCount(qMax(GridVend->ColCount(), 1));
    for (int coluna = 1; coluna < GridVend->ColCount(); ++coluna)
        for (int linha = 0; linha < GridVend->RowCount(); ++linha)
            GridVend->setCells(coluna, linha, QString());
    GridVend->setRowCount(2);
    GridVend->setFixedRows(1);
}

void TFEtqVend::BtOkClick()
{
    if (MostraEtiq->currentIndex() < 0) {
        TMessageUtil::Alerta(u"Escolha a etiqueta antes de fazer qualquer filtro!"_s);
        MostraEtiq->setFocus();
        return;
    }
    if (!CodEtiqExit())
        return;
    BtImprimir->setEnabled(false);
    limpaGrade();

    TQueryBdeDbExpress modelo(vConexao);
    modelo.SQL(u"SELECT COMANDO FROM CONFIGETIQUETA WHERE CODETIQ = :PCODETIQ"_s);
    modelo.ParamByName(u"PCODETIQ"_s).AsString(CodEtiq->text());
    modelo.Open();
    const QString comando = modelo.Eof() ? QString() : modelo.Fields(0).AsString();
    modelo.Close();
    if (comando.trimmed().isEmpty())
        return;

    // The template's command is the seller list; only the order is added to it.
    TQueryBdeDbExpress vendedores(vConexao);
    vendedores.SQL(comando + u"\nORDER BY NOME"_s);
    ligaEmpresa(vendedores, comando);
    vendedores.Open();
    if (vendedores.Eof()) {
        TMessageUtil::Informacao(u"Nenhum item foi selecionado."_s);
        return;
    }
    GridVend->setEnabled(true);
    const int campos = vendedores.FieldCount();
    GridVend->setColCount(campos + 2);
    GridVend->setColWidths(0, 3 * kPixelsPorCaractere);
    for (int i = 0; i < campos; ++i) {
        GridVend->setCells(i + 1, 0, vendedores.Fields(i).FieldName());
        GridVend->setColWidths(i + 1,
                               qMax(10, vendedores.Fields(i).Tamanho()) * kPixelsPorCaractere);
    }
    GridVend->setCells(campos + 1, 0, u"Nº Etq."_s);
    GridVend->setColWidths(campos + 1, 40);

    int linha = 0;
    for (; !vendedores.Eof(); vendedores.Next()) {
        ++linha;
        GridVend->setRowCount(qMax(linha + 1, 2));
        GridVend->setCells(0, linha, QString());
        for (int i = 0; i < campos; ++i)
            GridVend->setCells(i + 1, linha, textoDoCampo(vendedores.Fields(i)));
        GridVend->setCells(campos + 1, linha, QString::number(NumeroEtiquetas->value()));
    }
    for (int l = 0; l < GridVend->RowCount(); ++l)
        for (int c = 0; c < GridVend->ColCount(); ++c) {
            QTableWidgetItem *item = GridVend->item(l, c);
            if (!item) {
                item = new QTableWidgetItem;
                GridVend->setItem(l, c, item);
            }
            if (l == 0 || c != campos + 1)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    BtImprimir->setEnabled(linha > 0);
    ChkMarca->setChecked(false);
    GridVend->setFocus();
}

void TFEtqVend::alternaMarca(int pLinha)
{
    if (pLinha < 1 || pLinha >= GridVend->RowCount() || !GridVend->isEnabled())
        return;
    GridVend->setCells(0, pLinha, GridVend->Cells(0, pLinha) == u"."_s ? QString() : u"."_s);
}

void TFEtqVend::ChkMarcaClick()
{
    for (int linha = 1; linha < GridVend->RowCount(); ++linha) {
        const QString marca = GridVend->Cells(0, linha);
        if (ChkMarca->isChecked() && marca.isEmpty())
            GridVend->setCells(0, linha, u"."_s);
        else if (!ChkMarca->isChecked() && marca == u"."_s)
            GridVend->setCells(0, linha, QString());
    }
}

void TFEtqVend::BtImprimirClick()
{
    bool algum = false;
    for (int linha = 0; linha < GridVend->RowCount(); ++linha)
        algum = algum || GridVend->Cells(0, linha) == u"."_s;
    if (!algum) {
        TMessageUtil::Informacao(u"Escolha um dos vendedores para a impressão da etiqueta."_s);
        GridVend->setFocus();
        return;
    }
    TFImprimirEtiqueta impressao(this);
    impressao.PImprimirEtiqueta(vConexao, *GridVend, CodEtiq->text(), NumSaltarEtq->value(),
                                u"VENDEND"_s);
}

void TFEtqVend::BtLimparClick()
{
    CodEtiq->clear();
    MostraEtiq->setCurrentIndex(-1);
    limpaGrade();
    GridVend->setEnabled(false);
    ChkMarca->setChecked(false);
    BtImprimir->setEnabled(false);
    NumeroEtiquetas->setValue(1);
    NumSaltarEtq->setValue(0);
    CodEtiq->setFocus();
}

bool TFEtqVend::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(pObjeto, pEvento);
    const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (pObjeto == GridVend) {
        if ((enter || tecla == Qt::Key_Space) && GridVend->currentColumn() == 0) {
            alternaMarca(GridVend->currentRow());
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            reject();
            return true;
        }
        return QDialog::eventFilter(pObjeto, pEvento);
    }
    if (tecla == Qt::Key_Escape) {
        if (pObjeto == MostraEtiq && MostraEtiq->view()->isVisible())
            return false;
        reject();
        return true;
    }
    if (!enter)
        return QDialog::eventFilter(pObjeto, pEvento);
    if (auto *botao = qobject_cast<QPushButton *>(pObjeto)) {
        botao->click();
        return true;
    }
    if (pObjeto == CodEtiq && !CodEtiq->text().trimmed().isEmpty() && !CodEtiqExit())
        return true;
    focusNextChild();
    if (focusWidget() == MostraEtiq && CodEtiq->text().trimmed().isEmpty())
        MostraEtiq->showPopup();
    return true;
}
