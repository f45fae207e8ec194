#pragma once
// Data access of table LOGSISTEMA.
#include "shell/utilities/ULogSistema.h"

#include <optional>

class TFbConexao;
class TQueryBdeDbExpress;

class TLogSistemaDao
{
public:
    explicit TLogSistemaDao(TFbConexao &pConexao);

    /// None when no row has the key. Database errors reach the caller.
    std::optional<TLogSistema> FRetorna(int pID, const QString &pCodEmpresa,
                                        const QString &pRotina) const;
    /// The first row of the condition, a fixed text of the calling code (never user input).
    std::optional<TLogSistema> FRetorna(const QString &pFiltro) const;
    /// None when the table is empty.
    std::optional<TColLogSistema> FRetornaColecao() const;
    /// Writes report a failure to the user and to the daily log, and answer false.
    bool FInsere(const TLogSistema &pLogSistema) const;
    /// Stops at the first failure.
    bool FInsereColecao(const TColLogSistema &pLogSistema) const;
    bool FUpdate(const TLogSistema &pLogSistema) const;
    bool FUpdateColecao(const TColLogSistema &pLogSistema) const;
    bool FDelete(int pID, const QString &pCodEmpresa, const QString &pRotina) const;

private:
    std::optional<TColLogSistema> le(const QString &pSql,
                                     const std::function<void(TQueryBdeDbExpress &)> &pLiga,
                                     bool pSoPrimeira) const;
    bool escreve(const QString &pSql, const std::function<void(TQueryBdeDbExpress &)> &pLiga,
                 const QString &pFalha) const;

    TFbConexao &vConexao;
};
