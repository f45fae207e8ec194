#pragma once
// A sales territory as the territory register edits it: its code, its description and its
// cities, kept in memory until the user confirms.
#include <QString>
#include <QStringList>

class TPracaTrabalho
{
public:
    QString CodPraca;      // four digits
    QString Descricao;     // repeated on every row of the territory
    QStringList Cidades;   // city codes, five digits, in the order added

    /// Adds the city (padded to five digits); false when the territory already holds it.
    bool AdicionaCidade(const QString &pCodCidade);
    /// False when the territory does not hold the city.
    bool RemoveCidade(const QString &pCodCidade);
};
