#pragma once
// The items whose discount goes beyond the maximum of their product group, shown before a
// document is invoiced; a supervisor may release them by approval password where the branch
// allows it.
#include "sales/stock/UProdutoSimplificado.h"

#include <QDialog>

#include <memory>

class ISenhaAlcada;
class QLabel;
class QPushButton;
class QTableWidget;

class TValidaDescontoGrupoView : public QDialog
{
    Q_OBJECT
public:
    /// Without a check given, the approval dialog.
    explicit TValidaDescontoGrupoView(QWidget *pParent = nullptr,
                                      std::shared_ptr<ISenhaAlcada> pSenhaAlcada = nullptr);
    ~TValidaDescontoGrupoView() override;

    /// One row per product: item, code, description, grade.
    void setItens(const TColProdutoSimplificado &pColItens);
    void FormShow();
    /// Closes as rejected: the caller must not go on.
    void btnOkClick();
    /// Closes with QDialogButtonBox::Yes as result once released.
    void btnSenhaAlcadaClick();
    bool validaSenhaAlcada();

    /// When set, a release is not written to the audit trail.
    bool vEcf = false;

    QLabel *lblTexto;
    QTableWidget *dbgItens;
    QPushButton *btnSenhaAlcada;
    QPushButton *btnOk;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    std::shared_ptr<ISenhaAlcada> m_senhaAlcada;
};
