#include "tax/config/UCfopDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TCfop cfop(const QString &pCodigo, const QString &pDescricao, int pEntradasaida)
{
    TCfop c;
    c.Cfop = pCodigo;
    c.Descricao = pDescricao;
    c.Entradasaida = pEntradasaida;
    c.Gerarecebercfop = u"S"_s;
    c.CFOPPadraoEntrada = u"1102"_s;
    return c;
}

TEST(TCfopDaoTest, RegistroEConversaoDeEntrada)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CFOP"_s);
    const TCfopDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_TRUE(dao.FInsereColecao(
        TColCfop{{cfop(u"5102"_s, u"VENDA"_s, 1), cfop(u"1102"_s, u"COMPRA"_s, 0)}}));
    EXPECT_EQ(dao.FRetorna(u"5102"_s), cfop(u"5102"_s, u"VENDA"_s, 1));
    const TCondicao saidas = TCondicao(u"Where Entradasaida = :E"_s).Valor(u"E"_s, 1);
    EXPECT_EQ(dao.FRetornaColecao(saidas)->size(), 1);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(), u"1"_s)->first().Cfop, u"1102"_s);
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"Where Entradasaida = 9"_s)).has_value());

    // The update-or-insert replaces every other column, also with empty values.
    TCfop vazio;
    vazio.Cfop = u"5102"_s;
    EXPECT_TRUE(dao.AlteraOuInsere(vazio));
    EXPECT_EQ(dao.FRetorna(u"5102"_s), vazio);
    EXPECT_TRUE(dao.AlteraOuInsereColecao(TColCfop{{cfop(u"6102"_s, u"FORA"_s, 1)}}));
    EXPECT_TRUE(dao.FRetorna(u"6102"_s).has_value());
}

TEST(TCfopDaoTest, FalhaNaColecaoDizAsDuasClasses)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CFOP"_s);
    const TCfopDao dao(banco.Conexao());
    const TColCfop lista{{cfop(u"5102"_s, u"VENDA"_s, 1), cfop(u"51020"_s, u"LONGO"_s, 1)}};
    const QStringList partes = mensagemDe([&] { dao.AlteraOuInsereColecao(lista); }).split(u'\r');
    ASSERT_GE(partes.size(), 4);
    EXPECT_EQ(partes.first(), u"Houve um erro ao gravar os CFOPs."_s);
    EXPECT_EQ(partes.mid(partes.size() - 2), (QStringList{u"EBancoDados"_s, u"EBancoDados"_s}));
    EXPECT_TRUE(dao.FRetorna(u"5102"_s).has_value()); // written before the failure, it stays
}

TEST(TCfopDaoTest, TabelaSemCfopPadraoDeEntradaAindaLe)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM CFOP"_s, u"ALTER TABLE CFOP DROP CFOPPADRAOENTRADA"_s,
                   u"INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA')"_s});
    const std::optional<TCfop> lido = TCfopDao(banco.Conexao()).FRetorna(u"5102"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->CFOPPadraoEntrada, QString());
}

} // namespace
