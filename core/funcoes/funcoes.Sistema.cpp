#include "core/funcoes/funcoes.Sistema.h"

#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Maquina.h"

#include <QFile>
#include <QPrinterInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace funcoes {

bool CriaDiretorio(const QString &Pasta)
{
    std::error_code erro;
    const std::filesystem::path caminho(QFile::encodeName(Pasta).toStdString());
    if (std::filesystem::is_directory(caminho, erro))
        return true;
    if (std::filesystem::create_directories(caminho, erro)
        || std::filesystem::is_directory(caminho))
        return true;
    TMessageUtil::Alerta(u"Erro ao criar diretório.\r"_s
                         + QString::fromLocal8Bit(erro.message().c_str()));
    return false;
}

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
