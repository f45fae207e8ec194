#pragma once
// "Localizações do produto": where a product is kept in a branch, with the full address of each
// location.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TFbConexao;

class TFrmLocalProduto : public QDialog
{
    Q_OBJECT
public:
    TFrmLocalProduto(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// Shows the locations of the product in the branch with their formatted addresses.
    /// Raises "Houve um problema ao exibir as localizações." and the cause on failure.
    static void MostraLocalizacoes(TFbConexao &pConexao, const QString &pCodempresa,
                                   const QString &pCodprod, QWidget *pDono = nullptr);
    /// The same for one grade and lot, with the location texts as stored.
    static void MostraLocalizacoes(TFbConexao &pConexao, const QString &pCodempresa,
                                   const QString &pCodprod, const QString &pCodlote,
                                   const QString &pCodgrade, QWidget *pDono = nullptr);

    /// An address of 50 characters or more becomes its first 47 and "...".
    static QString EnderecoCurto(const QString &pEndereco);

    QLabel *lbProduto;
    QTableWidget *grdLocalizacoes;
    QLabel *lbDica;
    QLabel *lbLegenda;
    QPushButton *btnVoltar;
    QStatusBar *StatusBar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void carrega(const QString &pCodempresa, const QString &pCodprod, const QString &pCodlote,
                 const QString &pCodgrade, bool pPorGradeELote);
    void mostraEnderecoCompleto(int pLinha);

    TFbConexao &vConexao;
};
