#pragma once
// Data access of the cash accounts, the cost centres and the apportionment of documents.
#include "core/data/ColunasDao.h"
#include "finance/payables/UPcontas.h"

#include <QString>

#include <optional>

class TPcontasDao : private TDaoPorChave<TPcontas, TColPcontas>
{
public:
    explicit TPcontasDao(TFbConexao &pConexao);

    /// Every account for an empty condition (which may end in ORDER BY); none when no row.
    std::optional<TColPcontas> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TPcontas> FRetorna(const QString &pContacx) const;
    /// True, or raises the shared texts of TPcontasDao.
    bool FInsere(const TPcontas &pPcontas) const;
    bool FInsereColecao(const TColPcontas &pLista) const;
    bool FUpdate(const TPcontas &pPcontas) const;
    bool FUpdateColecao(const TColPcontas &pLista) const;
    bool FDeleta(const QString &pContacx) const;
};

class TCentrocustoDao : private TDaoPorChave<TCentrocusto, TColCentrocusto>
{
public:
    explicit TCentrocustoDao(TFbConexao &pConexao);

    std::optional<TColCentrocusto> FRetornaColecao() const;
    std::optional<TCentrocusto> FRetorna(const QString &pCentrocusto) const;
    bool FInsere(const TCentrocusto &pCentrocusto) const;
    bool FInsereColecao(const TColCentrocusto &pLista) const;
    bool FUpdate(const TCentrocusto &pCentrocusto) const;
    bool FUpdateColecao(const TColCentrocusto &pLista) const;
    bool FDeleta(const QString &pCentrocusto) const;
};

class TRateiocxacentrocustoDao
    : private TDaoPorChave<TRateiocxacentrocusto, TColRateiocxacentrocusto>
{
public:
    explicit TRateiocxacentrocustoDao(TFbConexao &pConexao);

    std::optional<TColRateiocxacentrocusto> FRetornaColecao() const;
    std::optional<TRateiocxacentrocusto>
    FRetorna(const QString &pCodempresa, const QString &pDocumento, const QString &pTipodocto,
             const QString &pCodagente, const QString &pTipoorigem, const QString &pCentrocusto,
             const QString &pContacx) const;
    bool FInsere(const TRateiocxacentrocusto &pRateio) const;
    bool FInsereColecao(const TColRateiocxacentrocusto &pLista) const;
    /// Value and sequence, by the seven key values.
    bool FUpdate(const TRateiocxacentrocusto &pRateio) const;
    bool FUpdateColecao(const TColRateiocxacentrocusto &pLista) const;
    bool FDeleta(const QString &pCodempresa, const QString &pDocumento, const QString &pTipodocto,
                 const QString &pCodagente, const QString &pTipoorigem, const QString &pCentrocusto,
                 const QString &pContacx) const;
    /// The whole apportionment of one document, every cost centre and account.
    bool FDeleta(const QString &pCodempresa, const QString &pDocumento, const QString &pTipodocto,
                 const QString &pCodagente, const QString &pTipoorigem) const;
};
