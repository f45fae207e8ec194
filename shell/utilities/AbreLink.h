#pragma once
// Opening a web address from the program: only http and https, through the desktop's handler,
// never through a shell.
#include <QString>

/// Opens the address; empty when it opened, otherwise why it did not ("Endereço inválido: …",
/// "Não foi possível abrir …").
QString AbreLinkWeb(const QString &pEndereco);
