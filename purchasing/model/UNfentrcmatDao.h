#pragma once
// Data access of table NFENTRCMAT, the headers of documents received on the materials side.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UNfentrcmat.h"

#include <QString>

#include <optional>

class TNfentrcmatDao : private TDaoPorChave<TNfentrcmat, TColNfentrcmat>
{
public:
    explicit TNfentrcmatDao(TFbConexao &pConexao);

    /// Every row of every branch; none when the table is empty.
    std::optional<TColNfentrcmat> FRetornaColecao() const;
    std::optional<TNfentrcmat> FRetorna(const QString &pCodempresa, const QString &pCodfornec,
                                        const QString &pNumeronf) const;
    /// True, or raises the shared texts of the DAO.
    bool FInsere(const TNfentrcmat &pNfentrcmat) const;
    bool FInsereColecao(const TColNfentrcmat &pNfentrcmat) const;
    /// False when no row has the key: nothing was updated.
    bool FUpdate(const TNfentrcmat &pNfentrcmat) const;
    bool FUpdateColecao(const TColNfentrcmat &pNfentrcmat) const;
    bool FDeleta(const QString &pCodempresa, const QString &pCodfornec,
                 const QString &pNumeronf) const;
    /// The invoice grouping (fatura) that holds the document's payables; empty when none.
    QString ExisteDocumentoAgrupado(const QString &pCodEmpresa, const QString &pCodFornecedor,
                                    const QString &pNumeroNf, const QString &pNumOrd) const;
};
