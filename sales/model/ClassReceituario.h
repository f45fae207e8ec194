#pragma once
// The prescription-controlled products of an invoice with their prescription numbers.
#include <QString>

#include <memory>
#include <vector>

class TProdutoReceituario
{
public:
    virtual ~TProdutoReceituario() = default;
    virtual QString getCodigoProduto() const { return FCodigoProduto; }
    virtual QString getReceituario() const { return FReceituario; }
    virtual void setCodigoProduto(const QString &Value) { FCodigoProduto = Value; }
    virtual void setReceituario(const QString &Value) { FReceituario = Value; }

    QString DescricaoProduto;

private:
    QString FCodigoProduto;
    QString FReceituario;
};

/// Owns its items.
class TListaReceituarios
{
public:
    void Add(std::unique_ptr<TProdutoReceituario> pItem) { vItens.push_back(std::move(pItem)); }
    int Count() const { return int(vItens.size()); }
    virtual TProdutoReceituario *getProdutoReceituario(int Item) const
    {
        return vItens.at(std::size_t(Item)).get();
    }
    /// The first item of the product; -1 when none.
    int IndexOf(const QString &CodigoProduto) const;
    /// Takes the product's item out and frees it; nothing when absent.
    void Remove(const QString &CodigoProduto);

    TListaReceituarios() = default;
    TListaReceituarios(TListaReceituarios &&) = default;
    TListaReceituarios &operator=(TListaReceituarios &&) = default;
    virtual ~TListaReceituarios() = default;

private:
    std::vector<std::unique_ptr<TProdutoReceituario>> vItens;
};
