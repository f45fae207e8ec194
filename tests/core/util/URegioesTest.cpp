#include "core/util/URegioes.h"

#include "core/util/UCasasDecimaisUtil.h"

#include <gtest/gtest.h>

TEST(TRegioesUtilTest, RegiaoDeCadaCodigo)
{
    struct Caso
    {
        const char *estado;
        TRegioes esperada;
    };
    const Caso casos[] = {
        {"sp", tpSudeste}, {"ES", tpSudeste},  {"DF", tpCentroOeste}, {"PR", tpSul},
        {"AM", tpNorte},   {"ba", tpNordeste}, {"EX", tpSul},         {"", tpSul},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.estado);
        EXPECT_EQ(TRegioesUtil::Regiao(QString::fromLatin1(caso.estado)), caso.esperada);
    }
    EXPECT_TRUE(TRegioesUtil::RegiaoNordeste(QStringLiteral("se")));
    EXPECT_FALSE(TRegioesUtil::RegiaoSul(QStringLiteral("SP")));
}

TEST(TCasasDecimaisUtilTest, CasasDepoisDoUltimoPonto)
{
    struct Caso
    {
        const char *mascara;
        int esperado;
    };
    const Caso casos[] = {{"#,##0.000", 3}, {"0.00", 2},  {"#,##0", 0},
                          {"0.", 0},        {".0000", 4}, {"0.00-", 3}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.mascara);
        EXPECT_EQ(TCasasDecimaisUtil::Count(QString::fromLatin1(caso.mascara)), caso.esperado);
    }
}
