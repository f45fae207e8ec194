#pragma once
// "Controle de Lote": the lots of the lot-controlled items of an order imported into an invoice,
// proposed first-expiring first or chosen product by product, each product's lots adding up to
// its quantity before the invoice takes them.
#include "stock/lots/ClassLote.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QPushButton;
class QStatusBar;
class QTableWidget;
class TFbConexao;

/// A row of the invoice typing screen's lot exchange table.
struct TLinhaMvLotesTmp
{
    QString CodEmpresa;
    QString TipoMov;
    QString Documento;
    QString CodProd;
    QString CodLote;
    QDate Dt_Fabricacao;
    QDate Dt_Validade;
    QString CodFornec;
    QString DoctoOrig;
    double Quantidade = 0;
};

/// What the dialog needs of the invoice typing screen: its lot exchange table and its lot entry
/// screen, which fills that table with the lots typed for one product.
class IDigEmNfLotes
{
public:
    virtual ~IDigEmNfLotes() = default;
    virtual std::vector<TLinhaMvLotesTmp> MvLotesTmp() const = 0;
    virtual void EsvaziaMvLotesTmp() = 0;
    /// Shows the lot entry screen modally for inclusion ("I").
    virtual void LancaLote(const QString &pProduto, const QString &pTotalLancar) = 0;
};

class TFInfLoteImpOrc : public QDialog
{
public:
    TFInfLoteImpOrc(TFbConexao &pConexao, IDigEmNfLotes &pDigEmNf, const QString &pCodEmpresa,
                    QWidget *pParent = nullptr);

    /// The products with their lots, owned by the caller; none when cancelled.
    std::unique_ptr<ClassLote::TColProdsLotes> FInformaLotes();

    QTableWidget *GridProd = nullptr;
    QTableWidget *GridLotes = nullptr;
    QPushButton *BtLotes = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;
    QStatusBar *StatusBar1 = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void PCarregaProdutos();
    QString FDescricaoDoProduto(const QString &pCodProd);
    void PDistribuiLotes();
    void PMostraLotesDoProduto(const QString &pCodProd);
    void PCarregaLotesInformados(const QString &pCodProd);
    bool FValidaQuantidades();
    void BtLotesClick();
    void BtOkClick();
    void BtCancelarClick();
    QString FormataQuantidade(double pValor) const;
    static double ValorDoTexto(const QString &pTexto);

    TFbConexao &MConexao;
    IDigEmNfLotes &MDigEmNf;
    QString MCodEmpresa;
    QString MMascQuant;
    int MConfLoteSaida = 0;
    std::unique_ptr<ClassLote::TColProdsLotes> ObjColProdsLotes;
};
