#pragma once
// Data access of table PROJETOC, the customer projects of the branches.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UProjetoc.h"

#include <QString>

#include <optional>

class TProjetocDao : private TDaoPorChave<TProjetoc, TColProjetoc>
{
public:
    explicit TProjetocDao(TFbConexao &pConexao);

    /// Every project of every branch; none when the table is empty.
    std::optional<TColProjetoc> FRetornaColecao() const;
    std::optional<TProjetoc> FRetorna(const QString &pCodempresa, int pCodproj) const;
    /// Writes the project's own number; true, or raises the shared texts of the DAO.
    bool FInsere(const TProjetoc &pProjetoc) const;
    bool FInsereColecao(const TColProjetoc &pProjetoc) const;
    bool FUpdate(const TProjetoc &pProjetoc) const;
    bool FUpdateColecao(const TColProjetoc &pProjetoc) const;
    bool FDeleta(const QString &pCodempresa, int pCodproj) const;
};
