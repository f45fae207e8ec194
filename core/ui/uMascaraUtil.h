#pragma once
// Display forms of Brazilian identifiers: postal code, CNPJ, CPF and telephone. Never raises.
#include <QString>

class TMascaraUtil
{
public:
    /// The digits of the trimmed text, in order.
    static QString retornaApenasNumeros(const QString &pConteudo);
    /// "00000-000" from eight digits; otherwise the digits (at most eight).
    static QString aplicaMascaraCEP(const QString &pCEP);
    /// "00.000.000/0000-00" from 14 digits (further ones dropped); otherwise the digits.
    static QString aplicaMascaraCNPJ(const QString &pCNPJ);
    /// "000.000.000-00" from 11 digits (further ones dropped); otherwise the digits.
    static QString aplicaMascaraCPF(const QString &pCPF);
    /// CNPJ form for more than 11 digits, else CPF form.
    static QString aplicaMascaraCNPJouCPF(const QString &pConteudo);
    /// "(00)00000-0000" with an area code, "0000-0000" without; 0800/0500/0300 numbers as
    /// digits; empty when the text holds no telephone number.
    static QString aplicaMascaraTelefone(const QString &pTelefone);
};
