#include "core/ui/MarcadorGrid.h"

#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TFontStyles.h"

#include <QCheckBox>

namespace {

// Enables the set's controls again on every way out.
struct TControlesDesligados
{
    TClientDataSet &ds;
    explicit TControlesDesligados(TClientDataSet &pDs)
        : ds(pDs)
    {
        ds.DisableControls();
    }
    TControlesDesligados(const TControlesDesligados &) = delete;
    TControlesDesligados &operator=(const TControlesDesligados &) = delete;
    ~TControlesDesligados() { ds.EnableControls(); }
};

void marcaCaixa(QCheckBox *pCaixa, bool pMarcada)
{
    if (pCaixa)
        pCaixa->setChecked(pMarcada);
}

} // namespace

void alternaMarcadorAtual(TClientDataSet &pDataSet, const TValoresMarcador &pValores,
                          QCheckBox *pCheckBoxTodos)
{
    if (!pDataSet.Active() || pDataSet.IsEmpty())
        return;
    const TControlesDesligados desligados(pDataSet);
    pDataSet.Edit();
    const TField marcador = pDataSet.FieldByName(pValores.campo);
    if (marcador.AsString() == pValores.marcado) {
        marcador.setAsString(pValores.desmarcado);
        marcaCaixa(pCheckBoxTodos, false);
    } else {
        marcador.setAsString(pValores.marcado);
        const int linha = pDataSet.RecNo();
        bool todas = true;
        for (int i = 1; i <= pDataSet.RecordCount() && todas; ++i) {
            pDataSet.setRecNo(i); // leaving the edited row posts it
            todas = pDataSet.FieldByName(pValores.campo).AsString() != pValores.desmarcado;
        }
        marcaCaixa(pCheckBoxTodos, todas);
        pDataSet.setRecNo(linha);
    }
    if (pDataSet.State() == TDataSetState::dsEdit)
        pDataSet.Post();
}

void marcaTodasAsLinhas(TClientDataSet &pDataSet, const QString &pCampo, const QString &pValor)
{
    if (pDataSet.ControlsDisabled() || !pDataSet.Active() || pDataSet.IsEmpty())
        return;
    pDataSet.First();
    {
        const TControlesDesligados desligados(pDataSet);
        struct TVoltaAoInicio
        {
            TClientDataSet &ds;
            ~TVoltaAoInicio()
            {
                if (ds.Active())
                    ds.First();
            }
        } volta{pDataSet};
        const TField marcador = pDataSet.FieldByName(pCampo);
        while (!pDataSet.Eof()) {
            pDataSet.Edit();
            marcador.setAsString(pValor);
            pDataSet.Post();
            pDataSet.Next();
        }
    }
}

void pintaFundoMarcador(TDBGrid &pGrid, const QRect &pRect, int pDataCol, TColumn &pColuna,
                        TGridDrawState pEstado)
{
    const TClientDataSet *ds = pGrid.DataSet();
    const bool comLinhas = ds && !ds->IsEmpty();
    pGrid.Canvas().BrushColor = pEstado.testFlag(TGridDrawStateItem::gdSelected) && comLinhas
                                    ? corVcl(0xF0CAA6) // red 166, green 202, blue 240
                                    : QColor(Qt::white);
    pGrid.Canvas().FontColor = Qt::black;
    pGrid.Canvas().FillRect(pRect);
    pGrid.DefaultDrawColumnCell(pRect, pDataCol, pColuna, pEstado);
}
