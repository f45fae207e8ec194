#pragma once
// A table of text results: each row names the case, the text a routine gave and the text
// expected; every row is checked under its name.
#include "tests/support/PrintTo.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

struct CasoTexto
{
    const char *nome;
    QString obtido;
    const char *esperado; // UTF-8
};

inline void confere(std::initializer_list<CasoTexto> pCasos)
{
    for (const CasoTexto &caso : pCasos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.obtido, QString::fromUtf8(caso.esperado));
    }
}
