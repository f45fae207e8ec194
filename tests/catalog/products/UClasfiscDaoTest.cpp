#include "catalog/products/UClasfiscDao.h"

#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TClasfisc classificacao(const QString &pCodigo, const QString &pNcm)
{
    TClasfisc c = amostra<TClasfisc>();
    c.Codclasfis = pCodigo;
    c.Codigoncm = pNcm;
    return c;
}

TEST(TClasfiscDaoTest, ClassificacoesIdaEVolta)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CLASFISC"_s);
    const TClasfiscDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    TClasfisc cadeira = classificacao(u"0007"_s, u"94013000"_s);
    cadeira.Idclasfiscjava = 70;
    EXPECT_TRUE(dao.FInsereColecao(TColClasfisc{{classificacao(u"0001"_s, u"94036000"_s), cadeira,
                                                 classificacao(u"0002"_s, u"94036000"_s)}}));
    EXPECT_EQ(dao.FRetorna(u"0007"_s), cadeira);
    EXPECT_EQ(dao.FRetorna(70), cadeira);
    EXPECT_FALSE(dao.FRetorna(71).has_value());
    EXPECT_EQ(dao.FRetornaColecao()->first().Codclasfis, u"0007"_s); // by NCM
    EXPECT_TRUE(QStringList({u"0001"_s, u"0002"_s})
                    .contains(dao.RetornaCodigoPeloNCM(u"94036000"_s)));
    EXPECT_EQ(dao.RetornaCodigoPeloNCM(u"11111111"_s), QString());
    EXPECT_TRUE(dao.buscaCodigoClasFisc(u"7"_s));
    EXPECT_FALSE(dao.buscaCodigoClasFisc(u"8"_s));

    cadeira.Aliqipi = 15;
    cadeira.Version = QDateTime();
    EXPECT_TRUE(dao.FUpdateColecao(TColClasfisc{{cadeira}}));
    EXPECT_EQ(dao.FRetorna(u"0007"_s), cadeira);
    EXPECT_TRUE(dao.FDeleta(u"0001"_s));
    EXPECT_FALSE(dao.FRetorna(u"0001"_s).has_value());
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(cadeira); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TClasfiscDao."_s);
}

TEST(TClasfiscDaoTest, ProximoCodigoPulaOsDigitados)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM CLASFISC"_s, u"SET GENERATOR GEN_COD_CLASFISC TO 0"_s});
    const TClasfiscDao dao(banco.Conexao());
    for (int i = 1; i <= 5; ++i)
        dao.FInsere(classificacao(u"000%1"_s.arg(i), QString()));
    EXPECT_EQ(dao.ProximoCodigo(), u"0006"_s);
    EXPECT_EQ(dao.ProximoCodigo(), u"0007"_s);
}

TEST(TClasfiscDaoTest, ProximoCodigoParaQuandoNaoHaCodigoLivre)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM CLASFISC"_s,
                   u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
                   "INSERT INTO CLASFISC (CODCLASFIS) VALUES (LPAD(:I, 4, '0')); I = I + 1; "
                   "END END"_s});
    EXPECT_EQ(mensagemDe([&] { TClasfiscDao(banco.Conexao()).ProximoCodigo(); }),
              u"Não há código livre para uma nova classificação fiscal."_s);
}

TEST(TClasfiscDaoTest, TabelaSemAsColunasTardiasAindaLe)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CLASFISC"_s);
    const TClasfiscDao dao(banco.Conexao());
    TClasfisc cadeira = classificacao(u"0007"_s, u"94013000"_s);
    cadeira.Coddctf_pis = u"01"_s;
    ASSERT_TRUE(dao.FInsere(cadeira));
    banco.Executa({u"ALTER TABLE CLASFISC DROP CODDCTF_PIS"_s,
                   u"ALTER TABLE CLASFISC DROP CODDCTF_COFINS"_s});
    const std::optional<TClasfisc> lida = dao.FRetorna(u"0007"_s);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->Codigoncm, u"94013000"_s);
    EXPECT_EQ(lida->Coddctf_pis, QString());
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
}

} // namespace
