#pragma once
// The monthly goals in R$ of one seller, edited in a grid and saved at once.
#include "partners/sellers/UClassCadMetaVend.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TFbConexao;

class TFrmCadMetaVend : public QWidget
{
    Q_OBJECT
public:
    TFrmCadMetaVend(TFbConexao &pConexao, const QString &pCodVendedor,
                    const QString &pNomeVendedor, QWidget *pParent = nullptr);

    /// Columns of the grid.
    enum Coluna { MARCADOR, MesAno, Meta, Base };

    QLineEdit *edtCodVendedor;
    QLineEdit *edtNomeVendedor;
    QCheckBox *cbBaseMeta;
    QLineEdit *edtBaseMeta;
    QTableWidget *dbgMetaVendedor;
    QPushButton *BtInc;
    QPushButton *BtExc;
    QPushButton *BtOk;
    QPushButton *BtSair;

    /// Fills the grid from the stored months of the seller.
    void Carrega();

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void celulaAlterada(QTableWidgetItem *pItem);
    void adicionaLinha(const TClassCadMetaVend &pLinha);
    void inverteMarcador(int pLinha);
    void ajustaBotoes();
    TColClassCadMetaVend linhas(bool pSoMarcadas) const;
    void BtIncClick();
    void BtOkClick();
    void BtExcClick();

    TFbConexao &vConexao;
    bool m_carregando = false;
};
