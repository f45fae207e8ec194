#pragma once
// Fixed-width texts of finance codes, and interest with fine of an overdue instalment.
#include <QString>

namespace funcoes {

struct TJurosMulta
{
    double Juros = 0;
    double Multa = 0;
};

/// Movement kind of the one-character codes (payables), 14 characters wide.
QString DescricaoTipoMovimento(const QString &Codigo);
/// Movement kind of the two-character codes (receivables), 14 characters wide.
QString DescricaoTipoMovimento2(const QString &Codigo);
/// "C", "D" or a blank for the two-character codes.
QString NaturezaTipoMovimento(const QString &Codigo);
/// The receivable status text (16 characters) for Tipo "R"; empty otherwise.
QString DescricaoSituacaoDocumento(const QString &Tipo, const QString &Codigo);

/// Taxa is a monthly percentage, Multa a percentage; "C" compounds the interest daily.
TJurosMulta CalculaJurosMulta(const QString &Tipo, double Valor, double Taxa, double Dias,
                              double Carencia, double Multa);

} // namespace funcoes
