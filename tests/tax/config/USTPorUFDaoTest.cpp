#include "tax/config/USTPorUFDao.h"

#include "tax/config/UAliquotaFCPDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TSTporUF st(const QString &pUF, double pMva)
{
    TSTporUF s;
    s.CodProd = u"000123"_s;
    s.UF = pUF;
    s.PercBase = 100;
    s.MVA = pMva;
    s.Aliquota = 18;
    s.AliquotaFCP = 2;
    return s;
}

class TSTPorUFDaoTest : public ::testing::Test
{
protected:
    void SetUp() override { banco.Executa(u"DELETE FROM STNASAIDAPORUF"_s); }
    QStringList linhas()
    {
        return linhasDe(conexao, u"SELECT UF, MVA FROM STNASAIDAPORUF ORDER BY UF"_s);
    }

    TBancoModelo banco;
    TFbConexao &conexao = banco.Conexao();
    const TSTPorUFDao dao{conexao};
};

TEST_F(TSTPorUFDaoTest, GravaELeOsEstadosDoProduto)
{
    EXPECT_FALSE(dao.Buscar(u"000123"_s).has_value());
    EXPECT_EQ(dao.RetornaAliqFCP(u"000123"_s, u"SP"_s), 0.0);
    EXPECT_TRUE(dao.Gravar(TColSTporUF{{st(u"SP"_s, 40), st(u"RJ"_s, 35)}}));
    EXPECT_TRUE(dao.Gravar(TColSTporUF{{st(u"SP"_s, 41)}})); // the key decides: replaced
    EXPECT_EQ(dao.Buscar(u"000123"_s)->size(), 2);
    EXPECT_EQ(dao.Buscar(u"000123"_s, u"SP"_s), st(u"SP"_s, 41));
    EXPECT_EQ(dao.RetornaAliqFCP(u"000123"_s, u"RJ"_s), 2.0);
    EXPECT_FALSE(conexao.EmTransacao());

    EXPECT_TRUE(dao.PrimeiraInteracao(st(QString(), 50), {u"AC"_s, u"AL"_s}));
    EXPECT_EQ(linhas(), (QStringList{u"AC|50"_s, u"AL|50"_s, u"RJ|35"_s, u"SP|41"_s}));
    EXPECT_TRUE(dao.PrimeiraInteracao(st(QString(), 60), {}));
}

TEST_F(TSTPorUFDaoTest, FalhaNoTerceiroNaoGravaNenhum)
{
    const TColSTporUF lista{{st(u"SP"_s, 40), st(u"RJ"_s, 35), st(u"MGX"_s, 30)}};
    EXPECT_EQ(mensagemDe([&] { dao.Gravar(lista); }),
              u"Desculpe, houve uma falha ao gravar as alterações."_s);
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_FALSE(conexao.EmTransacao());
    EXPECT_EQ(mensagemDe([&] {
                  dao.PrimeiraInteracao(st(QString(), 50), {u"AC"_s, u"ALX"_s});
              }),
              u"Desculpe, houve uma falha ao preencher a lista de estados"_s);
    EXPECT_TRUE(linhas().isEmpty());
}

TEST_F(TSTPorUFDaoTest, DentroDaTransacaoDoChamadorOFimEDele)
{
    conexao.IniciaTransacao();
    const quint64 transacao = conexao.NumeroTransacao();
    EXPECT_TRUE(dao.Gravar(TColSTporUF{{st(u"SP"_s, 40)}}));
    EXPECT_ANY_THROW(dao.Gravar(TColSTporUF{{st(u"RJ"_s, 35), st(u"MGX"_s, 30)}}));
    ASSERT_TRUE(conexao.EmTransacao());
    EXPECT_EQ(conexao.NumeroTransacao(), transacao);
    conexao.CancelaTransacao();
    EXPECT_TRUE(linhas().isEmpty());
}

TEST(TAliquotaFCPDaoTest, GravaSoOsMarcados)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM ALIQFCPPORUF"_s);
    TAliquotaFCPDao dao(banco.Conexao());
    EXPECT_FALSE(dao.carregarAliq(u"000123"_s).has_value());
    EXPECT_EQ(dao.retornaAliquota(u"000123"_s, u"SP"_s), 0.0);
    TAliquotaFCPModel sp{u"000123"_s, u"SP"_s, 2.0, u"N"_s};
    TAliquotaFCPModel rj{u"000123"_s, u"RJ"_s, 4.0, u"N"_s};
    EXPECT_TRUE(dao.gravarAliq(TColAliquotaFCPModel{{sp, rj}})); // none marked
    EXPECT_FALSE(dao.carregarAliq(u"000123"_s).has_value());
    rj.Marcado = u"S"_s;
    EXPECT_TRUE(dao.gravarAliq(TColAliquotaFCPModel{{sp, rj}}));
    EXPECT_EQ(dao.carregarAliq(u"000123"_s)->size(), 1);
    EXPECT_EQ(dao.retornaAliquota(u"000123"_s, u"RJ"_s), 4.0);
    rj.Aliquota = 1.5;
    EXPECT_TRUE(dao.gravarAliq(TColAliquotaFCPModel{{rj}}));
    EXPECT_EQ(dao.retornaAliquota(u"000123"_s, u"RJ"_s), 1.5);
    EXPECT_TRUE(dao.deletarAliq(u"000123"_s, u"RJ"_s));
    EXPECT_EQ(dao.retornaAliquota(u"000123"_s, u"RJ"_s), 0.0);
}

} // namespace
