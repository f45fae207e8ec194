#include "partners/suppliers/PesqFornece.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace PesqFornece {

QString CodFornecEscolhido;
QString NomeFornecEscolhido;

QString Pesquisa(TFbConexao &pConexao, QWidget *pDono)
{
    CodFornecEscolhido.clear();
    NomeFornecEscolhido.clear();
    TFPesqFornece tela(pConexao, pDono);
    tela.exec();
    return CodFornecEscolhido;
}

} // namespace PesqFornece

TFPesqFornece::TFPesqFornece(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , Nome(new QLineEdit(this))
    , BtPesquisar(new QPushButton(u"&Pesquisar"_s, this))
    , GridFornece(new QTableWidget(0, 3, this))
    , BtOk(new QPushButton(u"&Ok"_s, this))
    , BtCancelar(new QPushButton(u"&Cancelar"_s, this))
    , vConexao(pConexao)
{
    setObjectName(u"FPesqFornece"_s);
    setWindowTitle(u"Pesquisa de Fornecedores"_s);
    Nome->setObjectName(u"Nome"_s);
    Nome->setMaxLength(60);
    BtPesquisar->setObjectName(u"BtPesquisar"_s);
    GridFornece->setObjectName(u"GridFornece"_s);
    GridFornece->setHorizontalHeaderLabels({u"Código"_s, u"Nome"_s, u"CNPJ/CPF"_s});
    GridFornece->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridFornece->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridFornece->setSelectionMode(QAbstractItemView::SingleSelection);
    GridFornece->verticalHeader()->hide();
    BtOk->setObjectName(u"BtOk"_s);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    for (QPushButton *botao : {BtPesquisar, BtOk, BtCancelar})
        botao->setAutoDefault(false);
    auto *grade = new QGridLayout(this);
    grade->addWidget(new QLabel(u"Nome"_s, this), 0, 0);
    grade->addWidget(Nome, 0, 1);
    grade->addWidget(BtPesquisar, 0, 2);
    grade->addWidget(GridFornece, 1, 0, 1, 3);
    grade->addWidget(BtOk, 2, 1);
    grade->addWidget(BtCancelar, 2, 2);
    Nome->installEventFilter(this);
    GridFornece->installEventFilter(this);
    connect(BtPesquisar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { pesquisa(); }); });
    connect(BtOk, &QPushButton::clicked, this, [this] { escolhe(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridFornece, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
}

void TFPesqFornece::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"PesqFornece"_s, windowTitle());
    Nome->setFocus();
}

bool TFPesqFornece::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (pObjeto == Nome)
                protegido(this, [this] { pesquisa(); });
            else
                escolhe();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFPesqFornece::pesquisa()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODFORNEC, NOME, CGCCPF FROM FORNECE WHERE NOME LIKE :N ORDER BY NOME"_s);
    qry.ParamByName(u"N"_s).AsString(Nome->text().trimmed() + u"%"_s);
    GridFornece->setRowCount(0);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        const int linha = GridFornece->rowCount();
        GridFornece->insertRow(linha);
        for (int coluna = 0; coluna < 3; ++coluna)
            GridFornece->setItem(linha, coluna,
                                 new QTableWidgetItem(qry.Fields(coluna).AsString().trimmed()));
    }
    if (GridFornece->rowCount() > 0) {
        GridFornece->selectRow(0);
        GridFornece->setFocus();
    }
}

void TFPesqFornece::escolhe()
{
    const int linha = GridFornece->currentRow();
    if (linha < 0)
        return;
    PesqFornece::CodFornecEscolhido = GridFornece->item(linha, 0)->text();
    PesqFornece::NomeFornecEscolhido = GridFornece->item(linha, 1)->text();
    accept();
}
