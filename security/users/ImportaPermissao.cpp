#include "security/users/ImportaPermissao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "security/users/CadUsua.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFImportaPermissao::TFImportaPermissao(QWidget *pOwner, const QString &vfUsuarioNovo)
    : QDialog(pOwner)
    , MUsuarioNovo(vfUsuarioNovo.trimmed())
{
    setObjectName(u"FImportaPermissao"_s);
    setWindowTitle(u"Importar Configurações de Acesso de Outro Usuário"_s);
    auto *layout = new QVBoxLayout(this);
    GridUsuarios = new QTableWidget(0, 2, this);
    GridUsuarios->setObjectName(u"GridUsuarios"_s);
    GridUsuarios->setHorizontalHeaderLabels({u"Marcar"_s, u"Usuário"_s});
    GridUsuarios->horizontalHeaderItem(0)->setForeground(Qt::red);
    GridUsuarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridUsuarios->setSelectionMode(QAbstractItemView::SingleSelection);
    GridUsuarios->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridUsuarios->verticalHeader()->hide();
    GridUsuarios->horizontalHeader()->setStretchLastSection(true);
    GridUsuarios->installEventFilter(this);
    layout->addWidget(GridUsuarios);
    auto *dados = new QGroupBox(u"Dados a serem importados:"_s, this);
    auto *dadosLayout = new QHBoxLayout(dados);
    rbSomenteModulo = new QRadioButton(u"Somente este módulo"_s, dados);
    rbTodosModulos = new QRadioButton(u"De todos os módulos"_s, dados);
    rbTodosModulos->setChecked(true);
    dadosLayout->addWidget(rbSomenteModulo);
    dadosLayout->addWidget(rbTodosModulos);
    layout->addWidget(dados);
    auto *botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&OK"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    for (QPushButton *bt : {BtOk, BtCancelar}) {
        bt->setAutoDefault(false);
        botoes->addWidget(bt);
    }
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridUsuarios, &QTableWidget::cellDoubleClicked, this,
            [this](int pLinha, int) { EscolheLinha(pLinha); });
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u"Select *  From CadUsua Order By Usuario"_s);
    qry.Open();
    for (; !qry.Eof(); qry.Next()) {
        const QString usuario = qry.FieldByName(u"USUARIO"_s).AsString().trimmed();
        if (usuario.isEmpty() || usuario == MUsuarioNovo)
            continue;
        const int linha = GridUsuarios->rowCount();
        GridUsuarios->insertRow(linha);
        auto *marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Unchecked);
        GridUsuarios->setItem(linha, 0, marca);
        GridUsuarios->setItem(linha, 1, new QTableWidgetItem(usuario));
    }
}

void TFImportaPermissao::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"ImportaPermissao"_s, windowTitle());
}

void TFImportaPermissao::EscolheLinha(int pLinha)
{
    if (pLinha < 0 || pLinha >= GridUsuarios->rowCount())
        return;
    for (int l = 0; l < GridUsuarios->rowCount(); ++l)
        GridUsuarios->item(l, 0)->setCheckState(l == pLinha ? Qt::Checked : Qt::Unchecked);
    MUsuarioCopiado = GridUsuarios->item(pLinha, 1)->text();
}

void TFImportaPermissao::BtOkClick()
{
    if (MUsuarioCopiado.isEmpty()) {
        TMessageUtil::Alerta(u"Selecione o usuário para importar os acessos!"_s);
        return;
    }
    if (!TMessageUtil::Pergunta(u"Todas as configurações de acesso do usuário "_s + MUsuarioNovo
                                + u" serão perdidas!"_s + u"\r"_s + u"Confirma importação?"_s)) {
        reject();
        return;
    }
    const bool somenteModulo = rbSomenteModulo->isChecked();
    const QString sistema = TCadUsuarios::SistemaAtual();
    const QString restricao = somenteModulo ? u" AND SISTEMAC = :Sistemac"_s : QString();
    TFbConexao &conexao = TConexao::get().getConn();
    try {
        TEscopoTransacao escopo(conexao);
        TQueryBdeDbExpress qry(conexao);
        auto executa = [&](const QString &pSql, bool pOrigem) {
            qry.SQL(pSql);
            qry.ParamByName(u"UsuarioNovo"_s).AsString(MUsuarioNovo);
            if (pOrigem)
                qry.ParamByName(u"UsuarioCopiado"_s).AsString(MUsuarioCopiado);
            if (somenteModulo)
                qry.ParamByName(u"Sistemac"_s).AsString(sistema);
            qry.ExecSql();
        };
        executa(u"DELETE FROM ACESSOS WHERE USUARIO = :UsuarioNovo"_s + restricao, false);
        executa(u"DELETE FROM ACESSOMODULO WHERE USUARIO = :UsuarioNovo"_s + restricao, false);
        executa(u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) "
                "SELECT CAST(:UsuarioNovo AS VARCHAR(10)), SISTEMAC, OPCAOMENU, NIVELACESS, "
                "EXTENSO FROM ACESSOS WHERE USUARIO = :UsuarioCopiado"_s
                    + restricao,
                true);
        executa(u"INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) SELECT "
                "CAST(:UsuarioNovo AS VARCHAR(10)), SISTEMAC, TIPOACESSO FROM ACESSOMODULO "
                "WHERE USUARIO = :UsuarioCopiado"_s
                    + restricao,
                true);
        escopo.Confirma();
    } catch (const std::exception &erro) {
        TMessageUtil::Erro(u"Erro ao gravar os Acessos.\rMotivo: "_s
                           + QString::fromUtf8(erro.what()));
        return;
    }
    accept();
}

bool TFImportaPermissao::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == GridUsuarios && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            EscolheLinha(GridUsuarios->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFImportaPermissao::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Escape:
        BtCancelar->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}
