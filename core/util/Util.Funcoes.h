#pragma once
// Unit Util.Funcoes: the utility singleton. Its methods are implemented per topic in
// Util.Funcoes.<Topico>.cpp.
#include "core/util/Util.Propriedades.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace Util::Funcoes {

/// Shape of the difference list of `TFuncoes::ComparaObjetos`.
enum TModeloLista { mlLog = 0, mlTratar = 1 };

/// Property names split by kind; both absent when the object is missing or publishes nothing.
struct TPropriedades
{
    std::optional<QStringList> Simples;
    std::optional<QStringList> Classes; // object-typed: sub-objects and lists of models
};

class TFuncoes
{
public:
    /// The one instance, made on first use (thread-safe) and kept until the process ends.
    static TFuncoes &get();

    TFuncoes(const TFuncoes &) = delete;
    TFuncoes &operator=(const TFuncoes &) = delete;

    // Property access by name and object copying.
    void PreenchePropriedade(TObjeto pObjeto, const QString &pPropertyName,
                             const QVariant &pValue) const;
    QVariant ValorPropriedade(TObjetoConst pObjeto, const QString &pPropertyName) const;
    /// Names of the properties that are not object-typed; none when the object is missing or
    /// publishes nothing, empty when all of them are object-typed.
    std::optional<QStringList> RetornaListaPropriedades(TObjetoConst pObjeto) const;
    TPropriedades RetornaListaPropriedadesDivididas(TObjetoConst pObjeto) const;
    QVariant CopiaObjeto(TObjetoConst pObj) const;
    template <TModelo T>
    T CopiaObjeto(const T &pObj) const
    {
        return Propriedades::copia(pObj);
    }
    /// Copies `pObj1` into `pObj2` (sub-objects as new deep copies; a list gets copies of the
    /// source's elements appended). Nothing unless both are present and of the same type.
    void CopiaObjeto(TObjetoConst pObj1, TObjeto pObj2) const;
    /// Differences from `pObj1` (old) to `pObj2` (new); none when equal, the same object,
    /// missing or of different types. `mlLog`: "Nome: De antigo para novo" lines, sub-objects'
    /// lines inline; `mlTratar`: one entry per property with the old and new values, or with the
    /// sub-object's own entries in `Sub`.
    std::optional<std::vector<TDiferenca>> ComparaObjetos(TObjetoConst pObj1, TObjetoConst pObj2,
                                                          TModeloLista pModeloLista) const;

private:
    TFuncoes() = default;
};

} // namespace Util::Funcoes
