#include "catalog/products/UPrecosDiferenciadosDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPrecosespeciais preco(const QString &pCodprod, const QString &pPara, double pPreco,
                       const QString &pGrade = u"0000"_s)
{
    TPrecosespeciais p;
    p.Codprod = pCodprod;
    p.Codcliente_status = pPara;
    p.Datainicial = QDate(2026, 12, 1);
    p.Datafinal = QDate(2026, 12, 31);
    p.Preco = pPreco;
    p.Menorpreco = pPreco - 1;
    p.Codgrade = pGrade;
    return p;
}

TEST(TPrecosespeciaisDaoTest, PrecosEspeciaisIdaEVolta)
{
    TBancoModelo banco;
    const TPrecosespeciaisDao dao(banco.Conexao());
    EXPECT_FALSE(dao.RetornaColecao(TCondicao()).has_value());
    EXPECT_FALSE(dao.RetornaCodProd(TCondicao()).has_value());
    const TPrecosespeciais todos = preco(u"000001"_s, u"ZZZZZZZZ"_s, 10);
    const TPrecosespeciais cliente = preco(u"000001"_s, u"00000042"_s, 9);
    const TPrecosespeciais outro = preco(u"000002"_s, u"TVEN01"_s, 8, u"0102"_s);
    EXPECT_TRUE(dao.InsereColecao(TColPrecosespeciais{{todos, cliente, outro}}));
    EXPECT_EQ(dao.Retorna(u"000002"_s, u"TVEN01"_s, QDate(2026, 12, 1), QDate(2026, 12, 31),
                          u"0102"_s),
              outro);
    EXPECT_FALSE(dao.Retorna(u"000002"_s, u"TVEN01"_s, QDate(2026, 12, 1), QDate(2026, 12, 31),
                             u"0000"_s)
                     .has_value());
    const TCondicao doProduto =
        TCondicao(u"WHERE CODPROD = :P ORDER BY PRECO"_s).Valor(u"P"_s, u"000001"_s);
    EXPECT_EQ(dao.RetornaColecao(doProduto), (TColPrecosespeciais{{cliente, todos}}));
    EXPECT_EQ(dao.RetornaPrecoEspecial(doProduto), cliente);
    EXPECT_EQ(dao.RetornaCodProd(TCondicao(u"ORDER BY CODPROD"_s)),
              (QStringList{u"000001"_s, u"000001"_s, u"000002"_s}));

    // The key stays: only the prices change.
    TPrecosespeciais alterado = cliente;
    alterado.Preco = 7;
    alterado.Menorpreco = 6;
    EXPECT_TRUE(dao.UpdateColecao(TColPrecosespeciais{{alterado}}));
    EXPECT_EQ(dao.Retorna(u"000001"_s, u"00000042"_s, QDate(2026, 12, 1), QDate(2026, 12, 31),
                          u"0000"_s),
              alterado);
    TPrecosespeciais outraGrade = alterado;
    outraGrade.Codgrade = u"0102"_s;
    EXPECT_FALSE(dao.Update(outraGrade));
    EXPECT_EQ(dao.RetornaColecao(TCondicao())->size(), 3);

    EXPECT_TRUE(dao.Deleta(u"000002"_s, u"TVEN01"_s, QDate(2026, 12, 1), QDate(2026, 12, 31),
                           u"0102"_s));
    EXPECT_FALSE(dao.Deleta(u"000002"_s, u"TVEN01"_s, QDate(2026, 12, 1), QDate(2026, 12, 31),
                            u"0102"_s));
    EXPECT_EQ(mensagemDe([&] { dao.Insere(todos); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TPrecosespeciaisDao."_s);
}

TEST(TPrecosespeciaisDaoTest, ColecaoComProdutoECliente)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CADEIRA')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000042', 'MARIA')"_s});
    const TPrecosespeciaisDao dao(banco.Conexao());
    dao.InsereColecao(TColPrecosespeciais{{preco(u"000001"_s, u"00000042"_s, 9),
                                           preco(u"000001"_s, u"TVEN01"_s, 8),
                                           preco(u"000009"_s, u"00000042"_s, 7)}});
    const std::optional<TColPrecosespeciais> lidos = dao.RetornaColecaoEspecifica(
        TCondicao(u"WHERE PRECOSESPECIAIS.PRECO > :MINIMO ORDER BY PRECOSESPECIAIS.PRECO"_s)
            .Valor(u"MINIMO"_s, 1));
    ASSERT_TRUE(lidos.has_value());
    ASSERT_EQ(lidos->size(), 2); // the row of a product that does not exist is left out
    EXPECT_EQ(lidos->at(0).Codcliente_status, u"TVEN01"_s);
    EXPECT_EQ(lidos->at(0).NomeCliente, QString());
    EXPECT_EQ(lidos->at(0).DescricaoProduto, u"CADEIRA"_s);
    EXPECT_EQ(lidos->at(1).NomeCliente, u"MARIA"_s);
    EXPECT_FALSE(dao.RetornaColecaoEspecifica(TCondicao(u"WHERE PRECOSESPECIAIS.PRECO > 100"_s))
                     .has_value());
}

} // namespace
