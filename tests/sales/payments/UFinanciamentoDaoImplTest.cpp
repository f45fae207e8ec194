#include "sales/payments/UFinanciamentoDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TDavpv_financiamentoTest, ValoresDerivadosENomesDoPedido)
{
    TDavpv_financiamento f;
    EXPECT_EQ(f.Coeficienteselecionado, -1);
    f.setQtdparcelas(10);
    f.Entrada = 1;
    f.setVlrmensalidade(50.0);
    EXPECT_DOUBLE_EQ(f.Vlrtotalparcelamento(), 550.0);
    EXPECT_EQ(f.Numprestacoes, 10);

    f.setValor(300.0);
    EXPECT_DOUBLE_EQ(f.Valorfinanciado, 300.0);
    f.Valorfinanciado = 310.0;
    EXPECT_DOUBLE_EQ(f.getValor(), 310.0);
    f.setCodEmpresa(u"03"_s);
    EXPECT_EQ(f.Codempresa, u"03"_s);

    for (const auto &[forma, codigo] :
         {std::pair{u""_s, u"00"_s}, std::pair{u"  "_s, u"00"_s}, std::pair{u"Carnet"_s, u"01"_s},
          std::pair{u"Cheque_Pre_Datado"_s, u"02"_s}, std::pair{u" Cartao "_s, u"03"_s},
          std::pair{u"Boleto"_s, u""_s}}) {
        f.setFormapagamento(forma);
        EXPECT_EQ(f.CodFormaPagamento(), codigo) << forma.toStdString();
    }
}

TEST(TDavpv_financiamentoDaoImplTest, IdaEVoltaSemLerOTotal)
{
    TBancoModelo banco;
    TDavpv_financiamentoDaoImpl dao(banco.Conexao());
    TDavpv_financiamento f;
    f.setCodEmpresa(u"01"_s);
    f.Id_davpv = u"0000000000001"_s;
    f.Codfinanceira = u"01"_s;
    f.Codplano = u"0001"_s;
    f.setValor(500.0);
    f.setFormapagamento(u"Carnet"_s);
    f.Coeficienteselecionado = 2;
    f.setQtdparcelas(10);
    f.Entrada = 1;
    f.setVlrmensalidade(50.0);
    ASSERT_TRUE(dao.FInsereColecao({f}));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CAST(VLRTOTALPARCELAMENTO AS INTEGER) FROM DAVPV_FINANCIAMENTO"_s),
              QStringList{u"550"_s});

    banco.Executa(u"UPDATE DAVPV_FINANCIAMENTO SET VLRTOTALPARCELAMENTO = 1"_s);
    std::optional<TDavpv_financiamento> lido = dao.FRetorna(u"01"_s, u"0000000000001"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_DOUBLE_EQ(lido->Vlrtotalparcelamento(), 550.0);
    EXPECT_DOUBLE_EQ(lido->Valorfinanciado, 500.0);
    EXPECT_EQ(lido->Descformapgto, u"Carnet"_s);
    EXPECT_EQ(lido->Coeficienteselecionado, 2);

    lido->setValor(600.0);
    EXPECT_TRUE(dao.FUpdate(*lido));
    EXPECT_DOUBLE_EQ(dao.FRetornaColecao()->first().getValor(), 600.0);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"0000000000001"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST(TFinanciamentoDaoImplTest, MesmoRegistroGravadoPeloPedido)
{
    TBancoModelo banco;
    // Older databases carry the invoiced financing table; a new one is made by hand here.
    banco.Executa(u"CREATE TABLE FINANCIAMENTO (CODVENDA VARCHAR(12) NOT NULL, TIPOVENDA "
                  "VARCHAR(2) NOT NULL, CODFINANCEIRA VARCHAR(2), DESCFORMAPGTO VARCHAR(20), "
                  "CODPLANO VARCHAR(4), VALORFINANCIADO DOUBLE PRECISION, VALORENTRADA DOUBLE "
                  "PRECISION, VALORMENSALIDADE DOUBLE PRECISION, DATAFINANCIAMENTO DATE, "
                  "DATAENTRADA DATE, SEGUROFINANCIAMENTO DOUBLE PRECISION, CODEMPRESA CHAR(2) NOT "
                  "NULL, NUMPRESTACOES INTEGER, VALORRETENCAO DOUBLE PRECISION, VALORRECEBER "
                  "DOUBLE PRECISION, TAC DOUBLE PRECISION, TACLOJA DOUBLE PRECISION, COEFICIENTE "
                  "VARCHAR(10), PRIMARY KEY (CODEMPRESA, CODVENDA, TIPOVENDA))"_s);
    TFinanciamentoDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());

    TDavpv_financiamento dav;
    dav.setCodEmpresa(u"01"_s);
    dav.setValor(500.0);
    dav.setQtdparcelas(10);
    dav.Codvenda = u"00000010"_s;
    dav.Tipovenda = u"PV"_s;
    dav.Datafinanciamento = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    ASSERT_TRUE(dao.FInsere(dav));

    std::optional<TFinanciamento> lido = dao.FRetorna(u"00000010"_s, u"PV"_s, u"01"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_DOUBLE_EQ(lido->Valorfinanciado, 500.0);
    EXPECT_EQ(lido->Numprestacoes, 10);
    EXPECT_EQ(lido->Datafinanciamento, QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
    lido->Valorreceber = 450.0;
    EXPECT_TRUE(dao.FUpdateColecao({*lido}));
    EXPECT_DOUBLE_EQ(dao.FRetornaColecao()->first().Valorreceber, 450.0);
    EXPECT_TRUE(dao.FDeleta(u"00000010"_s, u"PV"_s, u"01"_s));
    EXPECT_FALSE(dao.FDeleta(u"00000010"_s, u"PV"_s, u"01"_s));
}

} // namespace
