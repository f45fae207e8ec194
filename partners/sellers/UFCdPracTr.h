#pragma once
// The register of sales territories: a code, a description and the cities of each territory.
// Edits are kept on the screen until Ok writes them at once, so cancelling touches nothing
// stored, and no transaction stays open on the shared connection while the user works.
#include "partners/sellers/UPracaTrabalho.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFbConexao;

class TFCdPracTr : public QWidget
{
    Q_OBJECT
public:
    TFCdPracTr(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *CodPraca;
    QLineEdit *Descricao;
    QTableWidget *GridPracTra; // the search grid
    QWidget *PnlCidades;
    QComboBox *cbEstados;
    QLineEdit *CodCidade;
    QComboBox *MostraCidade; // data: the city code
    QTableWidget *GridCidades;
    QPushButton *BtIncCidade;
    QPushButton *BtExcCidade;
    QPushButton *BtVoltarCid;
    QPushButton *BtInc;
    QPushButton *BtAlt;
    QPushButton *BtExc;
    QPushButton *BtCons;
    QPushButton *BtLista;
    QPushButton *BtPesq;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QPushButton *BtAnterior;
    QPushButton *BtProximo;
    QPushButton *BtCidades;
    QPushButton *BtVoltar;
    QPushButton *BtSair;
    QLabel *Status;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void HabilitaOpcao();
    void PExecutaOpcao(const QString &pOpcao);
    bool temPracas();
    bool CodPracaExit2();
    bool DescricaoExit2();
    void PMostraDados(const QString &pCodigo);
    void mostraCidades();
    void BtOkClick();
    void BtCancelarClick();
    void BtExcClick();
    void BtPesqClick();
    void Voltacons(const QString &pCodigo);
    void BtVoltarClick();
    void navega(int pPasso);
    void BtCidadesClick();
    void cbEstadosEscolha();
    bool CodCidadeExit2();
    void BtIncCidadeClick();
    void BtExcCidadeClick();
    void BtVoltarCidClick();
    void ExcluiLocalizada();
    void PExclui();
    void PImprime();
    bool trataTecla(QObject *pObjeto, int pTecla);

    TFbConexao &vConexao;
    QString MOpcao;           // "", "I", "A", "E", "C", "P"
    bool m_localizada = false;
    QString MDescricao;       // the description as loaded
    QString MCodCidade;       // the city clicked in the city grid
    TPracaTrabalho m_edicao;  // the territory being edited, written only by Ok
};
