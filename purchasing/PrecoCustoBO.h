#pragma once
// Cost records of received products: the current cost and average price of a product, the
// writing of a cost by codes and the return to the previous cost when an entry is undone.
#include "catalog/products/UProduto.h"

#include <QDate>
#include <QString>

class TFbConexao;

class TPrecoCustoBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TPrecoCustoBO &getInstancia();
    static TPrecoCustoBO &get() { return getInstancia(); }
    explicit TPrecoCustoBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// 0 without a stock row of the product, grade and branch.
    double RetornaPrecoCustoAtual(const QString &pCodprod, const QString &pCodGrade,
                                  const QString &pCodEmpresa) const;
    double RetornaPrecoMedioAtual(const QString &pCodprod, const QString &pCodGrade,
                                  const QString &pCodEmpresa) const;
    /// Nothing without a stock row; true.
    bool GravaPrecoCusto(const QString &pCodEmpresa, const QString &pCodGrade,
                         const QString &pCodProd, double pPrecoCusto) const;
    /// After an entry was removed: the cost of the latest earlier movement of that type and
    /// agent type becomes the product's again. A product without one is added to
    /// pProdNaoRetornouCusto for the caller to show.
    bool RetornaPrecoCustoAnterior(const QString &pCodEmpresa, const QString &pTipoMov,
                                   const QString &pTipoAgente, const QDate &pDt_Movimento,
                                   TProduto &pProduto, const QString &pCodGrade,
                                   QString &pProdNaoRetornouCusto) const;

private:
    TFbConexao &vConexao; // not owned
};
