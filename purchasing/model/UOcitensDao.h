#pragma once
// Data access of table OCITENS, the items of purchase orders.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UOccabec.h"
#include "purchasing/model/UOcitens.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TOcitensDao : private TDaoPorChave<TOcitens, TColOcitens>
{
public:
    explicit TOcitensDao(TFbConexao &pConexao);

    /// The items of the statement followed by pCondicao as it stands (the caller writes its own
    /// WHERE and ORDER BY); none when no row comes back.
    std::optional<TColOcitens> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TOcitens> FRetorna(const QString &pNumerooc, const QString &pCodempresa,
                                     const QString &pCoditem, const QString &pTipoitem,
                                     const QString &pCodgrade,
                                     const QDateTime &pDt_entrega) const;
    /// True, or raises the shared texts of the DAO.
    bool FInsere(const TOcitens &pOcitens) const;
    bool FInsereColecao(const TColOcitens &pOcitens) const;
    bool FUpdate(const TOcitens &pOcitens) const;
    bool FUpdateColecao(const TColOcitens &pOcitens) const;
    /// Deletes the rows that match the key parts given (empty texts and no date are left out).
    /// Refuses, raising, a call that gives no key part: it would empty the table.
    bool FDeleta(const QString &pNumerooc, const QString &pCodempresa, const QString &pCoditem,
                 const QString &pTipoitem, const QString &pCodgrade,
                 const QDateTime &pDt_entrega) const;
    /// Items of the order (every branch) of a product with grades still on grade "0000".
    int QtdItensGradeNaoFinalizados(const QString &pNumeroOC) const;
    /// The item's ICMS rate on every row of its order and product (any branch, grade or date).
    bool UpdateAliqICMSItem(const TOcitens &pOcItem) const;
};
