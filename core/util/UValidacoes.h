#pragma once
// Taxpayer-number and state-registration checks of the branch, supplier and carrier records.
#include <QString>

class TValidacoes
{
public:
    TValidacoes() = delete;

    /// "J" checks a CNPJ (the alphanumeric form included), any other type a CPF. The usual
    /// punctuation of a stored number (points, slash, hyphen) is ignored. Never raises.
    static bool ValidaCPFCNPJ(const QString &PCgcCpf, const QString &pTipoPessoa);

    /// "ISENTO" is valid everywhere; a state code not in the table (lower case included) accepts
    /// any non-empty text. Never raises.
    static bool ValidaInscEst(const QString &IE, const QString &UF);
};
