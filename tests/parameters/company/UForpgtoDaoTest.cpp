#include "parameters/company/UForpgtoDao.h"

#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TForpgtoDaoTest, FormaVoltaComoFoiGravadaEOCodigoNaoMuda)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM FORPGTO"_s);
    const TForpgtoDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"99"_s).has_value());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    TForpgto forma = amostra<TForpgto>();
    forma.Codforma = u"01"_s;
    EXPECT_FALSE(dao.FUpdate(forma)); // no such form yet
    EXPECT_TRUE(dao.FInsere(forma));
    EXPECT_EQ(dao.FRetorna(u"01"_s), forma);
    TForpgto outra = forma;
    outra.Codforma = u"02"_s;
    outra.Descforma = u"CARTAO"_s;
    EXPECT_TRUE(dao.FInsere(outra));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 2);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"DESCFORMA = :D"_s).Valor(u"D"_s, u"CARTAO"_s))
                  ->first()
                  .Codforma,
              u"02"_s);
    forma.Descforma = u"DINHEIRO"_s;
    EXPECT_TRUE(dao.FUpdate(forma));
    EXPECT_EQ(dao.FRetorna(u"01"_s)->Descforma, u"DINHEIRO"_s);
    EXPECT_TRUE(dao.FDeleta(u"02"_s));
    EXPECT_FALSE(dao.FDeleta(u"02"_s));
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(forma); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TForpgtoDao."_s);
}

} // namespace

#include "core/data/UGenericDAO.h"
#include "parameters/company/UParactb.h"

namespace {

// The model of PARACTB names every column of the table: a row written from it by name and read
// back matches.
TEST(TParactbTest, ModeloCobreAsColunasDaTabela)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARACTB"_s);
    TGenericDAOTipado<TParactb> dao(banco.Conexao(), u"PARACTB"_s);
    TParactb p = amostra<TParactb>();
    p.Lancpendente = u"12345678"_s;
    EXPECT_TRUE(dao.Insere(p));
    EXPECT_EQ(dao.Retorna(TCondicao()), p);
}

} // namespace
