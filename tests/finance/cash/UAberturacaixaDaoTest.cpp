// The cash openings over the upgraded database, whose trigger numbers them.
#include "core/data/UAberturacaixaDao.h"

#include "tests/finance/Diferencas.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TAberturacaixa abertura(const QDate &pData, const QString &pHora, const QString &pTurno = u"1"_s)
{
    TAberturacaixa a;
    a.Usuario = u"ANA"_s.leftJustified(10); // CHAR(10) comes back padded
    a.Dt_abertura = QDateTime(pData, QTime(0, 0));
    a.Hora_ab = pHora;
    a.Valorlib = 50;
    a.Qliberou = u"GERENTE"_s;
    a.Codempresa = u"01"_s;
    a.Codturno = pTurno;
    a.Idcaixa = 2;
    return a;
}

class TAberturacaixaDaoTest : public ::testing::Test
{
protected:
    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TAberturacaixaDao dao{banco.Conexao()};
    const QDate dia10{2024, 3, 10};
};

TEST_F(TAberturacaixaDaoTest, AberturaNumeradaEFechamento)
{
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    TAberturacaixa a = abertura(dia10, u"08:00"_s);
    ASSERT_TRUE(dao.FInsere(a));
    EXPECT_GT(a.ID, 0);
    EXPECT_TRUE(dao.ValidaAbertura(a));
    EXPECT_TRUE(mensagemDe([&] {
                    TAberturacaixa b = a;
                    dao.FInsere(b);
                })
                    .startsWith(u"Ocorreu um erro ao tentar inserir os dados da "
                                "TAberturacaixaDao.\rMotivo: "_s));
    const TAberturacaixa lida = *dao.FRetorna(u"ANA"_s, u"X"_s, dia10, 0, 0);
    EXPECT_EQ(lida, a) << diferencas(lida, a);
    EXPECT_TRUE(dao.RetornaCaixaAberto(u"01"_s, u"ANA"_s, 0, QDate(), 0));
    EXPECT_EQ(dao.RetornaTurnoCaixaAberto(u"01"_s, u"ANA"_s, 0, dia10), u"1"_s);

    // Changed without a closing: still open for every test.
    a.Valorlib = 70;
    EXPECT_TRUE(dao.FUpdate(a));
    EXPECT_EQ(linhas(u"SELECT VALORLIB, DT_FECHA IS NULL, HORA_FH IS NULL FROM ABERTURACAIXA"_s),
              QStringList{u"70|True|True"_s});
    EXPECT_TRUE(dao.RetornaCaixaAbertoPorCheckout(2));

    // Another kind of register: no row, false.
    TAberturacaixa outra = a;
    outra.Aberturaecf = 1;
    EXPECT_FALSE(dao.FUpdate(outra));

    a.Dt_fecha = QDateTime(dia10, QTime(0, 0));
    a.Hora_fh = u"18:00"_s;
    a.IdFechamentoCaixa = 9;
    EXPECT_TRUE(dao.FUpdateColecao(TColAberturacaixa{{a}}));
    EXPECT_FALSE(dao.RetornaCaixaAberto(u"01"_s, u"ANA"_s, 0, dia10, 2));
    EXPECT_FALSE(dao.RetornaCaixaAbertoPorCheckout(2));
    EXPECT_EQ(dao.RetornaTurnoCaixaAberto(u"01"_s, u"ANA"_s, 0, dia10), QString());
    EXPECT_TRUE(dao.RetornaCaixaAbertoTurno(u"01"_s, u"1"_s, u"ANA"_s, dia10, 0, 0));
    EXPECT_FALSE(dao.RetornaCaixaAbertoTurno(u"01"_s, u"2"_s, u"ANA"_s, dia10, 0, 0));
    const std::optional<TAberturacaixa> fechamento =
        dao.RetornaValoresFechamento(u"ANA"_s, u"1"_s, dia10, 0, 0);
    ASSERT_TRUE(fechamento.has_value());
    EXPECT_EQ(fechamento->ID, 0);
    EXPECT_EQ(fechamento->Hora_fh, u"18:00"_s);

    EXPECT_TRUE(dao.FDeleta(u"ANA"_s, dia10, u"08:00"_s, 0));
    EXPECT_FALSE(dao.FDeleta(u"ANA"_s, dia10, u"08:00"_s, 0));
}

TEST_F(TAberturacaixaDaoTest, UltimaAberturaECaixasDeImpressoraFiscal)
{
    TAberturacaixa antiga = abertura(dia10.addDays(1), u"09:00"_s);
    TAberturacaixa nova = abertura(dia10, u"08:30"_s);
    TAberturacaixa fiscal = abertura(dia10.addDays(-1), u"07:00"_s, u"2"_s);
    fiscal.Aberturaecf = 1;
    TColAberturacaixa todas{{antiga, nova, fiscal}};
    ASSERT_TRUE(dao.FInsereColecao(todas));
    ASSERT_LT(todas[0].ID, todas[1].ID);

    // The highest number, even when an older number has a later date.
    EXPECT_EQ(dao.RetornaUltimoCaixaPorUsarioTurno(u"01"_s, u"1"_s, u"ANA"_s)->Hora_ab, u"08:30"_s);
    EXPECT_FALSE(dao.verificaUltimaAberturaOperador(u"ANA"_s, u"01"_s, u"08:00"_s, dia10));
    banco.Executa(u"DELETE FROM ABERTURACAIXA WHERE HORA_AB = '09:00'"_s);
    EXPECT_FALSE(dao.verificaUltimaAberturaOperador(u"ANA"_s, u"01"_s, u"08:00"_s, dia10));
    EXPECT_TRUE(dao.verificaUltimaAberturaOperador(u"ANA"_s, u"01"_s, u"08:30"_s, dia10));

    EXPECT_TRUE(dao.FRetorna(u"ANA"_s, QString(), dia10.addDays(-1), 1, 2).has_value());
    EXPECT_FALSE(dao.FRetorna(u"ANA"_s, QString(), dia10.addDays(-1), 1, 3).has_value());
    const std::optional<TColAberturacaixa> fiscais = dao.RetornaColecaoCaixasAbertos(
        TCondicao(u"ABERTURACAIXA.CODTURNO = :TURNO"_s).Valor(u"TURNO"_s, u"2"_s));
    ASSERT_TRUE(fiscais.has_value());
    EXPECT_EQ(fiscais->size(), 1);
    EXPECT_EQ(fiscais->first().ID, 0);
    EXPECT_FALSE(dao.RetornaColecaoCaixasAbertos(
                        TCondicao(u"ABERTURACAIXA.CODTURNO = :TURNO"_s).Valor(u"TURNO"_s, u"9"_s))
                     .has_value());
    // A closed fiscal-printer register is not found by its date.
    fiscal.ID = todas[2].ID;
    fiscal.Dt_fecha = QDateTime(dia10, QTime(0, 0));
    fiscal.Hora_fh = u"20:00"_s;
    EXPECT_TRUE(dao.FUpdate(fiscal));
    EXPECT_FALSE(dao.FRetorna(u"ANA"_s, QString(), dia10.addDays(-1), 1, 0).has_value());
}

} // namespace
