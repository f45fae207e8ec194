#include "catalog/products/UContserDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TContser serie(const QString &pNumserie, const QString &pTipomov, const QString &pDocumento,
               const QString &pMovatual)
{
    TContser c;
    c.Numserie = pNumserie;
    c.Codprod = u"000001"_s;
    c.Codempresa = u"01"_s;
    c.Tipomov = pTipomov;
    c.Documento = pDocumento;
    c.Codigoagente = u"000001"_s;
    c.Sequencia = 1;
    c.Movatual = pMovatual;
    c.Dt_movimento = QDate(2024, 5, 2);
    c.Valor = 100;
    c.Precocusto = 60;
    c.Ultimomov = 1;
    c.Defeituoso = u"N"_s;
    c.Id_Item = 1;
    return c;
}

class TContserDaoImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa(u"DELETE FROM CONTSER"_s);
        // S1 came in and was sold by PED1; S2 and S3 are in stock, S3 reserved by item 7 of PED2.
        TContser vendida = serie(u"S1"_s, u"55"_s, u"PED1"_s, u"S"_s);
        vendida.Codigoagente = u"CLI1"_s;
        TContser reservada = serie(u"S3"_s, u"01"_s, u"NF1"_s, u"S"_s);
        reservada.Tipodocreserva = u"PV"_s;
        reservada.Doctoreserva = u"PED2"_s;
        reservada.Id_Item_Reserva = 7;
        ASSERT_TRUE(dao.FInsereColecao(
            TColContser{{serie(u"S1"_s, u"01"_s, u"NF1"_s, u"N"_s), vendida,
                         serie(u"S2"_s, u"01"_s, u"NF1"_s, u"S"_s), reservada}}));
    }
    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    const TContserDaoImpl dao{banco.Conexao()};
};

TEST_F(TContserDaoImplTest, SeriesEmEstoqueEVendidas)
{
    const auto emEstoque = dao.FRetornaColecao(
        TCondicao(u"CODPROD = :P AND CODEMPRESA = :E AND CAST(TIPOMOV AS INTEGER) < 50"
                  " AND MOVATUAL = 'S'"_s)
            .Valor(u"P"_s, u"000001"_s)
            .Valor(u"E"_s, u"01"_s));
    ASSERT_TRUE(emEstoque.has_value());
    EXPECT_EQ(emEstoque->size(), 2); // S2 and S3: the sold S1 is not there
    EXPECT_EQ(dao.FRetornaMovAtual(u"01"_s, u"000001"_s, u"S1"_s)->Tipomov, u"55"_s);
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"000001"_s, u"PED1"_s, u"S1"_s)->Codigoagente, u"CLI1"_s);
    EXPECT_EQ(dao.FRetornaQuantSaida(u"01"_s, u"000001"_s, u"PED1"_s), 1.0);
    EXPECT_EQ(dao.FRetornaQuantSaida(u"01"_s, u"000001"_s, u"PED9"_s), 0.0);
    EXPECT_FALSE(dao.FRetornaColecaoDevolucao(u"01"_s, u"000001"_s, u"PED1"_s).has_value());
    const auto s2 = dao.FRetorna(u"S2"_s, u"000001"_s, u"01"_s, u"01"_s, u"NF1"_s, u"000001"_s);
    ASSERT_TRUE(s2.has_value());
    EXPECT_EQ(s2->Numserie.trimmed(), u"S2"_s); // CHAR(30)
    EXPECT_EQ(s2->Dt_movimento, QDate(2024, 5, 2));
    EXPECT_EQ(s2->Valor, 100.0);
    EXPECT_FALSE(s2->Datagarantia.isValid());
    EXPECT_FALSE(dao.FRetorna(u"S2"_s, u"000001"_s, u"01"_s, u"55"_s, u"NF1"_s, u"000001"_s));
}

TEST_F(TContserDaoImplTest, DatasETextosVaziosVaoComoNulos)
{
    TContser bloqueada = serie(u"S2"_s, u"01"_s, u"NF1"_s, u"S"_s);
    bloqueada.Databloqueio = QDate(2024, 6, 1);
    bloqueada.Motivobloqueio = u"DEFEITO"_s;
    EXPECT_TRUE(dao.FUpdate(bloqueada));
    EXPECT_EQ(linhas(u"SELECT MOTIVOBLOQUEIO, DATABLOQUEIO FROM CONTSER WHERE NUMSERIE = 'S2'"_s),
              QStringList{u"DEFEITO|01/06/2024"_s});
    EXPECT_TRUE(dao.FUpdate(serie(u"S2"_s, u"01"_s, u"NF1"_s, u"S"_s)));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CONTSER WHERE NUMSERIE = 'S2'"
                     " AND DATABLOQUEIO IS NULL AND MOTIVOBLOQUEIO IS NULL"
                     " AND DATAGARANTIA IS NULL AND TIPODOCRESERVA IS NULL"_s),
              QStringList{u"1"_s});
}

TEST_F(TContserDaoImplTest, ReservasDeSerie)
{
    const TContser s2 = serie(u"S2"_s, u"01"_s, u"NF1"_s, u"S"_s);
    EXPECT_FALSE(dao.VerificaSerieReservada(nullptr, u"PED2"_s, u"PV"_s));
    EXPECT_FALSE(dao.VerificaSerieReservada(&s2, u"PED2"_s, u"PV"_s));
    EXPECT_TRUE(dao.FUpdateReservaSerieDAV(u"PV"_s, u"PED2"_s, s2, 7));
    EXPECT_TRUE(dao.VerificaSerieReservada(&s2, u"PED2"_s, u"PV"_s));

    // The item's own exit rows and the rows it only reserved.
    TContser saida = serie(u"S9"_s, u"PV"_s, u"PED2"_s, u"S"_s);
    saida.Id_Item_Reserva = 7;
    dao.FInsere(saida);
    EXPECT_EQ(dao.RetornaColReserva(u"01"_s, u"PV"_s, u"PED2"_s, u"000001"_s, 7)->size(), 3);

    EXPECT_TRUE(dao.FUpdateReservaSerieDAV(u"  "_s, QString(), s2, 7)); // blanks free it
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CONTSER WHERE NUMSERIE = 'S2'"
                     " AND TIPODOCRESERVA IS NULL AND DOCTORESERVA IS NULL"
                     " AND ID_ITEM_RESERVA = 0"_s),
              QStringList{u"1"_s});
    EXPECT_TRUE(dao.LimpaReservaDeContserDoProduto(u"PV"_s, u"PED2"_s, u"01"_s, u"000001"_s, 7));
    EXPECT_FALSE(dao.DeletaReservaDoPedido(u"01"_s, u"PV"_s, u"PED2"_s)); // nothing left
    EXPECT_FALSE(dao.VerificaSerieReservada(&s2, u"PED2"_s, u"PV"_s));
}

TEST_F(TContserDaoImplTest, ExclusoesDeSerie)
{
    // The current rows of NF1 without a reservation go; S3, reserved, stays.
    EXPECT_TRUE(dao.FDeletaMovAtual(u"000001"_s, u"01"_s, u"01"_s, u"NF1"_s, u"000001"_s, 0));
    EXPECT_EQ(linhas(u"SELECT NUMSERIE, TIPOMOV FROM CONTSER ORDER BY NUMSERIE, TIPOMOV"_s),
              (QStringList{u"S1|01"_s, u"S1|55"_s, u"S3|01"_s}));
    EXPECT_FALSE(
        dao.FDeleta(u"S1"_s, u"000001"_s, u"01"_s, u"01"_s, u"NF1"_s, u"000001"_s, 2)); // item 1
    EXPECT_TRUE(dao.FDeleta(u"S1"_s, u"000001"_s, u"01"_s, u"01"_s, u"NF1"_s, u"000001"_s, 0));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CONTSER"_s), QStringList{u"2"_s});
    EXPECT_EQ(mensagemDe([&] {
                  dao.FInsere(serie(u"S3"_s, u"01"_s, u"NF1"_s, u"S"_s));
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TContserDaoImpl."_s);
}

TEST_F(TContserDaoImplTest, TabelaSemAsColunasTardiasAindaLe)
{
    banco.Executa(u"ALTER TABLE CONTSER DROP ID_ITEM_RESERVA"_s);
    const std::optional<TContser> reservada = dao.FRetornaMovAtual(u"01"_s, u"000001"_s, u"S3"_s);
    ASSERT_TRUE(reservada.has_value());
    EXPECT_EQ(reservada->Doctoreserva, u"PED2"_s);
    EXPECT_EQ(reservada->Id_Item_Reserva, 0);
}

} // namespace
