#pragma once
// Data access of table PRECOSESPECIAIS, the special prices of products.
#include "catalog/products/UPrecosDiferenciados.h"
#include "core/data/ColunasDao.h"

#include <QDate>
#include <QStringList>

#include <optional>

class TFbConexao;

class TPrecosespeciaisDao : public TDaoPorChave<TPrecosespeciais, TColPrecosespeciais>
{
public:
    explicit TPrecosespeciaisDao(TFbConexao &pConexao);

    /// The rows under the caller's text (its own WHERE), every row for a blank one; none when no
    /// row comes.
    std::optional<TColPrecosespeciais> RetornaColecao(const TCondicao &pCondicao) const;
    /// The first of those rows.
    std::optional<TPrecosespeciais> RetornaPrecoEspecial(const TCondicao &pCondicao) const;
    std::optional<TPrecosespeciais> Retorna(const QString &pCodprod,
                                            const QString &pCodcliente_status,
                                            const QDate &pDatainicial, const QDate &pDatafinal,
                                            const QString &pCodgrade) const;
    /// The product code of each row under the condition, repeats kept; none when no row comes.
    std::optional<QStringList> RetornaCodProd(const TCondicao &pCondicao) const;
    /// The rows of existing products under the condition, with the product's description and,
    /// where the row names a customer, the customer's name.
    std::optional<TColPrecosespeciais> RetornaColecaoEspecifica(const TCondicao &pCondicao) const;
    /// Each answers whether a row was written; failures raise the shared texts of the DAO.
    bool Insere(const TPrecosespeciais &pPrecosespeciais) const;
    /// Sets PRECO and MENORPRECO of the row with the record's key.
    bool Update(const TPrecosespeciais &pPrecosespeciais) const;
    bool Deleta(const QString &pCodprod, const QString &pCodcliente_status,
                const QDate &pDatainicial, const QDate &pDatafinal,
                const QString &pCodgrade) const;
    /// Stop at the first false; true for an empty list.
    bool InsereColecao(const TColPrecosespeciais &pPrecosespeciais) const;
    bool UpdateColecao(const TColPrecosespeciais &pPrecosespeciais) const;
};
