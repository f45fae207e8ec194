#pragma once
// Data access of table CFOP, with the update-or-insert of the entry-CFOP conversion.
#include "core/data/ColunasDao.h"
#include "tax/config/UCfop.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCfopDao : public TDaoPorChave<TCfop, TColCfop>
{
public:
    explicit TCfopDao(TFbConexao &pConexao);

    /// The rows the condition selects (every row for an empty one), in the order of pOrdem, a
    /// constant of the caller ("1"); none when no row comes.
    std::optional<TColCfop> FRetornaColecao(const TCondicao &pCondicao = TCondicao(),
                                            const QString &pOrdem = QString()) const
    {
        return lista(pCondicao, pOrdem);
    }
    /// None when the CFOP is not registered. An older table without CFOPPADRAOENTRADA still reads.
    std::optional<TCfop> FRetorna(const QString &pCfop) const;
    /// True once the statement ran; failures raise the shared texts of TCfopDao.
    bool FInsere(const TCfop &pCfop) const;
    bool FUpdate(const TCfop &pCfop) const;
    bool FDeleta(const QString &pCfop) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCfop &pCfop) const;
    bool FUpdateColecao(const TColCfop &pCfop) const;
    /// Writes all nine columns, replacing the row of the same CFOP. Raises "Houve um erro ao
    /// gravar os CFOPs." + CR + the reason + CR + the class of the failure.
    bool AlteraOuInsere(const TCfop &pCfop) const;
    /// Each element in order, opening no transaction: those before a failure stay written. The
    /// failure's text gets CR and its class once more.
    bool AlteraOuInsereColecao(const TColCfop &pColCfop) const;
};
