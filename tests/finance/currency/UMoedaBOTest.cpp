#include "finance/currency/UMoedaBO.h"
#include "finance/currency/UIdenmoeDao.h"
#include "finance/currency/UVlmoedaDao.h"

#include "core/session/USessao.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TIdenmoe moeda(const QString &pCodigo, const QString &pMultdiv)
{
    TIdenmoe m;
    m.Codmoeda = pCodigo;
    m.Descricao = u"MOEDA "_s + pCodigo;
    m.Simbolo = u"$"_s;
    m.Mascara = u"#,##0.00"_s;
    m.Multdiv = pMultdiv;
    return m;
}

TVlmoeda cotacao(const QString &pCodigo, const QDate &pData, double pValor)
{
    TVlmoeda v;
    v.Codmoeda = pCodigo;
    v.Datacotacao = QDateTime(pData, QTime(0, 0));
    v.Valorcotacao = pValor;
    return v;
}

class TMoedaBOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(moedas.FInsereColecao(
            TColIdenmoe{{moeda(u"01"_s, u"M"_s), moeda(u"02"_s, u"M"_s), moeda(u"03"_s, u"D"_s)}}));
        ASSERT_TRUE(cotacoes.FInsereColecao(TColVlmoeda{
            {cotacao(u"02"_s, QDate(2024, 3, 1), 5.0), cotacao(u"02"_s, QDate(2024, 3, 10), 5.5),
             cotacao(u"03"_s, QDate(2024, 3, 1), 0.2)}}));
    }

    TBancoModelo banco;
    TIdenmoeDao moedas{banco.Conexao()};
    TVlmoedaDao cotacoes{banco.Conexao()};
    TMoedaBO bo{banco.Conexao()};
};

TEST_F(TMoedaBOTest, ConversoesPelaMoedaBase)
{
    struct Caso
    {
        QString de, para, data;
        double valor, esperado;
    };
    for (const Caso &c : {
             Caso{u"02"_s, u"01"_s, u"05/03/2024"_s, 10, 50},
             Caso{u"01"_s, u"02"_s, u"05/03/2024"_s, 50, 10},
             Caso{u"03"_s, u"01"_s, u"05/03/2024"_s, 10, 50},
             Caso{u"01"_s, u"03"_s, u"05/03/2024"_s, 50, 10},
             Caso{u"02"_s, u"03"_s, u"05/03/2024"_s, 10, 10},
             Caso{u"02"_s, u"01"_s, u"09/03/2024"_s, 10, 50},
             Caso{u"02"_s, u"01"_s, u"10/03/2024"_s, 10, 55},
             Caso{u"02"_s, u"02"_s, u"28/02/2024"_s, 10, 10},
             Caso{u"02"_s, u"99"_s, u"05/03/2024"_s, 10, 10},
             Caso{QString(), u"02"_s, u"05/03/2024"_s, 10, 10},
         })
        EXPECT_DOUBLE_EQ(bo.ConverteValor(c.de, c.para, c.data, c.valor), c.esperado)
            << qPrintable(c.de + u' ' + c.para + u' ' + c.data);
}

TEST_F(TMoedaBOTest, SemCotacaoNaoConverteUmPorUm)
{
    EXPECT_EQ(mensagemDe([&] { bo.ConverteValor(u"02"_s, u"01"_s, u"28/02/2024"_s, 10); }),
              u"Falha ao converter valor em moeda. Moeda 02 sem cotação até 28/02/2024."_s);
    EXPECT_EQ(mensagemDe([&] { bo.ConverteValor(u"02"_s, u"01"_s, u"32/13/2024"_s, 10); }),
              u"Falha ao converter valor em moeda. '32/13/2024' não é uma data válida"_s);
    // A quotation of 0 would divide by zero.
    ASSERT_TRUE(cotacoes.FInsere(cotacao(u"03"_s, QDate(2024, 3, 8), 0)));
    EXPECT_EQ(mensagemDe([&] { bo.ConverteValor(u"03"_s, u"01"_s, u"08/03/2024"_s, 10); }),
              u"Falha ao converter valor em moeda. Moeda 03 sem cotação até 08/03/2024."_s);
}

TEST_F(TMoedaBOTest, DataVaziaUsaADataDoMovimento)
{
    TSessao::getInstancia().DefineDataMovimento(QDate(2024, 3, 12));
    EXPECT_DOUBLE_EQ(bo.ConverteValor(u"02"_s, u"01"_s, QString(), 2), 11.0);
}

TEST_F(TMoedaBOTest, IdaEVoltaDasTabelas)
{
    EXPECT_EQ(moedas.FRetornaColecao()->size(), 3);
    TIdenmoe real = *moedas.FRetorna(u"02"_s);
    EXPECT_EQ(real, moeda(u"02"_s, u"M"_s));
    real.Descricao = u"DÓLAR"_s;
    EXPECT_TRUE(moedas.FUpdate(real));
    EXPECT_EQ(moedas.FRetorna(u"02"_s)->Descricao, u"DÓLAR"_s);
    EXPECT_TRUE(moedas.FDeleta(u"03"_s));
    EXPECT_FALSE(moedas.FRetorna(u"03"_s).has_value());

    const QDateTime dia10(QDate(2024, 3, 10), QTime(0, 0));
    EXPECT_EQ(cotacoes.FRetorna(u"02"_s, dia10), cotacao(u"02"_s, QDate(2024, 3, 10), 5.5));
    EXPECT_EQ(cotacoes.RetornaUltCotacao(u"02"_s, QDateTime(QDate(2024, 3, 9), QTime(23, 0)))
                  ->Valorcotacao,
              5.0);
    EXPECT_FALSE(cotacoes.RetornaUltCotacao(u"02"_s, QDateTime(QDate(2024, 2, 28), QTime(0, 0)))
                     .has_value());
    EXPECT_TRUE(cotacoes.FUpdate(cotacao(u"02"_s, QDate(2024, 3, 10), 6)));
    EXPECT_EQ(cotacoes.FRetorna(u"02"_s, dia10)->Valorcotacao, 6.0);
    EXPECT_TRUE(cotacoes.FDeleta(u"02"_s, dia10));
    EXPECT_EQ(cotacoes.FRetornaColecao()->size(), 2);
    EXPECT_THROW(moedas.FInsere(moeda(u"01"_s, u"M"_s)), EBase);
}

} // namespace
