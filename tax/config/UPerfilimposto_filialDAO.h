#pragma once
// Data access of table PERFILIMPOSTO_FILIAL: the branches of the tax profiles.
#include "core/data/ColunasDao.h"
#include "tax/config/UPerfilimposto_filial.h"

#include <optional>

class TFbConexao;

class TPerfilimposto_filialDAO
    : public TDaoPorChave<TPerfilimposto_filial, TColPerfilimposto_filial>
{
public:
    explicit TPerfilimposto_filialDAO(TFbConexao &pConexao);

    /// None when no row matches.
    std::optional<TColPerfilimposto_filial> RetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    std::optional<TPerfilimposto_filial> Retorna(int pId) const;
    /// The record's Id goes as it is: 0 lets the database number the row. True, or raises.
    bool Insere(const TPerfilimposto_filial &pFilial) const;
    bool Update(const TPerfilimposto_filial &pFilial) const;
    /// Every branch of the profile pId_PerfilImposto.
    bool Deleta(int pId_PerfilImposto) const;
    bool InsereColecao(const TColPerfilimposto_filial &pLista) const;
    bool UpdateColecao(const TColPerfilimposto_filial &pLista) const;
};
