#pragma once
// Ticking product groups for a customer: the selection travels as group codes joined by "/".
#include <QDialog>
#include <QString>
#include <QStringList>

class QPushButton;
class QTableWidget;
class TFbConexao;

class TFDlgListaGruProd : public QDialog
{
    Q_OBJECT
public:
    explicit TFDlgListaGruProd(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// Shows the groups with VFDefaults ticked; the new selection on OK, VFDefaults otherwise.
    /// Codes keep the order they were ticked in, the given ones first, also those no longer in
    /// GRUPROD.
    QString FSelecionaGrupos(const QString &VFDefaults);

    QTableWidget *GridGrupos;
    QPushButton *btOk;
    QPushButton *btCancela;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void abreGrupos();
    void alterna(int pLinha);
    void pintaLinha(int pLinha);

    TFbConexao &vConexao;
    QStringList MSelecao;
};

namespace DlgListaGruProd {
/// The dialog on the shared connection, from the given selection to the new one.
QString SelecionaGruposProduto(TFbConexao &pConexao, const QString &pSelecao);
} // namespace DlgListaGruProd
