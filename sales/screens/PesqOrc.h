#pragma once
// The quotations of a period not yet passed to the cash register, optionally of one customer
// and one branch; answers the code of the quotation picked.
#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TFbConexao;

class TFPesqOrc : public QDialog
{
    Q_OBJECT
public:
    /// The connection is not owned.
    explicit TFPesqOrc(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// Shows the search for the branch (empty: every branch); the code chosen with OK, else an
    /// empty text.
    QString FPesquisaOrcamento(const QString &pCodEmpresa);

    /// The customer search: true with the code and name of the customer chosen. By default the
    /// customer search screen.
    std::function<bool(QString &pCodCliente, QString &pNome)> PesquisaCliente;

    bool FValidaDataIni();
    bool FValidaDataFim();
    bool FValidaCliente();
    /// The search: dates checked, quotations read and shown.
    void BtConfPesqClick();
    void BtLimparClick();
    void PSelecionaOrcamento();
    /// Rows read by the last query (exchange quotations included).
    int PPesquisa();

    QString vCodEmpresa;
    QString vCodOrc;

    QLineEdit *DataIni;
    QLineEdit *DataFim;
    QLineEdit *CodCliente;
    QLineEdit *MostraCliente;
    QRadioButton *rbCrescente;
    QRadioButton *rbDecrescente;
    QPushButton *BtConfPesq;
    QTableWidget *GridPesqOrc;
    QPushButton *BtOk;
    QPushButton *BtLimpar;
    QPushButton *BtSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TOrcamentoPesquisado
    {
        QString CodOrc;
        QString Data;
        double Total = 0;
        QString NomeCliente;
        QString Contato;
        QString VendaTroca;
    };
    bool validaData(QLineEdit *pCampo, bool pInicial);
    void PLimpaGrid();
    void PPreencheGrid();

    TFbConexao &m_conexao;
    QList<TOrcamentoPesquisado> m_orcamentos;
    bool m_clienteEscolhido = false;
};
