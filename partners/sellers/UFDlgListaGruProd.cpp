#include "partners/sellers/UFDlgListaGruProd.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "partners/sellers/TeclasDaTela.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFDlgListaGruProd::TFDlgListaGruProd(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , GridGrupos(new QTableWidget(0, 3, this))
    , btOk(new QPushButton(u"&Ok"_s, this))
    , btCancela(new QPushButton(u"&Cancela"_s, this))
    , vConexao(pConexao)
{
    setObjectName(u"FDlgListaGruProd"_s);
    setWindowTitle(u"Seleção de Grupos de Produto"_s);
    GridGrupos->setObjectName(u"GridGrupos"_s);
    GridGrupos->setHorizontalHeaderLabels({u"Selec."_s, u"Código"_s, u"Descrição"_s});
    GridGrupos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridGrupos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridGrupos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridGrupos->verticalHeader()->hide();
    GridGrupos->installEventFilter(this);
    btOk->setObjectName(u"btOk"_s);
    btCancela->setObjectName(u"btCancela"_s);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *botao : {btOk, btCancela}) {
        botao->setAutoDefault(false);
        botao->installEventFilter(this);
        botoes->addWidget(botao);
    }
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(GridGrupos);
    coluna->addLayout(botoes);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridGrupos, &QTableWidget::cellDoubleClicked, this, [this](int pLinha) { alterna(pLinha); });
}

QString TFDlgListaGruProd::FSelecionaGrupos(const QString &VFDefaults)
{
    MSelecao.clear();
    for (const QString &codigo : VFDefaults.trimmed().split(u'/', Qt::SkipEmptyParts))
        if (!codigo.trimmed().isEmpty())
            MSelecao << codigo.trimmed();
    protegido(this, [this] { abreGrupos(); });
    if (exec() != QDialog::Accepted)
        return VFDefaults;
    return MSelecao.join(u'/');
}

void TFDlgListaGruProd::abreGrupos()
{
    GridGrupos->setRowCount(0);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY CODGRUPO"_s);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        const int linha = GridGrupos->rowCount();
        GridGrupos->insertRow(linha);
        GridGrupos->setItem(linha, 0, new QTableWidgetItem);
        GridGrupos->setItem(linha, 1, new QTableWidgetItem(qry.Fields(0).AsString().trimmed()));
        GridGrupos->setItem(linha, 2, new QTableWidgetItem(qry.Fields(1).AsString().trimmed()));
        pintaLinha(linha);
    }
    if (GridGrupos->rowCount() > 0)
        GridGrupos->selectRow(0);
}

void TFDlgListaGruProd::alterna(int pLinha)
{
    if (pLinha < 0 || pLinha >= GridGrupos->rowCount())
        return;
    const QString codigo = GridGrupos->item(pLinha, 1)->text();
    if (!MSelecao.removeOne(codigo))
        MSelecao << codigo;
    pintaLinha(pLinha);
}

void TFDlgListaGruProd::pintaLinha(int pLinha)
{
    const bool marcado = MSelecao.contains(GridGrupos->item(pLinha, 1)->text());
    QTableWidgetItem *selec = GridGrupos->item(pLinha, 0);
    selec->setIcon(marcado ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
    selec->setData(Qt::UserRole, marcado);
    const QBrush fundo = marcado ? QApplication::palette().toolTipBase() : QBrush();
    for (int coluna = 0; coluna < GridGrupos->columnCount(); ++coluna)
        GridGrupos->item(pLinha, coluna)->setBackground(fundo);
}

void TFDlgListaGruProd::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFDlgListaGruProd"_s, windowTitle());
}

bool TFDlgListaGruProd::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    return teclaDaTela(this, pEvento,
                       [&](int pTecla) {
                           switch (pTecla) {
                           case Qt::Key_Return:
                           case Qt::Key_Enter:
                               btOk->click();
                               return true;
                           case Qt::Key_Escape:
                               btCancela->click();
                               return true;
                           case Qt::Key_Space:
                               if (pObjeto != GridGrupos)
                                   return false;
                               alterna(GridGrupos->currentRow());
                               return true;
                           default:
                               return false;
                           }
                       })
           || QDialog::eventFilter(pObjeto, pEvento);
}

QString DlgListaGruProd::SelecionaGruposProduto(TFbConexao &pConexao, const QString &pSelecao)
{
    TFDlgListaGruProd dialogo(pConexao);
    return dialogo.FSelecionaGrupos(pSelecao);
}
