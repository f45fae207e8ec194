#pragma once
// Data access of tables CARTCON (card operators, agreements, digital-wallet payees) and
// CARTCONCOMPL (their contract rate per branch).
#include "core/data/TCondicao.h"
#include "partners/records/UCartcon.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCartconcomplDao
{
public:
    explicit TCartconcomplDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when the table is empty.
    std::optional<TColCartconcompl> FRetornaColecao() const;
    std::optional<TCartconcompl> FRetorna(const QString &pCodigo, const QString &pCodempresa) const;
    /// The rows of every branch of the code; none when there is none.
    std::optional<TColCartconcompl> FRetorna(const QString &pCodigo) const;
    /// True once the statement ran, also when no row matched; failures raise the shared texts of
    /// TCartconcomplDao.
    bool FInsere(const TCartconcompl &pCartconcompl) const;
    bool FUpdate(const TCartconcompl &pCartconcompl) const;
    bool FDeleta(const QString &pCodigo, const QString &pCodempresa) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCartconcompl &pCartconcompl) const;
    bool FUpdateColecao(const TColCartconcompl &pCartconcompl) const;

private:
    TFbConexao &vConexao; // not owned
};

class TCartconDao
{
public:
    explicit TCartconDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The agreements the condition selects, every one for an empty condition, each with its
    /// complement rows; none when no row matches.
    std::optional<TColCartcon> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TCartcon> FRetorna(const QString &pCodigo) const;
    /// By the code in the outside application; IDOperadora is not read and stays 0.
    std::optional<TCartcon> FRetorna2(const QString &pCOD_CONV_JAVA) const;
    /// Neither IDOPERADORA nor the complement rows are written. True when a row was written;
    /// failures raise the shared texts of TCartconDao.
    bool FInsere(const TCartcon &pObjCartcon) const;
    bool FUpdate(const TCartcon &pObjCartcon) const;
    /// Leaves the complement rows in place.
    bool FDeleta(const QString &pCodigo) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCartcon &pColeCartcon) const;
    bool FUpdateColecao(const TColCartcon &pColeCartcon) const;
    /// Whether some agreement satisfies the condition (any for an empty one).
    bool VerificaSeExiste(const TCondicao &pCondicao) const;

private:
    std::optional<TColCartcon> le(const QString &pSql, const TCondicao &pCondicao) const;

    TFbConexao &vConexao; // not owned
};
