#include "platform/db/ParametrosNomeados.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct CasoParametros
{
    const char *nome;
    const char16_t *sql;
    const char16_t *esperado;
    QStringList nomes;
};

const CasoParametros g_casos[] = {
    {"simples",
     u"select * from T where A = :a and B = :B_1$",
     u"select * from T where A = ? and B = ?",
     {u"A"_s, u"B_1$"_s}},
    {"repetido",
     u"update T set X = :v where Y = :V",
     u"update T set X = ? where Y = ?",
     {u"V"_s, u"V"_s}},
    {"aspas simples",
     u"select ':NAO', 'it''s :NAO' from T where A = :SIM",
     u"select ':NAO', 'it''s :NAO' from T where A = ?",
     {u"SIM"_s}},
    {"aspas duplas do dialeto 1",
     u"where A = \":NAO\" and B = \"x\"\":NAO\" and C = :SIM",
     u"where A = \":NAO\" and B = \"x\"\":NAO\" and C = ?",
     {u"SIM"_s}},
    {"comentarios",
     u"select 1 -- :NAO\nfrom T /* :NAO */ where A = :SIM",
     u"select 1 -- :NAO\nfrom T /* :NAO */ where A = ?",
     {u"SIM"_s}},
    {"dois pontos sem nome",
     u"select '10:30' as H, A from T where B = :1",
     u"select '10:30' as H, A from T where B = :1",
     {}},
    {"corpo de procedimento",
     u"create or alter procedure P (A integer) as begin :A = 1; end",
     u"create or alter procedure P (A integer) as begin :A = 1; end",
     {}},
    {"bloco executável",
     u"execute block as declare i integer = 0; begin insert into T values (:i); end",
     u"execute block as declare i integer = 0; begin insert into T values (:i); end",
     {}},
    {"literal sem fim", u"select ':NAO", u"select ':NAO", {}},
    {"literal q com chaves e aspa dentro",
     u"select q'{it's :NAO}' from T where A = :SIM",
     u"select q'{it's :NAO}' from T where A = ?",
     {u"SIM"_s}},
    {"literal q com parenteses, colchetes e angulos",
     u"select Q'(:NAO)', q'[:NAO]', q'<:NAO>' || :SIM from T",
     u"select Q'(:NAO)', q'[:NAO]', q'<:NAO>' || ? from T",
     {u"SIM"_s}},
    {"literal q com o mesmo caractere nos dois lados",
     u"where A = q'x:NAO'x' and B = q'!:NAO!' and C = :SIM",
     u"where A = q'x:NAO'x' and B = q'!:NAO!' and C = ?",
     {u"SIM"_s}},
    {"nome terminado em q nao abre literal",
     u"select ABCq':X' from T where A = :SIM",
     u"select ABCq':X' from T where A = ?",
     {u"SIM"_s}},
    {"literal q sem fim", u"select q'{:NAO", u"select q'{:NAO", {}},
};
} // namespace

TEST(ParametrosNomeadosTest, TrocaNomesPorMarcasForaDeLiteraisEComentarios)
{
    for (const CasoParametros &caso : g_casos) {
        SCOPED_TRACE(caso.nome);
        const TSqlPosicional r = traduzParametrosNomeados(QString::fromUtf16(caso.sql));
        EXPECT_EQ(r.Sql, QString::fromUtf16(caso.esperado));
        EXPECT_EQ(r.Nomes, caso.nomes);
    }
}
