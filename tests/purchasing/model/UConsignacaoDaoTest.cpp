#include "purchasing/model/UConsignacaoDao.h"

#include "purchasing/model/UConsignacaoloteDao.h"
#include "purchasing/model/UMvconsignacaoDao.h"
#include "purchasing/model/UMvconsignacaoloteDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TConsignacao consignacaoDaoTest(int pId, const QString &pDocumento)
{
    TConsignacao c;
    c.Idconsignacao = pId;
    c.Codempresa = u"01"_s;
    c.Tipoagente = u"F"_s;
    c.Codigoagente = u"000010"_s;
    c.Documento = pDocumento;
    c.Codprod = u"000001"_s;
    c.Codgrade = u"0000"_s;
    c.Quantidade = 10;
    c.Situacao = u"0"_s;
    return c;
}

class TConsignacaoDaoTest : public ::testing::Test
{
protected:
    // The movement pId of consignment pConsignacao with one row of lot pLote.
    void movimento(int pId, int pConsignacao, const QString &pTipo, const QString &pLote,
                   double pQuantidade)
    {
        TMvconsignacao m;
        m.Idmvconsignacao = pId;
        m.Idconsignacao = pConsignacao;
        m.Tipomov = pTipo;
        m.Datamovimento = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
        m.Documento = u"NF"_s + QString::number(pId);
        m.Tipoagente = u"F"_s;
        m.Codigoagente = u"000010"_s;
        m.Quantidade = pQuantidade;
        mvDao.FInsere(m);
        TMvconsignacaolote l;
        l.Idmvconsignacaolote = pId * 10;
        l.Idmvconsignacao = pId;
        l.Codlote = pLote;
        l.Quantidade = pQuantidade;
        mvLoteDao.FInsere(l);
    }

    TBancoModelo banco;
    TConsignacaoDao dao{banco.Conexao()};
    TConsignacaoloteDao loteDao{banco.Conexao()};
    TMvconsignacaoDao mvDao{banco.Conexao()};
    TMvconsignacaoloteDao mvLoteDao{banco.Conexao()};
};

TEST_F(TConsignacaoDaoTest, GravaLeAtualizaApaga)
{
    EXPECT_FALSE(dao.FRetornaColecao().has_value()) << "none, not an empty list";
    const TColConsignacao duas{consignacaoDaoTest(1, u"NF1"_s), consignacaoDaoTest(2, u"NF2"_s)};
    EXPECT_TRUE(dao.FInsereColecao(duas));
    EXPECT_EQ(dao.FRetorna(2), duas.at(1));

    TConsignacao mudada = duas.at(0);
    mudada.Situacao = u"1"_s;
    mudada.Quantidade = 7.5;
    EXPECT_TRUE(dao.FUpdate(mudada));
    EXPECT_EQ(dao.FRetorna(1), mudada);

    // An update whose id matches no row changed nothing: that is no success.
    EXPECT_FALSE(dao.FUpdate(consignacaoDaoTest(99, u"NF9"_s)));
    EXPECT_FALSE(dao.FUpdateColecao({consignacaoDaoTest(99, u"X"_s), mudada}));
    EXPECT_TRUE(dao.FDeleta(99));

    EXPECT_TRUE(dao.FDeleta(1));
    EXPECT_FALSE(dao.FRetorna(1).has_value());
    ASSERT_TRUE(dao.FRetornaColecao().has_value());
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);

    TMvconsignacao m;
    m.Idmvconsignacao = 5;
    m.Datamovimento = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
    m.Tipomov = u"05"_s;
    EXPECT_TRUE(mvDao.FInsere(m));
    EXPECT_EQ(mvDao.FRetorna(5), m);
    EXPECT_FALSE(mvDao.FUpdate(TMvconsignacao{}));
    EXPECT_FALSE(loteDao.FUpdate(TConsignacaolote{}));
    EXPECT_FALSE(mvLoteDao.FUpdate(TMvconsignacaolote{}));
}

TEST_F(TConsignacaoDaoTest, ConsultasPorChaveDeNegocio)
{
    dao.FInsereColecao({consignacaoDaoTest(1, u"NF1"_s), consignacaoDaoTest(2, u"NF2"_s)});
    TConsignacao outraGrade = consignacaoDaoTest(3, u"NF1"_s);
    outraGrade.Codgrade = u"0001"_s;
    dao.FInsere(outraGrade);

    const auto todas = dao.RetornaConsignacao(u"01"_s, u"000010"_s, u"000001"_s, u"0000"_s, {});
    ASSERT_TRUE(todas.has_value()) << "every document of the product and grade";
    EXPECT_EQ(todas->size(), 2);
    const auto uma = dao.RetornaConsignacao(u"01"_s, u"000010"_s, u"000001"_s, u"0000"_s, u"NF2"_s);
    ASSERT_TRUE(uma.has_value());
    EXPECT_EQ(uma->FRetorna(0).Idconsignacao, 2);
    EXPECT_FALSE(
        dao.RetornaConsignacao(u"02"_s, u"000010"_s, u"000001"_s, u"0000"_s, {}).has_value());

    EXPECT_FALSE(dao.FRetorna(TCondicao()).has_value()) << "an empty condition reads nothing";
    EXPECT_EQ(dao.FRetorna(TCondicao(u"DOCUMENTO = :D AND CODGRADE = :G"_s)
                               .Valor(u"D"_s, u"NF1"_s)
                               .Valor(u"G"_s, u"0001"_s))
                  ->Idconsignacao,
              3);

    TConsignacaolote lote;
    lote.Idconsignacaolote = 4;
    lote.Idconsignacao = 3;
    lote.Codlote = u"L1"_s;
    lote.Quantidade = 2;
    loteDao.FInsere(lote);
    EXPECT_EQ(loteDao.RetornaConsignacaoLote(3), TColConsignacaolote{lote});
    EXPECT_FALSE(loteDao.RetornaConsignacaoLote(1).has_value());

    movimento(7, 3, u"08"_s, u"L1"_s, 4);
    EXPECT_TRUE(
        mvDao.RetornaExisteMovimento(u"000010"_s, u"NF7"_s, u"08"_s, u"000001"_s, u"0001"_s, 4, 3)
            .has_value());
    EXPECT_FALSE(
        mvDao.RetornaExisteMovimento(u"000010"_s, u"NF7"_s, u"08"_s, u"000001"_s, u"0000"_s, 4, 3)
            .has_value())
        << "the consignment is of another grade";
    EXPECT_FALSE(
        mvDao.RetornaExisteMovimento(u"000010"_s, u"NF7"_s, u"08"_s, u"000001"_s, u"0001"_s, 3, 3)
            .has_value());
}

TEST_F(TConsignacaoDaoTest, QuantidadeDisponivelDoLote)
{
    movimento(1, 1, u"05"_s, u"L1"_s, 2.5);
    movimento(2, 1, u"08"_s, u"L1"_s, 1);
    movimento(3, 1, u"05"_s, u"L2"_s, 9); // another lot
    movimento(4, 2, u"08"_s, u"L1"_s, 3); // another consignment
    movimento(5, 3, u"02"_s, u"L3"_s, 1.25);
    movimento(6, 3, u"08"_s, u"L3"_s, 2);

    const struct
    {
        int consignacao;
        QString lote;
        double esperado;
    } casos[] = {
        {1, u"L1"_s, 1.5},   {1, u"L2"_s, 9}, {2, u"L1"_s, -3},
        {3, u"L3"_s, -3.25}, {1, u"L9"_s, 0}, {9, u"L1"_s, 0},
    };
    for (const auto &caso : casos)
        EXPECT_DOUBLE_EQ(mvLoteDao.RetornaQuantidadeDisponivel(caso.consignacao, caso.lote),
                         caso.esperado)
            << caso.consignacao << ' ' << caso.lote.toStdString();

    const TColMvconsignacaolote ids = mvLoteDao.RetornaMvConsigLote(1);
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(ids.at(0).Idmvconsignacaolote, 10);
    EXPECT_TRUE(ids.at(0).Codlote.isEmpty()) << "only the id is read";
    EXPECT_TRUE(mvLoteDao.RetornaMvConsigLote(99).isEmpty()) << "an empty list, not none";
}

TEST_F(TConsignacaoDaoTest, ProximosIdsNaoSeRepetem)
{
    const int primeiro = dao.RetornaProximoIdConsignacao();
    EXPECT_GT(dao.RetornaProximoIdConsignacao(), primeiro);
    const int lote = loteDao.RetornaProximoIdConsignacaoLote();
    EXPECT_GT(loteDao.RetornaProximoIdConsignacaoLote(), lote);
    const int mv = mvDao.RetornaProximoIdMvConsignacao();
    EXPECT_GT(mvDao.RetornaProximoIdMvConsignacao(), mv);
    const int mvLote = mvLoteDao.RetornaProximoIdMvConsignacaoLote();
    EXPECT_GT(mvLoteDao.RetornaProximoIdMvConsignacaoLote(), mvLote);
}

TEST_F(TConsignacaoDaoTest, FalhaDeGravacaoTemOTextoDoDao)
{
    dao.FInsere(consignacaoDaoTest(1, u"NF1"_s));
    const QString mensagem = mensagemDe([&] { dao.FInsere(consignacaoDaoTest(1, u"NF1"_s)); });
    EXPECT_TRUE(mensagem.startsWith(
        u"Ocorreu um erro ao tentar inserir os dados da TConsignacaoDao.\rMotivo: "_s))
        << mensagem.toStdString();
}

} // namespace
