#include "core/session/UFiliais.h"

std::optional<TFiliais> TColFiliais::FRetorna(const QString &pCodEmpresa) const
{
    for (const TFiliais &filial : *this)
        if (filial.Codempresa == pCodEmpresa)
            return filial;
    return std::nullopt;
}
