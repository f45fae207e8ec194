#pragma once
// The names of the financing coefficients: MENOS15, MENOS10, MENOS05, 00, then MAIS05 to MAIS150
// in steps of five. A DAV keeps the chosen coefficient by its position, the financing table by
// its name.
#include <QString>
#include <QStringList>

class TCoeficienteUtil
{
public:
    static QStringList getCoeficientes();
    /// Raises "Índice da lista fora dos limites (n)." outside 0 to 33.
    static QString getCoeficienteNome(int pNumero);
    /// -1 for a name not in the list.
    static int getCoeficienteIndice(const QString &pNome);
};
