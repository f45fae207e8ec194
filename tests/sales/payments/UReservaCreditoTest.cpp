#include "sales/payments/UReservaCredito.h"

#include "sales/payments/UDavpv_creditoDaoImpl.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TReservaCreditoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                       u"DELETE FROM PARATLM"_s,
                       u"INSERT INTO PARATLM (USARCREDITOTODASFILIAIS) VALUES ('N')"_s});
        // Two open entries of customer 1 (one of origin 02), one used up.
        for (const auto &[documento, valor, aproveitado, origem] :
             {std::tuple{u"1"_s, 100.0, 0.0, u"01"_s}, std::tuple{u"2"_s, 50.0, 10.0, u"02"_s},
              std::tuple{u"3"_s, 20.0, 20.0, u"01"_s}})
            ASSERT_TRUE(creditos.FInsere(registro(u"C"_s, documento, u"0"_s, u"00000000"_s,
                                                  valor, aproveitado, origem)));
    }
    static TCreditos registro(const QString &pTipo, const QString &pDocumento,
                              const QString &pTipoBaixa, const QString &pBaixa, double pValor,
                              double pAproveitado = 0.0, const QString &pOrigem = u"01"_s)
    {
        TCreditos c;
        c.setCodEmpresa(u"01"_s);
        c.Tipodocumento = u"99"_s;
        c.Documento = pDocumento;
        c.Codcliente = u"00000001"_s;
        c.Tiporegistro = pTipo;
        c.Tipodocumentobaixa = pTipoBaixa;
        c.Documentobaixa = pBaixa;
        c.Valormovimento = pValor;
        c.Valoraproveitado = pAproveitado;
        c.CodEmpresaOrigem = pOrigem;
        return c;
    }
    static TDavpv_credito reservaDoDav(const QString &pDocumento, double pValor,
                                       const QString &pOrigem)
    {
        return {u"01"_s, u"0000000000001"_s, u"99"_s, pDocumento, u"M"_s, u"55"_s,
                u"00000123"_s, pValor, pOrigem};
    }
    double reservadoDaEntrada()
    {
        return creditos.FRetorna(registro(u"C"_s, u"1"_s, u"0"_s, u"00000000"_s, 0))
            ->Valorreservado;
    }

    TBancoModelo banco;
    TCreditosDaoImpl creditos{banco.Conexao()};
    TReservaCredito servico{banco.Conexao()};
};

TEST_F(TReservaCreditoTest, CreditosAbertosComMovimentosEValorUtilizado)
{
    ASSERT_TRUE(creditos.FInsere(registro(u"M"_s, u"2"_s, u"55"_s, u"00000009"_s, 10.0)));
    std::optional<TColCreditos> abertos = servico.GetCreditos(u"01"_s, u"00000001"_s);
    ASSERT_TRUE(abertos.has_value());
    ASSERT_EQ(abertos->size(), 2);
    EXPECT_EQ(abertos->at(0).Movimentacoes, nullptr);
    ASSERT_NE(abertos->at(1).Movimentacoes, nullptr);
    EXPECT_DOUBLE_EQ(abertos->at(1).Movimentacoes->TotalMovimentado(), 10.0);
    EXPECT_FALSE(servico.GetCreditos(u"01"_s, u"00000002"_s).has_value());

    TDavpv_creditoDaoImpl dav(banco.Conexao());
    ASSERT_TRUE(dav.FInsereColecao({reservaDoDav(u"1"_s, 30.0, u"01"_s),
                                    reservaDoDav(u"2"_s, 5.0, u"02"_s)}));
    abertos = servico.GetCreditos(u"01"_s, u"00000001"_s, u"55"_s, u"00000123"_s);
    EXPECT_DOUBLE_EQ(abertos->TotalUtilizado(), 35.0);

    // A reservation of another origin branch does not match the entry.
    abertos = servico.GetCreditos(u"01"_s, u"00000001"_s,
                                  TColDavpv_credito{reservaDoDav(u"1"_s, 8.0, u"01"_s),
                                                    reservaDoDav(u"2"_s, 9.0, u"01"_s)});
    EXPECT_DOUBLE_EQ(abertos->at(0).ValorUtilizado, 8.0);
    EXPECT_DOUBLE_EQ(abertos->at(1).ValorUtilizado, 0.0);
}

TEST_F(TReservaCreditoTest, ReservarDeNovoSomaSoADiferencaERemoverDevolve)
{
    TCreditos entrada = *creditos.FRetorna(registro(u"C"_s, u"1"_s, u"0"_s, u"00000000"_s, 0));
    TCreditos reserva = registro(u"M"_s, u"1"_s, u"55"_s, u"00000123"_s, 0.0);
    reserva.Valorreservado = 30.0;
    servico.ReservarCredito(entrada, reserva);
    reserva.Valorreservado = 40.0;
    servico.ReservarCredito(entrada, reserva);
    EXPECT_DOUBLE_EQ(reservadoDaEntrada(), 40.0);
    EXPECT_DOUBLE_EQ(entrada.Valorreservado, 40.0);

    const std::optional<TCreditos> reservado =
        servico.GetCreditoReservado(u"01"_s, u"00000001"_s, u"55"_s, u"00000123"_s);
    ASSERT_TRUE(reservado.has_value());
    EXPECT_EQ(reservado->Documento.trimmed(), u"1"_s);
    EXPECT_DOUBLE_EQ(reservado->Movimentacoes->first().Valorreservado, 40.0);

    servico.RemoverReservaDeCredito(entrada, reserva);
    EXPECT_DOUBLE_EQ(reservadoDaEntrada(), 0.0);
    servico.RemoverReservaDeCredito(entrada, reserva);
    EXPECT_DOUBLE_EQ(reservadoDaEntrada(), 0.0);
    EXPECT_FALSE(
        servico.GetCreditoReservado(u"01"_s, u"00000001"_s, u"55"_s, u"00000123"_s).has_value());
}

TEST_F(TReservaCreditoTest, ReservaQueFalhaNaoSobeAEntrada)
{
    TCreditos entrada = *creditos.FRetorna(registro(u"C"_s, u"1"_s, u"0"_s, u"00000000"_s, 0));
    TCreditos reserva = registro(u"M"_s, u"1"_s, u"55"_s, u"00000123"_s, 0.0);
    reserva.Valorreservado = 30.0;
    reserva.Usuarioinc = QString(40, u'x'); // longer than the column
    EXPECT_ANY_THROW(servico.ReservarCredito(entrada, reserva));
    EXPECT_DOUBLE_EQ(reservadoDaEntrada(), 0.0);
    EXPECT_DOUBLE_EQ(entrada.Valorreservado, 0.0);
}

TEST(TDavpv_creditoDaoImplTest, ChaveDeOitoColunasEValorUtilizado)
{
    TBancoModelo banco;
    TDavpv_creditoDaoImpl dao(banco.Conexao());
    TDavpv_credito r{u"01"_s, u"0000000000001"_s, u"99"_s, u"1"_s, u"M"_s, u"55"_s,
                     u"00000123"_s, 30.0, u"01"_s};
    TDavpv_credito outro = r;
    outro.Documento = u"2"_s;
    outro.Valorreservado = 12.5;
    ASSERT_TRUE(dao.FInsereColecao({r, outro}));
    EXPECT_DOUBLE_EQ(dao.FRetorna(u"01"_s, u"0000000000001"_s), 42.5);
    EXPECT_DOUBLE_EQ(dao.FRetorna(u"01"_s, u"0000000000009"_s), 0.0);
    EXPECT_DOUBLE_EQ(dao.RetornaValorUtilizado(TCondicao(u"ID_DAVPV = '0000000000001'"_s)), 30.0);

    TDavpv_credito deOutraOrigem = r;
    deOutraOrigem.CodEmpresaOrigem = u"02"_s;
    deOutraOrigem.Valorreservado = 1.0;
    EXPECT_FALSE(dao.FUpdate(deOutraOrigem));
    EXPECT_FALSE(dao.fDeleta(deOutraOrigem));
    r.Valorreservado = 31.0;
    EXPECT_TRUE(dao.FUpdate(r));
    EXPECT_EQ(dao.Fretorna(r), std::optional(r));
    EXPECT_TRUE(dao.fDeleta(r));
    EXPECT_FALSE(dao.Fretorna(r).has_value());
}

} // namespace
