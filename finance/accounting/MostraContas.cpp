#include "finance/accounting/MostraContas.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Contabil.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/CampoMaiusculo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"

#include <QApplication>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString natureza(const QString &pCodigo)
{
    if (pCodigo == u"C"_s)
        return u"Crédito"_s;
    if (pCodigo == u"D"_s)
        return u"Débito"_s;
    if (pCodigo == u"I"_s)
        return u"Indiferente"_s;
    return {};
}

/// The condition on a nature column for "C", "D" or "I"; empty for anything else.
QString condicaoNatureza(const QString &pColuna, const QString &pNatureza)
{
    if (pNatureza == u"C"_s || pNatureza == u"D"_s)
        return u"(%1 = '%2' OR %1 = 'I')"_s.arg(pColuna, pNatureza);
    if (pNatureza == u"I"_s)
        return u"%1 = 'I'"_s.arg(pColuna);
    return {};
}

} // namespace

TFMostraContas::TFMostraContas(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_conexao(pConexao)
{
    setObjectName(u"FMostraContas"_s);
    setWindowTitle(u"Pesquisa de Conta Contábil"_s);
    setFixedSize(678, 450);

    auto *grpPesquisa = new QGroupBox(u"Digite parte ou todo o conteúdo a ser pesquisado:"_s, this);
    edtPesquisa = campoMaiusculo(grpPesquisa, u"edtPesquisa"_s, 0);
    edtPesquisa->setMaxLength(32767);
    (new QHBoxLayout(grpPesquisa))->addWidget(edtPesquisa);

    auto *rgPesquisa = new QGroupBox(u"Pesquisar por:"_s, this);
    rgPesquisa->setObjectName(u"rgPesquisa"_s);
    rbContaAnal = new QRadioButton(u"Ct. Analítica"_s, rgPesquisa);
    rbContaRedu = new QRadioButton(u"Ct. Reduzida"_s, rgPesquisa);
    rbDescricao = new QRadioButton(u"Descrição"_s, rgPesquisa);
    rbContaAnal->setObjectName(u"rbContaAnal"_s);
    rbContaRedu->setObjectName(u"rbContaRedu"_s);
    rbDescricao->setObjectName(u"rbDescricao"_s);
    rbDescricao->setChecked(true);
    auto *gradeRadio = new QGridLayout(rgPesquisa);
    gradeRadio->addWidget(rbContaAnal, 0, 0);
    gradeRadio->addWidget(rbContaRedu, 0, 1);
    gradeRadio->addWidget(rbDescricao, 1, 0);

    grdContas = new QTableWidget(0, 7, this);
    grdContas->setObjectName(u"grdContas"_s);
    grdContas->setHorizontalHeaderLabels({u"Ct. Analítica"_s, u"Ct. Reduzida"_s, u"Descrição"_s,
                                          u"Nat. Lanc."_s, u"Nat. Saldo"_s, u"Grau"_s,
                                          u"Cod. Empresa"_s});
    grdContas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdContas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContas->verticalHeader()->hide();

    btnOrdenacao = new QPushButton(u"Ordenação: <A>nalítica - <R>eduzida - <D>escrição"_s, this);
    btnOrdenacao->setObjectName(u"btnOrdenacao"_s);
    btnOrdenacao->setFlat(true);
    btnOrdenacao->setFocusPolicy(Qt::NoFocus);
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    for (QPushButton *b : {btnOk, btnLimpar, btnCancelar})
        b->setAutoDefault(false);
    stbPesquisa = new QStatusBar(this);
    stbPesquisa->setObjectName(u"stbPesquisa"_s);
    stbPesquisa->showMessage(u"Pesquisa"_s);

    auto *topo = new QHBoxLayout;
    topo->addWidget(grpPesquisa, 1);
    topo->addWidget(rgPesquisa);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(btnOrdenacao);
    rodape->addStretch();
    rodape->addWidget(btnOk);
    rodape->addWidget(btnLimpar);
    rodape->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(grdContas, 1);
    layout->addLayout(rodape);
    layout->addWidget(stbPesquisa);

    connect(btnOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    connect(grdContas, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido(this, [this] { btnOkClick(); }); });
    for (QRadioButton *r : {rbContaAnal, rbContaRedu, rbDescricao})
        connect(r, &QRadioButton::clicked, this, [this] { rgPesquisaClick(); });
    connect(edtPesquisa, &QLineEdit::textChanged, this, [this] { edtPesquisaChange(); });
}

TFMostraContas::~TFMostraContas()
{
    if (m_filtroInstalado)
        qApp->removeEventFilter(this);
}

void TFMostraContas::RegistraEscolhaContaContabil()
{
    funcoes::EscolheContaContabil =
        [](const funcoes::TEscolhaContaContabil &pEscolha) -> std::optional<int> {
        TFMostraContas tela(TConexao::get().getConn(), QApplication::activeWindow());
        tela.pCodEmpresa = pEscolha.CodEmpresa;
        tela.MNatLancamentos = pEscolha.Natureza;
        tela.MMostrarContasSint = false;
        tela.MOrdenacao =
            pEscolha.OrdenaPorCodigo ? TOrdenacao::odContaAnal : TOrdenacao::odDescricao;
        tela.exec();
        if (tela.MContaAnal.isEmpty() || tela.MContaRedu == 0)
            return std::nullopt;
        return tela.MContaRedu;
    };
}

void TFMostraContas::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    if (!m_filtroInstalado) {
        // The dialog sees every key and wheel turn of the application before its controls.
        qApp->installEventFilter(this);
        m_filtroInstalado = true;
    }
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    FormShow();
}

void TFMostraContas::done(int pResultado)
{
    if (m_filtroInstalado) {
        qApp->removeEventFilter(this);
        m_filtroInstalado = false;
    }
    QDialog::done(pResultado);
}

void TFMostraContas::FormShow()
{
    TThreadDataAnalyticsRest::EnviaRotina(u"MostraContas"_s, windowTitle());
    if (pCodEmpresa.isEmpty() && TSessao::getInstancia().VerificaFilialLogada())
        pCodEmpresa = TSessao::getInstancia().Filial().Codempresa.left(2);
    m_contas.clear();
    try {
        QStringList condicoes;
        if (funcoes::ContasPorFilial)
            condicoes << u"CODEMPRESA = :CODEMPRESA"_s;
        if (const QString c = condicaoNatureza(u"NATLANCAMENTOS"_s, MNatLancamentos); !c.isEmpty())
            condicoes << c;
        if (MNatLancamentos == u"C"_s)
            setWindowTitle(u"Contas Contábeis Crédito"_s);
        else if (MNatLancamentos == u"D"_s)
            setWindowTitle(u"Contas Contábeis Débito"_s);
        else if (MNatLancamentos == u"I"_s)
            setWindowTitle(u"Contas Contábeis Indiferentes"_s);
        if (const QString c = condicaoNatureza(u"NATSALDO"_s, MNatSaldo); !c.isEmpty())
            condicoes << c;
        if (!MMostrarContasSint)
            condicoes << u"ANALSINT = 'A'"_s;
        QString sql = u"SELECT CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, NATLANCAMENTOS, "
                      "NATSALDO, ANALSINT, GRAU, CONTAREF FROM CONTACT"_s;
        if (!condicoes.isEmpty())
            sql += u" WHERE "_s + condicoes.join(u" AND "_s);
        switch (MOrdenacao) {
        case TOrdenacao::odContaAnal:
            sql += u" ORDER BY CONTAANAL"_s;
            break;
        case TOrdenacao::odContaRedu:
            sql += u" ORDER BY CONTAREDU"_s;
            break;
        case TOrdenacao::odDescricao:
            sql += funcoes::ContasPorFilial ? u" ORDER BY DESCRICAO"_s
                                            : u" ORDER BY DESCRICAO, CODEMPRESA"_s;
            break;
        }
        TQueryBdeDbExpress qry(m_conexao);
        qry.SQL(sql);
        if (funcoes::ContasPorFilial)
            qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        for (qry.Open(); !qry.Eof(); qry.Next()) {
            TConta conta;
            conta.ContaRedu = qry.FieldByName(u"CONTAREDU"_s).AsInteger();
            conta.ContaAnal = qry.FieldByName(u"CONTAANAL"_s).AsString();
            conta.CodEmpresa = qry.FieldByName(u"CODEMPRESA"_s).AsString();
            conta.Descricao = qry.FieldByName(u"DESCRICAO"_s).AsString();
            conta.NatLancamentos = qry.FieldByName(u"NATLANCAMENTOS"_s).AsString();
            conta.NatSaldo = qry.FieldByName(u"NATSALDO"_s).AsString();
            conta.AnalSint = qry.FieldByName(u"ANALSINT"_s).AsString();
            conta.Grau = qry.FieldByName(u"GRAU"_s).AsInteger();
            m_contas.push_back(conta);
        }
    } catch (const std::exception &) {
        TMessageUtil::Informacao(u"Erro ao tentar localizar as Contas Contábeis !"_s);
        btnCancelarClick();
        return;
    }

    grdContas->setRowCount(int(m_contas.size()));
    for (int linha = 0; linha < int(m_contas.size()); ++linha) {
        const TConta &c = m_contas[size_t(linha)];
        const QStringList textos{c.ContaAnal,          QString::number(c.ContaRedu),
                                 c.Descricao,          natureza(c.NatLancamentos),
                                 natureza(c.NatSaldo), QString::number(c.Grau),
                                 c.CodEmpresa};
        for (int coluna = 0; coluna < textos.size(); ++coluna)
            grdContas->setItem(linha, coluna, new QTableWidgetItem(textos.at(coluna)));
    }
    if (m_contas.empty()) {
        QString texto;
        if (MNatLancamentos == u"C"_s)
            texto = u"Não localizou nenhuma Conta de Crédito"_s;
        else if (MNatLancamentos == u"D"_s)
            texto = u"Não localizou nenhuma Conta de Débito"_s;
        else
            texto = funcoes::ContasPorFilial ? u"Não localizou nenhuma Conta foi"_s
                                             : u"Não localizou nenhuma Conta"_s;
        texto += funcoes::ContasPorFilial ? u" na Empresa atual !"_s : u" !"_s;
        TMessageUtil::Informacao(texto);
        btnCancelarClick();
        return;
    }
    grdContas->setCurrentCell(0, 0);
    edtPesquisaChange();
}

void TFMostraContas::btnOkClick()
{
    const int linha = linhaAtual();
    if (linha < 0)
        return;
    const TConta &c = m_contas[size_t(linha)];
    MContaAnal = c.ContaAnal;
    MDescricao = c.Descricao;
    MContaRedu = c.ContaRedu;
    MAnalSint = c.AnalSint.left(1);
    MNatSaldo = c.NatSaldo.left(1);
    MNatLancamentos = c.NatLancamentos.left(1);
    accept();
}

void TFMostraContas::btnCancelarClick()
{
    MContaAnal.clear();
    MDescricao.clear();
    MContaRedu = 0;
    reject();
}

void TFMostraContas::btnLimparClick()
{
    edtPesquisa->clear();
    edtPesquisa->setFocus();
}

void TFMostraContas::rgPesquisaClick()
{
    edtPesquisa->setMaxLength(rbContaAnal->isChecked() ? 20 : rbContaRedu->isChecked() ? 8 : 30);
    edtPesquisaChange();
}

void TFMostraContas::edtPesquisaChange()
{
    const QString texto = edtPesquisa->text().trimmed();
    for (int linha = 0; linha < int(m_contas.size()); ++linha) {
        const TConta &c = m_contas[size_t(linha)];
        bool mostra = true;
        if (!texto.isEmpty()) {
            if (rbContaAnal->isChecked())
                mostra = c.ContaAnal.startsWith(edtPesquisa->text());
            else if (rbContaRedu->isChecked())
                mostra = QString::number(c.ContaRedu) == edtPesquisa->text();
            else
                mostra = c.Descricao.startsWith(edtPesquisa->text());
        }
        grdContas->setRowHidden(linha, !mostra);
    }
    if (linhaAtual() < 0 || grdContas->isRowHidden(linhaAtual()))
        moveLinha(0);
}

int TFMostraContas::linhaAtual() const
{
    const int linha = grdContas->currentRow();
    return linha >= 0 && linha < int(m_contas.size()) && !grdContas->isRowHidden(linha) ? linha
                                                                                         : -1;
}

void TFMostraContas::moveLinha(int pPassos)
{
    QList<int> visiveis;
    for (int linha = 0; linha < grdContas->rowCount(); ++linha)
        if (!grdContas->isRowHidden(linha))
            visiveis << linha;
    if (visiveis.isEmpty())
        return;
    const int posicao = std::max<int>(0, int(visiveis.indexOf(grdContas->currentRow())));
    const int nova = std::clamp(posicao + pPassos, 0, int(visiveis.size()) - 1);
    grdContas->setCurrentCell(visiveis.at(nova), 0);
}

bool TFMostraContas::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    auto *widget = qobject_cast<QWidget *>(pObjeto);
    if (!widget || widget->window() != this)
        return QDialog::eventFilter(pObjeto, pEvento);
    if (pEvento->type() == QEvent::Wheel) {
        // A wheel turn is an arrow key for the control under it: forward up, back down.
        const int delta = static_cast<QWheelEvent *>(pEvento)->angleDelta().y();
        if (delta == 0)
            return false;
        QWidget *alvo = widget->parentWidget() == grdContas ? grdContas : widget;
        QKeyEvent seta(QEvent::KeyPress, delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(alvo, &seta);
        return true;
    }
    if (pEvento->type() != QEvent::KeyPress)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(pEvento);
    if (tecla->key() == Qt::Key_Escape) {
        btnCancelarClick();
        return true;
    }
    if (widget == edtPesquisa) {
        if (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down) {
            moveLinha(tecla->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        if (rbContaRedu->isChecked() && !tecla->text().isEmpty()) {
            const QChar c = tecla->text().at(0);
            if (!c.isDigit() && c != u'.' && tecla->key() != Qt::Key_Backspace)
                return true;
        }
        return false; // the search box keeps A, R and D for what is typed
    }
    if (widget == grdContas
        && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
        protegido(this, [this] { btnOkClick(); });
        return true;
    }
    switch (tecla->key()) {
    case Qt::Key_A:
        MOrdenacao = TOrdenacao::odContaAnal;
        break;
    case Qt::Key_R:
        MOrdenacao = TOrdenacao::odContaRedu;
        break;
    case Qt::Key_D:
        MOrdenacao = TOrdenacao::odDescricao;
        break;
    default:
        return false;
    }
    FormShow();
    return false;
}
