#include "core/util/UClassFuncoes.Grid.h"

#include "core/ui/MarcadorGrid.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace UClassFuncoes::TFuncoes {

namespace {

bool mostraPrimeiroCampo(TColumn &pColuna)
{
    const auto campo = pColuna.Field();
    return campo && campo->Index() == 0;
}

} // namespace

void DBGridImgMarcadorGenerico(TDBGrid &Sender, const QRect &Rect, int DataCol, TColumn &Column,
                               TGridDrawState State, const TImageList &ImageListMarcadores)
{
    pintaFundoMarcador(Sender, Rect, DataCol, Column, State);
    if (DataCol != 0)
        return;
    TClientDataSet &ds = *Sender.DataSet();
    const QString marcador = ds.FieldByName(u"MARCADOR"_s).AsString();
    TCanvas &canvas = Sender.Canvas();
    const int esquerda =
        Rect.left() + Sender.columnWidth(Column.Index()) / 2 - ImageListMarcadores.Width() / 2;
    const int topo = Rect.top() + 1;
    if (mostraPrimeiroCampo(Column)) {
        canvas.FillRect(Rect);
        ImageListMarcadores.Draw(canvas, esquerda, topo, marcador == u"S"_s ? 1 : 0);
    }
    if (State.testFlag(TGridDrawStateItem::gdFocused)) {
        if (marcador == u"S"_s)
            ImageListMarcadores.Draw(canvas, esquerda, topo, 1);
        else if (marcador == u"N"_s)
            ImageListMarcadores.Draw(canvas, esquerda, topo, 0);
    }
}

void DBGridMarcadorGenerico(TDBGrid *pDBGrid, TClientDataSet &pDataSet, QCheckBox *pCheckBoxTodos)
{
    if (!pDataSet.Active() || pDataSet.IsEmpty())
        return;
    const bool atualizava = pDBGrid && pDBGrid->updatesEnabled();
    if (pDBGrid)
        pDBGrid->setUpdatesEnabled(false);
    struct TRetomaAtualizacao
    {
        TDBGrid *grid;
        bool atualizava;
        ~TRetomaAtualizacao()
        {
            if (grid)
                grid->setUpdatesEnabled(atualizava);
        }
    } retoma{pDBGrid, atualizava};
    alternaMarcadorAtual(pDataSet, {u"MARCADOR"_s, u"1"_s, u"0"_s}, pCheckBoxTodos);
}

void DBGridMarcaTodosGenerico(TClientDataSet &pDataSet, const QCheckBox &pCheck)
{
    marcaTodasAsLinhas(pDataSet, u"MARCADOR"_s, pCheck.isChecked() ? u"1"_s : u"0"_s);
}

void ordenaColuna(TColumn &pColuna, const TClientDataSet &pDataSet, const QString &pComplemento)
{
    TClientDataSet *ds = pColuna.Grid()->DataSet();
    if (!pDataSet.Active() || !ds)
        return;
    const QString campos = pComplemento + pColuna.FieldName;
    if (ds->IndexFieldNames() != campos) {
        ds->setIndexFieldNames(campos);
    } else {
        const QString nome = (pColuna.FieldName + u"_INV"_s).toUpper();
        if (!ds->FindIndexDef(nome))
            ds->AddIndexDef({nome, campos, true});
        ds->setIndexName(nome);
    }
    ds->First();
}

void DesenhaNoGrid(TDBGrid &Sender, TColumn &pColuna, const QRect &pRect,
                   const TImageList &pImagemList, const QString &pColunaNome, int pImagem)
{
    try {
        if (pColuna.FieldName.compare(pColunaNome, Qt::CaseInsensitive) != 0)
            return;
        Sender.Canvas().FillRect(pRect);
        pImagemList.Draw(Sender.Canvas(), pRect.left() + 1, pRect.top() + 1, pImagem);
    } catch (const EBase &e) {
        throw EBase(u"Erro ao inserir imagem no grid.\r"_s + e.Message());
    }
}

bool PScrollDbGrid(QObject *pDestino, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::Wheel)
        return false;
    const int delta = static_cast<QWheelEvent *>(pEvento)->angleDelta().y();
    if (delta == 0)
        return false;
    QObject *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : pDestino;
    QKeyEvent tecla(QEvent::KeyPress, delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(alvo, &tecla);
    return true;
}

namespace {

class TFiltroRolagem : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *pDestino, QEvent *pEvento) override
    {
        return PScrollDbGrid(pDestino, pEvento);
    }
};

QWidget *areaPrincipal()
{
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (auto *principal = qobject_cast<QMainWindow *>(janela))
            return principal->centralWidget() ? principal->centralWidget() : principal;
    return nullptr;
}

} // namespace

void instalaPScrollDbGrid(QObject *pObjeto)
{
    pObjeto->installEventFilter(new TFiltroRolagem(pObjeto));
}

void CentralizaForm(QWidget *pForm)
{
    if (auto *filha = qobject_cast<QMdiSubWindow *>(pForm); filha && filha->mdiArea()) {
        const QSize area = filha->mdiArea()->viewport()->size();
        filha->move(area.width() / 2 - filha->width() / 2, area.height() / 2 - filha->height() / 2);
        return;
    }
    if (pForm->isWindow()) {
        QWidget *area = areaPrincipal();
        if (!area || area->window() == pForm)
            return;
        const QPoint origem = area->mapToGlobal(QPoint(0, 0));
        pForm->move(origem.x() + area->width() / 2 - pForm->width() / 2,
                    origem.y() + area->height() / 2 - pForm->height() / 2);
        return;
    }
    QWidget *dono = pForm->parentWidget();
    if (dono && dono->isWindow())
        pForm->move(dono->width() / 2 - pForm->width() / 2,
                    dono->height() / 2 - pForm->height() / 2);
}

TFontStyles StringToStyle(const QString &pString)
{
    return estilosDeTexto(pString);
}

QString mensagemImpressoraIndisponivel(TTipoDiretorio pTipo, const QString &pMotivo)
{
    QString documento;
    if (pTipo == tDirNFe)
        documento = u"NF-e"_s;
    else if (pTipo == tDirNFCe)
        documento = u"NFC-e"_s;
    else if (pTipo == tDirNFSe)
        documento = u"NFS-e"_s;
    const auto l = [](const QString &pTexto) { return pTexto.leftJustified(63, u' '); };
    QString texto = u"Não foi possível acessar a impressora padrão necessária para   \r"_s
                    + u"prosseguir com a emissão/impressão da "_s + documento + u".      \r\r"_s;
    if (!pMotivo.isEmpty())
        texto += l(pMotivo) + u"\r\r"_s;
    texto += l(u"Antes de continuar, verifique os seguintes itens:"_s) + u"\r\r"_s
             + l(u"- Se há uma impressora padrão instalada."_s) + u"\r"_s
             + l(u"- Se há permissão do usuário para usar a impressora."_s) + u"\r"_s
             + l(u"- Se a impressora está corretamente conectada e configurada."_s) + u"\r\r"_s
             + l(u"Defina uma outra impressora como padrão e saia do sistema para "_s) + u"\r"_s
             + l(u"validar a mudança."_s);
    return texto;
}

bool ImpressoraPadraoDisponivel(bool pMostraMensagem, TTipoDiretorio pTipo)
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    QString motivo;
    bool disponivel = false;
    if (!padrao.isNull()) {
        // Opening it: CUPS knows the queue and it is not in error.
        const QPrinter impressora(padrao);
        disponivel = impressora.isValid() && padrao.state() != QPrinter::Error;
        if (!disponivel)
            motivo = u"A impressora padrão não está disponível no computador."_s;
    }
    if (!disponivel && pMostraMensagem)
        TMessageUtil::Alerta(mensagemImpressoraIndisponivel(pTipo, motivo));
    return disponivel;
}

} // namespace UClassFuncoes::TFuncoes
