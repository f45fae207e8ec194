#pragma once
// Data access of table PROFISSIONAL.
#include "partners/records/UProfissional.h"

#include <QString>

#include <optional>

class TFbConexao;
class TCondicao;

class TProfissionalDao
{
public:
    explicit TProfissionalDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Every professional of every branch; none when the table is empty.
    std::optional<TColProfissional> FRetornaColecao() const;
    std::optional<TProfissional> FRetorna(const QString &pCodprof,
                                          const QString &pCodempresa) const;
    /// The first professional with the code in any branch.
    std::optional<TProfissional> RetornaSemEmpresa(const QString &pCodprof) const;
    /// Branch, seller and the seller's branch must be set. True once the statement ran;
    /// failures raise the shared texts of TProfissionalDao.
    bool FInsere(const TProfissional &vpObjProfissional) const;
    bool FUpdate(const TProfissional &vpObjProfissional) const;
    bool FDeleta(const QString &pCodprof, const QString &pCodempresa) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColProfissional &vpColeProfissional) const;
    bool FUpdateColecao(const TColProfissional &vpColeProfissional) const;

private:
    std::optional<TColProfissional> le(const QString &pSql, const TCondicao &pCondicao,
                                       bool pFilialVendSoComFilial) const;

    TFbConexao &vConexao; // not owned
};
