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
    std::optional<TMvusoserial> FRetorna(const QString &pCodempresa, const QString &pCoddocto,
                                         const QString &pTipodocto, const QString &pCodcliente,
                                         const QString &pCodprod, const QString &pNumserie,
                                         int pId_item) const;
    /// True, or raises the shared text of the DAO.
    bool FInsere(const TMvusoserial &pMvusoserial) const;
    /// The row with its key; whether one went.
    bool FDeleta(const TMvusoserial &pMvusoserial) const;
    bool FDeleta(const QString &pCodempresa, const QString &pCoddocto, const QString &pTipodocto,
                 const QString &pCodcliente, const QString &pCodprod, const QString &pNumserie,
                 int pId_item) const;
    /// Every column is in the key: nothing to rewrite; whether the row is there.
    bool FUpdate(const TMvusoserial &pMvusoserial) const;
    /// Each row in order, stopping at the first that fails (false).
    bool FInsereColecao(const TColMvusoserial &pMvusoserial) const;
    bool FUpdateColecao(const TColMvusoserial &pMvusoserial) const;
    /// Every row of the document; whether any went.
    bool DeletaCompleto(const QString &pCodempresa, const QString &pCoddocto,
                        const QString &pCodcliente, const QString &pTipodocto) const;

private:
    TFbConexao &vConexao; // not owned
};
