#pragma once
// Data access of table CSOSN_CFOP, the CFOPs allowed with each CSOSN.
#include "core/data/ColunasDao.h"
#include "tax/config/UCsosn_cfop.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCsosn_cfopDAO : public TDaoPorChave<TCsosn_cfop, TColCsosn_cfop>
{
public:
    explicit TCsosn_cfopDAO(TFbConexao &pConexao);

    /// The links the condition selects (with or without its WHERE; every link for an empty
    /// one); none when no row comes.
    std::optional<TColCsosn_cfop> RetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    /// None means the CFOP may not be used with the CSOSN.
    std::optional<TCsosn_cfop> Retorna(const QString &pCsosn, const QString &pCfop) const;
    /// True once the statement ran; failures raise the shared texts of TCsosn_cfopDAO.
    bool Insere(const TCsosn_cfop &pCsosn_cfop) const;
    /// Both columns are the key: the row keeps its values.
    bool Update(const TCsosn_cfop &pCsosn_cfop) const;
    bool Deleta(const QString &pCsosn, const QString &pCfop) const;
    /// Stop at the first false; true for an empty list.
    bool InsereColecao(const TColCsosn_cfop &pCsosn_cfop) const;
    bool UpdateColecao(const TColCsosn_cfop &pCsosn_cfop) const;
};
