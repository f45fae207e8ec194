#include "platform/ui/TDBGrid.h"

#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

// ---- TCanvas, TImageList

void TCanvas::FillRect(const QRect &pRect)
{
    if (m_painter)
        m_painter->fillRect(pRect, BrushColor);
}

void TCanvas::TextRect(const QRect &pRect, const QString &pTexto)
{
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setFont(Font);
    m_painter->setPen(FontColor);
    m_painter->drawText(pRect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, pTexto);
    m_painter->restore();
}

void TCanvas::TextoAlinhado(const QRect &pRect, const QString &pTexto, Qt::Alignment pAlinhamento)
{
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setFont(Font);
    m_painter->setPen(FontColor);
    m_painter->drawText(pRect, int(pAlinhamento) | Qt::TextSingleLine, pTexto);
    m_painter->restore();
}

void TCanvas::Draw(int pX, int pY, const QPixmap &pImagem)
{
    if (m_painter)
        m_painter->drawPixmap(pX, pY, pImagem);
}

void TImageList::Draw(TCanvas &pCanvas, int pX, int pY, int pIndice) const
{
    if (pIndice < 0 || pIndice >= m_imagens.size())
        throw EBase(u"Índice de imagem fora dos limites (%1)"_s.arg(pIndice));
    pCanvas.Draw(pX, pY, m_imagens.at(pIndice));
}

std::optional<TField> TColumn::Field() const
{
    if (!m_grid->DataSet())
        return std::nullopt;
    return m_grid->DataSet()->FindField(FieldName);
}

// ---- the view's model and delegate

namespace {

std::function<void(const std::exception &)> &tratadorErroEvento()
{
    static std::function<void(const std::exception &)> tratador;
    return tratador;
}

} // namespace

void TDBGrid::trataErroEvento(const std::exception &pErro)
{
    if (tratadorErroEvento())
        tratadorErroEvento()(pErro);
    else
        qWarning("%s", pErro.what());
}

void TDBGrid::defineTratadorErroEvento(std::function<void(const std::exception &)> pTratador)
{
    tratadorErroEvento() = std::move(pTratador);
}

class TDBGrid::TModelo : public QAbstractTableModel
{
public:
    explicit TModelo(TDBGrid &pGrid)
        : QAbstractTableModel(&pGrid)
        , m_grid(pGrid)
    {}

    int rowCount(const QModelIndex &pPai) const override
    {
        const TClientDataSet *ds = m_grid.DataSet();
        return pPai.isValid() || !ds || !ds->Active() ? 0 : ds->RecordCount();
    }
    int columnCount(const QModelIndex &pPai) const override
    {
        return pPai.isValid() ? 0 : m_grid.ColumnCount();
    }
    QVariant data(const QModelIndex &pIndice, int pPapel) const override
    {
        if (pPapel != Qt::DisplayRole)
            return {};
        return texto(pIndice.row(), m_grid.Columns(pIndice.column()));
    }
    QVariant headerData(int pSecao, Qt::Orientation pOrientacao, int pPapel) const override
    {
        if (pPapel != Qt::DisplayRole || pOrientacao != Qt::Horizontal
            || pSecao >= m_grid.ColumnCount())
            return QAbstractTableModel::headerData(pSecao, pOrientacao, pPapel);
        return m_grid.Columns(pSecao).Title;
    }
    QString texto(int pLinha, TColumn &pColuna) const
    {
        const auto campo = pColuna.Field();
        return campo ? m_grid.DataSet()->textoEm(pLinha, campo->Index()) : QString();
    }
    void recarrega()
    {
        beginResetModel();
        endResetModel();
    }
    void linha(int pLinha)
    {
        emit dataChanged(index(pLinha, 0), index(pLinha, columnCount({}) - 1));
    }

private:
    TDBGrid &m_grid;
};

class TDBGrid::TDelegado : public QStyledItemDelegate
{
public:
    explicit TDelegado(TDBGrid &pGrid)
        : QStyledItemDelegate(&pGrid)
        , m_grid(pGrid)
    {}
    void paint(QPainter *pPainter, const QStyleOptionViewItem &pOpcao,
               const QModelIndex &pIndice) const override
    {
        TGridDrawState estado;
        if (pOpcao.state & QStyle::State_Selected)
            estado |= TGridDrawStateItem::gdSelected;
        if (pIndice == m_grid.currentIndex() && m_grid.hasFocus())
            estado |= TGridDrawStateItem::gdFocused;
        try {
            m_grid.desenhaCelula(pPainter, pOpcao.rect, pIndice.row(), pIndice.column(), estado);
        } catch (const std::exception &e) {
            trataErroEvento(e);
        }
    }

private:
    TDBGrid &m_grid;
};

// ---- TDBGrid

TDBGrid::TDBGrid(QWidget *pParent)
    : QTableView(pParent)
    , m_modelo(new TModelo(*this))
{
    setModel(m_modelo);
    setItemDelegate(new TDelegado(*this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int pSecao) {
        if (!OnTitleClick || pSecao < 0 || pSecao >= ColumnCount())
            return;
        try {
            OnTitleClick(Columns(pSecao));
        } catch (const std::exception &e) {
            trataErroEvento(e);
        }
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &pAtual) { aoMudarAtual(pAtual); });
}

TDBGrid::~TDBGrid() = default;

void TDBGrid::setDataSet(TClientDataSet *pDataSet)
{
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = pDataSet;
    if (m_dataSet) {
        connect(m_dataSet, &TClientDataSet::dadosAlterados, this, [this] {
            m_modelo->recarrega();
            acompanhaPosicao();
        });
        connect(m_dataSet, &TClientDataSet::linhaAlterada, this,
                [this](int pLinha) { m_modelo->linha(pLinha); });
        connect(m_dataSet, &TClientDataSet::posicaoAlterada, this, [this] { acompanhaPosicao(); });
        connect(m_dataSet, &QObject::destroyed, this, [this] {
            m_dataSet = nullptr;
            m_modelo->recarrega();
        });
    }
    m_modelo->recarrega();
    acompanhaPosicao();
}

void TDBGrid::ClearColumns()
{
    m_colunas.clear();
    m_modelo->recarrega();
    acompanhaPosicao();
}

TColumn &TDBGrid::AddColumn(const QString &pFieldName, const QString &pTitulo)
{
    m_colunas.push_back(std::make_unique<TColumn>(*this, ColumnCount(), pFieldName,
                                                  pTitulo.isEmpty() ? pFieldName : pTitulo));
    m_modelo->recarrega();
    acompanhaPosicao();
    return *m_colunas.back();
}

void TDBGrid::acompanhaPosicao()
{
    if (m_sincronizando || !m_dataSet || m_dataSet->ControlsDisabled())
        return;
    m_sincronizando = true;
    const int linha = m_dataSet->RecNo() - 1;
    if (linha >= 0 && ColumnCount() > 0) {
        const int coluna = currentIndex().isValid() ? currentIndex().column() : 0;
        setCurrentIndex(m_modelo->index(linha, coluna));
    }
    m_sincronizando = false;
}

void TDBGrid::aoMudarAtual(const QModelIndex &pAtual)
{
    if (m_sincronizando || !m_dataSet || !m_dataSet->Active() || !pAtual.isValid())
        return;
    m_sincronizando = true;
    m_dataSet->setRecNo(pAtual.row() + 1);
    m_sincronizando = false;
}

void TDBGrid::DefaultDrawColumnCell(const QRect &Rect, int DataCol, TColumn &Column,
                                    TGridDrawState State)
{
    m_canvas.FillRect(Rect);
    const auto campo = Column.Field();
    if (campo)
        m_canvas.TextRect(Rect, campo->AsString());
}

void TDBGrid::desenhaCelula(QPainter *pPainter, const QRect &pRect, int pLinha, int pColuna,
                            TGridDrawState pEstado)
{
    if (!m_dataSet || pColuna >= ColumnCount())
        return;
    // The handler reads the painted row's fields, as in the VCL; the current row stays put.
    m_canvas = TCanvas(pPainter);
    m_canvas.Font = font();
    if (pEstado & TGridDrawStateItem::gdSelected) {
        m_canvas.BrushColor = palette().highlight().color();
        m_canvas.FontColor = palette().highlightedText().color();
    }
    m_dataSet->defineLinhaLeitura(pLinha);
    struct TVoltaLinha
    {
        TClientDataSet *ds;
        ~TVoltaLinha() { ds->defineLinhaLeitura(-1); }
    } volta{m_dataSet};
    if (OnDrawColumnCell)
        OnDrawColumnCell(*this, pRect, pColuna, Columns(pColuna), pEstado);
    else
        DefaultDrawColumnCell(pRect, pColuna, Columns(pColuna), pEstado);
}
