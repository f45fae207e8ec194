#include "partners/customers/PesqCliente.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFPesqCliente::TFPesqCliente(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent), m_conexao(pConexao)
{
    setObjectName(u"FPesqCliente"_s);
    setWindowTitle(u"Pesquisa de Clientes"_s);
    PesqCliente::FPesqCliente = this;
    PesqCliente::vPesqCodCliente.clear();
    PesqCliente::vPesqNome.clear();
    EdtPesquisa = new QLineEdit(this);
    GridClientes = new QTableWidget(0, 2, this);
    GridClientes->setHorizontalHeaderLabels({u"Código"_s, u"Nome"_s});
    GridClientes->horizontalHeader()->setStretchLastSection(true);
    GridClientes->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridClientes->setSelectionMode(QAbstractItemView::SingleSelection);
    GridClientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtSair = new QPushButton(u"&Sair"_s, this);
    for (QPushButton *b : {BtOk, BtSair})
        b->setAutoDefault(false);
    auto *pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel(u"Pesquisar:"_s, this));
    pesquisa->addWidget(EdtPesquisa, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(pesquisa);
    principal->addWidget(GridClientes, 1);
    principal->addLayout(botoes);
    EdtPesquisa->installEventFilter(this);
    GridClientes->installEventFilter(this);
    connect(BtOk, &QPushButton::clicked, this, [this] { Escolhe(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridClientes, &QTableWidget::cellDoubleClicked, this, [this] { Escolhe(); });
    connect(this, &QDialog::finished, this, [] { PesqCliente::FPesqCliente = nullptr; });
    TThreadDataAnalyticsRest::EnviaRotina(objectName(), windowTitle());
}

TFPesqCliente::~TFPesqCliente()
{
    if (PesqCliente::FPesqCliente == this)
        PesqCliente::FPesqCliente = nullptr;
}

void TFPesqCliente::Pesquisa()
{
    const QString texto = EdtPesquisa->text().trimmed();
    TQueryBdeDbExpress q(m_conexao);
    const bool porCodigo = !texto.isEmpty() && funcoes::SomenteNumeros(texto) == texto;
    if (porCodigo) {
        q.SQL(u"SELECT CODCLIENTE, NOME FROM CLIENTE WHERE CODCLIENTE = :TEXTO"_s);
        q.ParamByName(u"TEXTO"_s).AsString(funcoes::StrZero(texto, 8));
    } else {
        q.SQL(u"SELECT CODCLIENTE, NOME FROM CLIENTE WHERE NOME CONTAINING :TEXTO ORDER BY NOME"_s);
        q.ParamByName(u"TEXTO"_s).AsString(texto);
    }
    q.Open();
    GridClientes->setRowCount(0);
    for (q.First(); !q.Eof(); q.Next()) {
        const int linha = GridClientes->rowCount();
        GridClientes->insertRow(linha);
        GridClientes->setItem(linha, 0, new QTableWidgetItem(q.FieldByName(u"CODCLIENTE"_s).AsString()));
        GridClientes->setItem(linha, 1, new QTableWidgetItem(q.FieldByName(u"NOME"_s).AsString()));
    }
    if (GridClientes->rowCount() > 0) {
        GridClientes->setCurrentCell(0, 0);
        GridClientes->setFocus();
    }
}

void TFPesqCliente::Escolhe()
{
    const int linha = GridClientes->currentRow();
    if (linha < 0 || !GridClientes->item(linha, 0))
        return;
    PesqCliente::vPesqCodCliente = GridClientes->item(linha, 0)->text();
    PesqCliente::vPesqNome = GridClientes->item(linha, 1)->text();
    accept();
}

bool TFPesqCliente::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            protegido(this, [&] {
                if (pObjeto == EdtPesquisa)
                    Pesquisa();
                else
                    Escolhe();
            });
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
