#pragma once
// Data access of table LOTEMOVBAIXA, the quantities of lots that document items move; the
// database's triggers carry them into LOTES.
#include "catalog/products/ULotemovbaixa.h"
#include "core/data/TCondicao.h"

#include <optional>

class TFbConexao;

class TLotemovbaixaDaoImpl
{
public:
    explicit TLotemovbaixaDaoImpl(TFbConexao &pConexao);

    /// True, or raises. Where the table has ID_LOTE it gets the ID of the lot the movement
    /// refers to, else the movement's own ID_Lote.
    bool FInsere(const TLotemovbaixa &pLotemovbaixa) const;
    /// Writes the quantities, dates, origin document and lot-change columns of the row with the
    /// movement's key; whether a row changed.
    bool FUpdate(const TLotemovbaixa &pLotemovbaixa) const;

    /// The use of one lot by one document item; none when not stored.
    std::optional<TLotemovbaixa> FRetorna(const QString &pCodEmpresa, const QString &pTipomov,
                                          const QString &pDocumento, const QString &pCodProd,
                                          const QString &pCodlote, int pIdItem) const;
    /// The first use the condition selects.
    std::optional<TLotemovbaixa> fRetorna(const TCondicao &pCondicao) const;
    /// Every use the condition selects; none when none.
    std::optional<TColLotemovbaixa> FRetornaColecao(const TCondicao &pCondicao) const;
    /// The row with the use's key; whether one went.
    bool fDeleta(const TLotemovbaixa &pLotemovbaixa) const;
    /// Every lot of the item; whether any went.
    bool FDeletaCompleto(const QString &pCodEmpresa, const QString &pTipomov,
                         const QString &pDocumento, const QString &pCodProd, int pIdItem) const;

private:
    TFbConexao &vConexao; // not owned
    bool m_temIdLote = false;
};
