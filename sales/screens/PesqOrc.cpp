#include "sales/screens/PesqOrc.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "partners/customers/PesqCliente.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QStringList g_titulosPesqOrc{u"Código Orc."_s, u"Data Orc.  "_s, u"Total Orc. "_s,
                                   u"Cliente    "_s, u"Contato    "_s};

bool dataVaziaPesqOrc(const QLineEdit *pCampo)
{
    return funcoes::SomenteNumeros(pCampo->text()).isEmpty();
}

} // namespace

TFPesqOrc::TFPesqOrc(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent), m_conexao(pConexao)
{
    setObjectName(u"FPesqOrc"_s);
    setWindowTitle(u"Pesquisa de Orçamento"_s);
    DataIni = new QLineEdit(this);
    DataFim = new QLineEdit(this);
    for (QLineEdit *d : {DataIni, DataFim})
        d->setInputMask(u"99/99/9999;_"_s);
    CodCliente = new QLineEdit(this);
    CodCliente->setMaxLength(8);
    MostraCliente = new QLineEdit(this);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    auto *ordem = new QGroupBox(u"Ordem:   "_s, this);
    rbCrescente = new QRadioButton(u"Crescente"_s, ordem);
    rbDecrescente = new QRadioButton(u"Decrescente"_s, ordem);
    rbCrescente->setChecked(true);
    auto *ordemLayout = new QHBoxLayout(ordem);
    ordemLayout->addWidget(rbCrescente);
    ordemLayout->addWidget(rbDecrescente);
    BtConfPesq = new QPushButton(u"F9 - Pesquisar"_s, this);
    GridPesqOrc = new QTableWidget(this);
    GridPesqOrc->setColumnCount(int(g_titulosPesqOrc.size()));
    GridPesqOrc->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesqOrc->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPesqOrc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtLimpar = new QPushButton(u"&Limpar"_s, this);
    BtSair = new QPushButton(u"&Sair"_s, this);
    for (QPushButton *b : {BtConfPesq, BtOk, BtLimpar, BtSair})
        b->setAutoDefault(false);

    auto *filtros = new QHBoxLayout;
    filtros->addWidget(new QLabel(u"Período:"_s, this));
    filtros->addWidget(DataIni);
    filtros->addWidget(new QLabel(u"a"_s, this));
    filtros->addWidget(DataFim);
    filtros->addWidget(new QLabel(u"Cliente:"_s, this));
    filtros->addWidget(CodCliente);
    filtros->addWidget(MostraCliente, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {BtOk, BtLimpar, BtSair})
        botoes->addWidget(b);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(filtros);
    auto *meio = new QHBoxLayout;
    meio->addWidget(ordem);
    meio->addWidget(BtConfPesq);
    principal->addLayout(meio);
    principal->addWidget(GridPesqOrc, 1);
    principal->addLayout(botoes);
    PLimpaGrid();
    PesquisaCliente = [this](QString &pCodCliente, QString &pNome) {
        if (PesqCliente::FPesqCliente) // one search at a time
            return false;
        {
            TFPesqCliente pesquisa(m_conexao, this);
            pesquisa.exec();
        }
        pCodCliente = PesqCliente::vPesqCodCliente;
        pNome = PesqCliente::vPesqNome;
        PesqCliente::vPesqCodCliente.clear();
        PesqCliente::vPesqNome.clear();
        return !pCodCliente.isEmpty();
    };

    for (QWidget *w : {static_cast<QWidget *>(DataIni), static_cast<QWidget *>(DataFim),
                       static_cast<QWidget *>(CodCliente), static_cast<QWidget *>(GridPesqOrc)})
        w->installEventFilter(this);
    connect(CodCliente, &QLineEdit::textChanged, this, [this](const QString &pTexto) {
        if (pTexto.isEmpty())
            MostraCliente->clear();
        m_clienteEscolhido = false;
        PLimpaGrid();
    });
    connect(BtConfPesq, &QPushButton::clicked, this, [this] { protegido(this, [&] { BtConfPesqClick(); }); });
    connect(BtOk, &QPushButton::clicked, this, [this] {
        protegido(this, [&] {
            if (FValidaDataIni() && FValidaDataFim())
                PSelecionaOrcamento();
        });
    });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridPesqOrc, &QTableWidget::cellDoubleClicked, this, [this] { PSelecionaOrcamento(); });
}

QString TFPesqOrc::FPesquisaOrcamento(const QString &pCodEmpresa)
{
    vCodEmpresa = pCodEmpresa;
    vCodOrc.clear();
    return exec() == QDialog::Accepted ? vCodOrc : QString();
}

void TFPesqOrc::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [&] {
        TThreadDataAnalyticsRest::EnviaRotina(objectName(), windowTitle());
        PPesquisa();
        DataIni->setFocus();
    });
}

bool TFPesqOrc::validaData(QLineEdit *pCampo, bool pInicial)
{
    if (dataVaziaPesqOrc(pCampo)) {
        const QDate hoje = QDate::currentDate();
        pCampo->setText((pInicial ? hoje.addDays(-1) : hoje).toString(funcoes::FormatoDataCurta));
        return true;
    }
    pCampo->setText(funcoes::CompletaDataDigitada(pCampo->text()));
    if (!funcoes::DataValida(pCampo->text())) {
        pCampo->clear();
        TMessageUtil::Alerta(pInicial ? u"Data inicial inválida."_s : u"Data final inválida."_s,
                             pCampo);
        return false;
    }
    return pInicial ? funcoes::ValidaPeriodoDatas(DataIni, DataFim, u"Data Inicial"_s,
                                                  u"Data Final"_s, u"Ini"_s, true)
                    : funcoes::ValidaPeriodoDatas(DataIni, DataFim, u"Data inicial"_s,
                                                  u"Data final"_s, u"Fim"_s, true);
}

bool TFPesqOrc::FValidaDataIni()
{
    return validaData(DataIni, true);
}

bool TFPesqOrc::FValidaDataFim()
{
    return validaData(DataFim, false);
}

bool TFPesqOrc::FValidaCliente()
{
    if (!CodCliente->isEnabled())
        return true;
    if (CodCliente->text().trimmed().isEmpty()) {
        QString codigo, nome;
        if (PesquisaCliente && PesquisaCliente(codigo, nome)) {
            CodCliente->setText(codigo);
            MostraCliente->setText(nome);
            m_clienteEscolhido = true;
        }
    } else if (!m_clienteEscolhido) {
        CodCliente->setText(funcoes::StrZero(CodCliente->text(), 8));
        TQueryBdeDbExpress q(m_conexao);
        q.SQL(u"SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :CODCLIENTE"_s);
        q.ParamByName(u"CODCLIENTE"_s).AsString(CodCliente->text());
        q.Open();
        if (q.IsEmpty()) {
            TMessageUtil::Alerta(u"Cliente não cadastrado!"_s, CodCliente);
            return false;
        }
        MostraCliente->setText(q.FieldByName(u"NOME"_s).AsString());
    }
    m_clienteEscolhido = false;
    return true;
}

int TFPesqOrc::PPesquisa()
{
    const bool crescente = rbCrescente->isChecked();
    const QString sentido = crescente ? u"ASC"_s : u"DESC"_s;
    QString sql =
        u"SELECT CLIENTE.CLIBLOQUEADO, CLIENTE.NOME AS NOMECLIENTE, ORCCABE.CODEMPRESA, "
        "ORCCABE.CODORC, ORCCABE.CODCLIENTE, ORCCABE.CODIGOFEED, ORCCABE.CODPRAZO, "
        "ORCCABE.DATAORCAMENTO, ORCCABE.TOTALORCAMENTO, ORCCABE.CONTATO, ORCCABE.VENDATROCA, "
        "ORCCABE.ORCVENDATROCA FROM ORCCABE JOIN CLIENTE ON CLIENTE.CODCLIENTE = "
        "ORCCABE.CODCLIENTE WHERE ORCCABE.DATAORCAMENTO BETWEEN :DATAINI AND :DATAFIM AND "
        "(ORCCABE.CODIGOFEED IS NULL OR ORCCABE.CODIGOFEED = '' OR ORCCABE.CODIGOFEED = '0000')"_s;
    const QString cliente = CodCliente->text().trimmed();
    if (!cliente.isEmpty())
        sql += u" AND ORCCABE.CODCLIENTE = :CODCLIENTE"_s;
    if (!vCodEmpresa.trimmed().isEmpty())
        sql += u" AND ORCCABE.CODEMPRESA = :CODEMPRESA"_s;
    sql += u" ORDER BY ORCCABE.DATAORCAMENTO %1, ORCCABE.CODORC %1"_s.arg(sentido);
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(sql);
    const QDate inicio = QDate::fromString(DataIni->text(), funcoes::FormatoDataCurta);
    const QDate fim = QDate::fromString(DataFim->text(), funcoes::FormatoDataCurta);
    const QDate hoje = QDate::currentDate();
    q.ParamByName(u"DATAINI"_s).AsDate(inicio.isValid() ? inicio : hoje.addDays(-1));
    q.ParamByName(u"DATAFIM"_s).AsDate(fim.isValid() ? fim : hoje);
    if (!cliente.isEmpty())
        q.ParamByName(u"CODCLIENTE"_s).AsString(cliente);
    if (!vCodEmpresa.trimmed().isEmpty())
        q.ParamByName(u"CODEMPRESA"_s).AsString(vCodEmpresa);
    q.Open();
    m_orcamentos.clear();
    for (q.First(); !q.Eof(); q.Next())
        m_orcamentos.append({q.FieldByName(u"CODORC"_s).AsString(),
                             q.FieldByName(u"DATAORCAMENTO"_s).AsDate().toString(
                                 funcoes::FormatoDataCurta),
                             q.FieldByName(u"TOTALORCAMENTO"_s).AsFloat(),
                             q.FieldByName(u"NOMECLIENTE"_s).AsString(),
                             q.FieldByName(u"CONTATO"_s).AsString(),
                             q.FieldByName(u"VENDATROCA"_s).AsString()});
    return int(m_orcamentos.size());
}

void TFPesqOrc::PLimpaGrid()
{
    GridPesqOrc->clearContents();
    GridPesqOrc->setRowCount(1);
    GridPesqOrc->setHorizontalHeaderLabels(g_titulosPesqOrc);
}

void TFPesqOrc::PPreencheGrid()
{
    PLimpaGrid();
    int linha = 0;
    for (const TOrcamentoPesquisado &o : m_orcamentos) {
        if (o.VendaTroca == u"T"_s)
            continue;
        GridPesqOrc->setRowCount(std::max(1, linha + 1));
        const QStringList celulas{o.CodOrc, o.Data,
                                  TFormatoNumero::FormatFloat(u"########0.00"_s, o.Total),
                                  o.NomeCliente, o.Contato};
        for (int c = 0; c < celulas.size(); ++c)
            GridPesqOrc->setItem(linha, c, new QTableWidgetItem(celulas.at(c)));
        ++linha;
    }
}

void TFPesqOrc::BtConfPesqClick()
{
    if (!FValidaDataIni() || !FValidaDataFim())
        return;
    if (PPesquisa() > 0) {
        PPreencheGrid();
        GridPesqOrc->setFocus();
        GridPesqOrc->setCurrentCell(0, 0);
        return;
    }
    TMessageUtil::Informacao(
        vCodEmpresa.trimmed().isEmpty()
            ? u"Não há registros no período especificado."_s
            : u"Não há registro(s) para empresa "_s + vCodEmpresa + u" no período de "_s
                  + DataIni->text() + u" até "_s + DataFim->text() + u"."_s);
    BtLimparClick();
}

void TFPesqOrc::BtLimparClick()
{
    CodCliente->clear();
    DataIni->clear();
    DataFim->clear();
    PLimpaGrid();
    DataIni->setFocus();
}

void TFPesqOrc::PSelecionaOrcamento()
{
    const QTableWidgetItem *item = GridPesqOrc->item(std::max(0, GridPesqOrc->currentRow()), 0);
    vCodOrc = item ? item->text() : QString();
    accept();
}

bool TFPesqOrc::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(pObjeto, pEvento);
    const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return QDialog::eventFilter(pObjeto, pEvento);
    bool passou = true;
    protegido(this, [&] {
        if (pObjeto == GridPesqOrc) {
            PSelecionaOrcamento();
            passou = false;
        } else if (pObjeto == DataIni) {
            passou = FValidaDataIni();
        } else if (pObjeto == DataFim) {
            passou = FValidaDataFim();
        } else if (pObjeto == CodCliente) {
            passou = FValidaCliente();
        }
    });
    if (passou)
        focusNextChild();
    return true;
}

void TFPesqOrc::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Up:
        if (!GridPesqOrc->hasFocus())
            focusPreviousChild();
        return;
    case Qt::Key_F9:
        if (BtConfPesq->isEnabled())
            BtConfPesq->click();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}
