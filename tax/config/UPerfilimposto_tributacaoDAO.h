#pragma once
// Data access of table PERFILIMPOSTO_TRIBUTACAO over the generic DAO: the taxation variants of the
// tax profiles, optionally with their per-state rows.
#include "core/data/UGenericDAO.h"
#include "tax/config/UPerfilimposto_tributacao.h"

#include <optional>

class TFbConexao;

class TPerfilimposto_tributacaoDAO : public TGenericDAOTipado<TPerfilimposto_tributacao>
{
public:
    explicit TPerfilimposto_tributacaoDAO(TFbConexao &pConexao);

    /// None when no row matches. With pTributacaoUF each variant's per-state rows come along
    /// (none for a variant without any).
    std::optional<TColPerfilimposto_tributacao> RetornaColecao(const TCondicao &pCondicao,
                                                               bool pTributacaoUF);
    /// The first variant of the profile pId that also meets pCondicao (further tests that begin
    /// with AND); none when none.
    std::optional<TPerfilimposto_tributacao> Retorna(int pId, const TCondicao &pCondicao);
    /// The new ID goes into the record. True, or raises.
    bool Insere(TPerfilimposto_tributacao &pTributacao);
    bool Update(const TPerfilimposto_tributacao &pTributacao);
    /// The variants of the profile; with pId_Tributacao above 0 only that one.
    bool Deleta(int pId_PerfilImposto, int pId_Tributacao);
    bool InsereColecao(TColPerfilimposto_tributacao &pLista);
    bool UpdateColecao(const TColPerfilimposto_tributacao &pLista);
};
