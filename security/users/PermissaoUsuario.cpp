#include "security/users/PermissaoUsuario.h"

#include "core/net/uThreadDataAnalyticsRest.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmPermUsua::TFrmPermUsua(QWidget *pOwner, TFbConexao &Conexao)
    : QDialog(pOwner)
    , MConexao(Conexao)
{
    setObjectName(u"FrmPermUsua"_s);
    setWindowTitle(u"Replicar Permissões aos Usuários"_s);
    auto *layout = new QVBoxLayout(this);
    DBGPermissao = new QTableWidget(0, 2, this);
    DBGPermissao->setObjectName(u"DBGPermissao"_s);
    DBGPermissao->setHorizontalHeaderLabels({u"X"_s, u"Usuário"_s});
    DBGPermissao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGPermissao->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGPermissao->verticalHeader()->hide();
    DBGPermissao->horizontalHeader()->setStretchLastSection(true);
    DBGPermissao->installEventFilter(this);
    layout->addWidget(DBGPermissao);
    auto *botoes = new QHBoxLayout;
    BTMarcaTodos = new QPushButton(u"Marca Todos"_s, this);
    BTMarcaTodos->setObjectName(u"BTMarcaTodos"_s);
    BTDesmarcaTodos = new QPushButton(u"Desmarca Todos"_s, this);
    BTDesmarcaTodos->setObjectName(u"BTDesmarcaTodos"_s);
    BtOk = new QPushButton(u"OK"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    for (QPushButton *bt : {BTMarcaTodos, BTDesmarcaTodos, BtOk}) {
        bt->setAutoDefault(false);
        botoes->addWidget(bt);
    }
    layout->addLayout(botoes);
    connect(BTMarcaTodos, &QPushButton::clicked, this, &TFrmPermUsua::BTMarcaTodosClick);
    connect(BTDesmarcaTodos, &QPushButton::clicked, this, &TFrmPermUsua::BTDesmarcaTodosClick);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(DBGPermissao, &QTableWidget::cellClicked, this, &TFrmPermUsua::AlternaMarca);
}

void TFrmPermUsua::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"PermissaoUsuario"_s, windowTitle());
}

void TFrmPermUsua::PSds(std::vector<TPermissaoReplicacao> &VfSds)
{
    VSdsPermissao = &VfSds;
    pinta();
    if (DBGPermissao->rowCount() > 0)
        DBGPermissao->setCurrentCell(0, 0);
    exec();
}

void TFrmPermUsua::pinta()
{
    DBGPermissao->setRowCount(VSdsPermissao ? static_cast<int>(VSdsPermissao->size()) : 0);
    for (int l = 0; l < DBGPermissao->rowCount(); ++l) {
        const TPermissaoReplicacao &linha = (*VSdsPermissao)[l];
        auto *marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(linha.MARCADOR == u"M"_s ? Qt::Checked : Qt::Unchecked);
        DBGPermissao->setItem(l, 0, marca);
        DBGPermissao->setItem(l, 1, new QTableWidgetItem(linha.USUARIO));
    }
}

void TFrmPermUsua::AlternaMarca(int pLinha, int pColuna)
{
    if (!VSdsPermissao || pColuna != 0 || pLinha < 0
        || pLinha >= static_cast<int>(VSdsPermissao->size()))
        return;
    QString &marca = (*VSdsPermissao)[pLinha].MARCADOR;
    marca = marca == u"M"_s ? u"D"_s : u"M"_s;
    DBGPermissao->item(pLinha, 0)->setCheckState(marca == u"M"_s ? Qt::Checked : Qt::Unchecked);
}

void TFrmPermUsua::BTMarcaTodosClick()
{
    for (TPermissaoReplicacao &linha : *VSdsPermissao)
        linha.MARCADOR = u"M"_s;
    pinta();
    DBGPermissao->setCurrentCell(0, 0);
}

void TFrmPermUsua::BTDesmarcaTodosClick()
{
    for (TPermissaoReplicacao &linha : *VSdsPermissao)
        linha.MARCADOR = u"D"_s;
    pinta();
    DBGPermissao->setCurrentCell(0, 0);
}

bool TFrmPermUsua::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == DBGPermissao && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Space) {
            AlternaMarca(DBGPermissao->currentRow(), DBGPermissao->currentColumn());
            return true;
        }
        // the list never grows
        if (tecla == Qt::Key_Insert)
            return true;
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
