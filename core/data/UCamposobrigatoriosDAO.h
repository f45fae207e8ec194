#pragma once
// Data access of CAMPOSOBRIGATORIOS.
#include "core/data/TCondicao.h"
#include "core/data/UCamposobrigatorios.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCamposobrigatoriosDAO
{
public:
    explicit TCamposobrigatoriosDAO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The row of the pair, or a new object (Id 0) when there is none.
    TCamposobrigatorios Retorna(const QString &pRotina, const QString &pCampo) const;
    /// None when no row qualifies.
    std::optional<TColCamposobrigatorios> RetornaColecao(const TCondicao &pCondicao) const;
    /// Id 0 inserts a new row; a read row is updated. True, or raises.
    bool AlteraOuInsere(const TCamposobrigatorios &pCamposobrigatorios) const;
    bool InsereColecao(const TColCamposobrigatorios &pCamposobrigatorios) const;
    bool Deleta(int pId) const;

private:
    TFbConexao &vConexao;
};
