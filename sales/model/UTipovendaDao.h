#pragma once
// Data access of table TIPOVENDA, the sale types.
#include "core/data/TCondicao.h"
#include "sales/model/UTipovenda.h"

#include <QString>

#include <optional>

class TFbConexao;

class TTipovendaDao
{
public:
    explicit TTipovendaDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when there is no such type (or, with pSomenteAtivos, it is inactive).
    std::optional<TTipovenda> FRetorna(const QString &pCodtvenda, bool pSomenteAtivos) const;
    /// Every type (active ones with pSomenteAtivos) and the caller's whole condition line, if
    /// any. The progressive-discount fields are not read here. None when no row.
    std::optional<TColTipovenda> FRetornaColecao(const TCondicao &pCondicao,
                                                 bool pSomenteAtivos) const;
    /// The progressive-discount types that have (or, false, have not) a discount table; code,
    /// description and Ativo only.
    std::optional<TColTipovenda> FRetornaColecaoDescontoProgressivo(bool pComDesconto) const;
    bool FInsere(const TTipovenda &vpObjTipovenda) const;
    bool FUpdate(const TTipovenda &vpObjTipovenda) const;
    bool FDeleta(const QString &pCodtvenda) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColTipovenda &vpColeTipovenda) const;
    bool FUpdateColecao(const TColTipovenda &vpColeTipovenda) const;
    /// DESCPERC (pDesconto) or ACRESCIMOPERC of the type; 0 for a blank code or no row.
    double RetornaDescontoAcrescimoPercentual(const QString &pCodTipoVenda,
                                              bool pDesconto) const;

private:
    TFbConexao &vConexao; // not owned
};
