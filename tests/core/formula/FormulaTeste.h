#pragma once
// Compiles and reads formulas in tests, turning failures into their messages.
#include "core/formula/prExpr.h"
#include "tests/support/TLocaleDoTeste.h"

#include <QLocale>
#include <QString>

#include <functional>

namespace formulaTeste {

/// The message of what the call raised, or "(nada)" when it raised nothing.
inline QString mensagemDe(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const EBase &erro) {
        return erro.Message();
    }
    return QStringLiteral("(nada)");
}

/// Compiles the formula and reads its text, the way the system's callers do.
inline QString texto(const QString &pFormula, const prExpr::TFuncaoIdentificador &pId = {})
{
    return prExpr::CompilaExpressao(pFormula, pId)->AsString();
}

/// The numbers are written with "." unless a test sets another locale.
class TLocalePadrao : public TLocaleDoTeste
{
public:
    explicit TLocalePadrao(const QLocale &pLocale = QLocale::c())
        : TLocaleDoTeste(pLocale)
    {}
};

} // namespace formulaTeste
