#include "stock/lots/UMvlotesDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TMvlotes linhaMvlotes(const QString &pCodlote, const QString &pDoctoorig, double pQuantidade,
                      int pIdItem = 1)
{
    TMvlotes m;
    m.Codempresa = u"01"_s;
    m.Tipomov = u"06"_s;
    m.Documento = u"PED1"_s;
    m.Codprod = u"000001"_s;
    m.Codlote = pCodlote;
    m.Quantidade = pQuantidade;
    m.Dt_fabricacao = QDate(2024, 1, 2);
    m.Dt_validade = QDate(2025, 1, 2);
    m.Codfornec = u"000001"_s;
    m.Doctoorig = pDoctoorig;
    m.Flag = u"S"_s;
    m.Quantant = 1;
    m.Partida = u"P1"_s;
    m.Id_Item = pIdItem;
    return m;
}

// Fixed-width columns come back padded with blanks.
TMvlotes aparadoMvlotes(TMvlotes pLinha)
{
    for (QString *texto : {&pLinha.Documento, &pLinha.Codlote, &pLinha.Doctoorig})
        *texto = texto->trimmed();
    return pLinha;
}

class TMvlotesDaoTest : public ::testing::Test
{
protected:
    void SetUp() override { banco.Executa(u"DELETE FROM MVLOTES"_s); }

    TBancoModelo banco;
};

TEST_F(TMvlotesDaoTest, GravaLeEApaga)
{
    const TMvlotesDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value()); // no query for no condition
    const TMvlotes a = linhaMvlotes(u"A"_s, u"NF1"_s, 3);
    const TMvlotes b = linhaMvlotes(u"B"_s, u"NF1"_s, 4);
    const TMvlotes outroDocto = linhaMvlotes(u"C"_s, u"NF2"_s, 5);
    ASSERT_TRUE(dao.FInsereColecao({a, b, outroDocto}));

    const std::optional<TMvlotes> pelaChave =
        dao.Retorna(u"01"_s, u"06"_s, u"PED1"_s, u"000001"_s, u"A"_s, u"000001"_s, u"NF1"_s, 1);
    ASSERT_TRUE(pelaChave.has_value());
    TMvlotes esperado = a;
    esperado.Id_Item = 0; // not read by the key
    EXPECT_EQ(aparadoMvlotes(*pelaChave), esperado);
    const std::optional<TColMvlotes> doItem =
        dao.Retorna(u"01"_s, u"06"_s, u"PED1"_s, u"000001"_s, u"A"_s, 1);
    ASSERT_TRUE(doItem.has_value());
    EXPECT_EQ(doItem->FRetorna(0).Id_Item, 1);

    // Per originating document: the two lots of NF1 as one entry.
    const std::optional<TColMvlotes> porOrigem =
        dao.RetornaMovimentoLotes(u"01"_s, u"000001"_s, u"PED1"_s, 1);
    ASSERT_TRUE(porOrigem.has_value());
    ASSERT_EQ(porOrigem->size(), 2);
    EXPECT_EQ(porOrigem->at(0).Doctoorig.trimmed(), u"NF1"_s);
    EXPECT_EQ(porOrigem->at(0).Quantidade, 7);
    const std::optional<TColMvlotes> daOrigem =
        dao.RetornaMovimentoLotes(u"01"_s, u"000001"_s, u"PED1"_s, u"NF2"_s, 1);
    ASSERT_TRUE(daOrigem.has_value());
    EXPECT_EQ(daOrigem->first().Codlote.trimmed(), u"C"_s);

    TMvlotes mudado = a;
    mudado.Quantidade = 9;
    EXPECT_TRUE(dao.FUpdate(mudado));
    mudado.Codlote = u"X"_s;
    EXPECT_FALSE(dao.FUpdate(mudado)); // no such row
    EXPECT_EQ(dao.Retorna(u"01"_s, u"06"_s, u"PED1"_s, u"000001"_s, u"A"_s)->Quantidade, 9);

    EXPECT_TRUE(dao.FDeleta(b));
    EXPECT_TRUE(dao.DeletaPorDocumento(u"01"_s, u" "_s, u"PED1"_s)); // every type
    EXPECT_FALSE(dao.DeletaPorDocumento(u"01"_s, u"06"_s, u"PED1"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST_F(TMvlotesDaoTest, FalhaDeGravacaoComOTextoDoDao)
{
    TMvlotes semEmpresa = linhaMvlotes(u"A"_s, u"NF1"_s, 1);
    const TMvlotesDao dao(banco.Conexao());
    ASSERT_TRUE(dao.FInsere(semEmpresa));
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(semEmpresa); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TMvlotesDao."_s);
}

} // namespace
