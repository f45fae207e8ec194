#pragma once
// The lists of the NF-e model: they hold their items by value, so a copy of a list is a deep copy
// and shares nothing with the source. Items stay at their address while others are appended.
#include <deque>

template <typename T> class TColecao
{
public:
    /// Appends a new item and returns it.
    T &New() { return m_itens.emplace_back(); }
    T &Add() { return New(); }
    int Count() const { return int(m_itens.size()); }
    /// Raises std::out_of_range outside 0 to Count() - 1.
    T &Items(int pIndice) { return m_itens.at(std::size_t(pIndice)); }
    const T &Items(int pIndice) const { return m_itens.at(std::size_t(pIndice)); }
    void SetItems(int pIndice, const T &pItem) { m_itens.at(std::size_t(pIndice)) = pItem; }
    void Delete(int pIndice)
    {
        Items(pIndice); // the range check
        m_itens.erase(m_itens.begin() + pIndice);
    }
    void Clear() { m_itens.clear(); }
    /// Clears this list and appends a copy of every item of the other one.
    void Assign(const TColecao &pOrigem) { m_itens = pOrigem.m_itens; }

    auto begin() { return m_itens.begin(); }
    auto end() { return m_itens.end(); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    std::deque<T> m_itens;
};

/// Assign of the model: a deep copy of the whole object into this one.
template <typename T> class TAtribuivel
{
public:
    void Assign(const T &pOrigem) { static_cast<T &>(*this) = pOrigem; }
};
