#pragma once
// The parameter access object: the parameter rows every screen reads, kept after the first read.
#include "parameters/company/UParacad.h"

#include <optional>

class TFbConexao;

class TParametrosBO
{
public:
    /// The one instance, on the shared connection.
    static TParametrosBO &getInstancia();
    static TParametrosBO &get() { return getInstancia(); }
    /// Gives the shared routines of core what they read of the parameters; once at start-up.
    static void RegistraServicosFuncoes();

    TParametrosBO() = default;
    explicit TParametrosBO(TFbConexao &pConexao)
        : vConexao(&pConexao)
    {}

    /// The PARACAD row, read on first use and kept; an empty table gives empty parameters.
    /// Raises "Falha ao buscar ParaCad." + CR + the reason.
    const TParacad &ParaCad();

private:
    TFbConexao &conexao() const;

    TFbConexao *vConexao = nullptr; // not owned; null: the shared connection
    std::optional<TParacad> vParaCad;
};
