#include "partners/sellers/UFCadMeta.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "partners/sellers/TeclasDaTela.h"
#include "partners/sellers/UMetaBO.h"
#include "platform/EBase.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QLocale g_brasilFCadMeta(QLocale::Portuguese, QLocale::Brazil);
const QString g_naoCadastrado = u"Código não cadastrado."_s;
const QString g_codigoEmBranco = u"O código da meta não pode ficar em branco."_s;

} // namespace

TFCadMeta::TFCadMeta(QWidget *AOwner, TFbConexao &Conexao)
    : QDialog(AOwner)
    , CodMeta(new QLineEdit(this))
    , ValorMaximo(new QLineEdit(this))
    , dbgMetas(new QTableWidget(0, 2, this))
    , BtInc(new QPushButton(u"Incluir"_s, this))
    , BtAlt(new QPushButton(u"Alterar"_s, this))
    , BtExc(new QPushButton(u"Excluir"_s, this))
    , BtCons(new QPushButton(u"Consultar"_s, this))
    , BtPesq(new QPushButton(u"Pesquisar"_s, this))
    , BtAnt(new QPushButton(u"Anterior"_s, this))
    , BtProx(new QPushButton(u"Próximo"_s, this))
    , BtOk(new QPushButton(u"OK"_s, this))
    , BtCancel(new QPushButton(u"Cancelar"_s, this))
    , BtSair(new QPushButton(u"Sair"_s, this))
    , Status(new QLabel(this))
    , MConexao(Conexao)
{
    setObjectName(u"FCadMeta"_s);
    setWindowTitle(u"Cadastro de Metas"_s);
    CodMeta->setObjectName(u"CodMeta"_s);
    CodMeta->setMaxLength(9);
    CodMeta->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), CodMeta));
    ValorMaximo->setObjectName(u"ValorMaximo"_s);
    ValorMaximo->setMaxLength(15);
    ValorMaximo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9.,]*"_s), ValorMaximo));
    dbgMetas->setObjectName(u"dbgMetas"_s);
    dbgMetas->setHorizontalHeaderLabels({u"Meta"_s, u"Valor Máximo"_s});
    dbgMetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgMetas->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgMetas->verticalHeader()->hide();
    dbgMetas->hide();
    Status->setObjectName(u"Status"_s);
    const std::initializer_list<std::pair<QPushButton *, const char16_t *>> botoes{
        {BtInc, u"BtInc"},   {BtAlt, u"BtAlt"},   {BtExc, u"BtExc"},
        {BtCons, u"BtCons"}, {BtPesq, u"BtPesq"}, {BtAnt, u"BtAnt"},
        {BtProx, u"BtProx"}, {BtOk, u"BtOk"},     {BtCancel, u"BtCancel"},
        {BtSair, u"BtSair"}};
    auto *barra = new QHBoxLayout;
    for (const auto &[botao, nome] : botoes) {
        botao->setObjectName(QString::fromUtf16(nome));
        botao->setAutoDefault(false);
        barra->addWidget(botao);
    }
    BtInc->setToolTip(u"F2 - Incluir"_s);
    BtAlt->setToolTip(u"F3 - Alterar"_s);
    BtExc->setToolTip(u"F4 - Excluir"_s);
    BtCons->setToolTip(u"F5 - Consultar"_s);
    BtPesq->setToolTip(u"F8 - Pesquisar"_s);
    for (QWidget *controle : std::initializer_list<QWidget *>{CodMeta, ValorMaximo, dbgMetas})
        controle->installEventFilter(this);

    auto *campos = new QHBoxLayout;
    campos->addWidget(new QLabel(u"Meta"_s, this));
    campos->addWidget(CodMeta);
    campos->addWidget(new QLabel(u"Valor Máximo"_s, this));
    campos->addWidget(ValorMaximo);
    auto *coluna = new QVBoxLayout(this);
    coluna->addLayout(campos);
    coluna->addWidget(dbgMetas);
    coluna->addLayout(barra);
    coluna->addWidget(Status);

    const auto modo = [this](QPushButton *pBotao, const QString &pOpcao) {
        connect(pBotao, &QPushButton::clicked, this,
                [this, pOpcao] { protegido(this, [this, pOpcao] { iniciaModo(pOpcao); }); });
    };
    modo(BtInc, u"I"_s);
    modo(BtAlt, u"A"_s);
    modo(BtExc, u"E"_s);
    modo(BtCons, u"C"_s);
    modo(BtPesq, u"P"_s);
    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancel, &QPushButton::clicked, this, [this] {
        MPesquisou = false;
        Reset();
    });
    connect(BtProx, &QPushButton::clicked, this, [this] { BtProxClick(); });
    connect(BtAnt, &QPushButton::clicked, this, [this] { BtAntClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(dbgMetas, &QTableWidget::cellDoubleClicked, this, [this] { escolheNaGrade(); });
    Reset();
}

void TFCadMeta::PAbreTela()
{
    protegido(this, [this] { recarrega(); });
    exec();
}

void TFCadMeta::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFCadMeta"_s, windowTitle());
}

void TFCadMeta::Reset()
{
    CodMeta->clear();
    CodMeta->setEnabled(false);
    ValorMaximo->setText(u"0"_s);
    ValorMaximo->setEnabled(false);
    MOpcao.clear();
    ajustaBotoes();
    Status->clear();
}

void TFCadMeta::ajustaBotoes()
{
    const bool livre = MOpcao.isEmpty() || MOpcao == u"P"_s;
    for (QPushButton *botao : {BtInc, BtCons, BtPesq, BtAnt, BtProx})
        botao->setEnabled(livre);
    for (QPushButton *botao : {BtAlt, BtExc})
        botao->setEnabled(livre || MOpcao == u"C"_s);
    BtOk->setEnabled(MOpcao == u"I"_s || MOpcao == u"A"_s || MOpcao == u"E"_s);
    BtCancel->setEnabled(!livre);
}

void TFCadMeta::recarrega()
{
    m_metas = TMetaBO(MConexao).FMetas();
    dbgMetas->setRowCount(0);
    for (const auto &[codigo, valor] : std::as_const(m_metas)) {
        const int linha = dbgMetas->rowCount();
        dbgMetas->insertRow(linha);
        dbgMetas->setItem(linha, 0, new QTableWidgetItem(QString::number(codigo)));
        dbgMetas->setItem(linha, 1, new QTableWidgetItem(g_brasilFCadMeta.toString(valor, 'f', 2)));
    }
    m_atual = m_metas.isEmpty() ? -1 : 0;
    m_alemDoFim = false;
}

void TFCadMeta::mostraAtual()
{
    if (m_atual < 0 || m_atual >= m_metas.size())
        return;
    CodMeta->setText(QString::number(m_metas[m_atual].first));
    ValorMaximo->setText(g_brasilFCadMeta.toString(m_metas[m_atual].second, 'f', 2));
}

double TFCadMeta::valorDigitado() const
{
    QString texto = ValorMaximo->text().trimmed();
    texto.remove(u'.');
    return g_brasilFCadMeta.toDouble(texto);
}

void TFCadMeta::iniciaModo(const QString &pOpcao)
{
    if (pOpcao == u"P"_s) {
        MOpcao = pOpcao;
        MPesquisou = true;
        ajustaBotoes();
        dbgMetas->show();
        dbgMetas->setFocus();
        return;
    }
    if (pOpcao == u"I"_s || pOpcao == u"C"_s)
        Reset();
    MOpcao = pOpcao;
    ajustaBotoes();
    if (pOpcao == u"I"_s) {
        Status->setText(u"Inclusão"_s);
        ValorMaximo->setEnabled(true);
        CodMeta->setText(QString::number(TMetaBO(MConexao).FProximoCodigo()));
        ValorMaximo->setText(u"0"_s);
        ValorMaximo->setFocus();
    } else if (pOpcao == u"A"_s && MPesquisou) {
        Status->setText(u"Alteração"_s);
        ValorMaximo->setEnabled(true);
        ValorMaximo->setFocus();
    } else {
        Status->setText(pOpcao == u"A"_s ? u"Alteração"_s
                                         : pOpcao == u"E"_s ? u"Exclusão"_s : u"Consulta"_s);
        CodMeta->setEnabled(true);
        CodMeta->setFocus();
    }
}

void TFCadMeta::CodMetaExit()
{
    const auto recusa = [this](const QString &pTexto) {
        CodMeta->clear();
        TMessageUtil::Alerta(pTexto, CodMeta);
    };
    const QString texto = CodMeta->text().trimmed();
    if (MOpcao == u"A"_s) {
        if (texto.isEmpty())
            return recusa(g_codigoEmBranco);
        const std::optional<double> valor = TMetaBO(MConexao).FValorMaximo(texto.toInt());
        if (!valor)
            return recusa(g_naoCadastrado);
        ValorMaximo->setText(g_brasilFCadMeta.toString(*valor, 'f', 2));
        CodMeta->setEnabled(false);
        ValorMaximo->setEnabled(true);
        ValorMaximo->setFocus();
    } else if (MOpcao == u"E"_s) {
        exclui();
    } else if (MOpcao == u"C"_s) {
        if (!texto.isEmpty()) {
            const auto achada = std::find_if(m_metas.begin(), m_metas.end(), [&](const auto &m) {
                return m.first == texto.toInt();
            });
            if (achada == m_metas.end())
                return recusa(g_naoCadastrado);
            m_atual = achada - m_metas.begin();
            mostraAtual();
        }
        CodMeta->setEnabled(false);
    }
}

void TFCadMeta::BtOkClick()
{
    if (MOpcao == u"E"_s)
        return exclui();
    TMetaBO bo(MConexao);
    const int codigo = CodMeta->text().trimmed().toInt();
    const double valor = valorDigitado();
    const QString recusa = bo.FRecusa(codigo, valor);
    if (!recusa.isEmpty()) {
        TMessageUtil::Alerta(recusa, ValorMaximo);
        return;
    }
    try {
        bo.Grava(codigo, valor, MOpcao == u"I"_s);
    } catch (const EBase &e) {
        TMessageUtil::Alerta(u"Ocorreu um erro durante o cadastro da meta:\n"_s + e.Message());
        return;
    }
    Reset();
    recarrega();
}

void TFCadMeta::exclui()
{
    const QString texto = CodMeta->text().trimmed();
    if (texto.isEmpty()) {
        TMessageUtil::Alerta(g_codigoEmBranco, CodMeta);
        return;
    }
    TMetaBO bo(MConexao);
    const std::optional<double> valor = bo.FValorMaximo(texto.toInt());
    if (!valor) {
        CodMeta->clear();
        TMessageUtil::Alerta(g_naoCadastrado, CodMeta);
        return;
    }
    ValorMaximo->setText(g_brasilFCadMeta.toString(*valor, 'f', 2));
    if (!TMessageUtil::Pergunta(u"Confirma exclusão desta meta?"_s))
        return;
    try {
        bo.Exclui(texto.toInt());
    } catch (const EBase &e) {
        TMessageUtil::Alerta(u"Ocorreu um erro durante a exclusão:\n"_s + e.Message());
        return;
    }
    Reset();
    recarrega();
}

void TFCadMeta::BtProxClick()
{
    if (m_metas.isEmpty())
        return;
    if (m_atual + 1 < m_metas.size()) {
        ++m_atual;
    } else if (!m_alemDoFim) {
        m_alemDoFim = true; // the first press at the end stays on the last goal
    } else {
        m_atual = 0;
        m_alemDoFim = false;
    }
    mostraAtual();
}

void TFCadMeta::BtAntClick()
{
    if (m_metas.isEmpty())
        return;
    m_alemDoFim = false;
    m_atual = m_atual > 0 ? m_atual - 1 : m_metas.size() - 1;
    mostraAtual();
}

void TFCadMeta::escolheNaGrade()
{
    if (dbgMetas->currentRow() < 0)
        return;
    m_atual = dbgMetas->currentRow();
    mostraAtual();
    MPesquisou = true;
    dbgMetas->hide();
}

bool TFCadMeta::trataTecla(QObject *pObjeto, int pTecla)
{
    const auto aperta = [](QPushButton *pBotao) {
        if (pBotao->isEnabled())
            pBotao->click();
        return true;
    };
    switch (pTecla) {
    case Qt::Key_F2:
        return aperta(BtInc);
    case Qt::Key_F3:
        return aperta(BtAlt);
    case Qt::Key_F4:
        return aperta(BtExc);
    case Qt::Key_F5:
        return aperta(BtCons);
    case Qt::Key_F8:
        return aperta(BtPesq);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pObjeto == dbgMetas)
            escolheNaGrade();
        else if (pObjeto == CodMeta)
            CodMetaExit();
        else if (pObjeto == ValorMaximo)
            BtOk->setFocus();
        else
            focusNextChild();
        return true;
    case Qt::Key_Escape:
        if (dbgMetas->isVisible()) {
            dbgMetas->hide();
            MPesquisou = false;
        } else if (BtCancel->isEnabled()) {
            BtCancel->click();
        } else {
            reject();
        }
        return true;
    default:
        return false;
    }
}

bool TFCadMeta::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    return teclaDaTela(this, pEvento, [&](int pTecla) { return trataTecla(pObjeto, pTecla); })
           || QDialog::eventFilter(pObjeto, pEvento);
}

void TFCadMeta::keyPressEvent(QKeyEvent *pEvento)
{
    if (!teclaDaTela(this, pEvento, [&](int pTecla) { return trataTecla(this, pTecla); }))
        QDialog::keyPressEvent(pEvento);
}
