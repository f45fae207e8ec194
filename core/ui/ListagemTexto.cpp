#include "core/ui/ListagemTexto.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace ListagemTexto {

namespace {

TImpressora &impressora()
{
    static TImpressora instalada;
    return instalada;
}

} // namespace

void Define(TImpressora pImpressora)
{
    impressora() = std::move(pImpressora);
}

bool Imprime(TFbConexao &pConexao, QWidget *pDono, const TListagemTexto &pListagem)
{
    if (!impressora())
        throw EBase(u"A impressão de relatórios não está disponível."_s);
    return impressora()(pConexao, pDono, pListagem);
}

} // namespace ListagemTexto
