#pragma once
// Grid, form, font and printer helpers of the screens (class methods).
#include "platform/ui/TDBGrid.h"
#include "platform/ui/TFontStyles.h"

#include <QRect>
#include <QString>

class QCheckBox;
class QEvent;
class QObject;
class QWidget;
class TClientDataSet;
class TImageList;

namespace UClassFuncoes::TFuncoes {

/// The kind of fiscal document a screen handles.
enum TTipoDiretorio { tDirNFe = 0, tDirNFCe = 1, tDirCTe = 2, tDirMDFe = 3, tDirNFSe = 4 };

/// Column-drawing handler of grids whose MARCADOR is "S"/"N": the tick image centred in the
/// first column.
void DBGridImgMarcadorGenerico(TDBGrid &Sender, const QRect &Rect, int DataCol, TColumn &Column,
                               TGridDrawState State, const TImageList &ImageListMarcadores);
/// Toggles MARCADOR (1/0) of the current row and keeps the "all" box in step.
void DBGridMarcadorGenerico(TDBGrid *pDBGrid, TClientDataSet &pDataSet, QCheckBox *pCheckBoxTodos);
/// MARCADOR of every row 1 when the box is ticked, else 0.
void DBGridMarcaTodosGenerico(TClientDataSet &pDataSet, const QCheckBox &pCheck);
/// Sorts by pComplemento + the column's field, alternating ascending and descending.
void ordenaColuna(TColumn &pColuna, const TClientDataSet &pDataSet, const QString &pComplemento);
/// Fills the cell and draws the image when the column shows pColunaNome (ignoring case); errors
/// are raised again as "Erro ao inserir imagem no grid." and the message.
void DesenhaNoGrid(TDBGrid &Sender, TColumn &pColuna, const QRect &pRect,
                   const TImageList &pImagemList, const QString &pColunaNome, int pImagem);
/// Application event hook: a wheel notch becomes an up or down arrow key for the control that
/// receives it, so a grid moves one row per notch. True when the event was replaced.
bool PScrollDbGrid(QObject *pDestino, QEvent *pEvento);
/// Installs PScrollDbGrid as an event filter of the object (the application, or one grid).
void instalaPScrollDbGrid(QObject *pObjeto);

/// Centres a window in the main window's area of child windows, or a control in the form that
/// holds it.
void CentralizaForm(QWidget *pForm);
TFontStyles StringToStyle(const QString &pString);

/// True when the system's default printer can be used; with pMostraMensagem a warning says
/// why not and what to check.
bool ImpressoraPadraoDisponivel(bool pMostraMensagem, TTipoDiretorio pTipo);
/// The warning's text for the document kind and the reason (empty when unknown).
QString mensagemImpressoraIndisponivel(TTipoDiretorio pTipo, const QString &pMotivo);

} // namespace UClassFuncoes::TFuncoes
