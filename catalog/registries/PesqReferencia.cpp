#include "catalog/registries/PesqReferencia.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/db/FbConexao.h"
#include "platform/ui/TStringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFPesqReferencia::TFPesqReferencia(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FPesqReferencia"_s);
    setWindowTitle(u" Referência "_s);
    auto *layout = new QVBoxLayout(this);
    GridReferencia = new QTableWidget(this);
    GridReferencia->setObjectName(u"GridReferencia"_s);
    GridReferencia->setColumnCount(4);
    GridReferencia->setHorizontalHeaderLabels(
        {u"Cod. Prod"_s, u"Referência"_s, u"Descrição"_s, u"Unid. Saida"_s});
    GridReferencia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridReferencia->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(GridReferencia);
    connect(GridReferencia, &QTableWidget::cellDoubleClicked, this, [this] {
        PesqReferencia::vReferenciaConfirmada = true;
        accept();
    });
}

TFPesqReferencia::~TFPesqReferencia() = default;

bool TFPesqReferencia::FReferenciaRepetida(const QString &pCodEmpresa, const QString &pReferencia)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) FROM PRODUTO P JOIN COMPPROD C ON C.CODPROD = P.CODPROD WHERE "
            "P.REFERENCIA = :R AND C.CODEMPRESA = :E"_s);
    qry.ParamByName(u"R"_s).AsString(pReferencia);
    qry.ParamByName(u"E"_s).AsString(pCodEmpresa);
    qry.Open();
    return qry.Fields(0).AsInteger() > 1;
}

void TFPesqReferencia::PMontaQuery(const QString &pCodEmpresa, const QString &pReferencia)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT P.CODPROD, P.REFERENCIA, P.DESCRICAO, P.UNIDADESAIDA, P.GRADE, "
            "COALESCE(C.PRECOCUSTO, 0) AS PRECOCUSTO, COALESCE(C.PRECOMEDIO, 0) AS PRECOMEDIO "
            "FROM PRODUTO P JOIN COMPPROD C ON C.CODPROD = P.CODPROD AND C.CODEMPRESA = :E "
            "WHERE P.REFERENCIA LIKE :R AND P.ATIVO = 'S' GROUP BY P.CODPROD, P.REFERENCIA, "
            "P.DESCRICAO, P.UNIDADESAIDA, P.GRADE, C.PRECOCUSTO, C.PRECOMEDIO ORDER BY "
            "P.CODPROD"_s);
    qry.ParamByName(u"E"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"R"_s).AsString(pReferencia);
    m_linhas.clear();
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        TLinhaReferencia l;
        l.CodProd = qry.Fields(0).AsString().trimmed();
        // One row per product: its grades give it several stock rows.
        if (!m_linhas.isEmpty() && m_linhas.last().CodProd == l.CodProd)
            continue;
        l.Referencia = qry.Fields(1).AsString().trimmed();
        l.Descricao = qry.Fields(2).AsString().trimmed();
        l.UnidadeSaida = qry.Fields(3).AsString().trimmed();
        l.Grade = qry.Fields(4).AsInteger();
        l.PrecoCusto = qry.Fields(5).AsFloat();
        l.PrecoMedio = qry.Fields(6).AsFloat();
        m_linhas << l;
    }
    GridReferencia->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const TLinhaReferencia &l = m_linhas.at(i);
        const QStringList celulas{l.CodProd, l.Referencia, l.Descricao, l.UnidadeSaida};
        for (int c = 0; c < celulas.size(); ++c)
            GridReferencia->setItem(i, c, new QTableWidgetItem(celulas.at(c)));
    }
    if (!m_linhas.isEmpty()) {
        GridReferencia->setCurrentCell(0, 0);
        PesqReferencia::vDescricaoReferencia = m_linhas.first().Descricao;
    }
}

void TFPesqReferencia::PLocalizadaRefRepetida(const QString &pCodEmpresa, QString &pReferencia)
{
    PMontaQuery(pCodEmpresa, pReferencia);
    PesqReferencia::vReferenciaConfirmada = false;
    if (FReferenciaRepetida(pCodEmpresa, pReferencia)) {
        if (exec() == QDialog::Accepted && PesqReferencia::vReferenciaConfirmada)
            pReferencia = RetornaProduto();
        return;
    }
    pReferencia = m_linhas.isEmpty() ? QString() : m_linhas.first().CodProd;
}

QString TFPesqReferencia::RetornaProduto() const
{
    const int linha = GridReferencia->currentRow();
    if (!PesqReferencia::vReferenciaConfirmada || linha < 0 || linha >= m_linhas.size())
        return {};
    return m_linhas.at(linha).CodProd;
}

void TFPesqReferencia::PGridReferencia(TStringGrid &pGrid)
{
    const int linha = GridReferencia->currentRow();
    if (linha < 0 || linha >= m_linhas.size())
        return;
    const TLinhaReferencia &l = m_linhas.at(linha);
    const int r = pGrid.RowCount() - 1;
    PesqReferencia::vDescricaoReferencia = l.Descricao;
    pGrid.setCells(1, r, l.CodProd);
    pGrid.setCells(2, r, l.Descricao);
    pGrid.setCells(3, r, l.UnidadeSaida);
    if (l.Grade == 0 || l.Grade == 2)
        pGrid.setCells(4, r, u"0000 - GRADE PADRÃO"_s);
    pGrid.setCells(5, r, u"0,00"_s);
    pGrid.setCells(6, r,
                   TFormatoNumero::FloatToStr(
                       funcoes::ArredondaMascara(4, MVerPreco ? l.PrecoCusto : l.PrecoMedio)));
    pGrid.setCells(7, r, u"0,00"_s);
    pGrid.setCells(8, r, l.Referencia);
}
