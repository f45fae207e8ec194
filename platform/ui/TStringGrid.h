#pragma once
// String grid in place of the VCL one: cells addressed as (column, row), row 0 included, with
// fixed title rows, column widths and a cell-drawing event the screens hook their painters into.
#include "platform/ui/TDBGrid.h"

#include <QRect>
#include <QString>
#include <QTableWidget>

#include <functional>

class TStringGrid : public QTableWidget
{
    Q_OBJECT
public:
    using TDrawCellEvent = std::function<void(TStringGrid &Sender, int ACol, int ARow,
                                              const QRect &Rect, TGridDrawState State)>;

    explicit TStringGrid(QWidget *pParent = nullptr);
    ~TStringGrid() override;

    int ColCount() const { return columnCount(); }
    void setColCount(int pQuantidade);
    int RowCount() const { return rowCount(); }
    void setRowCount(int pQuantidade);
    int FixedRows() const { return m_fixas; }
    /// Rows at the top that hold titles; at most RowCount() - 1, as the VCL grid demands.
    void setFixedRows(int pQuantidade);
    /// Empty outside the grid.
    QString Cells(int ACol, int ARow) const;
    /// Ignored outside the grid.
    void setCells(int ACol, int ARow, const QString &pTexto);
    int ColWidths(int ACol) const { return columnWidth(ACol); }
    void setColWidths(int ACol, int pLargura) { setColumnWidth(ACol, pLargura); }

    TDrawCellEvent OnDrawCell;
    /// The canvas of the cell being painted; only valid inside OnDrawCell.
    TCanvas &Canvas() { return m_canvas; }
    /// Paints one cell through the handler, as a repaint would.
    void desenhaCelula(QPainter *pPainter, const QRect &pRect, int ACol, int ARow,
                       TGridDrawState pEstado);

private:
    class TDelegado;
    int m_fixas = 0;
    TCanvas m_canvas;
};
