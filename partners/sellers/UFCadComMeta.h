#pragma once
// The commission tables per sales goal of one seller: the standard table and one per month of
// validity, each with a percentage per goal. The lines are edited on the screen and written at
// Ok in one transaction.
#include "partners/sellers/UComissaoMetaBO.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class TFbConexao;

/// The seller the register hands over.
struct TRecordVendedor
{
    QString CodVendedor;
    QString NomeVendedor;
};

class TFCadComMeta : public QDialog
{
    Q_OBJECT
public:
    TFCadComMeta(QWidget *AOwner, TFbConexao &Conexao);

    /// Takes the seller, resets the screen and shows it modally.
    void PAbreTela(const TRecordVendedor &vfVendedor);
    /// The same without showing it (the register shows it; tests drive it).
    void Prepara(const TRecordVendedor &vfVendedor);

    QLabel *lblNomeVend;
    QStackedWidget *Paginas;
    QLineEdit *MesValidade;
    QCheckBox *chbComisPadrao;
    QLineEdit *edtMeta;
    QComboBox *MostraMeta; // data: CODMETA; text: the goal's maximum value
    QPushButton *BtIncluiMeta;
    QLineEdit *Comissao;
    QPushButton *btIncComis;
    QTableWidget *dbgComissao;
    QTableWidget *dbgMetaVend; // the search
    QPushButton *BtInc;
    QPushButton *BtAlt;
    QPushButton *BtExc;
    QPushButton *BtCons;
    QPushButton *BtPesq;
    QPushButton *BtOk;
    QPushButton *BtCancel;
    QPushButton *BtSair;
    QLabel *Status;

    QString Modo() const { return MOpcao; }

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void carregaMetas();
    void reset();
    void ajustaBotoes();
    void mostraLinhas();
    bool ValidadeExit();
    QDate validade() const;
    bool validadeEmBranco() const;
    void carrega(const TComissaoMeta &pComissao);
    void btIncComisClick();
    void BtOkClick();
    void BtExcClick();
    void BtPesqClick();
    void escolhePesquisa(int pLinha);
    void excluiTabela();
    bool trataTecla(QObject *pObjeto, int pTecla);

    TFbConexao &MConexao;
    QString MOpcao;
    bool MPesquisou = false;
    QString MCodVendedor;
    int MCodComissao = 0;
    QList<TLinhaComissaoMeta> m_linhas;
};
