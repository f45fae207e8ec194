#include "sales/model/UOs_oscabecalhoDAO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TOs_oscabecalhoDAOTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TOs_oscabecalhoDAO dao{banco.Conexao()};

    void SetUp() override
    {
        banco.Executa({u"CREATE TABLE OS_OSENCERRAMENTO (IDOS_OSCABECALHO INTEGER, "
                       "CODPEDIDO VARCHAR(8))"_s,
                       u"CREATE TABLE OS_OSVEICULO (IDOS_OSCABECALHO INTEGER, "
                       "IDOS_PATRIMONO_DEFEITO INTEGER, QUILOMETRAGEM VARCHAR(10))"_s});
        TOs_oscabecalho os;
        os.Idos_oscabecalho = 33;
        os.Codempresa = u"01"_s;
        os.Codcliente = u"00000001"_s;
        os.Tipopedido = u"51"_s;
        os.Valornegociado = 120.5;
        os.Dataaberturaos = QDateTime(QDate(2024, 3, 15), QTime());
        os.Horaaberturaos = u"08:00"_s;
        dao.Insere(os);
        banco.Executa({u"INSERT INTO OS_OSENCERRAMENTO VALUES (33, '00000100')"_s,
                       u"INSERT INTO OS_OSVEICULO VALUES (33, 5, '15000')"_s});
    }
    QString placaKm() { return dao.RetornaPlacaKm(u"51"_s, u"00000100"_s, u"01"_s, u"00000001"_s); }
};

} // namespace

TEST_F(TOs_oscabecalhoDAOTest, CabecalhoPeloDaoGenerico)
{
    const auto lido = dao.Retorna(TCondicao(u"IDOS_OSCABECALHO = 33"_s));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Valornegociado, 120.5);
    EXPECT_EQ(lido->Horaaberturaos, u"08:00"_s);
    EXPECT_EQ(dao.RetornaLista(TCondicao())->size(), 1);
    EXPECT_EQ(dao.RetornaIDOS(u"51"_s, u"00000100"_s, u"01"_s, u"00000001"_s), 33);
    EXPECT_EQ(dao.RetornaIDOS(u"51"_s, u"00000999"_s, u"01"_s, u"00000001"_s), 0);
}

TEST_F(TOs_oscabecalhoDAOTest, PlacaEQuilometragem)
{
    // Without the assets table the question has no answer.
    EXPECT_EQ(placaKm(), QString());
    banco.Executa({u"CREATE TABLE OS_PATRIMONO (IDOS_PATRIMONO INTEGER, PLACA VARCHAR(8))"_s,
                   u"INSERT INTO OS_PATRIMONO VALUES (5, 'ABC1D23')"_s});
    struct Caso
    {
        const char *placa;
        const char *km;
        const char *esperado;
    };
    const Caso casos[] = {
        {"ABC1D23", "15000", "ABC1D23 / 15000 , "},
        {"ABC1D23", "0", "ABC1D23 , "},
        {"ABC1D23", "", "ABC1D23 /  , "},
        {"", "15000", " / 15000 , "},
        {"", "", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.esperado);
        banco.Executa({u"UPDATE OS_PATRIMONO SET PLACA = '%1'"_s.arg(caso.placa),
                       u"UPDATE OS_OSVEICULO SET QUILOMETRAGEM = '%1'"_s.arg(caso.km)});
        EXPECT_EQ(placaKm(), QString::fromLatin1(caso.esperado));
    }
    EXPECT_EQ(dao.RetornaPlacaKm(u"51"_s, u"00000999"_s, u"01"_s, u"00000001"_s), QString());
}
