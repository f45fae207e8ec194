#include "security/login/UPesquisaUsuarioView.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Formularios.h"
#include "core/log/TLogArquivoBase.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/UCadusuaDao.h"
#include "core/ui/uMessageUtil.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

const QStringList NomesAcesso{u"TOTAL"_s, u"TOTAL AO MÓDULO"_s, u"PERSONALIZADO"_s};

QPushButton *botaoPesquisaUsuarioView(QWidget *pPai, const QString &pTexto, const QString &pNome)
{
    auto *bt = new QPushButton(pTexto, pPai);
    bt->setObjectName(pNome);
    bt->setAutoDefault(false);
    return bt;
}

} // namespace

TFrmPesquisaUsuarios::TFrmPesquisaUsuarios(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FrmPesquisaUsuarios"_s);
    setWindowTitle(u"Pesquisa de Usuários"_s);
    auto *layout = new QVBoxLayout(this);
    auto *filtros = new QFormLayout;
    edtUsuario = new QLineEdit(this);
    edtUsuario->setObjectName(u"edtUsuario"_s);
    edtUsuario->setMaxLength(10);
    connect(edtUsuario, &QLineEdit::textEdited, edtUsuario, [this](const QString &pTexto) {
        const int cursor = edtUsuario->cursorPosition();
        edtUsuario->setText(pTexto.toUpper());
        edtUsuario->setCursorPosition(cursor);
    });
    cmbStatus = new QComboBox(this);
    cmbStatus->setObjectName(u"cmbStatus"_s);
    cmbStatus->addItems({u"TODOS"_s, u"ATIVO"_s, u"INATIVO"_s});
    cmbAcesso = new QComboBox(this);
    cmbAcesso->setObjectName(u"cmbAcesso"_s);
    cmbAcesso->addItem(u"TODOS"_s);
    cmbAcesso->addItems(NomesAcesso);
    filtros->addRow(u"Usuário"_s, edtUsuario);
    filtros->addRow(u"Status"_s, cmbStatus);
    filtros->addRow(u"Tipo de Acesso"_s, cmbAcesso);
    layout->addLayout(filtros);
    grdUsuarios = new QTableWidget(0, 3, this);
    grdUsuarios->setObjectName(u"grdUsuarios"_s);
    grdUsuarios->setHorizontalHeaderLabels({u"Usuário"_s, u"Status"_s, u"Tipo de Acesso"_s});
    grdUsuarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUsuarios->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdUsuarios->setSelectionMode(QAbstractItemView::SingleSelection);
    grdUsuarios->verticalHeader()->hide();
    grdUsuarios->horizontalHeader()->setStretchLastSection(true);
    grdUsuarios->setSortingEnabled(true);
    grdUsuarios->installEventFilter(this);
    layout->addWidget(grdUsuarios);
    lblContador = new QLabel(this);
    lblContador->setObjectName(u"lblContador"_s);
    layout->addWidget(lblContador);
    auto *botoes = new QHBoxLayout;
    btnPesquisar = botaoPesquisaUsuarioView(this, u"&Pesquisar"_s, u"btnPesquisar"_s);
    btnLimpar = botaoPesquisaUsuarioView(this, u"&Limpar"_s, u"btnLimpar"_s);
    btnOK = botaoPesquisaUsuarioView(this, u"&OK"_s, u"btnOK"_s);
    btnSair = botaoPesquisaUsuarioView(this, u"&Sair"_s, u"btnSair"_s);
    for (QPushButton *bt : {btnPesquisar, btnLimpar, btnOK, btnSair})
        botoes->addWidget(bt);
    layout->addLayout(botoes);
    connect(btnPesquisar, &QPushButton::clicked, this, &TFrmPesquisaUsuarios::btnPesquisarClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TFrmPesquisaUsuarios::btnLimparClick);
    connect(btnOK, &QPushButton::clicked, this, &TFrmPesquisaUsuarios::btnOKClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdUsuarios, &QTableWidget::cellDoubleClicked, this,
            &TFrmPesquisaUsuarios::btnOKClick);
    funcoes::CentralizaForm(this);
    btnLimparClick();
}

QString TFrmPesquisaUsuarios::RetornaUsuario()
{
    try {
        TFrmPesquisaUsuarios tela(QApplication::activeWindow());
        return tela.exec() == QDialog::Accepted ? tela.vUsuario : QString();
    } catch (const std::exception &erro) {
        throw std::runtime_error(
            (u"Houve um erro ao abrir a tela de pesquisa de usuários.\r"_s
             + QString::fromUtf8(erro.what()) + u'\r' + NomeClasse(typeid(erro)))
                .toStdString());
    }
}

void TFrmPesquisaUsuarios::btnPesquisarClick()
{
    lblContador->hide();
    grdUsuarios->setSortingEnabled(false);
    grdUsuarios->setRowCount(0);
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL() << u"SELECT USUARIO, ATIVO, CODEMPRESA, TIPOACESSO FROM ("_s
              << u"  SELECT DISTINCT C.USUARIO, C.ATIVO, C.CODEMPRESA,"_s
              << u"    COALESCE(CASE WHEN C.ALFA = :MARCADOR THEN 0 ELSE A.TIPOACESSO END, 0)"_s
              << u"      AS TIPOACESSO"_s
              << u"  FROM CADUSUA C"_s
              << u"  LEFT JOIN ACESSOMODULO A ON A.USUARIO = C.USUARIO) U"_s
              << u"WHERE 1 = 1"_s;
    const QString usuario = edtUsuario->text().trimmed();
    if (!usuario.isEmpty())
        qry.SQL() << u"AND (USUARIO = :USUARIO OR USUARIO STARTING WITH :INICIO)"_s;
    if (cmbStatus->currentIndex() > 0)
        qry.SQL() << u"AND COALESCE(ATIVO, 'N') = :ATIVO"_s; // a null status lists as INATIVO
    if (cmbAcesso->currentIndex() > 0)
        qry.SQL() << u"AND TIPOACESSO = :TIPOACESSO"_s;
    qry.SQL() << u"ORDER BY USUARIO"_s;
    // the marker the login and the users register use
    qry.ParamByName(u"MARCADOR"_s).AsString(TCadusuaDao::MarcadorAcessoTotal());
    if (!usuario.isEmpty()) {
        qry.ParamByName(u"USUARIO"_s).AsString(usuario);
        qry.ParamByName(u"INICIO"_s).AsString(usuario);
    }
    if (cmbStatus->currentIndex() > 0)
        qry.ParamByName(u"ATIVO"_s).AsString(cmbStatus->currentIndex() == 1 ? u"S"_s : u"N"_s);
    if (cmbAcesso->currentIndex() > 0)
        qry.ParamByName(u"TIPOACESSO"_s).AsInteger(cmbAcesso->currentIndex() - 1);
    qry.Open();
    for (; !qry.Eof(); qry.Next()) {
        const int linha = grdUsuarios->rowCount();
        grdUsuarios->insertRow(linha);
        const QString ativo = qry.FieldByName(u"ATIVO"_s).IsNull()
                                  ? u"N"_s
                                  : qry.FieldByName(u"ATIVO"_s).AsString().trimmed();
        const int tipo = qry.FieldByName(u"TIPOACESSO"_s).AsInteger();
        grdUsuarios->setItem(
            linha, 0, new QTableWidgetItem(qry.FieldByName(u"USUARIO"_s).AsString().trimmed()));
        grdUsuarios->setItem(linha, 1,
                             new QTableWidgetItem(ativo == u"S"_s ? u"ATIVO"_s : u"INATIVO"_s));
        grdUsuarios->setItem(linha, 2,
                             new QTableWidgetItem(tipo >= 0 && tipo < NomesAcesso.size()
                                                      ? NomesAcesso.at(tipo)
                                                      : QString()));
    }
    grdUsuarios->setSortingEnabled(true);
    if (!temResultado()) {
        TMessageUtil::Alerta(u"Usuário não encontrado."_s);
        btnLimparClick();
        return;
    }
    grdUsuarios->setCurrentCell(0, 0);
    btnOK->setEnabled(true);
    const int total = grdUsuarios->rowCount();
    lblContador->setText(total == 1 ? u"1 usuário encontrado."_s
                                    : QString::number(total) + u" usuários encontrados."_s);
    lblContador->show();
    grdUsuarios->setFocus();
}

void TFrmPesquisaUsuarios::btnLimparClick()
{
    edtUsuario->clear();
    cmbStatus->setCurrentIndex(0);
    cmbAcesso->setCurrentIndex(0);
    grdUsuarios->setRowCount(0);
    btnOK->setEnabled(false);
    lblContador->hide();
    edtUsuario->setFocus();
}

void TFrmPesquisaUsuarios::btnOKClick()
{
    const int linha = grdUsuarios->currentRow();
    if (linha >= 0 && grdUsuarios->item(linha, 0))
        vUsuario = grdUsuarios->item(linha, 0)->text();
    accept();
}

bool TFrmPesquisaUsuarios::temResultado() const
{
    return grdUsuarios->rowCount() > 0;
}

void TFrmPesquisaUsuarios::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UPesquisaUsuarioView"_s, windowTitle());
}

bool TFrmPesquisaUsuarios::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == grdUsuarios && pEvento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(pEvento);
        if (tecla->key() == Qt::Key_Delete && tecla->modifiers().testFlag(Qt::ControlModifier))
            return true;
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFrmPesquisaUsuarios::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Escape:
        if (!temResultado())
            btnSair->click();
        else if (TMessageUtil::Pergunta(u"Deseja sair da pesquisa?"_s))
            btnLimparClick();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}
