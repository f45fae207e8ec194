#pragma once
// The seller who served the customer, asked for before a sale or an exchange is recorded: by
// code, from the list of active sellers, or from the badge read as barcode.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFbConexao;

class TFPedeVenPdv : public QDialog
{
    Q_OBJECT
public:
    TFPedeVenPdv(TFbConexao &pConexao, const QString &pInfCodBarrasVend,
                 const QString &pFiltrarVendedorEmp, bool pTroca, QWidget *pParent = nullptr);

    /// The seller's code (empty when none was given); pPediuVend tells whether one was.
    static QString RetornaVendedor(bool &pPediuVend, const QString &pInfCodBarrasVend,
                                   const QString &pFiltrarVendedorEmp, bool pTroca,
                                   const QString &pCodVend);

    /// The seller list: active sellers by name, of the logged branch or none when filtered.
    void AbreVendedores();
    /// The check of the code field; a barcode found closes the dialog at once.
    bool CodPedeVendExit();
    void BtOKClick();
    /// Esc and closing: in exchange mode only with a valid seller.
    void reject() override;

    QString vInfCodBarrasVend;
    QString vFiltrarVendedorEmp;
    bool vTroca = false;
    bool vPediuVendedor = false;
    QString vCodVendedor;

    QLineEdit *CodPedeVend;
    QComboBox *MostraPedeVend;
    QLabel *lblAviso;
    QPushButton *BtOK;
    QPushButton *BtSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    bool modoCodigoBarras() const;

    TFbConexao &vConexao;
};
