#include "partners/sellers/UCadMetaVendBO.h"
#include "partners/sellers/UClassCadMetaVend.h"
#include "partners/sellers/UClassCadMetaVendDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TClassCadMetaVendTest, CelulasDoMesEDosValores)
{
    struct Caso
    {
        const char *texto;
        TMesAnoDigitado esperado;
    };
    const Caso meses[] = {{"05/2024", TMesAnoDigitado::Aceito},
                          {"12/2025", TMesAnoDigitado::Aceito},
                          {"13/2025", TMesAnoDigitado::MesInvalido},
                          {"00/2025", TMesAnoDigitado::MesInvalido},
                          {"1 /2025", TMesAnoDigitado::Incompleto},
                          {"05/20  ", TMesAnoDigitado::Incompleto}};
    for (const auto &caso : meses) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(mesAnoDigitado(QString::fromUtf8(caso.texto)), caso.esperado);
    }
    EXPECT_FALSE(valorDigitado(u"1000000,01"_s, 1000000).has_value());
    EXPECT_EQ(valorDigitado(u"1000000"_s, 1000000), 1000000.0);
    EXPECT_EQ(valorDigitado(u"70,5"_s, 100), 70.5);
    EXPECT_EQ(valorDigitado(u""_s, 100), 0.0);
    EXPECT_FALSE(linhasCompletas({{u"0001"_s, u"05/2024"_s, 0, 100}}));
    EXPECT_TRUE(linhasCompletas({{u"0001"_s, u"05/2024"_s, 10, 100}}));
}

TEST(TClassCadMetaVendTest, MesRepetidoNaoApagaOsGravados)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM METAPORVALOR"_s);
    TCadMetaVendBO bo(banco.Conexao());
    bo.Grava(u"0001"_s, {{{}, u"01/2025"_s, 5000, 70}, {{}, u"02/2025"_s, 6000, 100}});
    bo.Grava(u"0002"_s, {{{}, u"01/2025"_s, 1, 1}});
    EXPECT_NE(mensagemDe([&] {
                  bo.Grava(u"0001"_s, {{{}, u"03/2025"_s, 1, 1}, {{}, u"03/2025"_s, 2, 2}});
              }),
              u"(nada levantado)"_s);
    TClassCadMetaVendDao dao(banco.Conexao());
    EXPECT_EQ(dao.FRetornaDoVendedor(u"0001"_s),
              (TColClassCadMetaVend{{u"0001"_s, u"01/2025"_s, 5000, 70},
                                    {u"0001"_s, u"02/2025"_s, 6000, 100}}));

    // Deleting marked rows: a stored one goes, one never saved is only skipped.
    EXPECT_TRUE(dao.FExisteMeta(u"0001"_s, u"02/2025"_s));
    bo.Exclui({{u"0001"_s, u"02/2025"_s, 6000, 100}, {u"0001"_s, u"09/2025"_s, 1, 1}});
    EXPECT_FALSE(dao.FExisteMeta(u"0001"_s, u"02/2025"_s));
    EXPECT_EQ(dao.FRetornaDoVendedor(u"0002"_s).size(), 1);
}

} // namespace
