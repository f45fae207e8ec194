#include "parameters/documents/UConfigBalancaDAO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/documents/UParamDavOrcamentoDAO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace UEnumerations;

namespace {

QStringList textosGuardados(TBancoModelo &pBanco)
{
    TQueryBdeDbExpress qry(pBanco.Conexao());
    qry.SQL(u"SELECT MARCA, PARIDADE, CONTROLEFLUXO, COUNT(*) OVER () FROM CONFIGBALANCA"_s);
    qry.Open();
    return {qry.Fields(0).AsString(), qry.Fields(1).AsString(), qry.Fields(2).AsString(),
            qry.Fields(3).AsString()};
}

TEST(TConfigBalancaDAOTest, GravacaoGuardaOsTextosEDeixaUmaLinha)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CONFIGBALANCA"_s);
    TConfigBalancaDAO dao(banco.Conexao());
    struct Caso
    {
        const char *nome;
        TMarcaBalancaCheckout marca;
        TParidadeBalanca paridade;
        TControleFluxoBalanca controle;
        QStringList guardados;
    };
    const Caso casos[] = {
        {"primeira", Filizola, Espaco, XONXOFF, {u"Filizola"_s, u"Espaco"_s, u"XONXOFF"_s, u"1"_s}},
        {"segunda na mesma filial",
         Outras,
         Nenhum,
         Nenhum1,
         {u"Outras"_s, u"Nenhum"_s, u"Nenhum"_s, u"1"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TConfigBalanca c;
        c.CodEmpresa = u"01"_s;
        c.Marca = caso.marca;
        c.Paridade = caso.paridade;
        c.ControleFluxo = caso.controle;
        c.BitsParada = 1.5; // the column keeps whole numbers
        c.SolicitarConfirmacaoPesagem = true;
        EXPECT_TRUE(dao.InsereUpdate(c));
        EXPECT_EQ(textosGuardados(banco), caso.guardados);
        const TConfigBalanca lido = dao.RetornaPorEmpresa(u"01"_s).value();
        EXPECT_EQ(lido.Marca, caso.marca);
        EXPECT_EQ(lido.Paridade, caso.paridade);
        EXPECT_EQ(lido.ControleFluxo, caso.controle);
        EXPECT_NE(lido.BitsParada, 1.5);
        EXPECT_TRUE(lido.SolicitarConfirmacaoPesagem);
        EXPECT_EQ(lido.BitsDeDados, 5);
    }
}

TEST(TConfigBalancaDAOTest, LeituraSemOConstrutorECodigoEmBranco)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM CONFIGBALANCA"_s,
                   u"INSERT INTO CONFIGBALANCA (CODEMPRESA, PARIDADE) VALUES ('01', 'par')"_s});
    TConfigBalancaDAO dao(banco.Conexao());
    const TConfigBalanca lido = dao.RetornaPorEmpresa(u"01"_s).value();
    EXPECT_EQ(TConfigBalanca().Marca, Outras);
    EXPECT_EQ(lido.Marca, Toledo); // null: the first member, not the constructor's
    EXPECT_EQ(lido.Paridade, Par); // the name in any case
    EXPECT_EQ(lido.BitsDeDados, 0);
    EXPECT_FALSE(dao.RetornaPorEmpresa(u" "_s).has_value());
    EXPECT_FALSE(dao.DeletaPorEmpresa(u" "_s));
    EXPECT_TRUE(dao.DeletaPorEmpresa(u"01"_s));
    EXPECT_FALSE(dao.RetornaPorEmpresa(u"01"_s).has_value());
}

TEST(TConfigBalancaDAOTest, TextosDosMembros)
{
    EXPECT_EQ(RetornaTextoMarcaBalanca(Urano), u"Urano"_s);
    EXPECT_EQ(RetornaTextoMarcaBalanca(TMarcaBalancaCheckout(9)), u"Outras"_s);
    EXPECT_EQ(RetornaTextoParidadeBalanca(TParidadeBalanca(9)), u"Nenhum"_s);
    EXPECT_EQ(RetornaTextoControleFluxoBalanca(DTRDSR), u"DTRDSR"_s);
    EXPECT_EQ(RetornaTextoControleFluxoBalanca(TControleFluxoBalanca(9)), u"Nenhum"_s);
}

TEST(TParamDavOrcamentoDAOTest, LinhaDaFilial)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAMDAV_ORCAMENTO"_s,
                   u"INSERT INTO PARAMDAV_ORCAMENTO (CODEMPRESA, CLIENTEEMDEBITO, LIMITEDECREDITO) "
                   "VALUES ('01', NULL, 2)"_s});
    TParamDavOrcamentoDAO dao(banco.Conexao());
    EXPECT_FALSE(dao.Retorna(u"02"_s).has_value());
    TParamDavOrcamento lido = dao.Retorna(u"01"_s).value();
    EXPECT_EQ(lido.Clienteemdebito, 0);
    EXPECT_EQ(lido.Limitedecredito, 2);
    lido.Checalimiteclientecheque = 1;
    EXPECT_TRUE(dao.Update(lido));
    EXPECT_EQ(dao.Retorna(u"01"_s), lido);
    lido.CodEmpresa = u"02"_s;
    EXPECT_TRUE(dao.Insere(lido));
    EXPECT_EQ(dao.Retorna(u"02"_s), lido);
    EXPECT_EQ(mensagemDe([&] { dao.Insere(lido); }).section(u' ', 0, 5),
              u"Não foi possível inserir o registro"_s);
}

} // namespace
