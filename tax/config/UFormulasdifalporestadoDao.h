#pragma once
// Data access of table FORMULASDIFALPORESTADO.
#include "core/data/ColunasDao.h"
#include "tax/config/UFormulasdifalporestado.h"

#include <QString>

#include <optional>

class TFbConexao;

class TFormulasdifalporestadoDao
    : public TDaoPorChave<TFormulasdifalporestado, TColFormulasdifalporestado>
{
public:
    explicit TFormulasdifalporestadoDao(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColFormulasdifalporestado> FRetornaColecao() const { return lista(TCondicao()); }
    /// The rows of that origin state; none without one.
    std::optional<TColFormulasdifalporestado> FRetornaColecao(const QString &pUFOrigem) const;
    std::optional<TFormulasdifalporestado> FRetorna(const QString &pUforigem,
                                                    const QString &pUfdestino) const;
    /// A plain insert: an existing pair raises the shared insert text.
    bool FInsere(const TFormulasdifalporestado &pFormulasdifalporestado) const;
    /// Each element replaces the row of its pair or adds one; stops at the first false.
    bool FInsereColecao(const TColFormulasdifalporestado &pFormulasdifalporestado) const;
    bool FUpdate(const TFormulasdifalporestado &pFormulasdifalporestado) const;
    bool FUpdateColecao(const TColFormulasdifalporestado &pFormulasdifalporestado) const;
    bool FDeleta(const QString &pUforigem, const QString &pUfdestino) const;
    /// Whether a pair uses the formula for either kind of customer. Raises "Ocorreu um erro ao
    /// verificar se fórmula está em uso." + CR + "Motivo: " + the reason.
    bool FormulaDifalEmUso(int pID) const;
};
