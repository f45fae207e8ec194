#include "finance/cheques/UPretercDaoImpl.h"

#include "core/session/USessao.h"
#include "partners/records/UCliente.h"
#include "tests/finance/Diferencas.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPreterc chequePreterc(const QString &pEmpresa, const QString &pNumero, const QDate &pEntrada)
{
    TPreterc c;
    c.Codempresa = pEmpresa;
    c.Codbanco = u"001"_s;
    c.Codagen = u"1234"_s;
    c.Conta = u"5678-9"_s;
    c.Numcheque = pNumero;
    c.Codcliente = u"00000001"_s;
    c.Lancado = u"N"_s;
    c.Chdevolvido = u"N"_s;
    c.Vlrcheque = 100;
    c.Dt_emissao = QDateTime(pEntrada, QTime(0, 0));
    c.Dt_entrada = QDateTime(pEntrada, QTime(0, 0));
    c.Numdocorig = u"PV0001"_s;
    return c;
}

class TPretercDaoImplTest : public ::testing::Test
{
protected:
    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TPretercDaoImpl dao{banco.Conexao()};
};

TEST_F(TPretercDaoImplTest, IdaEVoltaEDatasNaoInformadas)
{
    TPreterc c = chequePreterc(u"01"_s, u"000001"_s, QDate(2024, 3, 1));
    c.Sacado = u"JOSÉ D'ÁVILA"_s;
    c.Ordemliqpagar = 3;
    c.Codliqvalor = 4;
    c.Numcustodia = 5;
    c.Valordescontado = 1.5;
    c.Juros = 0.25;
    c.Datacustodia = QDateTime(QDate(2024, 3, 3), QTime(0, 0));
    c.Codbancocustodia = u"9999"_s;
    c.Numordlancctb = u"000000000007"_s;
    EXPECT_EQ(c.ToString(), u"0100112345678-9000001"_s);
    ASSERT_TRUE(dao.FInsere(c));
    const TPreterc lido = *dao.FRetorna(u"01"_s, u"001"_s, u"1234"_s, u"5678-9"_s, u"000001"_s);
    EXPECT_EQ(lido, c) << diferencas(lido, c);
    // Not set: null on insert, the day zero on update; both read back as no date.
    EXPECT_EQ(linhas(u"SELECT DT_BAIXA IS NULL, DATACUSTODIA FROM PRETERC"_s),
              QStringList{u"True|03/03/2024"_s});
    c.Vlrcheque = 120;
    EXPECT_TRUE(dao.FUpdate(c));
    EXPECT_EQ(linhas(u"SELECT EXTRACT(YEAR FROM DT_BAIXA), VLRCHEQUE FROM PRETERC"_s),
              QStringList{u"1899|120"_s});
    EXPECT_EQ(*dao.FRetorna(u"01"_s, u"001"_s, u"1234"_s, u"5678-9"_s, u"000001"_s), c);

    // A key that matches no row: false, nothing changed.
    TPreterc outro = c;
    outro.Numcheque = u"X"_s;
    EXPECT_FALSE(dao.FUpdate(outro));
    EXPECT_FALSE(dao.FDeleta(u"02"_s, u"001"_s, u"1234"_s, u"5678-9"_s, u"000001"_s));
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"001"_s, u"1234"_s, u"5678-9"_s, u"000001"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST_F(TPretercDaoImplTest, LeiturasPorOrigemELiquidacao)
{
    TPreterc a = chequePreterc(u"02"_s, u"000001"_s, QDate(2024, 3, 1));
    a.Cgccpf = u"12345678901"_s;
    a.Codliqvalor = 9;
    TPreterc b = chequePreterc(u"01"_s, u"000002"_s, QDate(2024, 3, 1));
    b.Numdocorig = u"000000000055"_s;
    ASSERT_TRUE(dao.FInsereColecao(TColPreterc{{a, b}}));

    // Another branch's cheque is found when only it matches.
    EXPECT_EQ(dao.FRetorna(u"001"_s, u"1234"_s, u"5678-9"_s, u"000001"_s)->Codempresa, u"02"_s);
    EXPECT_EQ(dao.FRetorna(u"12345678901"_s)->Numcheque, u"000001"_s);
    EXPECT_EQ(dao.FRetorna(u"02"_s, u"PV0001"_s)->Numcheque, u"000001"_s);
    EXPECT_FALSE(dao.RetornaChequePDV(u"01"_s, u"PV0001"_s).has_value());
    EXPECT_EQ(dao.FRetornaColecaoChequesPedido(u"02"_s, u"PV0001"_s)->size(), 1);
    EXPECT_FALSE(dao.FRetornaColecaoChequesPedido(u"03"_s, u"PV0001"_s).has_value());
    EXPECT_EQ(dao.FRetornaColecaoLiqPorValor(9)->first().Numcheque, u"000001"_s);
    EXPECT_FALSE(dao.FRetornaColecaoLiqPorValor(8).has_value());
    EXPECT_EQ(dao.FRetornaColecaoLiqIntegrada(u"000000000055"_s)->first().Numcheque, u"000002"_s);
    b.Historico = u"ALTERADO"_s;
    EXPECT_TRUE(dao.FUpdateColecao(TColPreterc{{b}}));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);
}

TEST_F(TPretercDaoImplTest, PosicaoDeCreditoDosChequesEmMaos)
{
    const QDate hoje(2024, 5, 20);
    TSessao::getInstancia().DefineDataMovimento(hoje);
    TPreterc devolvido = chequePreterc(u"01"_s, u"4"_s, hoje.addDays(-40));
    devolvido.Chdevolvido = u"S"_s;
    TPreterc lancado = chequePreterc(u"01"_s, u"5"_s, hoje);
    lancado.Lancado = u"S"_s;
    TPreterc semMarca = chequePreterc(u"02"_s, u"6"_s, hoje.addDays(1));
    semMarca.Lancado = QString();
    ASSERT_TRUE(dao.FInsereColecao(
        TColPreterc{{chequePreterc(u"01"_s, u"1"_s, hoje.addDays(-40)),
                     chequePreterc(u"01"_s, u"2"_s, hoje.addDays(-10)),
                     chequePreterc(u"01"_s, u"3"_s, hoje), devolvido, lancado}}));
    TLimiteCredito limite = dao.RetornaLimiteCredito(u"00000001"_s, 30);
    EXPECT_DOUBLE_EQ(limite.ValorVencido, 100.0);
    EXPECT_DOUBLE_EQ(limite.ValorTotal, 200.0);
    EXPECT_DOUBLE_EQ(limite.LimiteCredito, 0.0);

    ASSERT_TRUE(dao.FInsere(semMarca)); // blank mark: still held, in any branch
    EXPECT_DOUBLE_EQ(dao.RetornaLimiteCredito(u"00000001"_s, 30).ValorTotal, 300.0);
    EXPECT_DOUBLE_EQ(dao.RetornaLimiteCredito(u"00000009"_s, 30).ValorTotal, 0.0);
}

} // namespace
