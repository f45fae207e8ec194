#pragma once
// The replication list: the operator marks the users who receive the edited user's rights of
// the running module when the register saves.

#include "security/users/CadUsua.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTableWidget;
class TFbConexao;

class TFrmPermUsua : public QDialog
{
    Q_OBJECT
public:
    TFrmPermUsua(QWidget *pOwner, TFbConexao &Conexao);

    /// Shows the list modally; the marks stay in it.
    void PSds(std::vector<TPermissaoReplicacao> &VfSds);
    /// Column 0 ("X") toggles "M" and "D"; other columns change nothing.
    void AlternaMarca(int pLinha, int pColuna);
    void BTMarcaTodosClick();
    void BTDesmarcaTodosClick();

    TFbConexao &MConexao;
    std::vector<TPermissaoReplicacao> *VSdsPermissao = nullptr;

    QTableWidget *DBGPermissao;
    QPushButton *BTMarcaTodos;
    QPushButton *BTDesmarcaTodos;
    QPushButton *BtOk;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void pinta();
};
