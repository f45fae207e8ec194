#pragma once
// Data access of table VALORESDESCONTOATACADO, the wholesale discount granted per document item.
#include "core/data/TCondicao.h"
#include "sales/model/UValoresdescontoatacado.h"

#include <QString>

#include <optional>

class TFbConexao;

class TValoresdescontoatacadoDao
{
public:
    /// Without a connection, the program's shared one.
    explicit TValoresdescontoatacadoDao(TFbConexao *pConexao = nullptr);

    /// The rows the condition selects, every row for a blank one; none when none.
    std::optional<TColValoresdescontoatacado> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TValoresdescontoatacado>
    FRetorna(const QString &pCodempresa, const QString &pCodpedido, const QString &pTipopedido,
             const QString &pCodprod, const QString &pCodgrade, int pId_item) const;
    /// Whether a row was inserted; failures raise the shared texts of the DAO.
    bool FInsere(const TValoresdescontoatacado &pValoresdescontoatacado) const;
    /// False for no list or an empty one; else stop at the first false.
    bool FInsereColecao(const TColValoresdescontoatacado *pValoresdescontoatacado) const;
    /// Quantity, discount and date of the row with the record's key; true once it ran.
    bool FUpdate(const TValoresdescontoatacado &pValoresdescontoatacado) const;
    /// Stop at the first false; true for an empty list.
    bool FUpdateColecao(const TColValoresdescontoatacado &pValoresdescontoatacado) const;
    /// True once it ran.
    bool FDeleta(const QString &pCodempresa, const QString &pCodpedido, const QString &pTipopedido,
                 const QString &pCodprod, const QString &pCodgrade, int pId_item) const;
    /// Every row of the document; whether any was deleted.
    bool FDeletaPorPedido(const QString &pCodempresa, const QString &pCodpedido,
                          const QString &pTipopedido) const;
    /// Replaces the DAV's rows of type "55" with the list, under pCodPedido. False, with nothing
    /// changed, for a blank number or no list; false after the delete for an empty list.
    bool FInsereColecaoDAV(TColValoresdescontoatacado *pVlrDescAtacado, const QString &pCodPedido,
                           const QString &pCodEmpresa) const;

private:
    TFbConexao &vConexao; // not owned
};
