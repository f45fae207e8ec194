#include "security/login/DlgMultiSelecao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/uMessageUtil.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int ColMarca = 0;
constexpr int ColCodigo = 1;
constexpr int ColDescricao = 2;

QPushButton *botaoDlgMultiSelecao(QWidget *pPai, const QString &pTexto, const QString &pNome)
{
    auto *bt = new QPushButton(pTexto, pPai);
    bt->setObjectName(pNome);
    bt->setAutoDefault(false);
    return bt;
}

} // namespace

TFDlgMultiSelecao::TFDlgMultiSelecao(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FDlgMultiSelecao"_s);
    auto *layout = new QVBoxLayout(this);
    GridDados = new QTableWidget(0, 3, this);
    GridDados->setObjectName(u"GridDados"_s);
    GridDados->setHorizontalHeaderLabels({u"Selec."_s, u"Código"_s, u"Descrição"_s});
    GridDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDados->setSelectionMode(QAbstractItemView::SingleSelection);
    GridDados->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridDados->verticalHeader()->hide();
    GridDados->horizontalHeader()->setStretchLastSection(true);
    GridDados->setIconSize(QSize(16, 16));
    GridDados->installEventFilter(this);
    layout->addWidget(GridDados);
    auto *botoes = new QHBoxLayout;
    BtMarcarTodos = botaoDlgMultiSelecao(this, QString(), u"BtMarcarTodos"_s);
    BtMarcarTodos->setToolTip(u"Marcar Todos"_s);
    BtMarcarTodos->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    BtMarcarTodos->hide();
    BtDesmarcarTodos = botaoDlgMultiSelecao(this, QString(), u"BtDesmarcarTodos"_s);
    BtDesmarcarTodos->setToolTip(u"Desmarcar Todos"_s);
    BtDesmarcarTodos->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    BtDesmarcarTodos->hide();
    BtInfo = botaoDlgMultiSelecao(this, QString(), u"BtInfo"_s);
    BtInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    BtInfo->hide();
    BtOk = botaoDlgMultiSelecao(this, u"&Ok"_s, u"BtOk"_s);
    BtCancelar = botaoDlgMultiSelecao(this, u"&Cancelar"_s, u"BtCancelar"_s);
    botoes->addWidget(BtMarcarTodos);
    botoes->addWidget(BtDesmarcarTodos);
    botoes->addWidget(BtInfo);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtMarcarTodos, &QPushButton::clicked, this, &TFDlgMultiSelecao::MarcarTodos);
    connect(BtDesmarcarTodos, &QPushButton::clicked, this, &TFDlgMultiSelecao::DesmarcarTodos);
    connect(BtInfo, &QPushButton::clicked, this, [] {
        TMessageUtil::Informacao(
            u"Esta seleção de tipos indicará na tela de lançamentos bancários (avulsos), quais "
            "tipos de lançamento\rpoderão ser utilizados pelo usuário. Caso nenhum tipo de "
            "lançamento seja configurado, todos serão permitidos."_s);
    });
    connect(GridDados, &QTableWidget::cellDoubleClicked, this,
            &TFDlgMultiSelecao::AlternaLinhaAtual);
}

QString TFDlgMultiSelecao::FMultiSelecao(const QString &VFQuery, const QString &VFCaption,
                                         const QString &VFDefaults,
                                         const QString &VFHabilitaBtnInfo)
{
    QString resultado = VFDefaults;
    PCarregaDados(VFQuery);
    setWindowTitle(VFCaption);
    BtInfo->setVisible(VFHabilitaBtnInfo.trimmed() == u"InfoTpLancaBanc"_s);
    MSelecao.clear();
    for (const QString &codigo : VFDefaults.split(u'/', Qt::SkipEmptyParts)) {
        if (!codigo.trimmed().isEmpty())
            MSelecao.append(codigo.trimmed());
    }
    PPintaGrid();
    if (exec() == QDialog::Accepted)
        resultado = MSelecao.join(u'/');
    return resultado;
}

void TFDlgMultiSelecao::PCarregaDados(const QString &pSql)
{
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(pSql);
    qry.Open();
    GridDados->setRowCount(0);
    for (; !qry.Eof(); qry.Next()) {
        const int linha = GridDados->rowCount();
        GridDados->insertRow(linha);
        GridDados->setItem(linha, ColMarca, new QTableWidgetItem);
        GridDados->setItem(linha, ColCodigo,
                           new QTableWidgetItem(qry.FieldByName(u"CODIGO"_s).AsString().trimmed()));
        GridDados->setItem(linha, ColDescricao,
                           new QTableWidgetItem(qry.FieldByName(u"DESCRICAO"_s).AsString()));
    }
    if (GridDados->rowCount() > 0)
        GridDados->setCurrentCell(0, ColCodigo);
}

void TFDlgMultiSelecao::PPintaGrid()
{
    const QIcon marca = style()->standardIcon(QStyle::SP_DialogApplyButton);
    const QBrush fundo = QApplication::palette().brush(QPalette::ToolTipBase);
    for (int linha = 0; linha < GridDados->rowCount(); ++linha) {
        const bool escolhido = MSelecao.contains(GridDados->item(linha, ColCodigo)->text());
        for (int coluna = 0; coluna < GridDados->columnCount(); ++coluna)
            GridDados->item(linha, coluna)->setBackground(escolhido ? fundo : QBrush());
        GridDados->item(linha, ColMarca)->setIcon(escolhido ? marca : QIcon());
    }
}

void TFDlgMultiSelecao::AlternaLinhaAtual()
{
    const int linha = GridDados->currentRow();
    if (linha < 0)
        return;
    const QString codigo = GridDados->item(linha, ColCodigo)->text();
    if (MSelecao.contains(codigo))
        MSelecao.removeAll(codigo);
    else
        MSelecao.append(codigo);
    PPintaGrid();
}

void TFDlgMultiSelecao::MarcarTodos()
{
    for (int linha = 0; linha < GridDados->rowCount(); ++linha) {
        const QString codigo = GridDados->item(linha, ColCodigo)->text();
        if (!MSelecao.contains(codigo))
            MSelecao.append(codigo);
    }
    if (GridDados->rowCount() > 0)
        GridDados->setCurrentCell(0, ColCodigo);
    PPintaGrid();
}

void TFDlgMultiSelecao::DesmarcarTodos()
{
    MSelecao.clear();
    PPintaGrid();
}

void TFDlgMultiSelecao::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"DlgMultiSelecao"_s, windowTitle());
}

bool TFDlgMultiSelecao::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == GridDados && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        MKey = tecla;
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            AlternaLinhaAtual();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFDlgMultiSelecao::keyPressEvent(QKeyEvent *pEvento)
{
    MKey = pEvento->key();
    if (pEvento->key() == Qt::Key_Escape) {
        BtCancelar->click();
        return;
    }
    // Enter belongs to the grid's marking, never to a default button.
    if (pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(pEvento);
}

namespace DlgMultiSelecao {

QString SqlSelecionaCodigos(const QString &Tabela, const QString &CampoCodigo,
                            const QString &CampoDescricao, const QString &Filtro)
{
    QStringList sql{u"select"_s, u"'' as Marca,"_s, CampoCodigo + u" as Codigo,"_s};
    if (Tabela.trimmed() == u"TIPOLAN"_s) {
        sql << CampoDescricao + u" || ' - ' || "_s << u"CASE"_s
            << u"   WHEN TIPO = 'D' THEN 'DÉBITO' "_s << u"   WHEN TIPO = 'C' THEN 'CRÉDITO' "_s
            << u"ELSE TIPO"_s << u"END AS Descricao"_s;
    } else {
        sql << CampoDescricao + u" as Descricao"_s;
    }
    sql << u"from"_s << Tabela;
    if (!Filtro.trimmed().isEmpty())
        sql << u"Where "_s + Filtro;
    if (Tabela.trimmed() == u"STATUSPREVENDA"_s) {
        sql << u"UNION"_s
            << u"SELECT '' as Marca,'0' as Codigo, 'Sem Status' as Descricao FROM RDB$DATABASE"_s;
    }
    return sql.join(u"\r\n"_s);
}

QString FSelecionaCodigos(const QString &Tabela, const QString &CampoCodigo,
                          const QString &CampoDescricao, const QString &Titulo,
                          const QString &Atual, const QString &Filtro, const QString &ChaveInfo)
{
    return FSelecionaCodigosSql(SqlSelecionaCodigos(Tabela, CampoCodigo, CampoDescricao, Filtro),
                                Titulo, Atual, Tabela, ChaveInfo);
}

QString FSelecionaCodigosSql(const QString &Sql, const QString &Titulo, const QString &Atual,
                             const QString &Tabela, const QString &ChaveInfo)
{
    TFDlgMultiSelecao dialogo(QApplication::activeWindow());
    const bool todos = Tabela.trimmed() == u"STATUSPREVENDA"_s;
    dialogo.BtMarcarTodos->setVisible(todos);
    dialogo.BtDesmarcarTodos->setVisible(todos);
    return dialogo.FMultiSelecao(Sql, Titulo, Atual, ChaveInfo);
}

} // namespace DlgMultiSelecao
