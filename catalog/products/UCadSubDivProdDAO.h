#pragma once
// Data access of table CADSUBDIVPROD, the products a principal product is divided into.
#include "catalog/products/UCadSubDivProd.h"
#include "core/data/UGenericDAO.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCadSubDivProdDAO : public TGenericDAOTipado<TCadSubDivProd>
{
public:
    explicit TCadSubDivProdDAO(TFbConexao &pConexao);

    /// None when no row matches.
    std::optional<TColCadSubDivProd> RetornaLista(const TCondicao &pCondicao);
    /// The principal product's subdivisions with their description, reference and units; none
    /// for a blank code or no row. A failure raises its message, a line break and its class name.
    std::optional<TColCadSubDivProd> RetornaListaParaClonagem(const QString &pCodProd) const;
};
