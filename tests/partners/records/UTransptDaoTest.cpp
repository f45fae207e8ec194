#include "partners/records/UTransptDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TTranspt transportadora(const QString &pCodigo)
{
    TTranspt t;
    t.Codtranspt = pCodigo;
    t.Nome = u"TRANSPORTES "_s + pCodigo;
    t.Codemfornece = u"000010"_s;
    t.Observacao = u"Entrega só de manhã"_s;
    t.Idtransptecom = 7;
    t.Numero = u"12"_s;
    return t;
}

TEST(TTransptDaoTest, TransportadorasIdaEVolta)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM TRANSPT"_s);
    const TTransptDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_FALSE(dao.FRetorna(u"0001"_s).has_value());

    const TColTranspt lista{{transportadora(u"0001"_s), transportadora(u"0'2"_s)}};
    EXPECT_TRUE(dao.FInsereColecao(lista));
    EXPECT_EQ(dao.FRetorna(u"0001"_s), lista[0]);
    EXPECT_EQ(dao.FRetorna(u"0'2"_s), lista[1]); // a quote in a code finds its row
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);

    TTranspt alterada = lista[1];
    alterada.Nome = u"OUTRA"_s;
    EXPECT_TRUE(dao.FUpdate(alterada));
    EXPECT_EQ(dao.FRetorna(u"0'2"_s)->Nome, u"OUTRA"_s);
    EXPECT_EQ(dao.FRetorna(u"0001"_s)->Nome, lista[0].Nome);
    EXPECT_TRUE(dao.FUpdate(transportadora(u"9999"_s))); // no row: true all the same

    banco.Executa(u"UPDATE TRANSPT SET IDTRANSPTECOM = NULL WHERE CODTRANSPT = '0001'"_s);
    EXPECT_EQ(dao.FRetorna(u"0001"_s)->Idtransptecom, 0);

    EXPECT_TRUE(dao.FDeleta(u"0'2"_s));
    EXPECT_FALSE(dao.FRetorna(u"0'2"_s).has_value());
    EXPECT_TRUE(dao.FRetorna(u"0001"_s).has_value());

    EXPECT_EQ(mensagemDe([&] { dao.FInsere(lista[0]); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TTransptDao."_s);
    EXPECT_TRUE(
        mensagemDe([&] { dao.FInsere(lista[0]); }).section(u'\r', 1).startsWith(u"Motivo: "_s));
}

TEST(TTransptTest, LimpaDadosDeixaTransportadoraVazia)
{
    TTranspt t = transportadora(u"0001"_s);
    t.LimpaDados();
    EXPECT_EQ(t, TTranspt());
    EXPECT_EQ(t.Idtransptecom, 0);
    EXPECT_TRUE(t.Nome.isEmpty());
}

} // namespace
