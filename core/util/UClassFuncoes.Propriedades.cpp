#include "core/util/UClassFuncoes.Propriedades.h"

namespace UClassFuncoes::TFuncoes {

void PreenchePropriedade(TObjeto pObjeto, const QString &pPropertyName, const QVariant &pValue)
{
    Propriedades::preenche(pObjeto, pPropertyName, pValue);
}

QVariant ValorPropriedade(TObjetoConst pObjeto, const QString &pPropertyName)
{
    return Propriedades::valor(pObjeto, pPropertyName);
}

std::optional<QStringList> RetornaListaPropriedades(TObjetoConst pObjeto)
{
    return Propriedades::nomes(pObjeto, true);
}

QVariant CopiaObjeto(TObjetoConst pObj)
{
    return Propriedades::copia(pObj);
}

bool ComparaObjetos(TObjetoConst pObj1, TObjetoConst pObj2)
{
    return Propriedades::iguais(pObj1, pObj2);
}

} // namespace UClassFuncoes::TFuncoes
