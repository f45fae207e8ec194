#pragma once
// Copies another user's rights (of every module or of the running module only) onto the user
// being edited, in one transaction.

#include <QDialog>

class QPushButton;
class QRadioButton;
class QTableWidget;

class TFImportaPermissao : public QDialog
{
    Q_OBJECT
public:
    TFImportaPermissao(QWidget *pOwner, const QString &vfUsuarioNovo);

    /// Marks the grid row's user as the source.
    void EscolheLinha(int pLinha);
    void BtOkClick();

    QString MUsuarioNovo;
    QString MUsuarioCopiado;

    QTableWidget *GridUsuarios;
    QRadioButton *rbSomenteModulo;
    QRadioButton *rbTodosModulos;
    QPushButton *BtOk;
    QPushButton *BtCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
};
