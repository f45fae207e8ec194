#include "security/users/DlgTpOperUsua.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/net/uThreadDataAnalyticsRest.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int ColMarca = 1;
constexpr int ColCodigo = 2;
constexpr int ColDescricao = 3;

QTableWidgetItem *celula(const QString &pTexto)
{
    auto *item = new QTableWidgetItem(pTexto);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

TFDlgTpOperUsua::TFDlgTpOperUsua(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FDlgTpOperUsua"_s);
    setWindowTitle(u"Tipo de Operação por Usuário"_s);
    auto *layout = new QVBoxLayout(this);
    GridDados = new QTableWidget(2, 4, this);
    GridDados->setObjectName(u"GridDados"_s);
    GridDados->verticalHeader()->hide();
    GridDados->horizontalHeader()->hide();
    GridDados->horizontalHeader()->setStretchLastSection(true);
    GridDados->setColumnWidth(0, 12);
    GridDados->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridDados->setSelectionMode(QAbstractItemView::SingleSelection);
    GridDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDados->installEventFilter(this);
    GridDados->setItem(0, ColMarca, celula(u"Selec."_s));
    GridDados->setItem(0, ColCodigo, celula(u"Código"_s));
    GridDados->setItem(0, ColDescricao, celula(u"Descrição"_s));
    layout->addWidget(GridDados);
    auto *botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&OK"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setAutoDefault(false);
    BtCancela = new QPushButton(u"&Cancela"_s, this);
    BtCancela->setObjectName(u"BtCancela"_s);
    BtCancela->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancela);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFDlgTpOperUsua::BtOkClick);
    connect(BtCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridDados, &QTableWidget::cellDoubleClicked, this,
            [this](int pLinha, int) { AlternaMarca(pLinha); });
}

void TFDlgTpOperUsua::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    vAlternou = false;
    TThreadDataAnalyticsRest::EnviaRotina(u"DlgTpOperUsua"_s, windowTitle());
}

void TFDlgTpOperUsua::FSelecionaTpOperUsua(const QString &VFUsuario)
{
    MHaRegistros = false;
    MTpOperUsuario = VFUsuario;
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u"SELECT C.CODOPER, C.DESCRICAO, CASE WHEN U.CODOPER IS NULL THEN '' ELSE 'X' END "
            "AS MARCA FROM CDOPERC C LEFT JOIN CDOPERC_CADUSUA U ON U.CODOPER = C.CODOPER AND "
            "U.USUARIO = :PUsuario WHERE C.ATIVO = 'S' ORDER BY C.CODOPER"_s);
    qry.ParamByName(u"PUsuario"_s).AsString(VFUsuario);
    qry.Open();
    GridDados->setRowCount(2);
    for (int coluna : {ColMarca, ColCodigo, ColDescricao})
        GridDados->setItem(1, coluna, celula(QString()));
    int linha = 1;
    for (; !qry.Eof(); qry.Next(), ++linha) {
        if (linha >= GridDados->rowCount())
            GridDados->setRowCount(linha + 1);
        GridDados->setItem(linha, ColMarca, celula(qry.FieldByName(u"MARCA"_s).AsString()));
        GridDados->setItem(linha, ColCodigo, celula(qry.FieldByName(u"CODOPER"_s).AsString()));
        GridDados->setItem(linha, ColDescricao, celula(qry.FieldByName(u"DESCRICAO"_s).AsString()));
        MHaRegistros = true;
    }
    if (!MRegTpOperUsua.isEmpty()) {
        for (int l = 1; l < GridDados->rowCount(); ++l)
            GridDados->item(l, ColMarca)->setText(QString());
        for (const QString &codigo : std::as_const(MRegTpOperUsua)) {
            for (int l = 1; l < GridDados->rowCount(); ++l) {
                if (GridDados->item(l, ColCodigo)->text().trimmed() == codigo) {
                    GridDados->item(l, ColMarca)->setText(u"X"_s);
                    break;
                }
            }
        }
    }
    MHaMarca = false;
    for (int l = 1; l < GridDados->rowCount(); ++l)
        MHaMarca = MHaMarca || GridDados->item(l, ColMarca)->text() == u"X"_s;
    GridDados->setCurrentCell(1, ColCodigo);
}

void TFDlgTpOperUsua::AlternaMarca(int pLinha)
{
    if (!MHaRegistros || pLinha < 1 || pLinha >= GridDados->rowCount())
        return;
    QTableWidgetItem *marca = GridDados->item(pLinha, ColMarca);
    marca->setText(marca->text() == u"X"_s ? QString() : u"X"_s);
    vAlternou = true;
    MHaMarca = false;
    for (int l = 1; l < GridDados->rowCount(); ++l)
        MHaMarca = MHaMarca || GridDados->item(l, ColMarca)->text() == u"X"_s;
}

void TFDlgTpOperUsua::BtOkClick()
{
    if (MHaMarca) {
        MRegTpOperUsua.clear();
        for (int l = 1; l < GridDados->rowCount(); ++l) {
            if (GridDados->item(l, ColMarca)->text() == u"X"_s)
                MRegTpOperUsua << GridDados->item(l, ColCodigo)->text().trimmed();
        }
    } else if (vAlternou) {
        MRegTpOperUsua = QStringList{u"XXX"_s};
    }
    accept();
}

bool TFDlgTpOperUsua::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == GridDados && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            AlternaMarca(GridDados->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFDlgTpOperUsua::PGravaTpOperUsua()
{
    if (MRegTpOperUsua.isEmpty())
        return;
    TFbConexao &conexao = TConexao::get().getConn();
    // deletion and inserts stand or fall together
    TEscopoTransacao escopo(conexao);
    PDeletaTpOperUsua(MTpOperUsuario);
    if (MRegTpOperUsua.first() != u"XXX"_s) {
        TQueryBdeDbExpress qry(conexao);
        qry.SQL(u" Insert Into CdOperC_CadUsua          (CodOper,Usuario    )  Values "
                "(:PCodOper,:PUsuario) "_s);
        for (const QString &codigo : std::as_const(MRegTpOperUsua)) {
            qry.ParamByName(u"PCodOper"_s).AsString(codigo);
            qry.ParamByName(u"PUsuario"_s).AsString(MTpOperUsuario);
            qry.ExecSql();
        }
    }
    escopo.Confirma();
}

void TFDlgTpOperUsua::PDeletaTpOperUsua(const QString &VPUsuario)
{
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u" Delete From CdOperC_CadUsua   Where Usuario = :PUsuario  "_s);
    qry.ParamByName(u"PUsuario"_s).AsString(VPUsuario);
    qry.ExecSql();
}
