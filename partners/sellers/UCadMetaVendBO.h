#pragma once
// Saving the monthly value goals of one seller: the grid replaces the stored months at once.
#include "partners/sellers/UClassCadMetaVend.h"

#include <QString>

class TFbConexao;

class TCadMetaVendBO
{
public:
    explicit TCadMetaVendBO(TFbConexao &pConexao);

    /// Deletes the seller's months and inserts the rows, in one transaction: a failure (two
    /// rows of one month) leaves the stored months as they were.
    void Grava(const QString &pCodVendedor, const TColClassCadMetaVend &pLinhas);
    /// Deletes the stored ones among the rows, in one transaction.
    void Exclui(const TColClassCadMetaVend &pMarcadas);

private:
    TFbConexao &vConexao;
};
