#pragma once
// Data access of table ENCEFAT, the closing record of a settled sales document.
#include "core/data/ColunasDao.h"
#include "sales/model/UEncefat.h"

#include <optional>

class TFbConexao;

class TEncefatDao : public TDaoPorChave<TEncefat, TColEncefat>
{
public:
    explicit TEncefatDao(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColEncefat> FRetornaColecao() const;
    std::optional<TEncefat> FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                     const QString &pCodpedido) const;
    /// Writes answer true once they ran, also when no row matched (read first to know);
    /// failures raise the shared texts of the DAO.
    bool FInsere(const TEncefat &pEncefat) const;
    bool FUpdate(const TEncefat &pEncefat) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                 const QString &pCodpedido) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColEncefat &pEncefat) const;
    bool FUpdateColecao(const TColEncefat &pEncefat) const;
};
