#pragma once
// Data access of table FORMULASDIFAL.
#include "core/data/ColunasDao.h"
#include "tax/config/UFormulasdifal.h"

#include <optional>

class TFbConexao;

class TFormulasdifalDao : public TDaoPorChave<TFormulasdifal, TColFormulasdifal>
{
public:
    explicit TFormulasdifalDao(TFbConexao &pConexao);

    /// Every formula by ascending ID; none when the table is empty.
    std::optional<TColFormulasdifal> FRetornaColecao() const
    {
        return lista(TCondicao(), QStringLiteral("ID"));
    }
    std::optional<TFormulasdifal> FRetorna(int pId) const;
    /// The database numbers the new row whatever the record's Id; the record keeps its value.
    /// True once the statement ran; failures raise the shared texts of TFormulasdifalDao.
    bool FInsere(const TFormulasdifal &pFormulasdifal) const;
    bool FUpdate(const TFormulasdifal &pFormulasdifal) const;
    bool FDeleta(int pId) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColFormulasdifal &pFormulasdifal) const;
    bool FUpdateColecao(const TColFormulasdifal &pFormulasdifal) const;
};
