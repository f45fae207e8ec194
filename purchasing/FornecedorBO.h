#pragma once
// Finding a supplier by its code or by its CPF/CNPJ, and validating its documents, for the goods
// receipt.
#include "partners/records/UFornecedor.h"

#include <QString>

#include <optional>

class TFbConexao;

class TFornecedorBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TFornecedorBO &getInstancia();
    explicit TFornecedorBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// A text shorter than 7 characters is a supplier code, a longer one a CPF/CNPJ compared
    /// exactly with the stored one. None when no supplier matches.
    std::optional<TFornecedor> RetornaFornecedor(const QString &pCodFornec) const;
    /// Empty when no supplier matches.
    QString RetornaNome(const QString &pCodFornec) const;
    bool ValidaCPFCNPJ(const TFornecedor &pFornecedor) const;
    /// An exempt ("ISENTO") registration and a natural person pass without a check.
    bool ValidaInscESt(const TFornecedor &pFornecedor) const;

private:
    TFbConexao &vConexao; // not owned
};
