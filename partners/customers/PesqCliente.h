#pragma once
// The customer search: a modal list of the customers whose name holds the text typed (or whose
// code is the number typed); the one chosen is left in the program-wide answer, which the caller
// reads and clears.
#include <QDialog>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TFbConexao;
class TFPesqCliente;

namespace PesqCliente {

/// The open window; cleared when it closes.
inline QPointer<TFPesqCliente> FPesqCliente;
/// The customer chosen: code and name; empty when nothing was chosen.
inline QString vPesqCodCliente;
inline QString vPesqNome;

} // namespace PesqCliente

class TFPesqCliente : public QDialog
{
    Q_OBJECT
public:
    /// The connection is not owned.
    explicit TFPesqCliente(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFPesqCliente() override;

    /// Lists the customers of the text: its digits as a code, or words in the name.
    void Pesquisa();
    /// The current row becomes the answer and the window closes with OK.
    void Escolhe();

    QLineEdit *EdtPesquisa;
    QTableWidget *GridClientes;
    QPushButton *BtOk;
    QPushButton *BtSair;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    TFbConexao &m_conexao;
};
