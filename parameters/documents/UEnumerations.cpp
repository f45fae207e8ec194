#include "parameters/documents/UEnumerations.h"

#include <QMetaEnum>

namespace {

/// The member's name; pForaDoIntervalo for a value that names none.
template <class TEnum> QString nomeDoMembro(TEnum pValor, const char *pForaDoIntervalo)
{
    const char *nome = QMetaEnum::fromType<TEnum>().valueToKey(int(pValor));
    return QString::fromLatin1(nome ? nome : pForaDoIntervalo);
}

} // namespace

namespace UEnumerations {

QString RetornaTextoMarcaBalanca(TMarcaBalancaCheckout pMarca)
{
    return nomeDoMembro(pMarca, "Outras");
}

QString RetornaTextoParidadeBalanca(TParidadeBalanca pParidade)
{
    return nomeDoMembro(pParidade, "Nenhum");
}

QString RetornaTextoControleFluxoBalanca(TControleFluxoBalanca pControle)
{
    // The first member is named apart from the parity's, but both are stored as "Nenhum".
    return pControle == Nenhum1 ? QStringLiteral("Nenhum") : nomeDoMembro(pControle, "Nenhum");
}

} // namespace UEnumerations
