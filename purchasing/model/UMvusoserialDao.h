#pragma once
// Data access of table MVUSOSERIAL.
#include "core/data/TCondicao.h"
#include "purchasing/model/UMvusoserial.h"

#include <optional>

class TFbConexao;

class TMvusoserialDao
{
public:
    explicit TMvusoserialDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when none.
    std::optional<TColMvusoserial> FRetornaColecao(const TCondicao &pCondicao) const;
    /// True, or raises the shared text of the DAO.
    bool FInsere(const TMvusoserial &pMvusoserial) const;
    /// The row with its key; whether one went.
    bool FDeleta(const TMvusoserial &pMvusoserial) const;
    /// Every row of the document; whether any went.
    bool DeletaCompleto(const QString &pCodempresa, const QString &pCoddocto,
                        const QString &pCodcliente, const QString &pTipodocto) const;

private:
    TFbConexao &vConexao; // not owned
};
