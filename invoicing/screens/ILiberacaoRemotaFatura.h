#pragma once
// What the release password dialog needs of the invoicing screen: the code of the release request
// it made, the text of the sale sent with it, and where the result goes.
#include <QString>

class ILiberacaoRemotaFatura
{
public:
    virtual ~ILiberacaoRemotaFatura() = default;

    /// The request text of the sale being invoiced (LIBERAPEDIDO.DADOS).
    virtual QString FMontaDadosRequis() const = 0;

    /// Released: by the password typed or by an approved request.
    bool MChecaLibRemota = false;
    /// Number of the last release request recorded (0: none).
    int Cod = 0;
};
