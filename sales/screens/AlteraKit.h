#pragma once
// Components of a kit typed on an invoice: shown, and changed when the invoice allows it.
#include "stock/serials/classKit.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFbConexao;

enum class TTelaSelf { tsOrc, tsPdv, tsNf, tsNull };

class TFAlteraKit : public QDialog
{
    Q_OBJECT
public:
    explicit TFAlteraKit(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// The components after OK (a new list, one per row with a code); the list given, unchanged,
    /// otherwise.
    TComponentesKit FRetornaComponentes(const QString &VFCodKit,
                                        const TComponentesKit &VFComponentesKit, bool VFAltera);

    /// Steps before the dialog is shown: kit, grid rows and the allowed changes.
    void Prepara(const QString &VFCodKit, const TComponentesKit &VFComponentesKit, bool VFAltera);
    /// One component per row with a code.
    TComponentesKit MontaLista() const;
    /// Product of the row: checked, then code, description and price written; false (with the
    /// message shown) when refused.
    bool ResolveProduto(int pLinha);
    /// Quantity of the row greater than zero and fractional only where the product allows.
    bool ValidaQuantidade(int pLinha);
    /// Every row resolved and checked; closes with OK when all pass.
    void BtSalvarClick();
    /// Delete key: asks, then clears the only row or removes the current one.
    void ExcluiLinha();
    /// Insert key: a new row unless the last one is blank.
    void IncluiLinha();

    /// The product search opened by Enter on an empty code: the code chosen, empty for none.
    /// By default the product search screen.
    std::function<QString()> PesquisaProduto;

    TTelaSelf MTela = TTelaSelf::tsNf;
    bool MAltera = false;
    QString MMascQuant;
    QString MMascPreco;

    QLineEdit *CodKit;
    QLineEdit *DescricaoKit;
    QTableWidget *GridItens;
    QLabel *LbExclui;
    QLabel *LbInclui;
    QPushButton *BtSalvar;
    QPushButton *BtCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QString texto(int pLinha, int pColuna) const;
    void defineTexto(int pLinha, int pColuna, const QString &pTexto);
    void limpaLinha(int pLinha);
    bool linhaEmBranco(int pLinha) const;
    QString colunaPreco() const;

    TFbConexao &vConexao; // not owned
};
