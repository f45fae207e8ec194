#pragma once
// Prescription number of each prescription-controlled product of an invoice, typed or confirmed
// before invoicing.
#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableWidget;
class TListaReceituarios;

class TFControleReceituario : public QDialog
{
    Q_OBJECT
public:
    explicit TFControleReceituario(QWidget *pParent = nullptr);

    /// True at once for an empty list. With OK the list becomes the products with a number,
    /// true when none was left blank; otherwise false and the list as it was.
    static bool FInformaReceituario(TListaReceituarios &VfListaReceituarios);

    /// One row per product.
    void PreencheGrade(const TListaReceituarios &pLista);
    /// The rows with a number, and whether every row had one.
    bool MontaLista(TListaReceituarios &pLista) const;
    /// Enter on a prescription: repeats it below when asked, moves to the next row or to OK.
    void ConfirmaLinha(int pLinha);
    void BtLimparClick();

    QTableWidget *GridProdutos;
    QCheckBox *CbRepete;
    QPushButton *BtOK;
    QPushButton *BtSair;
    QPushButton *BtLimpar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
};
