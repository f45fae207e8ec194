#include "partners/records/UFornecedorDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TFornecedor fornecedor(const QString &pCodigo, const QString &pNome, const QString &pCnpj)
{
    TFornecedor f;
    f.Codfornec = pCodigo;
    f.Nome = pNome;
    f.Cgccpf = pCnpj;
    f.Campolivre2 = u"livre"_s;
    f.Observacao = u"Observação longa"_s;
    f.Ativo = u"S"_s;
    f.Comissao = 2.5;
    f.CaraTribut = 1;
    f.RegTributario = 3;
    f.DetalheRegime = 0;
    return f;
}

TEST(TFornecedorDaoImplTest, FornecedoresIdaEVolta)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM FORNECE"_s);
    const TFornecedorDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u" "_s)).has_value());

    const TColFornecedor lista{{fornecedor(u"000001"_s, u"BETA"_s, u"11222333000181"_s),
                                fornecedor(u"00'002"_s, u"ALFA"_s, u"44555666000172"_s)}};
    EXPECT_TRUE(dao.FInsereColecao(lista));
    EXPECT_EQ(dao.FRetorna(u"00'002"_s), lista[1]);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 2);
    EXPECT_EQ(
        dao.FRetornaColecao(TCondicao(u"WHERE NOME = :N ORDER BY NOME"_s).Valor(u"N"_s, u"ALFA"_s))
            ->first()
            .Codfornec,
        u"00'002"_s);
    EXPECT_TRUE(dao.FRetorna(TCondicao(), 0).has_value());

    // A NULL tax code reads 0, while a new supplier starts at 99.
    banco.Executa(u"UPDATE FORNECE SET REGIMETRIBUTARIO = NULL WHERE CODFORNEC = '000001'"_s);
    EXPECT_EQ(dao.FRetorna(u"000001"_s)->RegTributario, 0);
    EXPECT_EQ(TFornecedor().RegTributario, 99);

    const std::optional<TFornecedorBasico> basico =
        dao.RetornaFornecedorBasicoPorCNPJ(u"44555666000172"_s);
    ASSERT_TRUE(basico.has_value());
    EXPECT_EQ(basico->Nome, u"ALFA"_s);
    EXPECT_FALSE(dao.RetornaFornecedorBasicoPorCNPJ(u"  "_s).has_value());

    // Writes answer whether a row was touched; the collection stops at the first false.
    TColFornecedor alterados{{lista[0], fornecedor(u"999999"_s, u"NENHUM"_s, QString()), lista[1]}};
    alterados[0].Nome = u"BETA 2"_s;
    alterados[2].Nome = u"ALFA 2"_s;
    EXPECT_FALSE(dao.FUpdateColecao(alterados));
    EXPECT_EQ(dao.FRetorna(u"000001"_s)->Nome, u"BETA 2"_s);
    EXPECT_EQ(dao.FRetorna(u"00'002"_s)->Nome, u"ALFA"_s);
    EXPECT_FALSE(dao.FDeleta(u"999999"_s));
    EXPECT_TRUE(dao.FDeleta(u"00'002"_s));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 1);
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(lista[0]); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TFornecedorDaoImpl."_s);
}

TEST(TFornecedorDaoImplTest, FornecedoresPrincipaisAtivosUmaVezCada)
{
    TBancoModelo banco;
    // The products hold their principal supplier's code.
    banco.Executa(
        {u"DELETE FROM FORNECE"_s, u"ALTER TABLE PRODUTO ALTER PRINCIPALFORNEC TYPE VARCHAR(6)"_s});
    const TFornecedorDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.retornaColecaoPrincipalFornec().has_value());
    TFornecedor inativo = fornecedor(u"000003"_s, u"AAA"_s, QString());
    inativo.Ativo = u"N"_s;
    dao.FInsereColecao(TColFornecedor{{fornecedor(u"000001"_s, u"ZETA"_s, QString()),
                                       fornecedor(u"000002"_s, u"BETA"_s, QString()), inativo}});
    banco.Executa({u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC) VALUES "
                   "('000001', 'A', '000001')"_s,
                   u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC) VALUES "
                   "('000002', 'B', '000001')"_s,
                   u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC) VALUES "
                   "('000003', 'C', '000002')"_s,
                   u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRINCIPALFORNEC) VALUES "
                   "('000004', 'D', '000003')"_s});
    const TColFornecedor principais = dao.retornaColecaoPrincipalFornec().value();
    ASSERT_EQ(principais.size(), 2);
    EXPECT_EQ(principais[0].Nome, u"BETA"_s);
    EXPECT_EQ(principais[1].Codfornec, u"000001"_s);
    EXPECT_TRUE(principais[1].Campolivre2.isEmpty()); // only the listed columns
    EXPECT_EQ(principais[1].RegTributario, 99);
}

} // namespace
