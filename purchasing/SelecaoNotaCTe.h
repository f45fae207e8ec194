#pragma once
// "Escolha qual nota CT-e deseja utilizar": the CT-e a received NF-e's key may belong to, when
// several cover it, for the user to mark one.
#include "purchasing/model/UChavenfevinculadacte_nfentrcmat.h"
#include "purchasing/model/UPrecoCusto.h"

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QTableWidget;
class TFbConexao;

class TFSelecaoNotaCTe : public QDialog
{
    Q_OBJECT
public:
    explicit TFSelecaoNotaCTe(QWidget *pParent = nullptr);

    /// One row per CT-e: the mark column, the number, "supplier - name" and the total.
    void FCarregaDados(const QList<TPrecoCusto::TOpcaoCTe> &pCTe);
    /// One row per link, with its supplier and the total of the CT-e's own entry when found.
    void FCarregaDados(TFbConexao &pConexao, const TColChavenfevinculadacte_nfentrcmat &pColCTe);
    /// Shows the dialog; after OK the number of the row marked "*", else empty.
    QString FRetornaCTe();
    /// Shows the dialog; after OK the position in the loaded list of the row marked "*", else -1.
    int RetornaIndiceCTe();
    /// A click on a row: takes the mark off it, or moves the mark to it.
    void gridCTeClick(int pLinha);

    QTableWidget *grdCTe;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

private:
    void PreencheLinha(int pLinha, const QStringList &pTextos);
    int LinhaMarcada() const;
};
