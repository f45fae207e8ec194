#include "core/funcoes/funcoes.Grid.h"

#include "core/ui/MarcadorGrid.h"
#include "core/util/UClassFuncoes.Grid.h"
#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TFontStyles.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

bool marcado(const QString &pValor)
{
    return pValor == u"S"_s || pValor == u"1"_s;
}

} // namespace

void MarcaRegistroGrid(TDBGrid *, TClientDataSet &pDataSet, QCheckBox *pCheckBox)
{
    alternaMarcadorAtual(pDataSet, {u"MARCADOR"_s, u"S"_s, u"N"_s}, pCheckBox);
}

void InverteMarcador(QObject *, TClientDataSet &pDataSet)
{
    if (!pDataSet.Active() || pDataSet.IsEmpty())
        return;
    if (pDataSet.State() != TDataSetState::dsBrowse)
        pDataSet.Post();
    pDataSet.DisableControls();
    struct TReligaControles
    {
        TClientDataSet &ds;
        ~TReligaControles() { ds.EnableControls(); }
    } religa{pDataSet};
    pDataSet.Edit();
    const TField marcador = pDataSet.Fields(0);
    const QString valor = marcador.AsString();
    if (marcado(valor)) {
        marcador.setAsString(valor == u"S"_s ? u"N"_s : u"0"_s);
        pDataSet.Post();
        return;
    }
    const int linha = pDataSet.RecNo();
    marcador.setAsString(valor == u"N"_s ? u"S"_s : u"1"_s);
    pDataSet.Post();
    pDataSet.setRecNo(linha);
}

void MarcaTodos(TClientDataSet &pDataSet, const QCheckBox &pCheckBox)
{
    marcaTodasAsLinhas(pDataSet, u"Marcador"_s, pCheckBox.isChecked() ? u"S"_s : u"N"_s);
}

void MarcaTodosValor(TClientDataSet &pDataSet, const QString &pValor)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TVoltaCursor
    {
        ~TVoltaCursor() { QApplication::restoreOverrideCursor(); }
    } volta;
    marcaTodasAsLinhas(pDataSet, u"Marcador"_s, pValor);
}

void DesenhaMarcadorGrid(TDBGrid &Sender, const QRect &Rect, int DataCol,
                         const TImageList &pImagens, TGridDrawState State, TColumn &Column)
{
    pintaFundoMarcador(Sender, Rect, DataCol, Column, State);
    TCanvas &canvas = Sender.Canvas();
    if (Column.Index() != 0)
        return;
    const QString valor = Sender.DataSet()->FieldByName(u"MARCADOR"_s).AsString();
    const int esquerda = Rect.left() + 1;
    const int topo = Rect.top() + 1;
    const auto campo = Column.Field();
    if (campo && campo->Index() == 0) {
        canvas.FillRect(Rect);
        pImagens.Draw(canvas, esquerda, topo, marcado(valor) ? 1 : 0);
    }
    if (State.testFlag(TGridDrawStateItem::gdFocused)) {
        if (marcado(valor))
            pImagens.Draw(canvas, esquerda, topo, 1);
        else if (valor == u"N"_s || valor == u"0"_s)
            pImagens.Draw(canvas, esquerda, topo, 0);
    }
}

void DesenhaLinhaZebrada(TClientDataSet &pDataSet, TDBGrid &pGrid, const QRect &Rect, int DataCol,
                         TColumn &Column, TGridDrawState State, const QColor &pCorPar,
                         const QColor &pCorImpar, bool pDestaque)
{
    try {
        TCanvas &canvas = pGrid.Canvas();
        if (pDestaque) {
            canvas.BrushColor = pCorImpar;
            canvas.FontColor = Qt::white;
        } else {
            canvas.BrushColor = pDataSet.RecNo() % 2 != 0 ? pCorImpar : pCorPar;
        }
        canvas.FillRect(Rect);
        pGrid.DefaultDrawColumnCell(Rect, DataCol, Column, State);
        if (State.testFlag(TGridDrawStateItem::gdSelected)) {
            canvas.BrushColor = corVcl(0x800000); // navy
            canvas.FontColor = Qt::white;
            canvas.FillRect(Rect);
            pGrid.DefaultDrawColumnCell(Rect, DataCol, Column, State);
        }
    } catch (const EBase &e) {
        throw EBase(u"Erro ao desenhar celula do grid."_s + e.Message());
    }
}

void OrdenaColunaGridCds(TColumn &Column, const TClientDataSet &pDataSet)
{
    UClassFuncoes::TFuncoes::ordenaColuna(Column, pDataSet, QString());
}

void CursorTituloGrid(TDBGrid &pGrid, int X, int Y)
{
    const QHeaderView *titulos = pGrid.horizontalHeader();
    const bool noTitulo = titulos->isVisible() && titulos->geometry().contains(X, Y);
    pGrid.setCursor(noTitulo ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace funcoes
