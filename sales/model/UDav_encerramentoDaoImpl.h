#pragma once
// Data access of table DAV_ENCERRAMENTO, the closing of a DAV at the cash desk.
#include "sales/model/UComppedidoc.h"

#include <QString>

#include <optional>

class TFbConexao;

class TDav_encerramentoDaoImpl
{
public:
    explicit TDav_encerramentoDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    std::optional<TDav_encerramento> FRetorna(const QString &pId_dav,
                                              const QString &pCodempresa) const;
    /// Replaces the closing of the same DAV and branch. Writes answer whether they touched a
    /// row; failures raise the shared texts of the DAO.
    bool FInsere(const TDav_encerramento &pDav_encerramento) const;
    /// Change and credit of the row of that branch and DAV.
    bool FUpdate(const TDav_encerramento &pDav_encerramento) const;
    bool FDeleta(const QString &pId_dav, const QString &pCodempresa) const;

private:
    TFbConexao &vConexao; // not owned
};
