#include "core/funcoes/funcoes.Servicos.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace funcoes {

TServicos &Servicos()
{
    static TServicos servicos;
    return servicos;
}

namespace interno {
[[noreturn]] void servicoAusente(const char *pNome)
{
    throw EBase(u"Serviço não disponível: "_s + QString::fromUtf8(pNome));
}
} // namespace interno

} // namespace funcoes
