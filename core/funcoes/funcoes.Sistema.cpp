#include "core/funcoes/funcoes.Sistema.h"

#include "core/util/UClassFuncoes.Maquina.h"

#include <QPrinterInfo>

namespace funcoes {

QString NomeComputador()
{
    return UClassFuncoes::TFuncoes::NomeComputador();
}

int indiceImpressora(const QString &pNome, const QStringList &pImpressoras)
{
    for (qsizetype k = 0; k < pImpressoras.size(); ++k)
        if (pImpressoras[k].compare(pNome, Qt::CaseInsensitive) == 0)
            return int(pImpressoras.size() - k - 1);
    return -1;
}

int RetornaIndiceImpressora(const QString &Nome)
{
    return indiceImpressora(Nome, QPrinterInfo::availablePrinterNames());
}

} // namespace funcoes
