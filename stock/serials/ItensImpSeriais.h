#pragma once
// "Controle de Série": the serial-controlled components of a kit imported into a document, each
// given exactly as many serials as its quantity before the import goes on.
#include "stock/serials/classKit.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPushButton;
class QTableWidget;
class TFbConexao;

class TFItensInfSeriais : public QDialog
{
public:
    TFItensInfSeriais(TFbConexao &pConexao, const QString &pCodEmpresa, QWidget *pParent = nullptr);

    /// The same collection: after OK its components point to their serial lists; otherwise every
    /// component's list is taken off. The lists made here go into VfListas, the caller's, which
    /// must outlive the components' use of them.
    TComponentesKit &FInformaSeriaisProdImp(TComponentesKit &VfObjCompKit,
                                            const QString &VfCodPedido,
                                            std::vector<std::unique_ptr<TColSerial>> &VfListas);

    /// Marks the rows of the component's code and shows its serials.
    void GridCompSelectCell(int pLinha);
    /// The serial dialog for the marked component.
    void InformaSeriaisComponente();
    void BtOKClick();
    /// The serials shown, in the grid's order.
    QStringList SeriaisMostrados() const;

    QTableWidget *GridComp;
    QTableWidget *GridSeriais;
    QPushButton *BtSeries;
    QPushButton *BtOK;
    QPushButton *BtCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    QString Texto(const QTableWidget *pGrade, int pLinha, int pColuna) const;
    void CarregaMascaraQuantidade();
    void CarregaGridSeriais(const QString &pCodProd);
    void OrdenaGridSeriais();
    bool SeriaisCompletos(const QString &pCodProd, double pQuantidade, int &pInformados) const;
    void AtribuiSeriaisComponente(const QString &pCodProd, TColSerial *pLista);
    static double ValorDaCelula(const QString &pTexto);

    TFbConexao &MConexao; // not owned
    QString MCodEmpresa;
    QString MCodPedido;
    QString MMascQuant;
    TComponentesKit *ObjComponentesKit = nullptr;                // not owned
    std::vector<std::unique_ptr<TColSerial>> *MListas = nullptr; // the caller's
};
