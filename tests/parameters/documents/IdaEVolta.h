#pragma once
// The round trip of a parameter row: the model a DAO gives back after writing a sample, where
// the properties the DAO leaves alone keep the values of a model made by its constructor.
#include "core/util/Util.Propriedades.h"

#include <QString>
#include <QStringList>

template <TModelo T> T comoOConstrutor(T pModelo, const QStringList &pNaoLidas)
{
    const T novo;
    for (const QString &nome : pNaoLidas)
        Propriedades::preenche(TObjeto(pModelo), nome,
                               Propriedades::valor(TObjetoConst(novo), nome));
    return pModelo;
}

/// The property names that differ, for a readable failure.
template <TModelo T> QStringList diferentes(const T &pEsperado, const T &pLido)
{
    QStringList nomes;
    for (const QString &nome :
         Propriedades::nomes(TObjetoConst(pEsperado), false).value_or(QStringList()))
        if (Propriedades::valor(TObjetoConst(pEsperado), nome)
            != Propriedades::valor(TObjetoConst(pLido), nome))
            nomes << nome;
    return nomes;
}
