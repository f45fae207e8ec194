#pragma once
// The CT-e a received NF-e's key may belong to, for the user to mark one.
#include "purchasing/model/UPrecoCusto.h"

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QTableWidget;

class TFSelecaoNotaCTe : public QDialog
{
    Q_OBJECT
public:
    explicit TFSelecaoNotaCTe(QWidget *pParent = nullptr);

    /// One row per CT-e: the mark column, the number, "supplier - name" and the total.
    void FCarregaDados(const QList<TPrecoCusto::TOpcaoCTe> &pCTe);
    /// Shows the dialog; after OK the number of the row marked "*", else empty.
    QString FRetornaCTe();

    QTableWidget *grdCTe;
    QPushButton *btnOk;
    QPushButton *btnCancelar;
};
