#include "sales/stock/ReservaLoteBO.h"

#include "catalog/products/UCompprodDaoImpl.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TReservaLoteBOTest : public ::testing::Test
{
protected:
    TReservaLoteBOTest()
    {
        banco.Executa({
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE) "
            "VALUES ('000002', 'VACINA', 'S') MATCHING (CODPROD)"_s,
            u"DELETE FROM LOTES WHERE CODPROD = '000002'"_s,
            u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
            "DT_ENTRADA, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA) VALUES ('01', '01', '000001', "
            "'NF1', '000002', 'L1', '2024-01-10', 10, 2, 3)"_s,
            u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
            "DT_ENTRADA, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA) VALUES ('01', '01', '000001', "
            "'NF1', '000002', 'L2', '2024-01-10', 4, 0, 0)"_s,
            u"DELETE FROM COMPPROD WHERE CODPROD = '000002'"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
            "VALUES ('000002', '01', '0000', 14, 9)"_s,
        });
    }

    static TLotemovbaixa uso(const QString &pLote, double pReservada)
    {
        TLotemovbaixa u;
        u.CodEmpresa = u"01"_s;
        u.Tipomov = u"55"_s;
        u.Documento = u"00000001"_s;
        u.Doctoorig = u"00000001"_s;
        u.CodProd = u"000002"_s;
        u.Codlote = pLote;
        u.Id_item = 1;
        u.Quantreservada = pReservada;
        return u;
    }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TReservaLoteBO bo{banco.Conexao()};
};

TEST_F(TReservaLoteBOTest, EspacoDoLoteDescontaBaixadoEReservado)
{
    TLotes lote;
    lote.CodEmpresa = u"01"_s;
    lote.CodProd = u"000002"_s;
    lote.Codlote = u"L1"_s;
    struct Caso
    {
        double anterior, nova;
        bool cabe;
    };
    for (const Caso &c :
         {Caso{0, 5, true}, Caso{0, 5.01, false}, Caso{1, 6, true}, Caso{1, 6.01, false}}) {
        SCOPED_TRACE(testing::Message() << c.anterior << " " << c.nova);
        EXPECT_EQ(bo.getEstoqueLote(lote, c.anterior, c.nova), c.cabe);
    }
    lote.Codlote = u"L9"_s;
    EXPECT_FALSE(bo.getEstoqueLote(lote, 0, 0));
    const auto agrupado = bo.getLote(u"01"_s, {}, {}, {}, u"000002"_s, u"L1"_s, {}, {}, {});
    ASSERT_TRUE(agrupado);
    EXPECT_EQ(agrupado->Quantidade, 10);
    EXPECT_EQ(agrupado->QtdeReservada, 3);
}

TEST_F(TReservaLoteBOTest, ReservarSubstituiEDeletarTiraUmOuTodos)
{
    bo.Reservar(uso(u"L1"_s, 2));
    bo.Reservar(uso(u"L1"_s, 4));
    const QString usos = u"SELECT CODLOTE, CAST(QUANTRESERVADA * 1000 AS INTEGER) FROM "
                         "LOTEMOVBAIXA WHERE CODPROD = '000002' ORDER BY CODLOTE"_s;
    EXPECT_EQ(consulta(usos), QStringList{u"L1|4000"_s});
    bo.Reservar(uso(u"L2"_s, 1));
    EXPECT_TRUE(bo.getReserva(uso(u"L2"_s, 0)));
    bo.Deletar(uso(u"L2"_s, 0), false);
    EXPECT_EQ(consulta(usos), QStringList{u"L1|4000"_s});
    bo.Reservar(uso(u"L2"_s, 1));
    bo.Deletar(uso(u"L2"_s, 0), true);
    EXPECT_TRUE(consulta(usos).isEmpty());
    EXPECT_FALSE(bo.getReservas(TCondicao(u"CODPROD = '000002'"_s)));
}

TEST_F(TReservaLoteBOTest, BloqueadoDaCompprodSomaOsLotes)
{
    bo.AtualizaCompProdLote(u"000002"_s, u"01"_s);
    EXPECT_EQ(
        TCompprodDaoImpl(banco.Conexao()).FRetorna(u"000002"_s, u"01"_s, u"0000"_s)->Quantbloqueada,
        3);
    banco.Executa(u"DELETE FROM LOTES WHERE CODPROD = '000002'"_s);
    bo.AtualizaCompProdLote(u"000002"_s, u"01"_s);
    EXPECT_EQ(
        TCompprodDaoImpl(banco.Conexao()).FRetorna(u"000002"_s, u"01"_s, u"0000"_s)->Quantbloqueada,
        0);
}

} // namespace
