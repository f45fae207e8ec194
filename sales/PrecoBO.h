#pragma once
// The price business object of sales: the prices of a product in a branch, the price a sale type
// selects with its discount and surcharge, the price of a sale unit and which special price a
// sale item takes.
#include "catalog/products/UPrecosDiferenciados.h"
#include "sales/model/UTipoDePedidoUtil.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class TFbConexao;

/// A dated price; current from DataIni to DataFim, both days included.
class TPrecoPromEsp
{
public:
    double Preco = 0;
    QDate DataIni;
    QDate DataFim;

    bool Vigente() const;
};

/// Four prices, index 0 to 3 for price 1 to 4.
using TVariosPrecos = std::array<double, 4>;

/// The prices of one product and grade.
class TPreco
{
public:
    double PrecoCusto = 0; ///< of the grade's stock row, grade kinds only
    double PrecoMedio = 0;
    double PrecoKit = 0;
    TVariosPrecos PrecoProduto{};
    double PrecoPorGrade = 0;
    TVariosPrecos PrecoPorLote{};
    TVariosPrecos PrecoPorUnidade{};
    TPrecoPromEsp PrecoPromocional;
    TPrecoPromEsp PrecoEspecial;
};

class TPrecoBO
{
public:
    /// One object per branch and kind of document, made on first use on the shared connection:
    /// a second branch gets its own prices, not those of the first call.
    static TPrecoBO &getInstancia(const QString &pCodEmp, TTipoDePedido pTipoDoc);
    TPrecoBO(TFbConexao &pConexao, const QString &pCodEmp, TTipoDePedido pTipoDoc)
        : MConexao(pConexao)
        , MCodEmp(pCodEmp)
        , MTipoDoc(pTipoDoc)
    {}

    /// None when the product is not found. Failures raise "Houve um erro ao consultar o preço
    /// do produto \"<code>\".\r" + message + "\r" + class name.
    std::optional<TPreco> RetornaPrecosDoProduto(const QString &pCodProd, const QString &pCodGrade,
                                                 bool pForcaBuscaCod) const;
    /// The grade price (when asked and above 0), the current promotional price, or list price
    /// pNumPreco + 1; 0 without product or for another number.
    double RetornaPrecoPraticado(int pNumPreco, const QString &pCodProd, const QString &pCodGrade,
                                 bool pForcaBuscaCod, bool pUsaPrecoGrade) const;
    /// The price the sale type selects (its Usarpreco left in pPrecoUtilizado), with its discount
    /// and surcharge in a DAV, pre-sale or DAV quotation; 0 without sale type or product.
    double RetornaPrecoPorTipoDeVenda(int &pPrecoUtilizado, const QString &pCodTipoVenda,
                                      const QString &pCodProd, const QString &pCodGrade,
                                      bool pForcaBuscaCod, bool pUsaPrecoGrade) const;
    /// pTipo "D" the sale type's discount on pPreco, "A" its surcharge (none on an invoice).
    double DescAcresPorTipoDeVenda(double pPreco, const QString &pCodTipoVenda,
                                   const QString &pTipo) const;
    /// The unit's price pNumPreco + 1 in the session's branch; the practised price of grade
    /// "0000" when the unit has none.
    double RetornaPrecoPorUnidade(int pNumPreco, const QString &pCodProd,
                                  const QString &pUnidade) const;

    /// From the product's loaded special prices, in their order: the first of the grade whose
    /// customer field is the customer, every customer ("ZZZZZZZZ"), "CLCLI" + the class or
    /// "TVEN" + the sale type. Its price (0 when none) and, in xDescPreco, the text that says why.
    static double RetornaPrecoEspecial(const QString &pCodgrade, const QString &pCodcliente,
                                       QString &xDescPreco,
                                       const std::optional<TColPrecosespeciais> &pColPrazoespecial,
                                       const QString &pTipodevenda, const QString &pClassific);

    const QString &CodEmp() const { return MCodEmp; }
    TTipoDePedido TipoDoc() const { return MTipoDoc; }

private:
    /// PARAFAT.PRECOPORFILIAL, read on the first price asked of this object.
    const QString &precoPorFilial() const;

    TFbConexao &MConexao; // not owned
    QString MCodEmp;
    TTipoDePedido MTipoDoc;
    mutable std::optional<QString> m_precoPorFilial;
};
