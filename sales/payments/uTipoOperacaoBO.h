#pragma once
// The operation types as the sales business objects read them: the type itself and whether it
// generates receivables.
#include "parameters/company/UCdoperc.h"

#include <QString>

#include <optional>

class TFbConexao;

class TTipoOperacaoBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TTipoOperacaoBO &getInstancia();
    explicit TTipoOperacaoBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// True only when the type exists and its GERAREC is "S".
    bool retornaGeraReceber(const QString &pCodTipoOperacao) const;
    /// None when no type has the code.
    std::optional<TCdoperc> retornaTipoOperacao(const QString &pCodTipoOperacao) const;

private:
    TFbConexao &vConexao; // not owned
};
