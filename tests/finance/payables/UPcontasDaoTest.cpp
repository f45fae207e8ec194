#include "finance/payables/UPcontasDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TRateiocxacentrocusto rateio(const QString &pOrigem, const QString &pCentro, double pValor)
{
    TRateiocxacentrocusto r;
    r.Codempresa = u"01"_s;
    r.Documento = u"123-1"_s;
    r.Tipodocto = u"NF"_s;
    r.Codagente = u"F00001"_s;
    r.Tipoorigem = pOrigem;
    r.Centrocusto = pCentro;
    r.Contacx = u"1.1.1"_s;
    r.Valor = pValor;
    return r;
}

TEST(TPcontasDaoTest, ContasCentrosERateio)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PCONTAS"_s, u"DELETE FROM CENTROCUSTO"_s});
    const TPcontasDao contas(banco.Conexao());
    EXPECT_FALSE(contas.FRetornaColecao(TCondicao()).has_value());
    TPcontas despesa{u"1.1.101"_s, u"DESPESAS"_s, u"D"_s, u"S"_s, 12, u"V"_s};
    TPcontas curta{u"1.1"_s, u"GRUPO"_s, u"D"_s, u"N"_s, 0, u"F"_s};
    ASSERT_TRUE(contas.FInsereColecao(TColPcontas{{despesa, curta}}));
    EXPECT_EQ(contas.FRetorna(u"1.1.101"_s), despesa);
    // Accounts of seven characters only, of debit nature, by description.
    const std::optional<TColPcontas> debito = contas.FRetornaColecao(
        TCondicao(u"CHAR_LENGTH(CONTACX) = 7 AND DC = :DC ORDER BY DESCRICAO"_s)
            .Valor(u"DC"_s, u"D"_s));
    ASSERT_TRUE(debito.has_value());
    EXPECT_EQ(debito->size(), 1);
    EXPECT_FALSE(contas.FRetornaColecao(TCondicao(u"DC = 'X'"_s)).has_value());
    despesa.Descricao = u"DESPESAS GERAIS"_s;
    EXPECT_TRUE(contas.FUpdateColecao(TColPcontas{{despesa}}));
    EXPECT_EQ(contas.FRetorna(u"1.1.101"_s)->Descricao, u"DESPESAS GERAIS"_s);
    EXPECT_TRUE(contas.FDeleta(u"1.1"_s));

    const TCentrocustoDao centros(banco.Conexao());
    ASSERT_TRUE(centros.FInsere({u"CC1"_s, u"ADMINISTRAÇÃO"_s}));
    EXPECT_TRUE(centros.FUpdate({u"CC1"_s, u"ADM"_s}));
    EXPECT_EQ(centros.FRetorna(u"CC1"_s)->Descricao, u"ADM"_s);
    EXPECT_EQ(centros.FRetornaColecao()->size(), 1);
    EXPECT_TRUE(centros.FDeleta(u"CC1"_s));

    const TRateiocxacentrocustoDao rateios(banco.Conexao());
    ASSERT_TRUE(rateios.FInsereColecao(
        TColRateiocxacentrocusto{{rateio(u"P"_s, u"CC1"_s, 60), rateio(u"P"_s, u"CC2"_s, 40),
                                  rateio(u"R"_s, u"CC1"_s, 5)}}));
    TRateiocxacentrocusto alterado = rateio(u"P"_s, u"CC2"_s, 45);
    alterado.Sequencia = u"2"_s;
    EXPECT_TRUE(rateios.FUpdateColecao(TColRateiocxacentrocusto{{alterado}}));
    EXPECT_EQ(
        rateios.FRetorna(u"01"_s, u"123-1"_s, u"NF"_s, u"F00001"_s, u"P"_s, u"CC2"_s, u"1.1.1"_s),
        alterado);
    // The payable's whole apportionment goes; the same document under another origin stays.
    EXPECT_TRUE(rateios.FDeleta(u"01"_s, u"123-1"_s, u"NF"_s, u"F00001"_s, u"P"_s));
    const std::optional<TColRateiocxacentrocusto> restantes = rateios.FRetornaColecao();
    ASSERT_TRUE(restantes.has_value());
    ASSERT_EQ(restantes->size(), 1);
    EXPECT_EQ(restantes->first().Tipoorigem, u"R"_s);
    EXPECT_TRUE(
        rateios.FDeleta(u"01"_s, u"123-1"_s, u"NF"_s, u"F00001"_s, u"R"_s, u"CC1"_s, u"1.1.1"_s));
    EXPECT_FALSE(rateios.FRetornaColecao().has_value());
}

} // namespace
