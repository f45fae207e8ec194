#pragma once
// Data access of the entry invoices of ICMS-ST restitutions.
#include "core/data/TCondicao.h"
#include "invoicing/model/URestituicaoicmsstentdev.h"

#include <optional>

class TFbConexao;

class TRestituicaoicmsstentdevDAO
{
public:
    explicit TRestituicaoicmsstentdevDAO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The entries the condition selects (WHERE put in front when it has none); none when no row.
    std::optional<TColRestituicaoicmsstentdev> RetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TRestituicaoicmsstentdev> Retorna(int pId) const;
    /// Id 0 lets the database number the row; the entry number is stored trimmed.
    bool Insere(const TRestituicaoicmsstentdev &pRestituicaoicmsstentdev) const;
    /// Every column but the ID, on the row of the record's ID.
    bool Update(const TRestituicaoicmsstentdev &pRestituicaoicmsstentdev) const;
    bool InsereColecao(const TColRestituicaoicmsstentdev &pLista) const;
    bool UpdateColecao(const TColRestituicaoicmsstentdev &pLista) const;
    bool Deleta(int pId) const;
    /// Every entry of that restitution.
    bool DeletaPedido(int pIDRestituicaoICMSSTDev) const;

private:
    TFbConexao &vConexao; // not owned
};
