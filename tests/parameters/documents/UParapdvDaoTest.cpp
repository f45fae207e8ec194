#include "parameters/documents/UParapdvDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/documents/UParanfDao.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/parameters/documents/IdaEVolta.h"
#include "tests/parameters/documents/ValoresGravados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TParapdvDaoTest, LinhaUnicaVoltaEDeixaAsColunasDasTelas)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAPDV"_s);
    const TParapdvDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna().has_value());
    TParapdv p = amostra<TParapdv>();
    p.CamposPesquisa = QString(400, u'c');
    EXPECT_TRUE(dao.FInsere(p));
    EXPECT_EQ(diferentes(p, dao.FRetorna().value()), QStringList());
    banco.Executa(u"UPDATE PARAPDV SET KARDEXMOSTRAPRECOCUSTO = 1, DATAENTREGAPADRAO = 3"_s);
    p.Mensagem = u"Aviso"_s;
    EXPECT_TRUE(dao.FUpdate(p));
    EXPECT_EQ(valoresGravados(banco, u"SELECT KARDEXMOSTRAPRECOCUSTO, DATAENTREGAPADRAO, MENSAGEM, "
                                     "LINKMENSAGEM FROM PARAPDV"_s),
              (QStringList{u"1"_s, u"3"_s, u"Aviso"_s, u"S"_s}));
    EXPECT_TRUE(dao.FDeleta());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST(TParapdvDaoTest, BancoSemCamposDePesquisa)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAPDV"_s, u"ALTER TABLE PARAPDV DROP CAMPOSPESQUISA"_s,
                   u"INSERT INTO PARAPDV (MENSAGEM) VALUES ('M')"_s});
    const TParapdv lido = TParapdvDao(banco.Conexao()).FRetorna().value();
    EXPECT_EQ(lido.CamposPesquisa, QString());
    EXPECT_EQ(lido.Mensagem, u"M"_s);
}

TEST(TParanfDaoTest, LinhaUnicaPeloDaoGenerico)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARANF"_s);
    TParanfDao dao(banco.Conexao());
    EXPECT_FALSE(dao.Retorna(TCondicao()).has_value());
    TParanf p = amostra<TParanf>();
    EXPECT_TRUE(dao.Insere(p));
    EXPECT_EQ(valoresGravados(banco, u"SELECT EXIBETELADEMEDIDA FROM PARANF"_s).first(), u"S"_s);
    banco.Executa(u"UPDATE PARANF SET EXIBETELADEMEDIDA = 'N'"_s);
    EXPECT_EQ(diferentes(p, dao.Retorna(TCondicao()).value()), QStringList());
    p.DataAlertaIBPT = QDate();
    p.AlertaIBPT = false;
    EXPECT_TRUE(dao.Atualiza(p, TCondicao()));
    EXPECT_EQ(valoresGravados(banco, u"SELECT DATAALERTAIBPT, EXIBETELADEMEDIDA FROM PARANF"_s),
              (QStringList{u"<null>"_s, u"N"_s}));
    banco.Executa(u"UPDATE PARANF SET ALERTAIBPT = NULL, USADEVOLUCAOPORITEM = 2"_s);
    const TParanf lido = dao.Retorna(TCondicao()).value();
    EXPECT_FALSE(lido.AlertaIBPT);
    EXPECT_FALSE(lido.UsaDevolucaoPorItem);
}

} // namespace
