#pragma once
// Data access of table CLASFISC, the fiscal classifications, with the lookups by NCM and the
// allocation of new codes.
#include "catalog/products/UClasfisc.h"
#include "core/data/ColunasDao.h"

#include <optional>

class TFbConexao;

class TClasfiscDao : public TDaoPorChave<TClasfisc, TColClasfisc>
{
public:
    explicit TClasfiscDao(TFbConexao &pConexao);

    /// Every classification by NCM; none when the table is empty.
    std::optional<TColClasfisc> FRetornaColecao() const;
    /// None when no row has the code (or the web system's id).
    std::optional<TClasfisc> FRetorna(const QString &pCodclasfis) const;
    std::optional<TClasfisc> FRetorna(int pIdClasFiscJava) const;
    /// Writes answer true once they ran; failures raise the shared texts of the DAO.
    bool FInsere(const TClasfisc &pClasfisc) const;
    bool FUpdate(const TClasfisc &pClasfisc) const;
    bool FDeleta(const QString &pCodclasfis) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColClasfisc &pClasfisc) const;
    bool FUpdateColecao(const TColClasfisc &pClasfisc) const;
    /// The next free four-digit code from GEN_COD_CLASFISC, skipping codes typed by hand. Raises
    /// "Não há código livre para uma nova classificação fiscal." when every code is taken.
    QString ProximoCodigo() const;
    /// Whether the code, zero-filled to four, exists.
    bool buscaCodigoClasFisc(const QString &pCodigo) const;
    /// The code of a classification of that NCM; empty when none.
    QString RetornaCodigoPeloNCM(const QString &pNCM) const;
};
