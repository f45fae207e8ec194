#include "partners/records/UCartconDao.h"
#include "sales/payments/UDavpv_cartaoDaoImpl.h"
#include "sales/payments/UDavpv_convenioDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TDavpv_cartoesDaoImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TCartcon visa;
        visa.Codigo = u"0001"_s;
        visa.Nome = u"VISA"_s;
        ASSERT_TRUE(TCartconDao(banco.Conexao()).FInsere(visa));
    }
    TBancoModelo banco;
};

TEST_F(TDavpv_cartoesDaoImplTest, ConvenioIdaEVoltaComCadastro)
{
    TDavpv_convenioDaoImpl dao(banco.Conexao());
    TDavpv_convenio c;
    c.CodEmpresa = u"01"_s;
    c.Id_davpv = u"0000000000001"_s;
    c.setCodigoConvenio(u"0001"_s);
    c.Matricula = u"123"_s;
    c.Valor = 80.0;
    c.CodAutorizacao = u"A1"_s;
    TDavpv_convenio semCadastro = c;
    semCadastro.setCodigoConvenio(u"0009"_s);
    semCadastro.Matricula = u"456"_s;
    ASSERT_TRUE(dao.FInsereColecao({c, semCadastro}));

    std::optional<TDavpv_convenio> lido = dao.FRetorna(u"01"_s, u"0000000000001"_s, u"0001"_s);
    ASSERT_TRUE(lido.has_value());
    ASSERT_TRUE(lido->Convenio.has_value());
    EXPECT_EQ(lido->Convenio->Nome, u"VISA"_s);
    EXPECT_EQ(lido->CodAutorizacao, u"A1"_s);
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"0000000000001"_s, u"0009"_s)->Convenio.has_value());

    lido->Valor = 90.0;
    EXPECT_TRUE(dao.FUpdate(*lido));
    EXPECT_DOUBLE_EQ(dao.FRetorna(u"01"_s, u"0000000000001"_s, u"0001"_s)->Valor, 90.0);
    EXPECT_TRUE(dao.FDeleta(*lido));
    EXPECT_TRUE(dao.FDeletaTodos(u"01"_s, u"0000000000001"_s));
    EXPECT_FALSE(dao.FDeletaTodos(u"01"_s, u"0000000000001"_s));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

TEST_F(TDavpv_cartoesDaoImplTest, CartaoTefIdaEVoltaEChaveRepetida)
{
    TDavpv_cartaoDaoImpl dao(banco.Conexao());
    TDavpv_cartao c;
    c.CodEmpresa = u"01"_s;
    c.Id_davpv = u"0000000000001"_s;
    c.setCodigoAdministradora(u"0001"_s);
    c.Vlrcartao = 100.0;
    c.Vlracrescimo = 2.5;
    ASSERT_TRUE(dao.FInsere(c));
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(c); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TDavpv_cartaoDaoImpl."_s);

    std::optional<TDavpv_cartao> lido = dao.FRetorna(u"01"_s, u"0000000000001"_s, u"0001"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Administradora->Nome, u"VISA"_s);
    EXPECT_DOUBLE_EQ(lido->Total(), 102.5);
    lido->Vlracrescimo = 0.0;
    EXPECT_TRUE(dao.FUpdateColecao({*lido}));
    EXPECT_DOUBLE_EQ(dao.FRetornaColecao(TCondicao())->first().Total(), 100.0);
    EXPECT_TRUE(dao.FDeletaTodos(u"01"_s, u"0000000000001"_s));
    EXPECT_FALSE(dao.FDeletaTodos(u"01"_s, u"0000000000001"_s));
}

TEST(TColCartoesTest, TotaisELimpeza)
{
    TColCartaoTef tef;
    EXPECT_EQ(tef.TotalTef(), 0.0);
    TPagamentoEmCartaoTef t;
    EXPECT_EQ(t.StatusTransacao, tsNenhum);
    t.Vlrcartao = 10.0;
    t.Vlracrescimo = 1.0;
    tef.Adiciona(t);
    t.Vlrcartao = 5.0;
    tef.Adiciona(t);
    EXPECT_DOUBLE_EQ(tef.TotalTef(), 17.0);
    tef.Deleta(0);
    EXPECT_DOUBLE_EQ(tef.TotalTef(), 6.0);

    TColCartaoPos pos;
    TPagamentoEmConvenio p;
    p.CodEmpresa = u"01"_s;
    p.Valor = 30.0;
    p.CodAutorizacao = u"POS1"_s;
    p.TDavpv_convenio::CodAutorizacao = u"ROW"_s;
    pos.Adiciona(p);
    EXPECT_DOUBLE_EQ(pos.TotalPos(), 30.0);
    p.LimpaTudo();
    EXPECT_EQ(p.CodEmpresa, u"01"_s); // the branch stays
    EXPECT_TRUE(p.CodAutorizacao.isEmpty());
    EXPECT_TRUE(p.TDavpv_convenio::CodAutorizacao.isEmpty());
    EXPECT_EQ(p.Valor, 0.0);
    pos.LimparPropriedades();
    EXPECT_EQ(pos.TotalPos(), 0.0);
}

} // namespace
