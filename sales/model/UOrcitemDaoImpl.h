#pragma once
// Data access of table ORCITEM, the items of a quotation, and of the side rows kept per product
// of a quotation (promotions, kits).
#include "core/data/TCondicao.h"
#include "sales/model/UOrccabe.h"

#include <QString>

#include <optional>

class TFbConexao;

class TOrcitemDaoImpl
{
public:
    explicit TOrcitemDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The items the condition selects, every item for an empty one; none when none.
    std::optional<TColOrcitem> FRetornaColecao(const TCondicao &VpCondicao) const;
    /// The items of one quotation; a failure is raised again as CR + its message.
    std::optional<TColOrcitem> FRetornaColecao(const TOrccabe &vOrccabe) const;
    std::optional<TOrcitem> FRetorna(const QString &pCodempresa, const QString &pCodorc,
                                     const QString &pCodprod, const QString &pCodgrade) const;
    /// Writes answer whether they touched a row; failures raise the shared texts of the DAO.
    bool FInsere(const TOrcitem &pOrcitem) const;
    bool FUpdate(const TOrcitem &pOrcitem) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColOrcitem &pOrcitem) const;
    bool FUpdateColecao(const TColOrcitem &pOrcitem) const;
    bool FDeleta(const QString &pCodempresa, const QString &pCodorc, const QString &pCodprod,
                 const QString &pCodgrade) const;
    /// The promotion rows, respectively kit rows, of one product of the quotation.
    bool DeletaOrcItemPromocao(const QString &pCodempresa, const QString &pCodorc,
                               const QString &pCodProd) const;
    bool DeletaOrcItensKit(const QString &pCodempresa, const QString &pCodorc,
                           const QString &pCodProd) const;

private:
    std::optional<TColOrcitem> le(const TCondicao &pCondicao, bool pProdutoCompleto) const;

    TFbConexao &vConexao; // not owned
};
