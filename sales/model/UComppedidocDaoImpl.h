#pragma once
// Data access of table COMPPEDIDOC, the complement of a sales-document header: the branch,
// customer and referring professional are read as their records and written as their codes.
#include "sales/model/UComppedidoc.h"

#include <QString>

#include <optional>

class TFbConexao;

class TComppedidocDaoImpl
{
public:
    explicit TComppedidocDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Every row; none when the table is empty.
    std::optional<TColComppedidoc> FRetornaColecao() const;
    std::optional<TComppedidoc> FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                         const QString &pCodpedido,
                                         const QString &pCodcliente) const;
    /// The record carries its branch and customer; the professional's commission is written as
    /// the professional has it now. Writes answer whether they touched a row; failures raise the
    /// shared texts of the DAO.
    bool FInsere(const TComppedidoc &pComppedidoc) const;
    /// By branch, document type and number (CODCLIENTE is written, not matched); false for none.
    bool FUpdate(const TComppedidoc *pComppedidoc) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipopedido, const QString &pCodpedido,
                 const QString &pCodcliente) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColComppedidoc &pComppedidoc) const;
    bool FUpdateColecao(const TColComppedidoc &pComppedidoc) const;

private:
    std::optional<TColComppedidoc> le(const QString &pSql,
                                      const QList<std::pair<QString, QString>> &pValores) const;

    TFbConexao &vConexao; // not owned
};
