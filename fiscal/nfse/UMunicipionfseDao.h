#pragma once
// Data access of table MUNICIPIONFSE, the municipality where the services of a sales document
// are rendered when it is not the branch's own.
#include "fiscal/nfse/UMunicipionfse.h"

#include <QString>

#include <optional>

class TFbConexao;

class TMunicipionfseDao
{
public:
    explicit TMunicipionfseDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when the document's services are rendered in the branch's municipality.
    std::optional<TMunicipionfse> FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                           const QString &pCodpedido) const;

private:
    TFbConexao &vConexao; // not owned
};
