#include "platform/ui/TStringGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <exception>

class TStringGrid::TDelegado : public QStyledItemDelegate
{
public:
    explicit TDelegado(TStringGrid &pGrid)
        : QStyledItemDelegate(&pGrid)
        , m_grid(pGrid)
    {}
    void paint(QPainter *pPainter, const QStyleOptionViewItem &pOpcao,
               const QModelIndex &pIndice) const override
    {
        if (!m_grid.OnDrawCell) {
            QStyledItemDelegate::paint(pPainter, pOpcao, pIndice);
            return;
        }
        TGridDrawState estado;
        if (pOpcao.state & QStyle::State_Selected)
            estado |= TGridDrawStateItem::gdSelected;
        if (pOpcao.state & QStyle::State_HasFocus)
            estado |= TGridDrawStateItem::gdFocused;
        if (pIndice.row() < m_grid.FixedRows())
            estado |= TGridDrawStateItem::gdFixed;
        try {
            m_grid.desenhaCelula(pPainter, pOpcao.rect, pIndice.column(), pIndice.row(), estado);
        } catch (const std::exception &e) {
            // A painter's failure may not cross the event loop: reported, default look kept.
            TDBGrid::trataErroEvento(e);
            QStyledItemDelegate::paint(pPainter, pOpcao, pIndice);
        }
    }

private:
    TStringGrid &m_grid;
};

TStringGrid::TStringGrid(QWidget *pParent)
    : QTableWidget(pParent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setItemDelegate(new TDelegado(*this));
    setColCount(5);
    setRowCount(5);
    setFixedRows(1);
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::setColCount(int pQuantidade)
{
    setColumnCount(qMax(pQuantidade, 1)); // the VCL grid keeps one column
}

void TStringGrid::setRowCount(int pQuantidade)
{
    QTableWidget::setRowCount(qMax(pQuantidade, 1)); // and one row
    if (m_fixas > 0 && m_fixas >= rowCount())
        m_fixas = qMax(rowCount() - 1, 0);
}

void TStringGrid::setFixedRows(int pQuantidade)
{
    m_fixas = qBound(0, pQuantidade, qMax(rowCount() - 1, 0));
}

QString TStringGrid::Cells(int ACol, int ARow) const
{
    const QTableWidgetItem *celula = item(ARow, ACol);
    return celula ? celula->text() : QString();
}

void TStringGrid::setCells(int ACol, int ARow, const QString &pTexto)
{
    if (ACol < 0 || ARow < 0 || ACol >= columnCount() || ARow >= rowCount())
        return;
    if (QTableWidgetItem *celula = item(ARow, ACol)) {
        celula->setText(pTexto);
        return;
    }
    setItem(ARow, ACol, new QTableWidgetItem(pTexto)); // owned by the table
}

void TStringGrid::desenhaCelula(QPainter *pPainter, const QRect &pRect, int ACol, int ARow,
                                TGridDrawState pEstado)
{
    m_canvas = TCanvas(pPainter);
    OnDrawCell(*this, ACol, ARow, pRect, pEstado);
    m_canvas = TCanvas();
}
