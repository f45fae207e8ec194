#pragma once
// The tax authority's rejection codes the program explains to the user in plain language
// (MENSAGENSNFE rows of TIPO "SEFAZ"), in the order they are written.
#include <QString>

#include <span>

namespace MensagensSefaz {

struct TMensagemSefaz
{
    const char16_t *codigo;
    const char16_t *regra;    ///< the rule as the integration manual words it
    const char16_t *amigavel; ///< nullptr: "A SEFAZ REJEITOU. MOTIVO: " and the rule in capitals
};

std::span<const TMensagemSefaz> Lista();
/// The text the user is shown for pMensagem.
QString MensagemAmigavel(const TMensagemSefaz &pMensagem);
/// The row of pCodigo; nullptr when the list has none.
const TMensagemSefaz *Mensagem(QStringView pCodigo);

} // namespace MensagensSefaz
