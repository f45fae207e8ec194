#pragma once
// One REST request over the program's HTTP transport.
#include "core/net/Model.REST.h"
#include "platform/net/THttpTransporte.h"

#include <QString>

class TRESTBO
{
public:
    TRESTBO() = delete;

    /// Throws for a request that cannot be sent (no base URL, no route, no method, a JSON body
    /// that does not parse). A failed exchange never throws: it answers status 400 with
    /// "Erro ao realizar requisição: " and the reason.
    static TRESTResponseDTO Request(const TRESTRequestDTO &pDados,
                                    const TConfiguracaoHttp &pConfiguracao = TConfiguracaoHttp());
    /// SHA-256 of the text's UTF-8 bytes, 64 lower-case hexadecimal digits.
    static QString GeraSHA256(const QString &pTexto);
};

/// The reason of a failed exchange as the answer body shows it: only what follows
/// "REST request failed: ", then only what follows the first ": ".
QString limpaMensagemErroREST(const QString &pMensagem);
