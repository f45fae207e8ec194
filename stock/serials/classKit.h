#pragma once
// A kit being sold: its components with their quantity, price and the serials chosen for each.
#include "stock/serials/ClassSeries.h"

#include <QString>

#include <memory>
#include <vector>

class TComponenteKit
{
public:
    QString CodigoProduto;
    double Quantidade = 0;
    double Preco = 0;
    /// Not owned: whoever made the list frees it, so it outlives the kit if need be.
    TColSerial *ListaSerial = nullptr;
};

/// Owns its components.
class TComponentesKit
{
public:
    TComponentesKit() = default;
    /// A copy has components of its own; their serial lists are shared, as no kit owns them.
    TComponentesKit(const TComponentesKit &pOutro);
    TComponentesKit &operator=(const TComponentesKit &pOutro);
    TComponentesKit(TComponentesKit &&) = default;
    TComponentesKit &operator=(TComponentesKit &&) = default;
    void Add(std::unique_ptr<TComponenteKit> pComponente)
    {
        vItens.push_back(std::move(pComponente));
    }
    int Count() const { return static_cast<int>(vItens.size()); }
    /// None for a bad index.
    TComponenteKit *getComponenteKit(int Item) const;

private:
    std::vector<std::unique_ptr<TComponenteKit>> vItens;
};

class TKit
{
public:
    QString CodigoKit;
    TComponentesKit ComponentesKit;
};

/// Owns its kits.
class TColecaoKit
{
public:
    void Add(std::unique_ptr<TKit> pKit) { vItens.push_back(std::move(pKit)); }
    int Count() const { return static_cast<int>(vItens.size()); }
    /// None for a bad index.
    TKit *getKit(int Item) const;
    /// Puts Value at Item and hands the kit it replaced back to the caller; for a bad index
    /// nothing changes and Value comes back.
    std::unique_ptr<TKit> setKit(int Item, std::unique_ptr<TKit> Value);
    /// Position of the first kit of exactly that code (case counts), or -1.
    int IndexOf(const QString &CodigoKit) const;
    /// Takes out and frees the first kit of that code; nothing when there is none.
    void Remove(const QString &CodigoKit);

private:
    std::vector<std::unique_ptr<TKit>> vItens;
};
