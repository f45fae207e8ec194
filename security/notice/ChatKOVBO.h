#pragma once
// The address of the maker's online help chat for the logged user.

#include <QString>

class TChatKOVBO
{
public:
    static TChatKOVBO &getInstancia();

    /// The template PARAFAT.MUDARCHAT chooses, "$nome" and "$codcliente" filled in.
    QString retornaLinkChatKOV() const;
    /// The same over given values (the user's name or login, the maker's customer code).
    static QString MontaLink(const QString &pModelo, const QString &pNome, const QString &pUsuario,
                             const QString &pCodCliente);
};
