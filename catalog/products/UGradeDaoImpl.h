#pragma once
// Data access of table GRADE.
#include "catalog/products/UGrade.h"
#include "core/data/UGenericDAO.h"

#include <QString>

#include <optional>

class TFbConexao;

class TGradeDaoImpl : public TGenericDAOTipado<TGrade>
{
public:
    explicit TGradeDaoImpl(TFbConexao &pConexao);

    /// None when no grade has the code.
    std::optional<TGrade> FRetorna(const QString &pCodgrade);
    /// Every grade; none when the table is empty.
    std::optional<TColGrade> FRetornaColecao();
    /// The product's active grades (PRODGRADE.ATIVA "S"); none when it has none. Database errors
    /// pass unchanged.
    std::optional<TColGrade> FRetornaColecao(const QString &pCodProd);
    /// True, or raises the generic DAO's texts.
    bool FInsere(const TGrade &pGrade);
    bool FUpdate(const TGrade &pGrade);
    bool FDeleta(const QString &pCodgrade);
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColGrade &pLista);
    bool FUpdateColecao(const TColGrade &pLista);
    /// The grade's description; empty without a row (the standard grade "0000" has none).
    QString RetornaDescricaoGradeComum(const QString &pCodGrade) const;
};
