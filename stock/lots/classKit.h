#pragma once
// The components of a kit as the sales screens pass them around: product, quantity and price.
#include <QString>

#include <vector>

class TComponenteKit
{
public:
    QString getCodigoProduto() const { return FCodigoProduto; }
    void setCodigoProduto(const QString &pValor) { FCodigoProduto = pValor; }
    double getQuantidade() const { return FQuantidade; }
    void setQuantidade(double pValor) { FQuantidade = pValor; }
    double getPreco() const { return FPreco; }
    void setPreco(double pValor) { FPreco = pValor; }

private:
    QString FCodigoProduto;
    double FQuantidade = 0;
    double FPreco = 0;
};

class TComponentesKit
{
public:
    void Add(const TComponenteKit &pComponente) { FItens.push_back(pComponente); }
    int Count() const { return static_cast<int>(FItens.size()); }
    const TComponenteKit &getComponenteKit(int Item) const
    {
        return FItens.at(static_cast<size_t>(Item));
    }

private:
    std::vector<TComponenteKit> FItens;
};
