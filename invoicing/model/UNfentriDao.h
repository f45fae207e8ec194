#pragma once
// Data access of table NFENTRI, the items of received invoices: the reading by key.
#include "invoicing/model/UNfentri.h"

#include <QString>

#include <optional>

class TFbConexao;

class TNfentriDao
{
public:
    explicit TNfentriDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The item, with its product when pCarregaProduto; none when there is no such item.
    std::optional<TNfentri> FRetorna(const QString &pCodempresa, const QString &pNumeronf,
                                     const QString &pCodfornec, const QString &pCodprod,
                                     const QString &pCodgrade, int pId_Item,
                                     bool pCarregaProduto) const;

private:
    TFbConexao &vConexao; // not owned
};
