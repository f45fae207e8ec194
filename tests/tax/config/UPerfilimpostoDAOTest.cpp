#include "tax/config/UPerfilimpostoDAO.h"

#include "tax/config/UPerfilimposto_filialDAO.h"
#include "tax/config/UPerfilimposto_itensDAO.h"
#include "tax/config/UPerfilimposto_operacaoDAO.h"
#include "tax/config/UPerfilimposto_tributacaoDAO.h"
#include "tax/config/UPerfilimposto_tributacao_ufDAO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TPerfilimpostoDAOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa(
            {u"DELETE FROM PERFILIMPOSTO"_s, u"DELETE FROM PERFILIMPOSTO_FILIAL"_s,
             u"DELETE FROM PERFILIMPOSTO_OPERACAO"_s, u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO"_s,
             u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO_UF"_s, u"DELETE FROM PERFILIMPOSTO_ITENS"_s});
    }
    /// A profile with explicit ID and a branch, an operation, a variant and a per-state row
    /// each, as chosen.
    void perfil(int pId, bool pFilial, bool pOperacao, bool pVariante, int pAtivo = 1)
    {
        QStringList comandos{u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (%1, %2, "
                             "'PERFIL %1')"_s.arg(pId)
                                 .arg(pAtivo)};
        if (pFilial)
            comandos << u"INSERT INTO PERFILIMPOSTO_FILIAL (ID, ID_PERFILIMPOSTO, CODEMPRESA) "
                        "VALUES (0, %1, '01')"_s.arg(pId);
        if (pOperacao)
            comandos << u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID, ID_PERFILIMPOSTO, CODOPER) "
                        "VALUES (0, %1, '001')"_s.arg(pId);
        if (pVariante)
            comandos << u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) "
                        "VALUES (%1, %1, 1)"_s.arg(pId);
        banco.Executa(comandos);
    }
    int conta(const QString &pTabela, const QString &pCondicao)
    {
        return linhasDe(banco.Conexao(),
                        u"SELECT COUNT(*) FROM "_s + pTabela + u" WHERE "_s + pCondicao)
            .first()
            .toInt();
    }

    TBancoModelo banco;
    const TPerfilimpostoDAO dao{banco.Conexao()};
};

} // namespace

TEST(TPerfilimpostoTest, RegistrosNovos)
{
    const TPerfilimposto perfil;
    EXPECT_EQ(perfil.Id, 0);
    EXPECT_FALSE(perfil.Ativo);
    EXPECT_TRUE(perfil.ColFiliais.isEmpty() && perfil.ColOperacoes.isEmpty()
                && perfil.ColTributacoes.isEmpty() && perfil.TributacaoUF.isEmpty());
    EXPECT_EQ(perfil.Tributacao, TPerfilimposto_tributacao());
    // A new variant has no per-state list at all, not an empty one.
    EXPECT_FALSE(TPerfilimposto_tributacao().ListaTributacaoUF.has_value());
    const TPerfilimposto_itens item;
    EXPECT_FALSE(item.Produto.has_value());
}

TEST_F(TPerfilimpostoDAOTest, GravaLeEAtivoSoComUm)
{
    TPerfilimposto p;
    p.Ativo = true;
    p.Descricao = u"Revenda"_s;
    ASSERT_TRUE(dao.Insere(p));
    EXPECT_GT(p.Id, 0);
    const std::optional<TPerfilimposto> lido = dao.Retorna(p.Id);
    ASSERT_TRUE(lido);
    EXPECT_TRUE(lido->Ativo);
    EXPECT_EQ(lido->Descricao, u"Revenda"_s);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT ATIVO FROM PERFILIMPOSTO"_s), QStringList{u"1"_s});

    banco.Executa(u"UPDATE PERFILIMPOSTO SET ATIVO = 2"_s);
    EXPECT_FALSE(dao.Retorna(p.Id)->Ativo);
    p.Ativo = false;
    p.Descricao = u"Outro"_s;
    EXPECT_TRUE(dao.Update(p));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT ATIVO, DESCRICAO FROM PERFILIMPOSTO"_s),
              QStringList{u"0|Outro"_s});
    EXPECT_FALSE(dao.Retorna(p.Id + 1).has_value());
    EXPECT_FALSE(dao.RetornaColecao(TCondicao(u"WHERE ATIVO = 1"_s)).has_value());
}

TEST_F(TPerfilimpostoDAOTest, IdAtualNaoAvancaOGerador)
{
    const int proximo = dao.RetornaIDAtual();
    EXPECT_EQ(dao.RetornaIDAtual(), proximo);
    TPerfilimposto p;
    dao.Insere(p);
    EXPECT_EQ(p.Id, proximo);
    EXPECT_EQ(dao.RetornaIDAtual(), proximo + 1);
}

TEST_F(TPerfilimpostoDAOTest, FalhaDeGravacaoDizODao)
{
    banco.Executa(u"CREATE EXCEPTION E_PERFIL_TESTE 'recusado'"_s);
    banco.Executa(u"CREATE TRIGGER PERFIL_TESTE FOR PERFILIMPOSTO_FILIAL BEFORE INSERT AS "
                  "BEGIN EXCEPTION E_PERFIL_TESTE; END"_s);
    TPerfilimposto_filial f;
    f.Codempresa = u"01"_s;
    const QString msg = mensagemDe([&] { TPerfilimposto_filialDAO(banco.Conexao()).Insere(f); });
    EXPECT_TRUE(msg.startsWith(u"Ocorreu um erro ao tentar inserir os dados da "
                               "TPerfilimposto_filialDAO.\rMotivo: "_s))
        << msg.toStdString();
}

TEST_F(TPerfilimpostoDAOTest, AnteriorEProximo)
{
    for (int id : {3, 7, 9})
        perfil(id, false, false, false);
    EXPECT_EQ(dao.RetornaAnterior(7), u"3"_s);
    EXPECT_EQ(dao.RetornaProximo(7), u"9"_s);
    EXPECT_EQ(dao.RetornaProximo(8), u"9"_s);
    EXPECT_EQ(dao.RetornaAnterior(3), QString());
    EXPECT_EQ(dao.RetornaProximo(9), QString());
}

TEST_F(TPerfilimpostoDAOTest, ExclusoesPorPerfilVarianteEProduto)
{
    perfil(1, true, true, true);
    perfil(2, true, true, true);
    banco.Executa({u"INSERT INTO PERFILIMPOSTO_FILIAL (ID, ID_PERFILIMPOSTO, CODEMPRESA) VALUES "
                   "(0, 1, '02')"_s,
                   u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, "
                   "CODSEGMENTO) VALUES (11, 1, 0, '001')"_s});
    for (const char *sql :
         {"(0, 1, 1, 'SP')", "(0, 1, 1, 'RJ')", "(0, 1, 11, 'SP')", "(0, 2, 2, 'SP')"})
        banco.Executa(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, "
                      "ID_PERFILIMPOSTO_TRIBUTACAO, UF) VALUES "_s
                      + QLatin1String(sql));
    for (const char *sql : {"(0, 1, '000001')", "(0, 1, '000002')", "(0, 2, '000001')"})
        banco.Executa(u"INSERT INTO PERFILIMPOSTO_ITENS (ID, ID_PERFILIMPOSTO, CODPROD) VALUES "_s
                      + QLatin1String(sql));

    const TPerfilimposto_tributacao_ufDAO uf(banco.Conexao());
    EXPECT_TRUE(uf.Deleta(1, 11));
    EXPECT_EQ(conta(u"PERFILIMPOSTO_TRIBUTACAO_UF"_s, u"ID_PERFILIMPOSTO = 1"_s), 2);
    EXPECT_TRUE(uf.Deleta(1, 0));
    EXPECT_EQ(conta(u"PERFILIMPOSTO_TRIBUTACAO_UF"_s, u"ID_PERFILIMPOSTO = 1"_s), 0);
    EXPECT_EQ(conta(u"PERFILIMPOSTO_TRIBUTACAO_UF"_s, u"ID_PERFILIMPOSTO = 2"_s), 1);

    TPerfilimposto_tributacaoDAO variantes(banco.Conexao());
    EXPECT_TRUE(variantes.Deleta(1, 11));
    EXPECT_EQ(conta(u"PERFILIMPOSTO_TRIBUTACAO"_s, u"ID_PERFILIMPOSTO = 1"_s), 1);
    EXPECT_TRUE(variantes.Deleta(1, 0));
    EXPECT_EQ(conta(u"PERFILIMPOSTO_TRIBUTACAO"_s, u"ID_PERFILIMPOSTO = 1"_s), 0);

    EXPECT_TRUE(TPerfilimposto_filialDAO(banco.Conexao()).Deleta(1));
    EXPECT_EQ(conta(u"PERFILIMPOSTO_FILIAL"_s, u"1 = 1"_s), 1);
    EXPECT_TRUE(TPerfilimposto_operacaoDAO(banco.Conexao()).Deleta(1));
    EXPECT_EQ(conta(u"PERFILIMPOSTO_OPERACAO"_s, u"1 = 1"_s), 1);

    const TPerfilimposto_itensDAO itens(banco.Conexao());
    EXPECT_TRUE(itens.DeletaVinculoProduto(1, u"000001"_s));
    EXPECT_EQ(conta(u"PERFILIMPOSTO_ITENS"_s, u"CODPROD = '000001'"_s), 1);
    EXPECT_TRUE(itens.DeletaProduto(u"000001"_s));
    EXPECT_EQ(conta(u"PERFILIMPOSTO_ITENS"_s, u"CODPROD = '000001'"_s), 0);
    EXPECT_TRUE(itens.ExisteProdutoPerfilImpsoto(1));
    EXPECT_FALSE(itens.ExisteProdutoPerfilImpsoto(2));
    EXPECT_TRUE(itens.ProdutoTemPerfilImposto(u"000002"_s));
    EXPECT_TRUE(itens.Deleta(1));
    EXPECT_FALSE(itens.ProdutoTemPerfilImposto(u"000002"_s));
}

TEST_F(TPerfilimpostoDAOTest, PesquisaSoComFilialOperacaoEVariante)
{
    perfil(1, true, true, true);  // no product: found all the same
    perfil(2, false, true, true); // no branch
    perfil(3, true, false, true); // no operation
    perfil(4, true, true, false); // no variant
    perfil(5, true, true, true);
    banco.Executa({u"INSERT INTO PERFILIMPOSTO_ITENS (ID, ID_PERFILIMPOSTO, CODPROD) VALUES "
                   "(0, 5, '000001')"_s,
                   u"INSERT INTO PERFILIMPOSTO_ITENS (ID, ID_PERFILIMPOSTO, CODPROD) VALUES "
                   "(0, 5, '000002')"_s});
    const std::optional<TColPerfilimposto> todos = dao.RetornaColecaoPesquisa(TCondicao());
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->size(), 2);
    EXPECT_EQ(todos->Retorna(0).Id, 1);
    EXPECT_EQ(todos->Retorna(1).Id, 5); // once, whatever its products
    const std::optional<TColPerfilimposto> porProduto = dao.RetornaColecaoPesquisa(
        TCondicao(u"WHERE CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, u"000002"_s));
    ASSERT_TRUE(porProduto);
    EXPECT_EQ(porProduto->size(), 1);
}

TEST_F(TPerfilimpostoDAOTest, PerfilCompletoEOperacaoVinculada)
{
    perfil(1, true, true, true);
    perfil(2, false, false, false);
    perfil(3, true, true, false, 0); // inactive
    banco.Executa(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, "
                  "ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, ALIQICMS) VALUES (0, 1, 1, 'SP', '000', "
                  "18)"_s);
    const std::optional<TPerfilimposto> completo = dao.RetornaPerfilImpostoCompleto(1);
    ASSERT_TRUE(completo);
    EXPECT_EQ(completo->ColFiliais.size(), 1);
    EXPECT_EQ(completo->ColOperacoes.Retorna(0).Codoper, u"001"_s);
    ASSERT_EQ(completo->ColTributacoes.size(), 1);
    const TPerfilimposto_tributacao &variante = completo->ColTributacoes.Retorna(0);
    EXPECT_TRUE(variante.Padrao);
    ASSERT_TRUE(variante.ListaTributacaoUF);
    EXPECT_EQ(variante.ListaTributacaoUF->Retorna(0).Aliqicms, 18.0);

    const std::optional<TPerfilimposto> vazio = dao.RetornaPerfilImpostoCompleto(2);
    ASSERT_TRUE(vazio);
    EXPECT_TRUE(vazio->ColFiliais.isEmpty() && vazio->ColTributacoes.isEmpty());
    EXPECT_FALSE(dao.RetornaPerfilImpostoCompleto(99).has_value());

    const TPerfilimposto_operacaoDAO operacoes(banco.Conexao());
    EXPECT_EQ(operacoes.RetornaOperVinculada(u"001"_s, u"01"_s), 1); // profile 3 is inactive
    EXPECT_EQ(operacoes.RetornaListaOperVinculada(u"001"_s, u"01"_s), QStringList{u"1"_s});
    EXPECT_EQ(operacoes.RetornaOperVinculada(u"001"_s, u"02"_s), 0);
    EXPECT_FALSE(operacoes.RetornaListaOperVinculada(u"002"_s, u"01"_s).has_value());
    EXPECT_FALSE(operacoes.Retorna(1, u"002"_s).has_value());
    EXPECT_EQ(operacoes.Retorna(1, QString())->Codoper, u"001"_s);
}

TEST_F(TPerfilimpostoDAOTest, VarianteComIdDoBancoEVariosPorPerfil)
{
    perfil(1, false, false, false);
    TPerfilimposto_tributacaoDAO variantes(banco.Conexao());
    TColPerfilimposto_tributacao lista;
    for (const char *segmento : {"", "001", "002"}) {
        TPerfilimposto_tributacao t;
        t.Id_perfilimposto = 1;
        t.Padrao = *segmento == 0;
        t.CodSegmento = QLatin1String(segmento);
        t.Aliqipi = 5;
        lista.Adiciona(t);
    }
    ASSERT_TRUE(variantes.InsereColecao(lista));
    EXPECT_GT(lista.Retorna(0).Id, 0);
    EXPECT_NE(lista.Retorna(0).Id, lista.Retorna(1).Id);
    const std::optional<TPerfilimposto_tributacao> padrao =
        variantes.Retorna(1, TCondicao(u"AND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 1"_s));
    ASSERT_TRUE(padrao);
    EXPECT_EQ(padrao->Id, lista.Retorna(0).Id);
    TPerfilimposto_tributacao alterada = *padrao;
    alterada.Aliqipi = 7.5;
    EXPECT_TRUE(variantes.Update(alterada));
    EXPECT_EQ(variantes.Retorna(1, TCondicao(u"AND ID = :X"_s).Valor(u"X"_s, padrao->Id))->Aliqipi,
              7.5);
    EXPECT_FALSE(variantes.Retorna(2, TCondicao()).has_value());
}
