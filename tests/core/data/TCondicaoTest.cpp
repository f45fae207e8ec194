#include "core/data/TCondicao.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TCondicaoTest, ValoresDaListaLigaCadaValorComoParametro)
{
    struct Caso
    {
        QString lista;
        QString marcas;
        QStringList valores;
    };
    const Caso casos[] = {
        {u"'01','02'"_s, u":P0, :P1"_s, {u"01"_s, u"02"_s}},
        {u" 01 , \"02\" ,03"_s, u":P0, :P1, :P2"_s, {u"01"_s, u"02"_s, u"03"_s}},
        // a blank entry is no value; a quoted empty one is
        {u"'01',, ,'02',"_s, u":P0, :P1"_s, {u"01"_s, u"02"_s}},
        {u"'',X"_s, u":P0, :P1"_s, {QString(), u"X"_s}},
        // a doubled quote stands for one, a comma inside quotes is part of the value
        {u"'D''AVILA','A,B'"_s, u":P0, :P1"_s, {u"D'AVILA"_s, u"A,B"_s}},
        // text that tries to close the list stays a value
        {u"'1') OR (1=1"_s, u":P0"_s, {u"1"_s}},
        {u"1) OR (1=1"_s, u":P0"_s, {u"1) OR (1=1"_s}},
        {QString(), QString(), {}},
        {u" , "_s, QString(), {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.lista.toStdString());
        TCondicao condicao(u"X IN (...)"_s);
        EXPECT_EQ(condicao.ValoresDaLista(caso.lista, u"P"_s), caso.marcas);
        QStringList nomes, valores;
        for (const auto &[nome, valor] : condicao.Valores()) {
            nomes << nome;
            valores << valor.toString();
        }
        EXPECT_EQ(valores, caso.valores);
        for (qsizetype i = 0; i < nomes.size(); ++i)
            EXPECT_EQ(nomes.at(i), u"P"_s + QString::number(i));
    }
}

} // namespace
