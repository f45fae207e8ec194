#pragma once
// The network-marketing commission of a seller per level (table COMISSAONIVEL): a value in R$
// or a percentage for each level.
#include <QList>
#include <QString>

class TFbConexao;

struct TComissaoNivel
{
    double ComissaoValor = 0.0;
    double ComissaoPercentual = 0.0;
    friend bool operator==(const TComissaoNivel &, const TComissaoNivel &) = default;
};

class TComissaoNivelBO
{
public:
    explicit TComissaoNivelBO(TFbConexao &pConexao);

    /// Levels 1 to pNiveis (index 0 is level 1); a level with no row reads zeros, stored
    /// levels above pNiveis are left out.
    QList<TComissaoNivel> FCarrega(const QString &pCodVendedor, int pNiveis) const;
    /// How many levels the seller has stored.
    int FNiveis(const QString &pCodVendedor) const;
    /// Replaces the seller's rows by one row per level of pNiveis (level i at index i - 1), in
    /// one transaction. A blank seller code writes nothing.
    void Grava(const QString &pCodVendedor, const QList<TComissaoNivel> &pNiveis);

private:
    TFbConexao &vConexao;
};
