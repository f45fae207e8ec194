#pragma once
// The branch business object: the way in to the branches for the session and the screens.
#include "core/data/TCondicao.h"
#include "core/session/UFiliais.h"

#include <QString>

#include <optional>

class TFbConexao;

class TFilialBO
{
public:
    /// The one instance, on the shared connection.
    static TFilialBO &getInstancia();
    /// Makes the session take its branches from this object; once at start-up.
    static void RegistraNaSessao();

    /// On the shared connection, looked up at each call.
    TFilialBO() = default;
    explicit TFilialBO(TFbConexao &pConexao)
        : vConexao(&pConexao)
    {}

    /// None when no branch has the code. Raises "Falha ao buscar dados da Filial "<code>"." +
    /// CR + the reason.
    std::optional<TFiliais> RetornaFilial(const QString &pCodEmpresa) const;
    /// The branches satisfying the condition, in pOrdem (both may be empty: every branch); an
    /// empty list when none. Raises "Falha ao buscar lista de filiais." + CR + the reason.
    TColFiliais RetornaListaFiliais(const TCondicao &pCondicao, const QString &pOrdem) const;

private:
    TFbConexao &conexao() const;

    TFbConexao *vConexao = nullptr; // not owned
};
