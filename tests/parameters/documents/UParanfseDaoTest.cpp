#include "parameters/documents/UParanfseDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/SegredoGuardado.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/parameters/documents/ValoresGravados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString colunaParanfse(TBancoModelo &pBanco, const QString &pColuna)
{
    return valoresGravados(pBanco,
                           u"SELECT "_s + pColuna + u" FROM PARANFSE WHERE CODEMPRESA = '01'"_s)
        .value(0);
}

TEST(TParanfseDaoTest, LinhaVoltaComASenhaCifradaEOTempoLimiteIntacto)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARANFSE"_s);
    const TParanfseDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
    TParanfse p = amostra<TParanfse>([](const QString &pNome) {
        return pNome == u"SenhaPrefeitura"_s ? u"Pref@2024"_s : u"S"_s;
    });
    p.Codempresa = u"01"_s;
    EXPECT_TRUE(dao.FInsere(p));
    EXPECT_TRUE(SegredoGuardado::EstaCifrado(colunaParanfse(banco, u"SENHAPREFEITURA"_s)));
    EXPECT_FALSE(colunaParanfse(banco, u"SENHAPREFEITURA"_s).contains(u"Pref"_s));
    EXPECT_EQ(colunaParanfse(banco, u"TIMEOUT"_s),
              u"30000"_s); // never written: the column's default
    banco.Executa(u"UPDATE PARANFSE SET TIMEOUT = 1234"_s);
    TParanfse lido = dao.FRetorna(u"01"_s).value();
    EXPECT_EQ(lido.TimeOut, 1234);
    lido.TimeOut = 5;
    EXPECT_TRUE(dao.FUpdate(lido));
    EXPECT_EQ(colunaParanfse(banco, u"TIMEOUT"_s), u"1234"_s);
    lido.TimeOut = p.TimeOut;
    EXPECT_EQ(lido, p);
    EXPECT_EQ(dao.RetornaIDPrefeitura(u"01"_s), 7);
    EXPECT_EQ(dao.RetornaIDPrefeitura(u"02"_s), 0);
    EXPECT_TRUE(dao.FDeleta(u"01"_s));
}

TEST(TParanfseDaoTest, ValoresAntigosEColunasAusentes)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANFSE"_s, u"ALTER TABLE PARANFSE DROP ENVIACODIGOCNAE"_s,
                   u"ALTER TABLE PARANFSE DROP TIMEOUT"_s,
                   u"INSERT INTO PARANFSE (CODEMPRESA, USAARREDONDAMENTOABNT, SENHAPREFEITURA) "
                   "VALUES ('01', 2, 'plana')"_s});
    const TParanfseDao dao(banco.Conexao());
    const TParanfse lido = dao.FRetorna(u"01"_s).value();
    EXPECT_EQ(lido.Enviacodigocnae, u"S"_s);
    EXPECT_EQ(lido.TimeOut, 0);
    EXPECT_FALSE(lido.UsaArredondamentoABNT);
    EXPECT_EQ(lido.SenhaPrefeitura, u"plana"_s); // an older plain value still reads
    EXPECT_EQ(dao.RetornaIDPrefeitura(u"   "_s), 0);
    banco.Executa(u"DROP TABLE PARANFSE"_s);
    EXPECT_EQ(dao.RetornaIDPrefeitura(u"   "_s), 0); // blank: no statement
    EXPECT_EQ(mensagemDe([&] { dao.RetornaIDPrefeitura(u"01"_s); }).section(u'\r', 0, 0),
              u"Houve um erro ao consultar o ID da prefeitura "_s);
}

} // namespace
