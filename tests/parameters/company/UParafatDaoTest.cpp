#include "parameters/company/UParafatDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UParametrosBO.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TParafatDaoTest, TodasAsColunasVoltamComoForamGravadas)
{
    TBancoModelo banco;
    const TParafatDao dao(banco.Conexao());
    dao.FDeleta();
    EXPECT_FALSE(dao.FRetorna().has_value());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_FALSE(dao.FUpdate(TParafat()));
    TParafat p = amostra<TParafat>();
    p.Observacaonf = QString(600, u'o'); // a blob keeps a long text whole
    EXPECT_TRUE(dao.FInsere(p));
    TParafat lido = dao.FRetorna().value();
    EXPECT_EQ(lido.Tipo_Comissao_Escalonada, TParafat::tcePorDescontoConcedido);
    EXPECT_EQ(lido.Ctacxapadrao, QString()); // not read here
    // USARMVACADPRODREDUCAOBASE is read but never written: the insert left its default.
    lido.Ctacxapadrao = p.Ctacxapadrao;
    lido.Usarmvacadprodreducaobase = p.Usarmvacadprodreducaobase;
    EXPECT_EQ(lido, p);
}

TEST(TParafatDaoTest, ModeloNovoEBancoSemAsColunasNovas)
{
    const TParafat novo;
    EXPECT_EQ(novo.UtilizarDescAtcNFCe, 1);
    EXPECT_EQ(novo.UtilizarDescAtcOrcamento, 1);
    EXPECT_EQ(novo.Tipo_Comissao_Escalonada, TParafat::tceNaoUtiliza);
    EXPECT_EQ(novo.Controleserie, QString());

    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAFAT"_s, u"ALTER TABLE PARAFAT DROP UTILIZAR_DESC_ATC_NFE"_s,
                   u"ALTER TABLE PARAFAT DROP MUDARCHAT"_s,
                   u"INSERT INTO PARAFAT (NUMERNF) VALUES (15)"_s});
    const TParafat lido = TParafatDao(banco.Conexao()).FRetorna().value();
    EXPECT_EQ(lido.UtilizarDescAtcNFe, 1);
    EXPECT_EQ(lido.MudarChat, 0);
    EXPECT_EQ(lido.Numernf, 15);
}

TEST(TParafatDaoTest, AcessoLeUmaVezEGravaUmaLinha)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAFAT"_s);
    TParametrosBO parametros(banco.Conexao());
    EXPECT_EQ(parametros.ParaFat(), TParafat());
    TParafat p;
    p.Numernf = 10;
    parametros.AlteraOuInsereParafat(p);
    p.Numernf = 11;
    parametros.AlteraOuInsereParafat(p);
    EXPECT_EQ(parametros.ParaFat().Numernf, 11);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT COUNT(*) FROM PARAFAT"_s);
    qry.Open();
    EXPECT_EQ(qry.Fields(0).AsInteger(), 1);
    TBancoDeTeste semTabela;
    EXPECT_EQ(
        mensagemDe([&] { TParametrosBO(semTabela.Conexao()).ParaFat(); }).section(u'\r', 0, 0),
        u"Falha ao buscar parafat."_s);
}

} // namespace
