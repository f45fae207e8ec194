#pragma once
// Data access of table CST_CFOP, with the choice of a document header's CFOP allowed for a CST.
#include "core/data/ColunasDao.h"
#include "tax/config/UCst_cfop.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCst_cfopDao : public TDaoPorChave<TCst_cfop, TColCst_cfop>
{
public:
    explicit TCst_cfopDao(TFbConexao &pConexao);

    /// The links the condition selects (every link for an empty one); none when no row comes.
    std::optional<TColCst_cfop> FRetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    /// The link with exactly these codes; none means the CFOP may not be used with the CST.
    std::optional<TCst_cfop> FRetorna(const QString &pCodtribut, const QString &pCfop) const;
    /// The first link of the code; none without one.
    std::optional<TCst_cfop> FRetorna(const QString &pCodtribut) const;
    /// True, or raises "Ocorreu um erro ao tentar inserir os dados da TCst_cfopDao." + CR +
    /// "Motivo: " + the reason (also the update and delete texts).
    bool FInsere(const TCst_cfop &pCst_cfop) const;
    /// Both columns are the key: the row keeps its values.
    bool FUpdate(const TCst_cfop &pCst_cfop) const;
    bool FDeleta(const QString &pCodtribut, const QString &pCfop) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCst_cfop &pCst_cfop) const;
    bool FUpdateColecao(const TColCst_cfop &pCst_cfop) const;
    /// Of the one or two CFOPs of a header ("5102/6102": characters 1 to 4, then 6 to 9), the
    /// first that is linked to the CST and registered in CFOP; empty when neither is.
    QString FRetornaCST_CFOP(const QString &pCst, const QString &pCfopCabecalho) const;
};
