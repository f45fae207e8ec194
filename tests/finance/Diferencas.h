#pragma once
// The properties in which two models differ, for the failure messages of the finance tests.
#include "core/util/Util.Propriedades.h"

#include <QString>
#include <QStringList>

#include <string>

template <TModelo T> std::string diferencas(const T &pObtido, const T &pEsperado)
{
    QStringList linhas;
    const auto lista =
        Propriedades::diferencas(TObjetoConst(pEsperado), TObjetoConst(pObtido), true);
    if (lista)
        for (const TDiferenca &d : *lista)
            linhas << d.Texto;
    return linhas.join(QStringLiteral("; ")).toStdString();
}
