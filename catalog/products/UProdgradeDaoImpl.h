#pragma once
// Data access of table PRODGRADE, keyed by product and grade.
#include "catalog/products/CadastroDao.h"
#include "catalog/products/UProdgrade.h"

#include <QString>

#include <optional>

class TFbConexao;

class TProdgradeDaoImpl : public TCadastroDao<TProdgrade, TColProdgrade>
{
public:
    explicit TProdgradeDaoImpl(TFbConexao &pConexao);

    /// The rows the condition selects, every row for a blank one; none when no row comes.
    std::optional<TColProdgrade> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TProdgrade> FRetorna(const QString &pCodprod, const QString &pCodgrade) const;
    /// The first product grade with the barcode; none without one.
    std::optional<TProdgrade> FRetorna(const QString &pCodBarra) const;
    /// True once the statement ran, also when no row matched; failures raise the shared texts
    /// of TProdgradeDaoImpl.
    bool UpdateInsere(const TProdgrade &pProdgrade) const;
    bool FDeleta(const QString &pCodprod, const QString &pCodgrade) const;
    /// Deletes every grade of the product.
    bool DeletaGeral(const QString &pCodprod) const;
    /// True when the pair has a row whose ATIVA is not "S"; false for "S" or no row.
    bool GradeDesativada(const QString &pCodProd, const QString &pCodGrade) const;
};
