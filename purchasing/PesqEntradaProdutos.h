#pragma once
// "Pesquisa de Entradas": the filters of a search of the received invoices of the logged
// branch; on OK the invoices found are in vListaNfs.
#include "purchasing/model/UNfentrc.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TFbConexao;

class TFPesqEntradaProdutos : public QDialog
{
    Q_OBJECT
public:
    explicit TFPesqEntradaProdutos(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *edtNumNf;
    QLineEdit *CodFornece;
    QLineEdit *NomeFornece; ///< read-only
    QLineEdit *DataIni;
    QLineEdit *DataFim;
    QCheckBox *CkDataEmissao;
    QPushButton *btnOk;
    QPushButton *btnLimpar;
    QPushButton *btnCancelar;

    std::optional<TColNfentrc> vListaNfs; ///< the caller's after OK
    bool MCancelar = false;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    /// pComEnter: the field was left with Enter (an empty one opens the supplier search).
    bool CodForneceExit2(bool pComEnter);
    bool validaDataIni();
    bool validaDataFim();
    void btnOkClick();
    void limpa();
    static QString textoData(const QLineEdit *pCampo); ///< empty when nothing was typed

    TFbConexao &vConexao;
};
