#pragma once
// Data access of table PERICXA, the cash-entry period of each branch.
#include "core/data/ColunasDao.h"
#include "finance/cash/UPericxa.h"

#include <QString>

#include <optional>

class TPericxaDao : private TDaoPorChave<TPericxa, TColPericxa>
{
public:
    explicit TPericxaDao(TFbConexao &pConexao);

    std::optional<TColPericxa> FRetornaColecao() const;
    std::optional<TPericxa> FRetorna(const QString &pCodempresa) const;
    /// True once the statement ran; failures raise the shared texts of TPericxaDao.
    bool FInsere(const TPericxa &pPericxa) const;
    bool FInsereColecao(const TColPericxa &pPericxa) const;
    bool FUpdate(const TPericxa &pPericxa) const;
    bool FUpdateColecao(const TColPericxa &pPericxa) const;
    bool FDeleta(const QString &pCodempresa) const;
};
