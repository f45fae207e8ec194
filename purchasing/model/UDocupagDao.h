#pragma once
// Data access of table DOCUPAG, the payables.
#include "core/data/ColunasDao.h"
#include "finance/payables/UDocupag.h"

#include <QString>

#include <optional>

class TDocupagDao : private TDaoPorChave<TDocupag, TColDocupag>
{
public:
    explicit TDocupagDao(TFbConexao &pConexao);

    /// Every payable for an empty condition; none when no row matches.
    std::optional<TColDocupag> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TDocupag> FRetorna(const QString &pCodempresa, const QString &pTipodocto,
                                     const QString &pCoddocto, const QString &pCodfornec) const;
    /// The first payable of the operation's order number.
    std::optional<TDocupag> FRetorna(const QString &pNumOrd) const;
    /// True once the statement ran; failures raise the shared texts of TDocupagDao.
    bool FInsere(const TDocupag &pDocupag) const;
    bool FInsereColecao(const TColDocupag &pDocupag) const;
    bool FUpdate(const TDocupag &pDocupag) const;
    bool FUpdateColecao(const TColDocupag &pDocupag) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipodocto, const QString &pCoddocto,
                 const QString &pCodfornec) const;
    /// The payables with a movement in that batch liquidation, once per movement; empty when
    /// none.
    TColDocupag RetornaColecaoPorLiquidacaoLote(int pNumLiquidacao) const;
};
