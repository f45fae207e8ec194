#pragma once
// "Controle de Série": the serials of one component of a kit imported into a document, typed or
// picked among those in stock at the branch that are free or reserved for the document.
#include "stock/serials/ClassSeries.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TFbConexao;

class TFInfSeries : public QDialog
{
public:
    TFInfSeries(TFbConexao &pConexao, const QString &pCodEmpresa, QWidget *pParent = nullptr);

    /// After OK, a new list with one serial per row as typed; otherwise the list given, unchanged.
    std::unique_ptr<TColSerial> FRetornaSeriaisComponente(std::unique_ptr<TColSerial> VpColSeriais,
                                                          const QString &VpCodPedido);

    /// Enter in the grid, on its current row.
    void PEnterNaGrade();
    /// Up or Down on an empty cell: refused (true when the key is to be discarded).
    bool PSetaNaGrade();
    void BtOkClick();

    QLineEdit *CodProd;
    QLineEdit *MostraProd;
    QLineEdit *Quantidade;
    QTableWidget *GridSeries;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QStatusBar *StatusBar1;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QString Celula(int pLinha) const;
    void DefineCelula(int pLinha, const QString &pTexto);
    int QuantidadeInteira() const;
    int CelulasPreenchidas() const;
    void AvancaLinha();
    void FocaUltimaLinha();
    bool ValidaSerialDigitado(const QString &pSerial);
    bool SerialDisponivel(const QString &pSerial);
    void PBuscaSeriais();
    bool ValidaSeriais();

    TFbConexao &MConexao; // not owned
    QString MCodEmpresa;
    int MRestante = 0;
    QString MCodPedido;
};
