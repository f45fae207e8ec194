#pragma once
// The supplier search: a name typed, the suppliers whose names begin with it, one chosen.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TFbConexao;

namespace PesqFornece {
/// The code of the supplier chosen in the last search; empty when none was chosen.
extern QString CodFornecEscolhido;
/// Its name.
extern QString NomeFornecEscolhido;
/// Shows the search modally over pDono and returns the code chosen (empty for none).
QString Pesquisa(TFbConexao &pConexao, QWidget *pDono);
} // namespace PesqFornece

class TFPesqFornece : public QDialog
{
    Q_OBJECT
public:
    TFPesqFornece(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *Nome;
    QPushButton *BtPesquisar;
    QTableWidget *GridFornece; // CODFORNEC, NOME, CGCCPF
    QPushButton *BtOk;
    QPushButton *BtCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void pesquisa();
    void escolhe();

    TFbConexao &vConexao;
};
