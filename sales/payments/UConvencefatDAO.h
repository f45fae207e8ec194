#pragma once
// Data access of table CONVENCEFAT, and the writing of a sale's agreement card payments to it.
#include "core/data/ColunasDao.h"
#include "sales/payments/UConvencefat.h"

#include <optional>

class TFbConexao;
class TVenda;

class TConvencefatDAO : public TDaoPorChave<TConvencefat, TColConvencefat>
{
public:
    explicit TConvencefatDAO(TFbConexao &pConexao);

    /// The rows the condition selects, every row for a blank one; none when no row comes.
    std::optional<TColConvencefat> RetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TConvencefat> Retorna(const QString &pCodempresa, const QString &pTipopedido,
                                        const QString &pCodpedido, const QString &pConvenio,
                                        const QString &pMatricula) const;
    /// Writes answer true once they ran, also when no row matched; failures raise the shared
    /// texts of the DAO.
    bool Insere(const TConvencefat &pConvencefat) const;
    bool Update(const TConvencefat &pConvencefat) const;
    bool Deleta(const QString &pCodempresa, const QString &pTipopedido, const QString &pCodpedido,
                const QString &pConvenio, const QString &pMatricula) const;
    /// Stop at the first false; true for an empty list.
    bool InsereColecao(const TColConvencefat &pConvencefat) const;
    bool UpdateColecao(const TColConvencefat &pConvencefat) const;

    /// Adds each agreement card payment of the sale to the row of its agreement and registration,
    /// inserting the row when there is none. True when the last statement changed a row (false
    /// for a sale with no such payment). Runs on the caller's transaction.
    bool gravaConvEnceFat(const TVenda &pVenda) const;
};
