#pragma once
// Property access by name, deep copies and comparison of models (class methods).
#include "core/util/Util.Propriedades.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace UClassFuncoes::TFuncoes {

/// Writes the value by property name (ignoring case); never raises: a missing object, an unknown
/// name, a read-only property or a value that does not convert leave the object as it was.
void PreenchePropriedade(TObjeto pObjeto, const QString &pPropertyName, const QVariant &pValue);
/// Null when the object is missing or no property has the name. Enumerations give their ordinal
/// (Booleans a bool), a character its code, dates their QDate/QDateTime.
QVariant ValorPropriedade(TObjetoConst pObjeto, const QString &pPropertyName);
/// Every property name, object-typed ones included, sorted ignoring case; none when the object
/// is missing or publishes nothing.
std::optional<QStringList> RetornaListaPropriedades(TObjetoConst pObjeto);
/// Deep copy held in a variant of the source's type; invalid when the source is missing.
QVariant CopiaObjeto(TObjetoConst pObj);
template <TModelo T> T CopiaObjeto(const T &pObj)
{
    return Propriedades::copia(pObj);
}
/// True when both are missing or equal in depth (lists element by element, then properties).
bool ComparaObjetos(TObjetoConst pObj1, TObjetoConst pObj2);

} // namespace UClassFuncoes::TFuncoes
