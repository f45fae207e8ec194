#include "purchasing/model/UDocupagDao.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDocupag pagar(const QString &pCoddocto, const QString &pNumord)
{
    TDocupag d;
    d.Codempresa = u"01"_s;
    d.Tipodocto = u"DP"_s;
    d.Coddocto = pCoddocto.leftJustified(15); // CHAR(15) comes back padded
    d.Codfornec = u"F00001"_s;
    d.Valordocto = 100;
    d.Dt_emissao = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    d.Dt_vencimento = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    d.Situacao = u"1"_s;
    d.Numord = pNumord;
    d.Doctorecebido = u"N"_s;
    d.Abateuprevisao = u"N"_s;
    return d;
}

TEST(TDocupagDaoTest, IdaEVoltaELiquidacaoEmLote)
{
    TBancoModelo banco;
    const TDocupagDao dao(banco.Conexao());
    TDocupag a = pagar(u"1-1"_s, u"000000000010"_s);
    a.Anotacoes = u"Observação € com acentos"_s;
    a.Historico = u"NF 123"_s;
    a.Jurosmultabo = 1.25;
    a.Codproj = 4;
    a.Dt_vencini = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    ASSERT_TRUE(dao.FInsereColecao(TColDocupag{{a, pagar(u"1-2"_s, u"000000000010"_s)}}));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, u"DP"_s, u"1-1"_s, u"F00001"_s), a);
    EXPECT_EQ(dao.FRetorna(u"000000000010"_s)->Numord, u"000000000010"_s);
    EXPECT_FALSE(dao.FRetorna(u"000000000011"_s).has_value());
    EXPECT_EQ(
        dao.FRetornaColecao(TCondicao(u"NUMORD = :N"_s).Valor(u"N"_s, u"000000000010"_s))->size(),
        2);
    EXPECT_EQ(
        dao.FRetornaColecao(TCondicao(u"where CODDOCTO = :D"_s).Valor(u"D"_s, u"1-2"_s))->size(),
        1);

    a.Valorpago = 60;
    a.Situacao = u"3"_s;
    EXPECT_TRUE(dao.FUpdateColecao(TColDocupag{{a}}));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"DP"_s, u"1-1"_s, u"F00001"_s)->Situacao, u"3"_s);

    EXPECT_TRUE(dao.RetornaColecaoPorLiquidacaoLote(8).isEmpty());
    banco.Executa({u"INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, TIPOMOV, "
                   "NUMORD, ORDEMLIQPAGAR) VALUES ('01', 'DP', '1-1', 'F00001', '04', '1', 8)"_s,
                   u"INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, TIPOMOV, "
                   "NUMORD, ORDEMLIQPAGAR) VALUES ('01', 'DP', '1-1', 'F00001', '04', '2', 8)"_s});
    const TColDocupag liquidados = dao.RetornaColecaoPorLiquidacaoLote(8);
    ASSERT_EQ(liquidados.size(), 2); // once per movement
    EXPECT_EQ(liquidados.first().Coddocto.trimmed(), u"1-1"_s);

    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"DP"_s, u"1-2"_s, u"F00001"_s));
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"DP"_s, u"1-2"_s, u"F00001"_s).has_value());
    EXPECT_THROW(dao.FInsere(a), EBase);
}

} // namespace
