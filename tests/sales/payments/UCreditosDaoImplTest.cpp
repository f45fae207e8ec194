#include "sales/payments/UCreditosDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TCreditos entradaCreditos(const QString &pFilial, const QString &pDocumento, double pValor,
                          double pAproveitado = 0.0, const QString &pOrigem = {})
{
    TCreditos c;
    c.Filial = TFiliais();
    c.Filial->Codempresa = pFilial;
    c.Tipodocumento = u"99"_s;
    c.Documento = pDocumento;
    c.Codcliente = u"00000001"_s;
    c.Tiporegistro = u"C"_s;
    c.Tipodocumentobaixa = u"0"_s;
    c.Documentobaixa = u"00000000"_s;
    c.Valormovimento = pValor;
    c.Valoraproveitado = pAproveitado;
    c.CodEmpresaOrigem = pOrigem;
    return c;
}

class TCreditosDaoImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                       u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')"_s,
                       u"DELETE FROM PARATLM"_s,
                       u"INSERT INTO PARATLM (USARCREDITOTODASFILIAIS) VALUES ('N')"_s});
    }
    void compartilha(const QString &pValor)
    {
        banco.Executa(u"UPDATE PARATLM SET USARCREDITOTODASFILIAIS = '%1'"_s.arg(pValor));
    }
    TBancoModelo banco;
    TCreditosDaoImpl dao{banco.Conexao()};
};

TEST_F(TCreditosDaoImplTest, GravaComOrigemDaFilialEDataSemHora)
{
    TCreditos c = entradaCreditos(u"01"_s, u"10"_s, 50.0);
    c.Datahorainc = QDateTime(QDate(2026, 3, 4), QTime(15, 30));
    ASSERT_TRUE(dao.FInsere(c));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODEMPRESAORIGEM FROM CREDITOS"_s),
              QStringList{u"01"_s});

    std::optional<TCreditos> lido = dao.FRetorna(c);
    ASSERT_TRUE(lido.has_value());
    ASSERT_TRUE(lido->Filial.has_value());
    EXPECT_EQ(lido->Filial->Codempresa, u"01"_s);
    EXPECT_EQ(lido->Datahorainc, QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(lido->ValorDisponivel(), 50.0);

    lido->Valoraproveitado = 20.0;
    EXPECT_TRUE(dao.FUpdate(*lido));
    EXPECT_DOUBLE_EQ(dao.FRetorna(c)->Valoraproveitado, 20.0);
}

TEST_F(TCreditosDaoImplTest, FilialDesconhecidaFicaSemFilial)
{
    banco.Executa(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                  "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM) VALUES "
                  "('77', '99', '1', '00000001', 'C', '0', '00000000', '77')"_s);
    const std::optional<TColCreditos> todos = dao.FRetornaColecao(TCondicao());
    ASSERT_TRUE(todos.has_value());
    EXPECT_FALSE(todos->first().Filial.has_value());
    EXPECT_EQ(todos->first().getCodEmpresa(), u"77"_s);
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"DOCUMENTO = '2'"_s)).has_value());
    EXPECT_FALSE(dao.fRetorna(TCondicao(u"DOCUMENTO = '2'"_s)).has_value());
}

TEST_F(TCreditosDaoImplTest, CreditoDeTodasAsFiliaisAchaOrigemZero)
{
    ASSERT_TRUE(dao.FInsere(entradaCreditos(u"02"_s, u"10"_s, 30.0, 0.0, u"0"_s)));
    const auto busca = [&] {
        return dao.FRetorna(u"01"_s, u"99"_s, u"10"_s, u"00000001"_s, u"C"_s, u"0"_s,
                            u"00000000"_s, u"01"_s);
    };
    EXPECT_FALSE(busca().has_value());
    compartilha(u"S"_s);
    const std::optional<TCreditos> achado = busca();
    ASSERT_TRUE(achado.has_value());
    EXPECT_EQ(achado->getCodEmpresa(), u"02"_s);
    EXPECT_TRUE(dao.FGerouCredito(u"01"_s, u"99"_s, u"10"_s, u"00000001"_s, u"C"_s, u"0"_s,
                                  u"00000000"_s));
}

TEST_F(TCreditosDaoImplTest, CreditoDisponivelSomaSaldosPositivos)
{
    ASSERT_TRUE(dao.FInsereColecao(TColCreditos{entradaCreditos(u"01"_s, u"1"_s, 100.0, 40.0),
                                                entradaCreditos(u"01"_s, u"2"_s, 10.0, 25.0),
                                                entradaCreditos(u"02"_s, u"3"_s, 5.0)}));
    EXPECT_DOUBLE_EQ(dao.RetornaCreditoDisponivel(u" "_s, u"01"_s), 0.0);
    EXPECT_DOUBLE_EQ(dao.RetornaCreditoDisponivel(u"00000001"_s, u"01"_s), 60.0);
    EXPECT_DOUBLE_EQ(dao.RetornaCreditoDisponivel(u"00000002"_s, u"01"_s), 0.0);
    compartilha(u"S"_s);
    EXPECT_DOUBLE_EQ(dao.RetornaCreditoDisponivel(u"00000001"_s, u"01"_s), 65.0);
}

TEST_F(TCreditosDaoImplTest, ExclusoesPorRegistroEPorFechamento)
{
    TCreditos daqui = entradaCreditos(u"01"_s, u"10"_s, 30.0, 0.0, u"01"_s);
    TCreditos deOutra = entradaCreditos(u"01"_s, u"10"_s, 30.0, 0.0, u"02"_s);
    deOutra.IdFechamentoCaixa = 7;
    ASSERT_TRUE(dao.FInsereColecao(TColCreditos{daqui, deOutra}));

    EXPECT_FALSE(dao.FDeleta(8));
    EXPECT_TRUE(dao.FDeleta(daqui));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODEMPRESAORIGEM FROM CREDITOS"_s),
              QStringList{u"02"_s});
    EXPECT_TRUE(dao.FDeleta(7));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

TEST(TColCreditosTest, TotaisPorTipoDeRegistro)
{
    TCreditos entrada = entradaCreditos(u"01"_s, u"1"_s, 100.0, 30.0);
    entrada.ValorUsado = 5.0;
    entrada.ValorUtilizado = 7.0;
    entrada.Reserva = std::make_shared<TCreditos>();
    entrada.Reserva->Valorreservado = 12.0;
    TCreditos movimento = entradaCreditos(u"01"_s, u"1"_s, 30.0);
    movimento.Tiporegistro = u"M"_s;
    movimento.ValorUsado = 99.0;
    TColCreditos lista(u"01"_s, u"00000001"_s, u"99"_s, u"1"_s);
    lista.PAdiciona(entrada);
    lista.PAdiciona(movimento);

    EXPECT_DOUBLE_EQ(lista.TotalMovimento(), 100.0);
    EXPECT_DOUBLE_EQ(lista.TotalMovimentado(), 30.0);
    EXPECT_DOUBLE_EQ(lista.TotalAproveitado(), 30.0);
    EXPECT_DOUBLE_EQ(lista.TotalUsado(), 5.0);
    EXPECT_DOUBLE_EQ(lista.TotalUtilizado(), 7.0);
    EXPECT_DOUBLE_EQ(lista.TotalReservado(), 12.0);
    lista.LimpaTudo();
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_TRUE(lista.TipoDocumento.isEmpty());
}

} // namespace
