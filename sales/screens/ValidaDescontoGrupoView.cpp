#include "sales/screens/ValidaDescontoGrupoView.h"

#include "core/log/ULogBO.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/Protegido.h"
#include "parameters/company/UParametrosBO.h"
#include "security/login/ISenhaAlcada.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TValidaDescontoGrupoView::TValidaDescontoGrupoView(QWidget *pParent,
                                                   std::shared_ptr<ISenhaAlcada> pSenhaAlcada)
    : QDialog(pParent)
    , m_senhaAlcada(pSenhaAlcada ? std::move(pSenhaAlcada) : SenhaAlcadaPadrao())
{
    setObjectName(u"ValidaDescontoGrupoView"_s);
    setWindowTitle(u"Inconsistências no Desconto Máximo por Grupo"_s);
    setModal(true);

    auto *alerta = new QLabel(this);
    alerta->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    lblTexto = new QLabel(this);
    lblTexto->setObjectName(u"lblTexto"_s);
    lblTexto->setWordWrap(true);
    auto *topo = new QHBoxLayout;
    topo->addWidget(alerta);
    topo->addWidget(lblTexto, 1);

    dbgItens = new QTableWidget(0, 4, this);
    dbgItens->setObjectName(u"dbgItens"_s);
    dbgItens->setHorizontalHeaderLabels({u"Item"_s, u"Código"_s, u"Descrição"_s, u"Grade"_s});
    dbgItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgItens->horizontalHeader()->setStretchLastSection(true);
    dbgItens->installEventFilter(this);

    btnSenhaAlcada = new QPushButton(u"Senha Alçada"_s, this);
    btnSenhaAlcada->setObjectName(u"btnSenhaAlcada"_s);
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnSenhaAlcada);
    rodape->addWidget(btnOk);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(dbgItens, 1);
    layout->addLayout(rodape);
    resize(640, 360);

    connect(btnOk, &QPushButton::clicked, this, [this] { protegido(this, [&] { btnOkClick(); }); });
    connect(btnSenhaAlcada, &QPushButton::clicked, this,
            [this] { protegido(this, [&] { btnSenhaAlcadaClick(); }); });
}

TValidaDescontoGrupoView::~TValidaDescontoGrupoView() = default;

void TValidaDescontoGrupoView::setItens(const TColProdutoSimplificado &pColItens)
{
    for (const TProdutoSimplificado &produto : pColItens) {
        const int linha = dbgItens->rowCount();
        dbgItens->insertRow(linha);
        dbgItens->setItem(linha, 0, new QTableWidgetItem(QString::number(produto.IdItem)));
        dbgItens->setItem(linha, 1, new QTableWidgetItem(produto.CodProd.left(6)));
        dbgItens->setItem(linha, 2, new QTableWidgetItem(produto.Descricao.left(100)));
        dbgItens->setItem(linha, 3, new QTableWidgetItem(produto.Grade.left(20)));
    }
}

void TValidaDescontoGrupoView::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [&] { FormShow(); });
}

void TValidaDescontoGrupoView::FormShow()
{
    TThreadDataAnalyticsRest::EnviaRotina(u"ValidaDescontoGrupoView"_s, windowTitle());
    const bool semSenha =
        TParametrosBO::getInstancia().ParaFat().UltrapassarDescontoMaximoGrupo == 1;
    const bool umItem = dbgItens->rowCount() < 2;
    btnSenhaAlcada->setVisible(!semSenha);
    if (umItem && semSenha)
        lblTexto->setText(u"O item a seguir ultrapassa o limite de desconto do grupo de produtos "
                          "ao qual pertence.\rPara faturar o pedido, ajuste o desconto do item ou "
                          "o desconto do pedido."_s);
    else if (umItem)
        lblTexto->setText(u"O item a seguir ultrapassa o limite de desconto do grupo de produtos "
                          "ao qual pertence.\rPara faturar o pedido, ajuste o desconto do item ou "
                          "o desconto do pedido, ou entre com a senha alçada."_s);
    else if (semSenha)
        lblTexto->setText(u"Os itens a seguir ultrapassam o limite de desconto do grupo de "
                          "produtos ao qual pertencem.\rPara faturar o pedido, ajuste o desconto "
                          "dos respectivos itens ou o desconto do pedido."_s);
    else
        lblTexto->setText(u"Os itens a seguir ultrapassam o limite de desconto do grupo de "
                          "produtos ao qual pertencem.\r\nPara faturar o pedido, ajuste o "
                          "desconto dos respectivos itens ou o desconto do pedido ou informe a "
                          "senha alçada."_s);
    if (btnOk->isEnabled())
        btnOk->setFocus();
}

void TValidaDescontoGrupoView::btnOkClick()
{
    done(QDialog::Rejected);
}

void TValidaDescontoGrupoView::btnSenhaAlcadaClick()
{
    if (validaSenhaAlcada())
        done(QDialogButtonBox::Yes);
}

bool TValidaDescontoGrupoView::validaSenhaAlcada()
{
    QString usuario;
    if (!m_senhaAlcada->Libera(this, usuario))
        return false;
    if (!vEcf)
        TLogBO::getInstancia().RegistraLog(
            u"PEDIDOC"_s, u"PDV"_s, TTipoAcaoLog::tpLiberacao,
            u"Liberação de Desconto Máximo por Grupo, PDV, "_s
                + QLocale(QLocale::Portuguese, QLocale::Brazil)
                      .toString(TSessao::get().DataMov(), u"dd/MM/yyyy"_s)
                + u", pelo usuário: "_s + usuario);
    return true;
}

void TValidaDescontoGrupoView::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}

bool TValidaDescontoGrupoView::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == dbgItens && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if ((tecla == Qt::Key_Tab || tecla == Qt::Key_Return || tecla == Qt::Key_Enter
             || tecla == Qt::Key_Space)
            && btnSenhaAlcada->isVisible() && btnSenhaAlcada->isEnabled()) {
            btnSenhaAlcada->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
