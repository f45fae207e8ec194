#pragma once
// Data access of table ESPELHOPEDIDOI. The digest is stored as given, never computed here.
#include "core/data/ColunasDao.h"
#include "sales/model/UEspelhopedidoi.h"

#include <optional>

class TFbConexao;

class TEspelhopedidoiDaoImpl : public TDaoPorChave<TEspelhopedidoi, TColEspelhopedidoi>
{
public:
    explicit TEspelhopedidoiDaoImpl(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColEspelhopedidoi> FRetornaColecao() const;
    std::optional<TEspelhopedidoi> FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                            const QString &pCodpedido, const QString &pCodprod,
                                            const QString &pCodgrade, int pSequencia) const;
    /// By the model's key; raises "Erro ao obter registro de espelho do item." + CR + reason.
    std::optional<TEspelhopedidoi> FRetorna(const TEspelhopedidoi &pEspelhoI) const;
    /// Writes answer whether they touched a row; failures raise the shared texts of the DAO
    /// (the insert's with a CR before them).
    bool FInsere(const TEspelhopedidoi &pEspelhopedidoi) const;
    /// MD5 of the row with the model's key.
    bool FUpdate(const TEspelhopedidoi &pEspelhopedidoi) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipopedido, const QString &pCodpedido,
                 const QString &pCodprod, const QString &pCodgrade, int pSequencia) const;
    /// Raises "Erro ao deletar espelho do item." + CR + reason.
    bool FDeleta(const TEspelhopedidoi &pEspelhoI) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColEspelhopedidoi &pEspelhopedidoi) const;
    bool FUpdateColecao(const TColEspelhopedidoi &pEspelhopedidoi) const;
};
