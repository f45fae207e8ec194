#pragma once
// Data access of table MOVIPAG, the movements of the payables.
#include "core/data/ColunasDao.h"
#include "finance/payables/UMovipag.h"

#include <QString>

#include <optional>

class TMovipagDao : private TDaoPorChave<TMovipag, TColMovipag>
{
public:
    explicit TMovipagDao(TFbConexao &pConexao);

    std::optional<TColMovipag> FRetornaColecao() const;
    std::optional<TMovipag> FRetorna(const QString &pCodempresa, const QString &pTipodocto,
                                     const QString &pCoddocto, const QString &pCodfornec,
                                     const QString &pNumord, const QString &pTipomov) const;
    /// True once the statement ran; failures raise the shared texts of TMovipagDao.
    bool FInsere(const TMovipag &pMovipag) const;
    bool FInsereColecao(const TColMovipag &pMovipag) const;
    bool FUpdate(const TMovipag &pMovipag) const;
    bool FUpdateColecao(const TColMovipag &pMovipag) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipodocto, const QString &pCoddocto,
                 const QString &pCodfornec, const QString &pNumord, const QString &pTipomov) const;
    /// Every movement of the order number, of any branch, document or type.
    bool FDeleta(const QString &pNumOrd) const;
    /// The movements of a batch liquidation; every branch for an empty one. Empty when none.
    TColMovipag RetornaColecaoPorLiquidacaoLote(int pNumLiquidacao,
                                                const QString &pCodEmpresa) const;
};
