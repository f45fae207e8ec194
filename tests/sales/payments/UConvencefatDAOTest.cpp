#include "sales/payments/UConvencefatDAO.h"

#include "platform/EBase.h"
#include "sales/UVenda.h"
#include "sales/payments/UPagamentoColecao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TConvencefat linhaConvencefat(const QString &pMatricula, double pValor)
{
    TConvencefat c;
    c.Codempresa = u"01"_s;
    c.Tipopedido = u"55"_s;
    c.Codpedido = u"00000100"_s;
    c.Convenio = u"003"_s;
    c.Matricula = pMatricula;
    c.Conveniado = u"JOSE"_s;
    c.Valor = pValor;
    c.Chaverequisicao = u"K1"_s;
    return c;
}

TPagamentoEmConvenio cartaoConvenio(const QString &pMatricula, double pValor, int pIntegra,
                                    const QString &pIdPagamento)
{
    TPagamentoEmConvenio p;
    p.setCodigoConvenio(u"003"_s);
    p.Convenio->IntegraSmartTef = pIntegra;
    p.Matricula = pMatricula;
    p.Conveniado = u"MARIA"_s;
    p.Valor = pValor;
    p.CodAutorizacao = u"AUT9"_s;
    p.IDPagamento = pIdPagamento;
    return p;
}

std::unique_ptr<TVenda> vendaCom(TFbConexao &pConexao, const QList<TPagamentoEmConvenio> &pCartoes)
{
    auto cab = std::make_shared<TPedidoc>();
    cab->Codempresa = u"01"_s;
    cab->Tipopedido = u"55"_s;
    cab->Codpedido = u"00000200"_s;
    auto venda = std::make_unique<TVenda>(cab);
    auto pagamentos = std::make_shared<TColPagamentos>(&pConexao);
    for (const TPagamentoEmConvenio &p : pCartoes)
        pagamentos->CartoesPOS.Adiciona(p);
    venda->Pagamentos(pagamentos);
    return venda;
}

} // namespace

TEST(TConvencefatDAOTest, GravaLeAlteraEApagaPelaChaveDeCincoColunas)
{
    TBancoModelo banco;
    const TConvencefatDAO dao(banco.Conexao());
    EXPECT_FALSE(dao.RetornaColecao(TCondicao()));

    TColConvencefat col;
    col.Adiciona(linhaConvencefat(u"M1"_s, 10.5));
    col.Adiciona(linhaConvencefat(u"M2"_s, 20));
    ASSERT_TRUE(dao.InsereColecao(col));
    ASSERT_NE(col.Retorna(1), nullptr);
    EXPECT_EQ(col.Retorna(2), nullptr);

    auto lido = dao.Retorna(u"01"_s, u"55"_s, u"00000100"_s, u"003"_s, u"M1"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Valor, 10.5);
    EXPECT_EQ(lido->Conveniado, u"JOSE"_s);
    EXPECT_EQ(lido->Chaverequisicao, u"K1"_s);

    // A condition with or without its own WHERE.
    for (const QString &cond : {u"MATRICULA = 'M2'"_s, u"WHERE MATRICULA = 'M2'"_s}) {
        auto achados = dao.RetornaColecao(TCondicao(cond));
        ASSERT_TRUE(achados) << cond.toStdString();
        EXPECT_EQ(achados->size(), 1);
    }

    TConvencefat m2 = linhaConvencefat(u"M2"_s, 25);
    m2.Idpagamento = u"P7"_s;
    EXPECT_TRUE(dao.Update(m2));
    auto m2lido = dao.Retorna(u"01"_s, u"55"_s, u"00000100"_s, u"003"_s, u"M2"_s);
    EXPECT_EQ(m2lido->Valor, 25.0);
    EXPECT_EQ(m2lido->Idpagamento, u"P7"_s);
    EXPECT_EQ(dao.Retorna(u"01"_s, u"55"_s, u"00000100"_s, u"003"_s, u"M1"_s)->Valor, 10.5);

    EXPECT_TRUE(dao.Deleta(u"01"_s, u"55"_s, u"00000100"_s, u"003"_s, u"M1"_s));
    EXPECT_EQ(dao.RetornaColecao(TCondicao())->size(), 1);

    // The same key twice breaks the primary key: the DAO's text names the class.
    try {
        dao.Insere(linhaConvencefat(u"M2"_s, 1));
        FAIL() << "sem erro";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().contains(u"TConvencefatDAO."_s)) << e.Message().toStdString();
    }
}

TEST(TConvencefatDAOTest, GravaConvEnceFatSomaPorConvenioEMatricula)
{
    struct Caso
    {
        const char *nome;
        int integra;
        QString idEsperado;
    };
    for (const Caso &caso :
         {Caso{"integrado", 1, u"PAG-1"_s}, Caso{"nao integrado", 0, QString()}}) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        const TConvencefatDAO dao(banco.Conexao());
        auto venda =
            vendaCom(banco.Conexao(), {cartaoConvenio(u"M1"_s, 30, caso.integra, u"PAG-1"_s),
                                       cartaoConvenio(u"M1"_s, 12.5, caso.integra, u"PAG-1"_s),
                                       cartaoConvenio(u"M9"_s, 5, caso.integra, u"PAG-2"_s)});
        EXPECT_TRUE(dao.gravaConvEnceFat(*venda));

        auto linhas = dao.RetornaColecao(TCondicao());
        ASSERT_TRUE(linhas);
        EXPECT_EQ(linhas->size(), 2);
        auto m1 = dao.Retorna(u"01"_s, u"55"_s, u"00000200"_s, u"003"_s, u"M1"_s);
        ASSERT_TRUE(m1);
        EXPECT_DOUBLE_EQ(m1->Valor, 42.5);
        EXPECT_EQ(m1->Idpagamento, caso.idEsperado);
        EXPECT_EQ(m1->Conveniado, u"MARIA"_s);
        EXPECT_EQ(m1->Codautorizacao, u"AUT9"_s);
    }
}

TEST(TConvencefatDAOTest, GravaConvEnceFatSemConvenioOuComFalha)
{
    TBancoModelo banco;
    const TConvencefatDAO dao(banco.Conexao());
    EXPECT_FALSE(dao.gravaConvEnceFat(*vendaCom(banco.Conexao(), {})));
    EXPECT_FALSE(dao.RetornaColecao(TCondicao()));

    // A row already written by the terminal without its id still takes the amount.
    TConvencefat antes = linhaConvencefat(u"M1"_s, 10);
    antes.Codpedido = u"00000200"_s;
    ASSERT_TRUE(dao.Insere(antes));
    EXPECT_TRUE(dao.gravaConvEnceFat(
        *vendaCom(banco.Conexao(), {cartaoConvenio(u"M1"_s, 4, 1, u"PAG-1"_s)})));
    EXPECT_DOUBLE_EQ(dao.Retorna(u"01"_s, u"55"_s, u"00000200"_s, u"003"_s, u"M1"_s)->Valor, 14.0);

    // A registration longer than the column fails with the table's text.
    try {
        dao.gravaConvEnceFat(
            *vendaCom(banco.Conexao(), {cartaoConvenio(QString(200, u'9'), 1, 0, {})}));
        FAIL() << "sem erro";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Falha ao gravar convênio, tabela ConvEnceFat. "
                                           "Motivo: "_s))
            << e.Message().toStdString();
    }
}
