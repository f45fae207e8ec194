#pragma once
// Data access of table MOVIBAN, the bank movements. Operations by key and by origin document also
// take a branch of origin: a row matches when its CODEMPRESAORIGEM is null or that branch.
#include "core/data/TCondicao.h"
#include "finance/bank/UMoviban.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TFbConexao;

class TMovibanDao
{
public:
    explicit TMovibanDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// True once the statement ran, also when no row matched; failures raise the shared texts
    /// of TMovibanDao.
    bool FInsere(const TMoviban &pMoviban) const;
    bool FInsereColecao(const TColMoviban &pMoviban) const;
    /// Every column but the key and the branch of origin.
    bool FUpdate(const TMoviban &pMoviban) const;
    bool FUpdateColecao(const TColMoviban &pMoviban) const;
    bool FDeleta(const QString &pCodempresa, const QString &pCodEmpresaOrigem,
                 const QString &pCodbanco, const QString &pCodagen, const QString &pConta,
                 const QDateTime &pDatamov, const QString &pNumord) const;
    std::optional<TMoviban> FRetorna(const QString &pCodempresa, const QString &pCodEmpresaOrigem,
                                     const QString &pCodbanco, const QString &pCodagen,
                                     const QString &pConta, const QDateTime &pDatamov,
                                     const QString &pNumord) const;
    std::optional<TMoviban> FRetorna(const QString &pCodempresa, const QString &pCodEmpresaOrigem,
                                     const QString &pNumDocOrigem) const;
    std::optional<TColMoviban> FRetornaColecao(const QString &pCodEmpresa,
                                               const QString &pNumDocOrig,
                                               const QString &pCodEmpresaOrigem) const;
    /// Every movement for an empty condition; none when no row matches.
    std::optional<TColMoviban> RetornaColecao(const TCondicao &pCondicao) const;
    /// Whether the account has a movement matching each argument given (a branch also matches
    /// "ZZ"). A pDataMov that is no "dd/mm/yyyy" date raises before any query; a failing query
    /// raises too, rather than answering that there is none.
    bool LocalizaMovimento(const QString &pCodEmpresa, const QString &pCodEmpresaOrigem,
                           const QString &pCodBanco, const QString &pCodAgen, const QString &pConta,
                           const QString &pDataMov, const QString &pNumOrd,
                           const QString &pTipoLanc, const QString &pNumDoc) const;
    /// The bank movements of a batch liquidation of payables; empty when none.
    TColMoviban RetornaColecaoPorLiquidacaoLote(int pNumLiquidacao,
                                                const QString &pCodEmpresa) const;

private:
    std::optional<TColMoviban> le(const QString &pSql, const TCondicao &pCondicao) const;

    TFbConexao &vConexao; // not owned
};
