#pragma once
// Data access of table ESPELHOPEDIDOC. The digest is stored as given, never computed here.
#include "core/data/ColunasDao.h"
#include "sales/model/UEspelhopedidoc.h"

#include <optional>

class TFbConexao;

class TEspelhopedidocDaoImpl : public TDaoPorChave<TEspelhopedidoc, TColEspelhopedidoc>
{
public:
    explicit TEspelhopedidocDaoImpl(TFbConexao &pConexao);

    /// Every row of every branch; none when the table is empty.
    std::optional<TColEspelhopedidoc> FRetornaColecao() const;
    std::optional<TEspelhopedidoc> FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                            const QString &pCodpedido) const;
    /// Writes answer whether they touched a row; failures raise the shared texts of the DAO.
    bool FInsere(const TEspelhopedidoc &pEspelhopedidoc) const;
    /// MD5 and CODCLIENTE of the row with the model's key.
    bool FUpdate(const TEspelhopedidoc &pEspelhopedidoc) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                 const QString &pCodpedido) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColEspelhopedidoc &pEspelhopedidoc) const;
    bool FUpdateColecao(const TColEspelhopedidoc &pEspelhopedidoc) const;
};
