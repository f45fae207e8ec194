#include "tax/config/UCst_cfopDao.h"

#include "tax/config/UCstDaoImpl.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TCst_cfopDaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM CST_CFOP"_s, u"DELETE FROM CFOP WHERE CFOP = '5949'"_s,
                       u"UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA')"_s,
                       u"UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('6102', "
                       "'VENDA FORA')"_s});
    }
    void liga(std::initializer_list<const char *> pCfops)
    {
        for (const char *cfop : pCfops)
            banco.Executa(u"INSERT INTO CST_CFOP VALUES ('060', '%1')"_s.arg(QLatin1String(cfop)));
    }

    TBancoModelo banco;
    const TCst_cfopDao dao{banco.Conexao()};
};

TEST_F(TCst_cfopDaoTest, CfopDoCabecalhoPermitidoParaOCst)
{
    struct Caso
    {
        const char *nome;
        std::initializer_list<const char *> ligados;
        const char *cabecalho;
        const char *esperado;
    };
    const Caso casos[] = {
        {"so o segundo ligado", {"6102"}, "5102/6102", "6102"},
        {"os dois: o primeiro ganha", {"6102", "5102"}, "5102/6102", "5102"},
        {"nenhum ligado", {"5405"}, "5102/6102", ""},
        {"ligado mas fora do registro de CFOP", {"5949"}, "5949/6102", ""},
        {"cabecalho de um CFOP so confere esse", {"6102"}, "5102", ""},
        {"cabecalho de um CFOP ligado", {"5102"}, "5102", "5102"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(u"DELETE FROM CST_CFOP"_s);
        liga(caso.ligados);
        EXPECT_EQ(dao.FRetornaCST_CFOP(u"060"_s, QString::fromLatin1(caso.cabecalho)),
                  QString::fromLatin1(caso.esperado));
    }
}

TEST_F(TCst_cfopDaoTest, LigacoesDoCstGravadasELidas)
{
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    EXPECT_TRUE(dao.FInsereColecao(TColCst_cfop{}));
    EXPECT_TRUE(dao.FInsereColecao(
        TColCst_cfop{{TCst_cfop{u"060"_s, u"5405"_s}, TCst_cfop{u"000"_s, u"5102"_s}}}));
    EXPECT_FALSE(dao.FRetorna(u"060"_s, u"5102"_s).has_value()); // the pair is not allowed
    EXPECT_EQ(dao.FRetorna(u"000"_s)->Cfop, u"5102"_s);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"CFOP = :C"_s).Valor(u"C"_s, u"5405"_s))->size(), 1);
    EXPECT_EQ(mensagemDe([&] {
                  dao.FInsere(TCst_cfop{u"060"_s, u"5405"_s});
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCst_cfopDao."_s);
    EXPECT_TRUE(dao.FDeleta(u"060"_s, u"5405"_s));
    EXPECT_FALSE(dao.FRetorna(u"060"_s).has_value());
}

TEST(TCstDaoImplTest, CodigosComSeusIndicadores)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CST"_s);
    const TCstDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    TCst cst;
    cst.Codtribut = u"060"_s;
    cst.Tipoicmsdapi = u"03"_s;
    cst.Isentooutras = u"1"_s;
    cst.Version = QDateTime(QDate(2023, 5, 2), QTime(0, 0));
    cst.Idcstjava = 42;
    cst.NaogeracreditoICMS = u"S"_s;
    TCst semData;
    semData.Codtribut = u"000"_s;
    EXPECT_TRUE(dao.FInsereColecao(TColCst{{cst, semData}}));
    EXPECT_EQ(dao.FRetorna(u"060"_s), cst);
    EXPECT_EQ(dao.FRetorna(u"000"_s)->Version, QDateTime()); // no date comes back as none
    cst.Isentooutras = u"2"_s;
    EXPECT_TRUE(dao.FUpdate(cst));
    EXPECT_EQ(dao.FRetorna(u"060"_s)->Isentooutras, u"2"_s);
    EXPECT_TRUE(dao.FDeleta(u"060"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
}

} // namespace
