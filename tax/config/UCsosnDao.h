#pragma once
// Data access of table CSOSN, the Simples Nacional codes.
#include "core/data/ColunasDao.h"
#include "tax/config/UCsosn.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCsosnDao : public TDaoPorChave<TCsosn, TColCsosn>
{
public:
    explicit TCsosnDao(TFbConexao &pConexao);

    /// Every row, in the server's order; none when the table is empty.
    std::optional<TColCsosn> FRetornaColecao() const { return lista(TCondicao()); }
    std::optional<TCsosn> FRetorna(const QString &pCodcsosn) const;
    /// True once the statement ran; failures raise the shared texts of TCsosnDao.
    bool FInsere(const TCsosn &pCsosn) const;
    bool FUpdate(const TCsosn &pCsosn) const;
    bool FDeleta(const QString &pCodcsosn) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCsosn &pCsosn) const;
    bool FUpdateColecao(const TColCsosn &pCsosn) const;
};
