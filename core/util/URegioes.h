#pragma once
// Geographic regions of the Brazilian states, as the interstate tax rules compare them.
#include <QString>

/// In this order: callers compare by order (South and Southeast first).
enum TRegioes { tpSul, tpSudeste, tpNorte, tpNordeste, tpCentroOeste };

class TRegioesUtil
{
public:
    static bool RegiaoSul(const QString &pEstado);
    static bool RegiaoSudeste(const QString &pEstado);
    static bool RegiaoNorte(const QString &pEstado);
    static bool RegiaoNordeste(const QString &pEstado);
    static bool RegiaoCentroOeste(const QString &pEstado);
    /// The region of the code, ignoring case; a code of no region gives `tpSul`.
    static TRegioes Regiao(const QString &pEstado);
};
