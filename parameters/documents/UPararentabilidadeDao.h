#pragma once
// Data access of table PARARENTABILIDADE, one row for the whole company, without a key: the
// statements cover every row. ATIVARENTABILIDADE is read but never written.
#include "core/data/TCondicao.h"
#include "parameters/documents/UPararentabilidade.h"

#include <optional>

class TFbConexao;

class TPararentabilidadeDao
{
public:
    explicit TPararentabilidadeDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The first row; pCondicao, when given, begins with AND. None when no row comes.
    std::optional<TPararentabilidade> FRetorna(const TCondicao &pCondicao = TCondicao()) const;
    /// The rows the condition (which carries its own WHERE) selects; none when no row comes.
    std::optional<TColPararentabilidade>
    FRetornaColecao(const TCondicao &pCondicao = TCondicao()) const;
    /// Writes answer whether a row was touched; failures raise the shared texts of this class.
    bool FInsere(const TPararentabilidade &pObj) const;
    /// Every row takes the values.
    bool FUpdate(const TPararentabilidade &pObj) const;
    /// pCondicao, when given, begins with AND; an empty one deletes every row.
    bool FDeleta(const TCondicao &pCondicao = TCondicao()) const;
    bool FInsereColecao(const TColPararentabilidade &pLista) const;
    bool FUpdateColecao(const TColPararentabilidade &pLista) const;

private:
    TFbConexao &vConexao; // not owned
};
