#include "core/util/Util.Funcoes.h"

namespace Util::Funcoes {

TFuncoes &TFuncoes::get()
{
    static TFuncoes instancia;
    return instancia;
}

void TFuncoes::PreenchePropriedade(TObjeto pObjeto, const QString &pPropertyName,
                                   const QVariant &pValue) const
{
    Propriedades::preenche(pObjeto, pPropertyName, pValue);
}

QVariant TFuncoes::ValorPropriedade(TObjetoConst pObjeto, const QString &pPropertyName) const
{
    return Propriedades::valor(pObjeto, pPropertyName);
}

std::optional<QStringList> TFuncoes::RetornaListaPropriedades(TObjetoConst pObjeto) const
{
    return Propriedades::nomes(pObjeto, false);
}

TPropriedades TFuncoes::RetornaListaPropriedadesDivididas(TObjetoConst pObjeto) const
{
    TPropriedades resultado;
    if (pObjeto.ausente() || pObjeto.tipo()->propriedades().empty())
        return resultado;
    resultado.Simples.emplace();
    resultado.Classes.emplace();
    for (const TPropriedade &propriedade : pObjeto.tipo()->propriedades())
        (propriedade.ehObjeto() ? *resultado.Classes : *resultado.Simples).append(propriedade.Nome);
    return resultado;
}

QVariant TFuncoes::CopiaObjeto(TObjetoConst pObj) const
{
    return Propriedades::copia(pObj);
}

void TFuncoes::CopiaObjeto(TObjetoConst pObj1, TObjeto pObj2) const
{
    Propriedades::copiaEm(pObj1, pObj2);
}

std::optional<std::vector<TDiferenca>>
TFuncoes::ComparaObjetos(TObjetoConst pObj1, TObjetoConst pObj2, TModeloLista pModeloLista) const
{
    return Propriedades::diferencas(pObj1, pObj2, pModeloLista == mlLog);
}

} // namespace Util::Funcoes
