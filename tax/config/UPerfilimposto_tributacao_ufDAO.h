#pragma once
// Data access of table PERFILIMPOSTO_TRIBUTACAO_UF: the ICMS treatment per state of the taxation
// variants.
#include "core/data/ColunasDao.h"
#include "tax/config/UPerfilimposto_tributacao_uf.h"

#include <optional>

class TFbConexao;

class TPerfilimposto_tributacao_ufDAO
    : public TDaoPorChave<TPerfilimposto_tributacao_uf, TColPerfilimposto_tributacao_uf>
{
public:
    explicit TPerfilimposto_tributacao_ufDAO(TFbConexao &pConexao);

    /// None when no row matches.
    std::optional<TColPerfilimposto_tributacao_uf> RetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    std::optional<TPerfilimposto_tributacao_uf> Retorna(int pId) const;
    /// True, or raises.
    bool Insere(const TPerfilimposto_tributacao_uf &pTributacaoUF) const;
    bool Update(const TPerfilimposto_tributacao_uf &pTributacaoUF) const;
    /// The rows of the profile pId; with pIdTribEspecifica above 0 only those of that variant.
    bool Deleta(int pId, int pIdTribEspecifica) const;
    bool InsereColecao(const TColPerfilimposto_tributacao_uf &pLista) const;
    bool UpdateColecao(const TColPerfilimposto_tributacao_uf &pLista) const;
};
