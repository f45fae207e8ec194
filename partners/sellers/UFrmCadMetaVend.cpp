#include "partners/sellers/UFrmCadMetaVend.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "partners/sellers/UCadMetaVendBO.h"
#include "partners/sellers/UClassCadMetaVendDao.h"
#include "platform/EBase.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QLocale g_brasilFrmCadMetaVend(QLocale::Portuguese, QLocale::Brazil);
constexpr int g_aceito = Qt::UserRole; // the value the cell last accepted

QString suporte(const QString &pTitulo, const QString &pMotivo)
{
    return pTitulo + u"\n"_s + pMotivo + u"\nEntre em contato com o suporte."_s;
}

} // namespace

TFrmCadMetaVend::TFrmCadMetaVend(TFbConexao &pConexao, const QString &pCodVendedor,
                                 const QString &pNomeVendedor, QWidget *pParent)
    : QWidget(pParent)
    , edtCodVendedor(new QLineEdit(pCodVendedor, this))
    , edtNomeVendedor(new QLineEdit(pNomeVendedor, this))
    , cbBaseMeta(new QCheckBox(u"Base sobre meta"_s, this))
    , edtBaseMeta(new QLineEdit(this))
    , dbgMetaVendedor(new QTableWidget(0, 4, this))
    , BtInc(new QPushButton(u"&Inclusão"_s, this))
    , BtExc(new QPushButton(u"&Exclusão"_s, this))
    , BtOk(new QPushButton(u"&Ok"_s, this))
    , BtSair(new QPushButton(u"&Sair"_s, this))
    , vConexao(pConexao)
{
    setObjectName(u"FrmCadMetaVend"_s);
    setWindowTitle(u"Cadastro de Metas Por Vendedor"_s);
    edtCodVendedor->setObjectName(u"edtCodVendedor"_s);
    edtNomeVendedor->setObjectName(u"edtNomeVendedor"_s);
    for (QLineEdit *campo : {edtCodVendedor, edtNomeVendedor})
        campo->setReadOnly(true);
    cbBaseMeta->setObjectName(u"cbBaseMeta"_s);
    edtBaseMeta->setObjectName(u"edtBaseMeta"_s);
    edtBaseMeta->setMaxLength(3);
    edtBaseMeta->setEnabled(false);
    edtBaseMeta->installEventFilter(this);
    dbgMetaVendedor->setObjectName(u"dbgMetaVendedor"_s);
    dbgMetaVendedor->setHorizontalHeaderLabels({u"Marcar"_s, u"Mes/Ano"_s, u"Meta(R$)"_s,
                                                u"Base(%)"_s});
    dbgMetaVendedor->verticalHeader()->hide();
    dbgMetaVendedor->installEventFilter(this);
    BtInc->setObjectName(u"BtInc"_s);
    BtExc->setObjectName(u"BtExc"_s);
    BtOk->setObjectName(u"BtOk"_s);
    BtSair->setObjectName(u"BtSair"_s);

    auto *vendedor = new QHBoxLayout;
    vendedor->addWidget(new QLabel(u"Vendedor"_s, this));
    vendedor->addWidget(edtCodVendedor);
    vendedor->addWidget(edtNomeVendedor, 1);
    vendedor->addWidget(cbBaseMeta);
    vendedor->addWidget(edtBaseMeta);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *botao : {BtInc, BtExc, BtOk, BtSair}) {
        botao->setAutoDefault(false);
        botoes->addWidget(botao);
    }
    auto *coluna = new QVBoxLayout(this);
    coluna->addLayout(vendedor);
    coluna->addWidget(dbgMetaVendedor);
    coluna->addLayout(botoes);

    connect(cbBaseMeta, &QCheckBox::toggled, this, [this](bool pMarcado) {
        edtBaseMeta->setEnabled(pMarcado);
        edtBaseMeta->setText(pMarcado ? u"70"_s : QString());
    });
    connect(dbgMetaVendedor, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *pItem) {
        protegido(this, [this, pItem] { celulaAlterada(pItem); });
    });
    connect(dbgMetaVendedor, &QTableWidget::cellDoubleClicked, this,
            [this](int pLinha) { inverteMarcador(pLinha); });
    connect(BtInc, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtIncClick(); }); });
    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtExc, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtExcClick(); }); });
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmCadMetaVend::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFrmCadMetaVend"_s, windowTitle());
    dbgMetaVendedor->setFocus();
}

void TFrmCadMetaVend::Carrega()
{
    dbgMetaVendedor->setRowCount(0);
    for (const TClassCadMetaVend &linha :
         TClassCadMetaVendDao(vConexao).FRetornaDoVendedor(edtCodVendedor->text()))
        adicionaLinha(linha);
    BtExc->setEnabled(false);
    BtOk->setEnabled(true);
}

void TFrmCadMetaVend::adicionaLinha(const TClassCadMetaVend &pLinha)
{
    m_carregando = true;
    const int linha = dbgMetaVendedor->rowCount();
    dbgMetaVendedor->insertRow(linha);
    auto *marcador = new QTableWidgetItem(QString());
    marcador->setFlags(marcador->flags() & ~Qt::ItemIsEditable);
    dbgMetaVendedor->setItem(linha, MARCADOR, marcador);
    const auto celula = [&](int pColuna, const QString &pTexto, const QVariant &pValor) {
        auto *item = new QTableWidgetItem(pTexto);
        item->setData(g_aceito, pValor);
        dbgMetaVendedor->setItem(linha, pColuna, item);
    };
    celula(MesAno, pLinha.MesAno, pLinha.MesAno);
    celula(Meta, g_brasilFrmCadMetaVend.toString(pLinha.Meta, 'f', 2), pLinha.Meta);
    celula(Base, g_brasilFrmCadMetaVend.toString(pLinha.Base, 'f', 2), pLinha.Base);
    m_carregando = false;
}

void TFrmCadMetaVend::celulaAlterada(QTableWidgetItem *pItem)
{
    if (m_carregando || pItem->column() == MARCADOR)
        return;
    m_carregando = true;
    const QString texto = pItem->text();
    if (pItem->column() == MesAno) {
        switch (mesAnoDigitado(texto)) {
        case TMesAnoDigitado::Incompleto:
            pItem->setText(QString());
            pItem->setData(g_aceito, QString());
            TMessageUtil::Informacao(
                u"Campo incompleto! Informe o mês e o ano no formato MM/AAAA."_s);
            break;
        case TMesAnoDigitado::MesInvalido:
            pItem->setText(pItem->data(g_aceito).toString());
            TMessageUtil::Alerta(u"O mês informado não é válido!"_s);
            break;
        case TMesAnoDigitado::Aceito:
            pItem->setData(g_aceito, texto);
            break;
        }
    } else {
        const double maximo = pItem->column() == Meta ? 1000000 : 100;
        std::optional<double> valor = valorDigitado(texto, maximo);
        if (!valor) {
            valor = 0.0;
            TMessageUtil::Informacao(u"Valor superior ao permitido!"_s);
        }
        pItem->setData(g_aceito, *valor);
        pItem->setText(g_brasilFrmCadMetaVend.toString(*valor, 'f', 2));
    }
    m_carregando = false;
}

void TFrmCadMetaVend::inverteMarcador(int pLinha)
{
    QTableWidgetItem *marcador = dbgMetaVendedor->item(pLinha, MARCADOR);
    marcador->setText(marcador->text() == u"S"_s ? QString() : u"S"_s);
    ajustaBotoes();
}

void TFrmCadMetaVend::ajustaBotoes()
{
    const bool algumaMarcada = !linhas(true).isEmpty();
    BtExc->setEnabled(algumaMarcada);
    BtOk->setEnabled(!algumaMarcada);
}

TColClassCadMetaVend TFrmCadMetaVend::linhas(bool pSoMarcadas) const
{
    TColClassCadMetaVend resultado;
    for (int linha = 0; linha < dbgMetaVendedor->rowCount(); ++linha) {
        if (pSoMarcadas && dbgMetaVendedor->item(linha, MARCADOR)->text() != u"S"_s)
            continue;
        resultado.append({edtCodVendedor->text(),
                          dbgMetaVendedor->item(linha, MesAno)->data(g_aceito).toString(),
                          dbgMetaVendedor->item(linha, Meta)->data(g_aceito).toDouble(),
                          dbgMetaVendedor->item(linha, Base)->data(g_aceito).toDouble()});
    }
    return resultado;
}

void TFrmCadMetaVend::BtIncClick()
{
    TClassCadMetaVend nova;
    const bool comBase = edtBaseMeta->isEnabled() && !edtBaseMeta->text().trimmed().isEmpty();
    nova.Base = comBase ? edtBaseMeta->text().trimmed().toDouble() : 100;
    adicionaLinha(nova);
}

void TFrmCadMetaVend::BtOkClick()
{
    const TColClassCadMetaVend todas = linhas(false);
    if (!linhasCompletas(todas)) {
        TMessageUtil::Alerta(u"O campo Mes/Ano é obrigatório e os campos Meta e Base\n"
                             u"devem ser maior que 0!"_s);
        return;
    }
    try {
        TCadMetaVendBO(vConexao).Grava(edtCodVendedor->text(), todas);
        TMessageUtil::Informacao(u"Dados gravados com sucesso!"_s);
    } catch (const EBase &e) {
        TMessageUtil::Alerta(suporte(u"Ocorreu um erro ao gravar os dados!"_s, e.Message()));
    }
    Carrega();
}

void TFrmCadMetaVend::BtExcClick()
{
    if (!TMessageUtil::Pergunta(u"Deseja realmente excluir esses registros ?"_s))
        return;
    try {
        TCadMetaVendBO(vConexao).Exclui(linhas(true));
    } catch (const EBase &e) {
        TMessageUtil::Alerta(suporte(u"Ocorreu um erro ao excluir os dados!"_s, e.Message()));
        return;
    }
    for (int linha = dbgMetaVendedor->rowCount() - 1; linha >= 0; --linha)
        if (dbgMetaVendedor->item(linha, MARCADOR)->text() == u"S"_s)
            dbgMetaVendedor->removeRow(linha);
    TMessageUtil::Informacao(u"Alterações salvas com sucesso!"_s);
    BtOk->setEnabled(true);
    BtExc->setEnabled(false);
}

bool TFrmCadMetaVend::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(pObjeto, pEvento);
    const auto *tecla = static_cast<QKeyEvent *>(pEvento);
    if (tecla->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (pObjeto == edtBaseMeta) {
        const QString texto = tecla->text();
        return !texto.isEmpty() && !texto[0].isDigit() && tecla->key() != Qt::Key_Backspace
               && tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter;
    }
    const int linha = dbgMetaVendedor->currentRow();
    if (linha < 0)
        return false;
    if (tecla->key() == Qt::Key_Space) {
        inverteMarcador(linha);
        return true;
    }
    if (tecla->key() == Qt::Key_Delete) {
        dbgMetaVendedor->item(linha, MARCADOR)->setText(u"S"_s);
        ajustaBotoes();
        protegido(this, [this] { BtExcClick(); });
        return true;
    }
    return false;
}
