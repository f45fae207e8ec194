#pragma once
// The writes the older register DAOs share: each answers true once its statement ran (also when
// no row matched) and raises the shared texts of the DAO on failure; the collection writes stop
// at the first false.
#include "core/data/ColunasDao.h"

#include <QList>

#include <optional>
#include <utility>

template <TModelo T, class TCol> class TCadastroDao : public TDaoPorChave<T, TCol>
{
public:
    using TDaoPorChave<T, TCol>::TDaoPorChave;

    bool FInsere(const T &pModelo) const
    {
        this->insere(pModelo);
        return true;
    }
    /// Sets every column but the key; the key only finds the row.
    bool FUpdate(const T &pModelo) const
    {
        this->atualiza(pModelo);
        return true;
    }
    bool FInsereColecao(const TCol &pLista) const
    {
        return ParaCadaElemento(pLista, [this](const T &m) { return FInsere(m); });
    }
    bool FUpdateColecao(const TCol &pLista) const
    {
        return ParaCadaElemento(pLista, [this](const T &m) { return FUpdate(m); });
    }

protected:
    bool apaga(const TCondicao &pCondicao) const
    {
        this->deleta(pCondicao);
        return true;
    }
};

/// The generic DAO's list as the register's own list type; none stays none.
template <class TCol>
std::optional<TCol> comoColecao(std::optional<QList<typename TCol::value_type>> pLista)
{
    if (!pLista)
        return std::nullopt;
    TCol colecao;
    colecao.append(std::move(*pLista));
    return colecao;
}
