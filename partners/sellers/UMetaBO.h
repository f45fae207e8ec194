#pragma once
// The sales goals of table META: a number and a maximum value, no two goals with one value.
#include <QList>
#include <QString>

#include <utility>

#include <optional>

class TFbConexao;

class TMetaBO
{
public:
    explicit TMetaBO(TFbConexao &pConexao);

    /// The highest goal number plus one; 1 when there is none.
    int FProximoCodigo() const;
    /// Every goal as (number, maximum value), by number.
    QList<std::pair<int, double>> FMetas() const;
    /// The goal's maximum value; none when the goal does not exist.
    std::optional<double> FValorMaximo(int pCodMeta) const;
    /// Why the value cannot be the goal's: not above zero, or another goal has it; empty when
    /// it can.
    QString FRecusa(int pCodMeta, double pValorMax) const;
    /// Inserts (pInclusao) or changes the goal in one transaction; raises FRecusa's text.
    void Grava(int pCodMeta, double pValorMax, bool pInclusao);
    /// Deletes the goal; the commissions that name it are left as they are.
    void Exclui(int pCodMeta);

private:
    TFbConexao &vConexao;
};
