#pragma once
// Data access of table CADFABR, the manufacturers.
#include "purchasing/model/UCadfabr.h"

#include <optional>

class TFbConexao;

class TCadfabrDao
{
public:
    explicit TCadfabrDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    std::optional<TColCadfabr> FRetornaColecao() const;
    std::optional<TCadfabr> FRetorna(const QString &pCodfabric) const;
    /// The first manufacturer of that name, case ignored.
    std::optional<TCadfabr> FRetornaPorDescricao(const QString &pDescricao) const;
    /// True, or raises.
    bool FInsere(const TCadfabr &pCadfabr) const;
    bool FUpdate(const TCadfabr &pCadfabr) const;
    bool FDeleta(const QString &pCodfabric) const;
    bool FInsereColecao(const TColCadfabr &pCadfabr) const;
    bool FUpdateColecao(const TColCadfabr &pCadfabr) const;
    /// The greatest code plus one, five digits ("00001" on an empty table).
    QString RetornaProxCod() const;

private:
    TFbConexao &vConexao; // not owned
};
