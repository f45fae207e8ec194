#include "partners/sellers/UComissaoNivelBO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TComissaoNivelBOTest, TresNiveisSobreCincoGravados)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM COMISSAONIVEL"_s);
    for (int nivel = 1; nivel <= 5; ++nivel)
        banco.Executa(u"INSERT INTO COMISSAONIVEL (CODVENDEDOR, NIVEL, COMISSAOVALOR,"
                      u" COMISSAOPERCENTUAL) VALUES ('0001', %1, %1, 0)"_s.arg(nivel));
    TComissaoNivelBO bo(banco.Conexao());
    QList<TComissaoNivel> niveis = bo.FCarrega(u"0001"_s, 3);
    EXPECT_EQ(niveis, (QList<TComissaoNivel>{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(bo.FCarrega(u"0002"_s, 2), (QList<TComissaoNivel>{{0, 0}, {0, 0}}));

    niveis[1] = {0, 7.5};
    bo.Grava(u"0001"_s, niveis);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT NIVEL, COMISSAOVALOR, COMISSAOPERCENTUAL FROM"
                                        u" COMISSAONIVEL ORDER BY NIVEL"_s),
              (QStringList{u"1|1|0"_s, u"2|0|7,5"_s, u"3|3|0"_s}));
    EXPECT_EQ(bo.FNiveis(u"0001"_s), 3);

    // A blank seller writes nothing.
    bo.Grava(u"  "_s, niveis);
    EXPECT_EQ(bo.FNiveis(u"  "_s), 0);
}

} // namespace
