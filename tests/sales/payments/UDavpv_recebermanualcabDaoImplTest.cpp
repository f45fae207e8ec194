#include "sales/payments/UDavpv_recebermanualcabDaoImpl.h"

#include "sales/payments/UDavpv_receberDaoImpl.h"
#include "sales/payments/UDavpv_recebermanualparcDaoImpl.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDavpv_recebermanualparc parcela(int pNumero, double pValor)
{
    return {u"01"_s, u"0000000000009"_s, pNumero,
            QDateTime(QDate(2025, 1, 10).addMonths(pNumero), QTime(0, 0)), pValor};
}

TEST(TDavpv_recebermanualcabDaoImplTest, CabecalhoComParcelasEmOrdem)
{
    TBancoModelo banco;
    TDavpv_recebermanualcabDaoImpl cabecalhos(banco.Conexao());
    TDavpv_recebermanualparcDaoImpl parcelas(banco.Conexao());
    TDavpv_recebermanualcab cab;
    cab.CodEmpresa = u"01"_s;
    cab.Id_davpv = u"0000000000009"_s;
    cab.Dtemissao = QDateTime(QDate(2025, 1, 10), QTime(0, 0));
    cab.Valorreceber = 300;
    cab.Numeroparcelas = 3;
    cab.TipoDoc = u"DP"_s;
    ASSERT_TRUE(cabecalhos.FInsere(cab));
    EXPECT_FALSE(cabecalhos.FRetorna(u"01"_s, u"0000000000009"_s)->Parcelas.has_value());
    EXPECT_FALSE(parcelas.FDeleta(u"01"_s, u"0000000000009"_s));

    ASSERT_TRUE(parcelas.FInsereColecao({parcela(3, 100), parcela(1, 100), parcela(2, 100)}));
    std::optional<TDavpv_recebermanualcab> lido = cabecalhos.FRetorna(u"01"_s, u"0000000000009"_s);
    ASSERT_TRUE(lido && lido->Parcelas);
    EXPECT_EQ(*lido->Parcelas, (TColDavpv_recebermanualparc{parcela(1, 100), parcela(2, 100),
                                                            parcela(3, 100)}));
    // A document saved with typed instalments has no automatic row.
    EXPECT_FALSE(
        TDavpv_receberDaoImpl(banco.Conexao()).FRetorna(u"01"_s, u"0000000000009"_s).has_value());

    EXPECT_TRUE(parcelas.FUpdate(parcela(2, 150)));
    EXPECT_EQ(*parcelas.FRetornaColecao(*lido),
              (TColDavpv_recebermanualparc{parcela(1, 100), parcela(2, 150), parcela(3, 100)}));
    EXPECT_TRUE(parcelas.FDeleta(u"01"_s, u"0000000000009"_s));
    EXPECT_FALSE(parcelas.FRetornaColecao(TCondicao()).has_value());
    EXPECT_TRUE(cabecalhos.FDeleta(u"01"_s, u"0000000000009"_s));
}

TEST(TDavpv_receberDaoImplTest, IdaEVolta)
{
    TBancoModelo banco;
    TDavpv_receberDaoImpl dao(banco.Conexao());
    TDavpv_receber r{u"01"_s, u"0000000000010"_s, u"003"_s, 250, u"DP"_s, 2.5};
    ASSERT_TRUE(dao.FInsere(r));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"0000000000010"_s), std::optional(r));
    r.Valor = 300;
    EXPECT_TRUE(dao.FUpdateColecao({r}));
    EXPECT_EQ(dao.FRetornaColecao(), std::optional(TColDavpv_receber{r}));
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"0000000000010"_s));
}

} // namespace
