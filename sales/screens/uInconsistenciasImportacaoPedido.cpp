#include "sales/screens/uInconsistenciasImportacaoPedido.h"

#include "core/net/uThreadDataAnalyticsRest.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString descricaoTipoDocumentoInconsistencias(TTipoDocumentoPedido pTipo)
{
    switch (pTipo) {
    case tdCupomFiscal:
        return u"Cupom Fiscal"_s;
    case tdNFCe:
        return u"NFC-e"_s;
    case tdSAT:
        return u"SAT"_s;
    case tdNF:
        return u"Nota Fiscal"_s;
    case tdPDV:
        return u"PDV"_s;
    case tdDAV:
        return u"DAV"_s;
    case tdOS:
        return u"Ordem de Serviço"_s;
    case tdDAVNaoFiscal:
        return u"Pré-Venda"_s;
    case tdNFSe:
        return u"NFS-e"_s;
    default:
        return QString();
    }
}

} // namespace

TInconsistenciasImportacaoPedido::TInconsistenciasImportacaoPedido(
    const QString &pTipoPedido, const QString &pCodPedido, TTipoDocumentoPedido pTipoDocumento,
    const TListaInconsistencias &pListaInconsistencias, bool pBotoesOpcionais, QWidget *pParent)
    : QDialog(pParent)
    , vBtnOpcional(pBotoesOpcionais)
    , m_descricoes(pListaInconsistencias.listaDescricao)
{
    setObjectName(u"InconsistenciasImportacaoPedido"_s);
    setWindowTitle(u"Inconsistências na importação do pedido"_s);
    setModal(true);

    lblImportacao = new QLabel(
        u"Não é possível importar o pedido selecionado devido às inconsistências citadas "
        "abaixo."_s,
        this);
    lblImportacao->setObjectName(u"lblImportacao"_s);
    lblImportacao->setWordWrap(true);
    auto *lblCodPed = new QLabel(u"Codigo do Pedido:"_s, this);
    lblVlrCodPed = new QLabel(pCodPedido, this);
    lblVlrCodPed->setObjectName(u"lblVlrCodPed"_s);
    auto *lblTipoPedido = new QLabel(u"Tipo de Pedido:"_s, this);
    lblValorTipoPedido = new QLabel(pTipoPedido, this);
    lblValorTipoPedido->setObjectName(u"lblValorTipoPedido"_s);
    lblTipoDocumento = new QLabel(u"Tipo de documento:"_s, this);
    lblTipoDocumento->setObjectName(u"lblTipoDocumento"_s);
    lblValorTipoDocumento = new QLabel(descricaoTipoDocumentoInconsistencias(pTipoDocumento), this);
    lblValorTipoDocumento->setObjectName(u"lblValorTipoDocumento"_s);
    if (pTipoDocumento == tdNenhum) {
        lblTipoDocumento->setVisible(false);
        lblValorTipoDocumento->setVisible(false);
    }

    dbgInconsistencias = new QTableWidget(0, 1, this);
    dbgInconsistencias->setObjectName(u"dbgInconsistencias"_s);
    dbgInconsistencias->setHorizontalHeaderLabels({u"Inconsistência"_s});
    dbgInconsistencias->horizontalHeader()->setStretchLastSection(true);
    dbgInconsistencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgInconsistencias->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgInconsistencias->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgInconsistencias->installEventFilter(this);
    for (const QString &linha : pListaInconsistencias.listaInconsistencias) {
        const int n = dbgInconsistencias->rowCount();
        dbgInconsistencias->insertRow(n);
        dbgInconsistencias->setItem(n, 0, new QTableWidgetItem(linha.left(150)));
    }
    auto *lblDescricao = new QLabel(u"Descrição completa"_s, this);
    mmDescricao = new QPlainTextEdit(this);
    mmDescricao->setObjectName(u"mmDescricao"_s);
    mmDescricao->setReadOnly(true);
    connect(dbgInconsistencias, &QTableWidget::currentCellChanged, this,
            [this] { mostraDescricao(); });

    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    btnOk->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    if (vBtnOpcional) {
        btnOk->setText(u"C&ontinuar"_s);
        lblImportacao->setText(
            u"Ocorreram inconsistências na importação do pedido conforme descrito abaixo."_s);
    } else {
        btnCancelar->setVisible(false);
    }
    // Without the optional buttons the dialog only informs: closing it never accepts.
    connect(btnOk, &QPushButton::clicked, this,
            [this] { done(vBtnOpcional ? QDialog::Accepted : QDialog::Rejected); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    auto *dados = new QGridLayout;
    dados->addWidget(lblCodPed, 0, 0);
    dados->addWidget(lblVlrCodPed, 0, 1);
    dados->addWidget(lblTipoPedido, 1, 0);
    dados->addWidget(lblValorTipoPedido, 1, 1);
    dados->addWidget(lblTipoDocumento, 2, 0);
    dados->addWidget(lblValorTipoDocumento, 2, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblImportacao);
    layout->addLayout(dados);
    layout->addWidget(dbgInconsistencias, 2);
    layout->addWidget(lblDescricao);
    layout->addWidget(mmDescricao, 1);
    layout->addLayout(botoes);
    resize(620, 460);

    if (dbgInconsistencias->rowCount() > 0)
        dbgInconsistencias->setCurrentCell(0, 0);
    mostraDescricao();
}

TInconsistenciasImportacaoPedido::~TInconsistenciasImportacaoPedido() = default;

void TInconsistenciasImportacaoPedido::mostraDescricao()
{
    const int linha = dbgInconsistencias->currentRow();
    mmDescricao->setPlainText(linha >= 0 && linha < m_descricoes.size()
                                  ? m_descricoes.at(linha).left(500)
                                  : QString());
}

void TInconsistenciasImportacaoPedido::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"uInconsistenciasImportacaoPedido"_s, windowTitle());
    dbgInconsistencias->setFocus();
}

void TInconsistenciasImportacaoPedido::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Escape:
        done(QDialog::Rejected);
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}

bool TInconsistenciasImportacaoPedido::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == dbgInconsistencias && pEvento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(pEvento);
        if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier))
            return true;
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
