#include "stock/transit/ImportaEstoqueTransito.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/uMessageUtil.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QTableWidget *gradeTransito(const QStringList &pTitulos, QWidget *pDono, const QString &pNome)
{
    auto *grade = new QTableWidget(0, static_cast<int>(pTitulos.size()), pDono);
    grade->setObjectName(pNome);
    grade->setHorizontalHeaderLabels(pTitulos);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->hide();
    return grade;
}

QString totalTransito(int pValor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(pValor);
}

} // namespace

TFImportarEstoqueTransito::TFImportarEstoqueTransito(TFbConexao &pConexao,
                                                     const QString &pCodEmpresa,
                                                     QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
    , vCodEmpresa(pCodEmpresa)
{
    setObjectName(u"FImportarEstoqueTransito"_s);
    setWindowTitle(u"Importa Transferência com Estoque em Trânsito"_s);
    GridEstoque =
        gradeTransito({u"OK"_s, u"Documento"_s, u"Data"_s, u"Filial Origem"_s,
                       u"Filial Destino"_s},
                      this, u"GridEstoque"_s);
    GridItens = gradeTransito({u"Código"_s, u"Produto"_s, u"Quantidade"_s}, this,
                              u"GridItens"_s);
    LbTotalRegistro = new QLabel(u"0"_s, this);
    LbTotalRegistro->setObjectName(u"LbTotalRegistro"_s);
    LbTotalRegistro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LbTotalMarcado = new QLabel(u"0"_s, this);
    LbTotalMarcado->setObjectName(u"LbTotalMarcado"_s);
    LbTotalMarcado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BtExportar = new QPushButton(u"&Exportar"_s, this);
    BtExportar->setObjectName(u"BtExportar"_s);
    BtExportar->setToolTip(u"Exportar os itens dos  documentos marcardos (Alt + E)"_s);
    BtExportar->setEnabled(false);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    BtSair->setToolTip(u"Fechar (Alt+S)"_s);

    PopGridEstoque = new QMenu(this);
    PopGridEstoque->setObjectName(u"PopGridEstoque"_s);
    MarcarTodos = PopGridEstoque->addAction(u"Marcar todos"_s);
    PopGridEstoque->addSeparator();
    DesmarcarTodos = PopGridEstoque->addAction(u"Desmarcar todos"_s);
    GridEstoque->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(u"Total registros..:"_s, this));
    rodape->addWidget(LbTotalRegistro);
    rodape->addWidget(new QLabel(u"Total marcado....:"_s, this));
    rodape->addWidget(LbTotalMarcado);
    rodape->addStretch();
    rodape->addWidget(BtExportar);
    rodape->addWidget(BtSair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GridEstoque, 2);
    layout->addWidget(GridItens, 1);
    layout->addLayout(rodape);

    connect(BtExportar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridEstoque, &QTableWidget::currentCellChanged, this,
            [this] { CarregaItensTransferencia(); });
    connect(GridEstoque, &QTableWidget::cellDoubleClicked, this, [this] { alternaMarcador(); });
    connect(GridEstoque, &QWidget::customContextMenuRequested, this,
            &TFImportarEstoqueTransito::abrePopup);
    connect(MarcarTodos, &QAction::triggered, this, [this] { marcaTodos(true); });
    connect(DesmarcarTodos, &QAction::triggered, this, [this] { marcaTodos(false); });
    GridEstoque->installEventFilter(this);
}

void TFImportarEstoqueTransito::carregaTransferencias()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT T.DOCUMENTO, T.DATACONFIRMACAO, TRIM(T.EMPRESAORIGEM) || ' - ' || "
            "COALESCE(TRIM(O.NOMEEMPRESA), '') AS EMPORIGEM, TRIM(T.EMPRESADESTINO) || ' - ' || "
            "COALESCE(TRIM(D.NOMEEMPRESA), '') AS EMPDESTINO FROM TRANSFESTOQUE T LEFT JOIN "
            "FILIAIS O ON O.CODEMPRESA = T.EMPRESAORIGEM LEFT JOIN FILIAIS D ON D.CODEMPRESA = "
            "T.EMPRESADESTINO WHERE T.EMPRESAORIGEM = :PEMPRESA AND T.SAIDACONFIRMADA = 'S' AND "
            "COALESCE(T.RECIBO, '') <> 'S' AND NOT EXISTS (SELECT 1 FROM PEDIDOC P WHERE "
            "P.CODTRANSFESTOQUE = T.DOCUMENTO) GROUP BY 1, 2, 3, 4"_s);
    qry.ParamByName(u"PEMPRESA"_s).AsString(vCodEmpresa);
    qry.Open();
    vTransferencias.clear();
    for (; !qry.Eof(); qry.Next())
        vTransferencias.push_back({u"N"_s, qry.FieldByName(u"DOCUMENTO"_s).AsString(),
                                   qry.FieldByName(u"DATACONFIRMACAO"_s).AsDate(),
                                   qry.FieldByName(u"EMPORIGEM"_s).AsString(),
                                   qry.FieldByName(u"EMPDESTINO"_s).AsString()});
    MTotalRegistro = static_cast<int>(vTransferencias.size());
}

std::vector<TItemEstoqueTransito>
TFImportarEstoqueTransito::leItens(const QString &pDocumento) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT T.CODPROD, P.DESCRICAO, T.QUANTIDADE FROM TRANSFESTOQUE T JOIN PRODUTO P "
            "ON P.CODPROD = T.CODPROD WHERE T.DOCUMENTO = :PNDOCUMENTO AND T.EMPRESAORIGEM = "
            ":PCODEMPRESA ORDER BY P.DESCRICAO"_s);
    qry.ParamByName(u"PNDOCUMENTO"_s).AsString(pDocumento);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(vCodEmpresa);
    qry.Open();
    std::vector<TItemEstoqueTransito> itens;
    for (; !qry.Eof(); qry.Next())
        itens.push_back({qry.FieldByName(u"CODPROD"_s).AsString(),
                         qry.FieldByName(u"DESCRICAO"_s).AsString(),
                         qry.FieldByName(u"QUANTIDADE"_s).AsFloat()});
    return itens;
}

void TFImportarEstoqueTransito::mostraTransferencias()
{
    const QSignalBlocker bloqueio(GridEstoque);
    GridEstoque->setRowCount(MTotalRegistro);
    for (int i = 0; i < MTotalRegistro; ++i) {
        const TTransferencia &t = vTransferencias[static_cast<size_t>(i)];
        const QStringList valores = {t.Marcador == u"S"_s ? u"✔"_s : QString(), t.Documento,
                                     t.DataTransferencia.toString(u"dd/MM/yyyy"_s),
                                     t.EmpOrigem, t.EmpDestino};
        for (int c = 0; c < valores.size(); ++c) {
            auto *celula = new QTableWidgetItem(valores[c]);
            if (c == 0)
                celula->setTextAlignment(Qt::AlignCenter);
            GridEstoque->setItem(i, c, celula);
        }
    }
}

void TFImportarEstoqueTransito::CarregaItensTransferencia()
{
    const int linha = GridEstoque->currentRow();
    if (vTransferencias.empty() || linha < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vItens = leItens(vTransferencias[static_cast<size_t>(linha)].Documento);
    QApplication::restoreOverrideCursor();
    GridItens->setRowCount(static_cast<int>(vItens.size()));
    for (int i = 0; i < static_cast<int>(vItens.size()); ++i) {
        const TItemEstoqueTransito &item = vItens[static_cast<size_t>(i)];
        GridItens->setItem(i, 0, new QTableWidgetItem(item.CodProd));
        GridItens->setItem(i, 1, new QTableWidgetItem(item.Descricao));
        GridItens->setItem(i, 2, new QTableWidgetItem(QLocale().toString(item.Quantidade)));
    }
}

void TFImportarEstoqueTransito::alternaMarcador()
{
    const int linha = GridEstoque->currentRow();
    if (linha < 0 || linha >= MTotalRegistro)
        return;
    TTransferencia &t = vTransferencias[static_cast<size_t>(linha)];
    if (t.Marcador == u"S"_s) {
        t.Marcador = u"N"_s;
        --Cont;
        --MTotalMarcado;
    } else if (Cont >= 1) {
        TMessageUtil::Informacao(
            u"Permitido marcar apenas uma Transferência com Estoque em Trânsito."_s);
    } else {
        t.Marcador = u"S"_s;
        ++Cont;
        ++MTotalMarcado;
    }
    GridEstoque->item(linha, 0)->setText(t.Marcador == u"S"_s ? u"✔"_s : QString());
    CarregaItensTransferencia();
    AtualizaTotais();
}

void TFImportarEstoqueTransito::marcaTodos(bool pMarca)
{
    for (TTransferencia &t : vTransferencias)
        t.Marcador = pMarca ? u"S"_s : u"N"_s;
    MTotalMarcado = pMarca ? MTotalRegistro : 0;
    const int linha = GridEstoque->currentRow();
    mostraTransferencias();
    GridEstoque->setCurrentCell(linha, 0);
    AtualizaTotais();
}

void TFImportarEstoqueTransito::AtualizaTotais()
{
    LbTotalRegistro->setText(totalTransito(MTotalRegistro));
    LbTotalMarcado->setText(totalTransito(MTotalMarcado));
    BtExportar->setEnabled(MTotalMarcado > 0);
}

void TFImportarEstoqueTransito::abrePopup(const QPoint &pPosicao)
{
    const bool comLinhas = !vTransferencias.empty();
    MarcarTodos->setEnabled(comLinhas && MTotalMarcado < MTotalRegistro);
    DesmarcarTodos->setEnabled(comLinhas && MTotalMarcado > 0);
    PopGridEstoque->popup(GridEstoque->viewport()->mapToGlobal(pPosicao));
}

void TFImportarEstoqueTransito::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"ImportaEstoqueTransito"_s, windowTitle());
    Cont = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    carregaTransferencias();
    QApplication::restoreOverrideCursor();
    MTotalMarcado = 0;
    mostraTransferencias();
    AtualizaTotais();
    if (vTransferencias.empty()) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    GridEstoque->setCurrentCell(0, 0);
    CarregaItensTransferencia();
    GridEstoque->setFocus();
}

bool TFImportarEstoqueTransito::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == GridEstoque && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Space) {
            alternaMarcador();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

TEstoqueImportado TFImportarEstoqueTransito::FImportaEstoque(TTipoImportaEstoque)
{
    TEstoqueImportado resultado;
    carregaTransferencias();
    if (MTotalRegistro == 0) {
        TMessageUtil::Informacao(
            u"Para os filtros indicados não foram encontrados registros na base de dados."_s);
        return resultado;
    }
    if (exec() != QDialog::Accepted)
        return resultado;
    const int linha = GridEstoque->currentRow();
    if (linha < 0 || linha >= MTotalRegistro)
        return resultado;
    resultado.CodDocumento = vTransferencias[static_cast<size_t>(linha)].Documento.left(10);
    if (!vItens.empty())
        resultado.CDSItens = vItens;
    resultado.CodEmpresaOrigem = vCodEmpresa;
    return resultado;
}

std::vector<TItemEstoqueTransito> TFImportarEstoqueTransito::FRetornaListaProdutos()
{
    std::vector<TItemEstoqueTransito> produtos;
    if (exec() != QDialog::Accepted || vTransferencias.empty())
        return produtos;
    for (const TTransferencia &t : vTransferencias) {
        if (t.Marcador != u"S"_s)
            continue;
        for (const TItemEstoqueTransito &item : leItens(t.Documento)) {
            auto igual = std::find_if(produtos.begin(), produtos.end(), [&](const auto &p) {
                return p.CodProd == item.CodProd;
            });
            if (igual != produtos.end())
                igual->Quantidade += item.Quantidade;
            else
                produtos.push_back(item);
        }
    }
    return produtos;
}
