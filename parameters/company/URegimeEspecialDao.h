#pragma once
// Data access of table REGIMEESPECIAL, the special tax regimes of the branches.
#include "core/data/ColunasDao.h"
#include "parameters/company/URegimeEspecial.h"

#include <QDate>
#include <QString>

#include <optional>

class TFbConexao;

class TRegimeEspecialDao : public TDaoPorChave<TRegimeEspecial, TColRegimeEspecial>
{
public:
    explicit TRegimeEspecialDao(TFbConexao &pConexao);

    /// The branch's first regime of type 1; with a date, only one in force on it (first and
    /// last day included). None when there is none.
    std::optional<TRegimeEspecial> FRetornaCodEmpresa(const QString &pCodEmpresa,
                                                      const QDate &pData = {}) const;
    std::optional<TColRegimeEspecial> FRetornaColecao(const QString &pCodEmpresa) const;
    std::optional<TRegimeEspecial> FRetorna(int pId) const;
    /// Whether the branch has a regime of type 1.
    bool FRetornaRegistroTipo(const QString &pCodEmpresa) const;
    /// True when a row was written; failures raise the shared texts of TRegimeEspecialDao.
    bool FInsere(const TRegimeEspecial &pRegime) const;
    bool FUpdate(const TRegimeEspecial &pRegime) const;
    bool FDeleta(int pId) const;
    bool DeletaRegimeEmpresa(const QString &pCodEmpresa) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColRegimeEspecial &pLista) const;
    bool FUpdateColecao(const TColRegimeEspecial &pLista) const;
    /// The next number of generator GEN_REGIMEESPECIAL.
    int RetornaGenRegimeEspecial() const;
};
