#include "catalog/products/USubgradeDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TSubgrade subgrade(const QString &pCodigo, int pDivisao, const QString &pDescricao)
{
    TSubgrade s;
    s.Codsubgrade = pCodigo;
    s.Tipodivisao = pDivisao;
    s.Descsubgrade = pDescricao;
    s.Descsubgradecompleta = pDescricao + u" COMPLETA"_s;
    s.Idsubgradeecom = pDivisao * 10;
    return s;
}

class TSubgradeDaoImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa(u"DELETE FROM SUBGRADE"_s);
        ASSERT_TRUE(dao.FInsereColecao(
            TColSubgrade{{subgrade(u"01"_s, 1, u"AZUL"_s), subgrade(u"01"_s, 2, u"P"_s),
                          subgrade(u"02"_s, 2, u"M"_s)}}));
    }

    TBancoModelo banco;
    TSubgradeDaoImpl dao{banco.Conexao()};
};

TEST_F(TSubgradeDaoImplTest, MesmoCodigoNasDuasDivisoes)
{
    EXPECT_EQ(dao.FRetorna(u"01"_s, 2), subgrade(u"01"_s, 2, u"P"_s));
    EXPECT_EQ(dao.FRetorna(u"01"_s)->Codsubgrade, u"01"_s); // either division
    EXPECT_FALSE(dao.FRetorna(u"02"_s, 1).has_value());
    EXPECT_EQ(dao.FRetornaColecao()->size(), 3);

    // Update and delete touch only the record's own division.
    EXPECT_TRUE(dao.FUpdate(subgrade(u"01"_s, 1, u"VERDE"_s)));
    EXPECT_EQ(dao.FRetorna(u"01"_s, 1)->Descsubgrade, u"VERDE"_s);
    EXPECT_EQ(dao.FRetorna(u"01"_s, 2)->Descsubgrade, u"P"_s);
    EXPECT_FALSE(dao.FUpdate(subgrade(u"02"_s, 1, u"NADA"_s))); // no such row
    EXPECT_TRUE(dao.FDeleta(u"01"_s, 2));
    EXPECT_FALSE(dao.FRetorna(u"01"_s, 2).has_value());
    EXPECT_TRUE(dao.FRetorna(u"01"_s, 1).has_value());
    EXPECT_FALSE(dao.FDeleta(u"01"_s, 2));

    EXPECT_EQ(
        mensagemDe([&] { dao.FInsere(subgrade(u"01"_s, 1, u"DE NOVO"_s)); }).section(u'\r', 0, 0),
        u"Ocorreu um erro ao tentar inserir os dados da TSubgradeDaoImpl."_s);
}

TEST_F(TSubgradeDaoImplTest, DescricaoDaGradeComposta)
{
    struct Caso
    {
        const char *codigo;
        const char *descricao;
    };
    const Caso casos[] = {
        {"0102", "0102 - AZUL M"},                          // division 1 first, then division 2
        {"0101", "0101 - AZUL P"}, {"0109", "0109 - AZUL"}, // only the first half exists
        {"0902", "0902 - M"},      {"0909", ""},
        {"01", "01 - AZUL"}, // a short code looks up the halves it gives
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(dao.RetornaDescricaoGradeComposta(QString::fromUtf8(caso.codigo)),
                  QString::fromUtf8(caso.descricao));
    }
}

TEST_F(TSubgradeDaoImplTest, TabelaSemAsColunasNovasAindaLe)
{
    banco.Executa(u"ALTER TABLE SUBGRADE DROP IDSUBGRADEECOM"_s);
    const auto lida = TSubgradeDaoImpl(banco.Conexao()).FRetorna(u"02"_s, 2);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->Descsubgrade, u"M"_s);
    EXPECT_EQ(lida->Idsubgradeecom, 0);
}

} // namespace
