#include "parameters/company/UParamtrocasDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UParametrosBO.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TParamtrocasDaoTest, LinhaVoltaEMascarasFicamComoEstavam)
{
    TBancoModelo banco;
    const TParamtrocasDao dao(banco.Conexao());
    dao.FDeleta();
    EXPECT_FALSE(dao.FRetorna().has_value());
    EXPECT_EQ(TParametrosBO(banco.Conexao()).ParamTrocas(), TParamtrocas());
    EXPECT_TRUE(TParamtrocas().ConsideraAcrescimo);
    TParamtrocas p = amostra<TParamtrocas>();
    EXPECT_TRUE(dao.FInsere(p));
    TParamtrocas lido = dao.FRetorna().value();
    // The masks and INFORMARVENDEDOR are not written here: the insert left their defaults.
    EXPECT_EQ(lido.MascaraQuant, u"####0"_s);
    EXPECT_EQ(lido.InformarVendedor, 0);
    lido.MascaraQuant = p.MascaraQuant;
    lido.MascaraValor = p.MascaraValor;
    lido.InformarVendedor = p.InformarVendedor;
    EXPECT_EQ(lido, p);

    banco.Executa(u"UPDATE PARAMTROCAS SET CONSIDERAACRESCIMO = 5, MASCARAVALOR = '0.000'"_s);
    lido = dao.FRetornaColecao().value().first();
    EXPECT_FALSE(lido.ConsideraAcrescimo);   // only 1 reads as true
    EXPECT_EQ(lido.MascaraValor, QString()); // not read by the list
    EXPECT_TRUE(dao.FUpdate(lido));
    EXPECT_EQ(dao.FRetorna()->MascaraValor, u"0.000"_s);
    EXPECT_TRUE(dao.FUpdateColecao({}));
}

TEST(TParamtrocasDaoTest, BancoSemAsColunasNovasFicaComOsValoresDoModelo)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAMTROCAS"_s,
                   u"ALTER TABLE PARAMTROCAS DROP GERACREDITOFINALTROCA"_s,
                   u"INSERT INTO PARAMTROCAS (QTDEPADRAODOCUMENTOS) VALUES (10)"_s});
    const TParamtrocas lido = TParamtrocasDao(banco.Conexao()).FRetorna().value();
    EXPECT_EQ(lido.Geracreditofinaltroca, 0);
    EXPECT_EQ(lido.QtdePadraoDocumentos, 10);
}

} // namespace
