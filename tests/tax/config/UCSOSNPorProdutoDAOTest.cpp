#include "tax/config/UCSOSNPorProdutoDAO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TCSOSNPorProduto link(const QString &pCsosn, int pOperacao, int pTipoPessoa, int pPadrao)
{
    TCSOSNPorProduto l;
    l.CSOSNProduto = pCsosn;
    l.CodProduto = u"000123"_s;
    l.Operacao = pOperacao;
    l.TipoPessoa = pTipoPessoa;
    l.Padrao = pPadrao;
    return l;
}

TEST(TCSOSNPorProdutoDAOTest, CsosnDoProduto)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM CSOSN_PROD"_s,
                   u"UPDATE OR INSERT INTO CSOSN (CODCSOSN, DESCRICAO) VALUES ('0102', "
                   "'Sem crédito')"_s});
    const TCSOSNPorProdutoDAO dao(banco.Conexao());
    EXPECT_FALSE(dao.CarregaDados(u"000123"_s).has_value());
    EXPECT_FALSE(dao.FRetorna(TCondicao(u"  "_s)).has_value());

    TCSOSNPorProduto qualquer = link(u"0102"_s, 1, 1, 0);
    EXPECT_TRUE(dao.FInsereAtualizaProd(qualquer)); // stored as the default of a sale within
    EXPECT_EQ(dao.FRetornaProd(u"000123"_s), link(u"0102"_s, 0, 0, 1)); // the state to a person
    EXPECT_TRUE(dao.FInsereColecao(TColCSOSNPorProduto{{link(u"0500"_s, 1, 1, 0)}}));
    EXPECT_EQ(dao.CarregaDados(u"000123"_s)->size(), 2);
    EXPECT_TRUE(dao.FRetorna(TCondicao(u"  "_s)).has_value()); // blank: the table's first row
    EXPECT_EQ(dao.FRetorna(u"0500"_s, u"000123"_s), link(u"0500"_s, 1, 1, 0));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"PADRAO = 1"_s))->size(), 1);

    const std::optional<TCSOSNPorProduto> padrao = dao.FRetornaCSOSN(u"0102"_s);
    ASSERT_TRUE(padrao.has_value());
    EXPECT_EQ(padrao->Descricao, u"Sem crédito"_s);
    EXPECT_FALSE(dao.FRetornaCSOSN(u"0500"_s).has_value()); // not a default

    EXPECT_EQ(mensagemDe([&] { dao.FInsere(link(u"0500"_s, 1, 1, 0)); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCSOSNPorProdutoDAO."_s);
    EXPECT_TRUE(dao.AtualizaOuInsere(link(u"0500"_s, 1, 1, 1)));
    EXPECT_EQ(dao.FRetorna(u"0500"_s, u"000123"_s)->Padrao, 1);

    EXPECT_TRUE(dao.FDeletaCSOSNPadrao(u"000123"_s));
    EXPECT_FALSE(dao.FRetorna(u"0102"_s, u"000123"_s).has_value());
    EXPECT_FALSE(dao.FRetorna(u"0500"_s, u"000123"_s).has_value()); // also a default now
    EXPECT_TRUE(dao.FInsere(link(u"0101"_s, 0, 1, 0)));
    EXPECT_TRUE(dao.FDeletaCSOSN(u"0101"_s, u"000123"_s));
    EXPECT_FALSE(dao.CarregaDados(u"000123"_s).has_value());
}

TEST(TCSOSNPorProdutoDAOTest, CadastroUsadoSoComNotaDeSaida)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CSOSN_PROD"_s);
    const TCSOSNPorProdutoDAO dao(banco.Conexao());
    dao.FInsere(link(u"0102"_s, 0, 0, 1));
    EXPECT_FALSE(dao.FRetornaCadExistente(u"0102"_s, u"000123"_s).has_value());
    banco.Executa(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                  "CODCSOSN) VALUES ('01', '00000001', '1', '000123', '0000', 1, '0102')"_s);
    const std::optional<TCSOSNPorProduto> usado = dao.FRetornaCadExistente(u"0102"_s, u"000123"_s);
    ASSERT_TRUE(usado.has_value());
    EXPECT_EQ(usado->CSOSNProduto, u"0102"_s);
    EXPECT_EQ(usado->CodProduto, u"000123"_s);
    EXPECT_EQ(usado->Padrao, 0); // only the two codes are filled
}

} // namespace
