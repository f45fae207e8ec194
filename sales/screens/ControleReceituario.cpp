#include "sales/screens/ControleReceituario.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "sales/model/ClassReceituario.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int g_colunaReceituario = 2;

// Up to 10 digits in the prescription column.
class TDelegadoReceituario : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pPai, const QStyleOptionViewItem &pOpcao,
                          const QModelIndex &pIndice) const override
    {
        auto *editor = qobject_cast<QLineEdit *>(
            QStyledItemDelegate::createEditor(pPai, pOpcao, pIndice));
        if (editor) {
            editor->setMaxLength(10);
            editor->setValidator(
                new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,10}"_s), editor));
        }
        return editor;
    }
};

} // namespace

TFControleReceituario::TFControleReceituario(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FControleReceituario"_s);
    setWindowTitle(u"Controle de Receituário"_s);
    setModal(true);

    GridProdutos = new QTableWidget(0, 3, this);
    GridProdutos->setObjectName(u"GridProdutos"_s);
    GridProdutos->setHorizontalHeaderLabels(
        {u"Código"_s, u"Descrição Produto"_s, u"Receituário"_s});
    GridProdutos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridProdutos->setItemDelegateForColumn(g_colunaReceituario,
                                           new TDelegadoReceituario(GridProdutos));
    GridProdutos->installEventFilter(this);
    CbRepete = new QCheckBox(u"Repetir número do receituário ao confirmar"_s, this);
    CbRepete->setObjectName(u"CbRepete"_s);
    BtOK = new QPushButton(u"&OK"_s, this);
    BtOK->setObjectName(u"BtOK"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    BtLimpar = new QPushButton(u"&Limpar"_s, this);
    BtLimpar->setObjectName(u"BtLimpar"_s);
    for (QPushButton *b : {BtOK, BtSair, BtLimpar})
        b->setAutoDefault(false);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(CbRepete);
    botoes->addStretch();
    botoes->addWidget(BtLimpar);
    botoes->addWidget(BtOK);
    botoes->addWidget(BtSair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GridProdutos, 1);
    layout->addLayout(botoes);
    resize(560, 320);

    connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
}

bool TFControleReceituario::FInformaReceituario(TListaReceituarios &VfListaReceituarios)
{
    if (VfListaReceituarios.Count() == 0)
        return true;
    TFControleReceituario tela;
    tela.PreencheGrade(VfListaReceituarios);
    if (tela.exec() != QDialog::Accepted)
        return false;
    TListaReceituarios nova;
    const bool todos = tela.MontaLista(nova);
    VfListaReceituarios = std::move(nova);
    return todos;
}

void TFControleReceituario::PreencheGrade(const TListaReceituarios &pLista)
{
    GridProdutos->setRowCount(pLista.Count());
    for (int i = 0; i < pLista.Count(); ++i) {
        const TProdutoReceituario *p = pLista.getProdutoReceituario(i);
        const auto fixo = [](const QString &pTexto) {
            auto *item = new QTableWidgetItem(pTexto);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            return item;
        };
        GridProdutos->setItem(i, 0, fixo(p->getCodigoProduto()));
        GridProdutos->setItem(i, 1, fixo(p->DescricaoProduto));
        GridProdutos->setItem(i, g_colunaReceituario, new QTableWidgetItem(p->getReceituario()));
    }
}

bool TFControleReceituario::MontaLista(TListaReceituarios &pLista) const
{
    bool todos = true;
    for (int i = 0; i < GridProdutos->rowCount(); ++i) {
        const QTableWidgetItem *rec = GridProdutos->item(i, g_colunaReceituario);
        const QString numero = rec ? rec->text().trimmed() : QString();
        if (numero.isEmpty()) {
            todos = false;
            continue;
        }
        auto p = std::make_unique<TProdutoReceituario>();
        p->setCodigoProduto(GridProdutos->item(i, 0)->text());
        p->DescricaoProduto = GridProdutos->item(i, 1)->text();
        p->setReceituario(numero);
        pLista.Add(std::move(p));
    }
    return todos;
}

void TFControleReceituario::ConfirmaLinha(int pLinha)
{
    const int ultima = GridProdutos->rowCount() - 1;
    if (pLinha >= ultima) {
        BtOK->setFocus();
        return;
    }
    if (CbRepete->isChecked()) {
        const QTableWidgetItem *atual = GridProdutos->item(pLinha, g_colunaReceituario);
        const QString numero = atual ? atual->text() : QString();
        for (int i = pLinha + 1; i <= ultima; ++i) {
            QTableWidgetItem *item = GridProdutos->item(i, g_colunaReceituario);
            if (!item) {
                item = new QTableWidgetItem;
                GridProdutos->setItem(i, g_colunaReceituario, item);
            }
            if (item->text().trimmed().isEmpty())
                item->setText(numero);
        }
    }
    GridProdutos->setCurrentCell(pLinha + 1, g_colunaReceituario);
}

void TFControleReceituario::BtLimparClick()
{
    for (int i = 0; i < GridProdutos->rowCount(); ++i)
        if (QTableWidgetItem *item = GridProdutos->item(i, g_colunaReceituario))
            item->setText(QString());
}

void TFControleReceituario::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [&] {
        TThreadDataAnalyticsRest::EnviaRotina(objectName(), windowTitle());
        if (GridProdutos->rowCount() > 0) {
            GridProdutos->setFocus();
            GridProdutos->setCurrentCell(0, g_colunaReceituario);
        }
    });
}

bool TFControleReceituario::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == GridProdutos && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            && GridProdutos->currentColumn() == g_colunaReceituario) {
            ConfirmaLinha(GridProdutos->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
