#pragma once
// Data access of table CONVENCEFATVARPED, keyed by branch, invoice number and series, agreement
// and registration.
#include "core/data/ColunasDao.h"
#include "invoicing/model/UConvencefatvarped.h"

#include <QString>

#include <optional>

class TConvencefatvarpedDAO : private TDaoPorChave<TConvencefatvarped, TColConvencefatvarped>
{
public:
    explicit TConvencefatvarpedDAO(TFbConexao &pConexao);

    /// None when there is no such row.
    std::optional<TConvencefatvarped> Retorna(const QString &pCodempresa,
                                              const QString &pNumeronfe,
                                              const QString &pSerienfe, const QString &pConvenio,
                                              const QString &pMatricula) const;
    /// True, or raises the shared texts of TConvencefatvarpedDAO.
    bool Insere(const TConvencefatvarped &pConvencefatvarped) const;
    /// Every column but the key.
    bool Update(const TConvencefatvarped &pConvencefatvarped) const;
};
