#include "finance/bank/UMovibanDao.h"

#include "tests/finance/Diferencas.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TMoviban movimentoMoviban(const QString &pEmpresa, const QString &pNumord, const QString &pOrigem)
{
    TMoviban m;
    m.Codempresa = pEmpresa;
    m.Codbanco = u"001"_s;
    m.Codagen = u"1234"_s;
    m.Conta = u"99-1"_s;
    m.Datamov = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    m.Numord = pNumord;
    m.Tipolanc = u"DEP"_s;
    m.Numdoc = u"D1"_s;
    m.Dc = u"C"_s;
    m.Valormov = 100;
    m.Conciliado = u"N"_s;
    m.Lancavulso = u"S"_s;
    m.Codmoeda = u"01"_s;
    m.Numdocorig = u"PV0001"_s;
    m.Telaconciliacao = u"N"_s;
    m.Estornado = u"N"_s;
    m.CodEmpresaOrigem = pOrigem;
    m.RotinaDeOrigem = u"TFormaPagamentoBO"_s;
    return m;
}

class TMovibanDaoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TMovibanDao dao{banco.Conexao()};
    const QDateTime dia{QDate(2024, 3, 5), QTime(0, 0)};
};

TEST_F(TMovibanDaoTest, IdaEVoltaPelaFilialDeOrigem)
{
    TMoviban m = movimentoMoviban(u"01"_s, u"000000000001"_s, u"02"_s);
    m.Datahora = QDateTime(QDate(2024, 3, 5), QTime(14, 30));
    m.IdPagamentoDigital = 7;
    m.Historico = u"Depósito"_s;
    ASSERT_TRUE(dao.FInsere(m));
    m.Datahora = QDateTime(QDate(2024, 3, 5), QTime(0, 0)); // the date alone is stored
    const TMoviban lido =
        *dao.FRetorna(u"01"_s, u"02"_s, u"001"_s, u"1234"_s, u"99-1"_s, dia, u"000000000001"_s);
    EXPECT_EQ(lido, m) << diferencas(lido, m);
    EXPECT_FALSE(
        dao.FRetorna(u"01"_s, u"03"_s, u"001"_s, u"1234"_s, u"99-1"_s, dia, u"000000000001"_s)
            .has_value());
    // Without a branch of origin the row answers to any.
    banco.Executa(u"UPDATE MOVIBAN SET CODEMPRESAORIGEM = NULL"_s);
    EXPECT_TRUE(dao.FRetorna(u"01"_s, u"03"_s, u"PV0001"_s).has_value());
    EXPECT_EQ(dao.FRetornaColecao(u"01"_s, u"PV0001"_s, u"09"_s)->size(), 1);

    m.Valormov = 150;
    m.CodEmpresaOrigem = u"09"_s; // neither part of the key nor written
    EXPECT_TRUE(dao.FUpdateColecao(TColMoviban{{m}}));
    EXPECT_EQ(
        linhasDe(banco.Conexao(), u"SELECT VALORMOV, CODEMPRESAORIGEM IS NULL FROM MOVIBAN"_s),
        QStringList{u"150|True"_s});
    // A key that matches nothing: true, nothing changed.
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"03"_s, u"001"_s, u"1234"_s, u"99-1"_s, dia, u"X"_s));
    EXPECT_TRUE(
        dao.FDeleta(u"01"_s, u"03"_s, u"001"_s, u"1234"_s, u"99-1"_s, dia, u"000000000001"_s));
    EXPECT_FALSE(dao.RetornaColecao(TCondicao()).has_value());
}

TEST_F(TMovibanDaoTest, LocalizacaoEFiltros)
{
    EXPECT_FALSE(dao.LocalizaMovimento({}, {}, u"001"_s, u"1234"_s, u"99-1"_s, {}, {}, {}, {}));
    ASSERT_TRUE(
        dao.FInsereColecao(TColMoviban{{movimentoMoviban(u"ZZ"_s, u"000000000001"_s, u"01"_s),
                                        movimentoMoviban(u"02"_s, u"000000000002"_s, u"02"_s)}}));
    EXPECT_TRUE(dao.LocalizaMovimento({}, {}, u"001"_s, u"1234"_s, u"99-1"_s, {}, {}, {}, {}));
    // A branch also finds the movements of accounts without branch ("ZZ").
    EXPECT_TRUE(dao.LocalizaMovimento(u"01"_s, u"01"_s, u"001"_s, u"1234"_s, u"99-1"_s,
                                      u"05/03/2024"_s, u"000000000001"_s, u"DEP"_s, u"D1"_s));
    EXPECT_FALSE(dao.LocalizaMovimento(u"01"_s, {}, u"001"_s, u"1234"_s, u"99-1"_s, u"06/03/2024"_s,
                                       {}, {}, {}));
    EXPECT_EQ(mensagemDe([&] {
                  dao.LocalizaMovimento({}, {}, u"001"_s, u"1234"_s, u"99-1"_s, u"31/02/2024"_s, {},
                                        {}, {});
              }),
              u"'31/02/2024' não é uma data válida"_s);

    for (const QString &filtro :
         {u"CODBANCO = :B AND CODEMPRESA = '02'"_s, u"WHERE CODBANCO = :B AND CODEMPRESA = '02'"_s})
        EXPECT_EQ(dao.RetornaColecao(TCondicao(filtro).Valor(u"B"_s, u"001"_s))->size(), 1);

    // A failing query is an error, not "no movement".
    banco.Conexao().Fecha();
    EXPECT_ANY_THROW(dao.LocalizaMovimento({}, {}, u"001"_s, u"1234"_s, u"99-1"_s, {}, {}, {}, {}));
}

TEST_F(TMovibanDaoTest, MovimentosDaLiquidacaoEmLote)
{
    EXPECT_TRUE(dao.RetornaColecaoPorLiquidacaoLote(5, QString()).isEmpty());
    ASSERT_TRUE(
        dao.FInsereColecao(TColMoviban{{movimentoMoviban(u"01"_s, u"000000000001"_s, u"01"_s),
                                        movimentoMoviban(u"ZZ"_s, u"000000000002"_s, u"01"_s),
                                        movimentoMoviban(u"01"_s, u"000000000003"_s, u"01"_s)}}));
    banco.Executa({u"INSERT INTO LIQLOTEPAGARPORTIPO (NUMLIQUIDACAO, CODEMPRESA, NUMORD, "
                   "TIPOENTIDADE) VALUES ('5', '01', '000000000001', 2)"_s,
                   u"INSERT INTO LIQLOTEPAGARPORTIPO (NUMLIQUIDACAO, CODEMPRESA, NUMORD, "
                   "TIPOENTIDADE) VALUES ('5', '01', '000000000002', 2)"_s,
                   u"INSERT INTO LIQLOTEPAGARPORTIPO (NUMLIQUIDACAO, CODEMPRESA, NUMORD, "
                   "TIPOENTIDADE) VALUES ('5', '01', '000000000003', 3)"_s});
    EXPECT_EQ(dao.RetornaColecaoPorLiquidacaoLote(5, QString()).size(), 2);
    EXPECT_EQ(dao.RetornaColecaoPorLiquidacaoLote(5, u"02"_s).size(), 0);
    banco.Executa(u"INSERT INTO LIQLOTEPAGAR (CODEMPRESA, ORDEMLIQPAGAR, NUMORDBAN1, NUMORDBAN2) "
                  "VALUES ('01', 5, '000000000003', '')"_s);
    const TColMoviban doLote = dao.RetornaColecaoPorLiquidacaoLote(5, u"01"_s);
    ASSERT_EQ(doLote.size(), 1);
    EXPECT_EQ(doLote.first().Numord, u"000000000003"_s);
    EXPECT_EQ(doLote.first().RotinaDeOrigem, u"TFormaPagamentoBO"_s);
}

} // namespace
