#pragma once
// Data access of table ESTADOS.
#include "core/data/ColunasDao.h"
#include "core/session/UEstados.h"

#include <QString>

#include <optional>

class TFbConexao;

class TEstadosDao : public TDaoPorChave<TEstados, TColEstados>
{
public:
    explicit TEstadosDao(TFbConexao &pConexao);

    /// None when the table is empty.
    std::optional<TColEstados> FRetornaColecao() const;
    /// None when no state has the abbreviation (compared exactly).
    std::optional<TEstados> FRetorna(const QString &pEstado) const;
    /// True once the statement ran; failures raise the shared texts of TEstadosDao.
    bool FInsere(const TEstados &pEstados) const;
    bool FUpdate(const TEstados &pEstados) const;
    bool FDeleta(const QString &pEstado) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColEstados &pLista) const;
    bool FUpdateColecao(const TColEstados &pLista) const;
};
