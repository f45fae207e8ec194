#pragma once
// Data grid in place of the VCL one: a table view over a TClientDataSet, with columns bound to
// fields, the grid's current row kept as the set's current row, and the column-drawing and
// title-click events the screens hook their handlers into.
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTableView>

#include <exception>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class TClientDataSet;
class TDBGrid;
class TField;

enum class TGridDrawStateItem {
    gdSelected = 0x1,
    gdFocused = 0x2,
    gdFixed = 0x4,
};
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateItem)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

/// What a cell handler paints with: a brush colour for fills, a font and its colour for text.
class TCanvas
{
public:
    QColor BrushColor = Qt::white;
    QColor FontColor = Qt::black;
    QFont Font;

    explicit TCanvas(QPainter *pPainter = nullptr)
        : m_painter(pPainter)
    {}
    void FillRect(const QRect &pRect);
    void TextRect(const QRect &pRect, const QString &pTexto);
    /// Text on one line in the rectangle as it stands (no margin added), aligned as asked.
    void TextoAlinhado(const QRect &pRect, const QString &pTexto, Qt::Alignment pAlinhamento);
    void Draw(int pX, int pY, const QPixmap &pImagem);
    QPainter *Painter() const { return m_painter; }

private:
    QPainter *m_painter;
};

/// Images of one size, drawn by index.
class TImageList
{
public:
    TImageList(int pLargura, int pAltura)
        : m_largura(pLargura)
        , m_altura(pAltura)
    {}
    int Width() const { return m_largura; }
    int Height() const { return m_altura; }
    int Count() const { return static_cast<int>(m_imagens.size()); }
    void Add(const QPixmap &pImagem) { m_imagens.append(pImagem); }
    /// Throws for an index the list does not have.
    void Draw(TCanvas &pCanvas, int pX, int pY, int pIndice) const;

private:
    int m_largura;
    int m_altura;
    QList<QPixmap> m_imagens;
};

/// A grid column shows one field of the set.
class TColumn
{
public:
    TColumn(TDBGrid &pGrid, int pIndex, const QString &pFieldName, const QString &pTitulo)
        : FieldName(pFieldName)
        , Title(pTitulo)
        , m_grid(&pGrid)
        , m_index(pIndex)
    {}
    QString FieldName;
    QString Title;
    TDBGrid *Grid() const { return m_grid; }
    int Index() const { return m_index; }
    /// The field shown; none when the set has no field of that name.
    std::optional<TField> Field() const;

private:
    TDBGrid *m_grid;
    int m_index;
};

class TDBGrid : public QTableView
{
    Q_OBJECT
public:
    using TDrawColumnCellEvent = std::function<void(TDBGrid &Sender, const QRect &Rect, int DataCol,
                                                    TColumn &Column, TGridDrawState State)>;
    using TTitleClickEvent = std::function<void(TColumn &Column)>;

    explicit TDBGrid(QWidget *pParent = nullptr);
    ~TDBGrid() override;

    void setDataSet(TClientDataSet *pDataSet);
    TClientDataSet *DataSet() const { return m_dataSet; }

    TColumn &AddColumn(const QString &pFieldName, const QString &pTitulo = {});
    /// Removes every column (the VCL's Columns.Clear); references to them end here.
    void ClearColumns();
    int ColumnCount() const { return static_cast<int>(m_colunas.size()); }
    TColumn &Columns(int pIndice) { return *m_colunas.at(static_cast<std::size_t>(pIndice)); }

    TDrawColumnCellEvent OnDrawColumnCell;
    TTitleClickEvent OnTitleClick;

    /// The canvas of the cell being painted; only valid inside OnDrawColumnCell.
    TCanvas &Canvas() { return m_canvas; }
    /// Draws the field's text with the canvas's colours, as the grid does by itself.
    void DefaultDrawColumnCell(const QRect &Rect, int DataCol, TColumn &Column,
                               TGridDrawState State);

    /// Paints one cell through the handler as a repaint would (used by the view's delegate).
    /// Throws what the handler throws.
    void desenhaCelula(QPainter *pPainter, const QRect &pRect, int pLinha, int pColuna,
                       TGridDrawState pEstado);

    /// Who is told of an error a handler raised while the grid painted or answered a click (an
    /// exception may not cross the event loop); without one, it goes to Qt's warning output.
    static void defineTratadorErroEvento(std::function<void(const std::exception &)> pTratador);
    /// Hands a handler's error to that handler (the string grids use it too).
    static void trataErroEvento(const std::exception &pErro);

private:
    class TModelo;
    class TDelegado;
    void acompanhaPosicao();
    void aoMudarAtual(const QModelIndex &pAtual);

    TClientDataSet *m_dataSet = nullptr;
    std::vector<std::unique_ptr<TColumn>> m_colunas;
    TModelo *m_modelo; // owned by the widget tree
    TCanvas m_canvas;
    bool m_sincronizando = false;
};
