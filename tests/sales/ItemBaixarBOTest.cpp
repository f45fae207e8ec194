#include "sales/ItemBaixarBO.h"

#include "catalog/products/UEstoqueGrade.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/UVenda.h"
#include "sales/exchanges/UTroca_item.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TColItemBaixar subdivisaoItemBaixarBOTest(const QList<double> &pPercentuais)
{
    TColItemBaixar linhas;
    for (const double percentual : pPercentuais) {
        TItemBaixar linha;
        linha.Percentual = percentual;
        linha.Fatorconversao = percentual;
        linhas.append(linha);
    }
    return linhas;
}

TEST(TItemBaixarBOTest, QuantidadesECustosSomamOTotalDaBase)
{
    const struct
    {
        double total;
        QList<double> percentuais;
        QList<double> partes;
    } casos[] = {
        {10, {50, 49}, {5, 5}}, // the last share takes the 0.1 missing
        {10, {50, 50}, {5, 5}},
        {10, {33.33, 33.33, 33.33}, {3.333, 3.333, 3.333}}, // 0.001 short: left as it is
        {1, {33.333, 66.667}, {0.3333, 0.6667}},
        {0, {50, 50}, {0, 0}},
    };
    for (const auto &caso : casos) {
        const TColItemBaixar linhas = subdivisaoItemBaixarBOTest(caso.percentuais);
        const QList<double> quantidades =
            TItemBaixarBO::QuantidadesDaSubdivisao(caso.total, linhas);
        const QList<double> custos = TItemBaixarBO::CustosDaSubdivisao(caso.total, linhas);
        ASSERT_EQ(quantidades.size(), caso.partes.size());
        for (qsizetype i = 0; i < caso.partes.size(); ++i) {
            EXPECT_NEAR(quantidades.at(i), caso.partes.at(i), 1e-9) << caso.total << ' ' << i;
            EXPECT_NEAR(custos.at(i), caso.partes.at(i), 1e-9) << caso.total << ' ' << i;
        }
    }
}

/// Base product 000012 split into 000013 (50 %) and 000014 (49 %); base 000020 split 50/50
/// into the same two. The template copy is the shared connection, the session in branch 01.
class TItemBaixarBOBancoTest : public ::testing::Test
{
protected:
    TItemBaixarBOBancoTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         TFiliais filial;
                                         filial.Codempresa = pCodigo;
                                         return filial;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        TSessao::get().DefineDataMovimento(QDate(2026, 4, 10));
        TParametrosBO::DestroyInstancia();
        banco.Executa({
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES "
            "('000012', 'FRANGO INTEIRO', 'KG') MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES "
            "('000013', 'PEITO', 'KG') MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES "
            "('000014', 'COXA', 'KG') MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES "
            "('000020', 'FRANGO PARTIDO', 'KG') MATCHING (CODPROD)"_s,
            u"DELETE FROM ITEMBAIXAR"_s,
            u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) VALUES "
            "('000012', '000013', 50, 50)"_s,
            u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) VALUES "
            "('000012', '000014', 49, 49)"_s,
            u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) VALUES "
            "('000020', '000013', 50, 50)"_s,
            u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) VALUES "
            "('000020', '000014', 50, 50)"_s,
            u"DELETE FROM COMPPROD WHERE CODPROD IN ('000012', '000013', '000014', '000020')"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA, "
            "PRECOCUSTO) VALUES ('000012', '01', '0000', 0, 0, 10)"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA, "
            "PRECOCUSTO) VALUES ('000013', '01', '0000', 50, 0, 0)"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA, "
            "PRECOCUSTO) VALUES ('000014', '01', '0000', 30, 0, 0)"_s,
        });
        m_bo = std::make_unique<TItemBaixarBO>(conexao());
        TPedidoc &cabecalho = *venda.Cabecalho();
        cabecalho.Codempresa = u"01"_s;
        cabecalho.Filial->Codempresa = u"01"_s;
        cabecalho.Tipopedido = u"51"_s;
        cabecalho.Codpedido = u"00000077"_s;
        cabecalho.Codcliente = u"00000005"_s;
        cabecalho.Datapedido = QDateTime(QDate(2026, 4, 10), QTime());
    }
    ~TItemBaixarBOBancoTest() override
    {
        TParametrosBO::DestroyInstancia();
        TSessao::get().DefineFilialLogada(u"99"_s);
        TSessao::DefineFonteFiliais({});
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }
    TItem itemDaBase(double pQuantidade)
    {
        TItem item;
        item.Venda = &venda;
        item.Produto = std::make_shared<TProduto>();
        item.Produto->Codprod = u"000012"_s;
        item.Produto->TipoEstoque = tpGradePadrao;
        item.CodGrade = u"0000"_s;
        item.Quantidade = pQuantidade;
        item.PrecoVenda = 20;
        item.Unidade = u"KG"_s;
        return item;
    }

    TBancoModelo banco;
    TVenda venda;
    std::unique_ptr<TItemBaixarBO> m_bo;
    TItemBaixarBO &bo() { return *m_bo; }
};

TEST_F(TItemBaixarBOBancoTest, ConsultasDaSubdivisao)
{
    EXPECT_TRUE(bo().ExisteSubdivisao(u"12"_s)) << "zero-filled to 6";
    EXPECT_TRUE(bo().RetornaSubdivisao(u"12"_s).isEmpty()) << "as stored only";
    EXPECT_EQ(bo().RetornaSubdivisao(u"000012"_s).size(), 2);
    EXPECT_FALSE(bo().ExisteSubdivisao(u"000013"_s));
    EXPECT_TRUE(bo().PossuiProdutoBase(u"000013"_s));
    EXPECT_FALSE(bo().PossuiProdutoBase(u"000012"_s));
    EXPECT_TRUE(bo().VerificaProdutoBase(u"000014"_s, u"000012"_s));
    EXPECT_FALSE(bo().VerificaProdutoBase(u"000012"_s, u"000014"_s));
}

TEST_F(TItemBaixarBOBancoTest, EstoqueDaBasePeloDerivadoMaisEscasso)
{
    banco.Executa(u"UPDATE ITEMBAIXAR SET PERCENTUAL = 25 WHERE CODPRODBASE = '000012' AND "
                  "CODPROD = '000014'"_s);
    // 50 units at 50 % and 30 at 25 %: ratios 1 and 1.2, the smaller gives 100.
    EXPECT_DOUBLE_EQ(bo().RetornaEstoqueDisponivelProdutoBase(u"000012"_s), 100);
    EXPECT_TRUE(bo().ValidaEstoque(u"000012"_s, 100.0005));
    EXPECT_FALSE(bo().ValidaEstoque(u"000012"_s, 100.002));
    EXPECT_FALSE(bo().ValidaEstoque(u"000013"_s, 1)) << "not a base product";
    const auto grade = bo().RetornaEstoqueProdutoBase(u"000012"_s);
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->RetornaCodigo(0), u"0000"_s);
    EXPECT_EQ(grade->RetornaDescricao(0), u"GRADE PADRÃO"_s);
    EXPECT_FALSE(bo().RetornaCompprodProdutoBase(u"000013"_s).has_value());

    banco.Executa(u"UPDATE COMPPROD SET ESTOQUE = 0 WHERE CODPROD = '000013'"_s);
    EXPECT_DOUBLE_EQ(bo().RetornaEstoqueDisponivelProdutoBase(u"000012"_s), 0)
        << "the first derived product has no stock";
    EXPECT_TRUE(bo().PossuiEstoque(u"000014"_s));
    EXPECT_FALSE(bo().PossuiEstoque(u"000013"_s));
}

TEST_F(TItemBaixarBOBancoTest, CustoDaBaseRepartidoEntreOsDerivados)
{
    ASSERT_TRUE(bo().AtualizaPrecoCusto(u"000012"_s));
    EXPECT_EQ(consulta(u"SELECT CODPROD, CAST(PRECOCUSTO * 100 AS INTEGER) FROM COMPPROD WHERE "
                       "CODPROD IN ('000013', '000014') ORDER BY CODPROD"_s),
              (QStringList{u"000013|500"_s, u"000014|500"_s}));

    banco.Executa(u"UPDATE COMPPROD SET PRECOCUSTO = 6 WHERE CODPROD = '000013'"_s);
    ASSERT_TRUE(bo().AtualizaPrecoCustoBase(u"000012"_s));
    const QString custoDaBase =
        u"SELECT CAST(PRECOCUSTO * 100 AS INTEGER) FROM COMPPROD WHERE CODPROD = '000012'"_s;
    EXPECT_EQ(consulta(custoDaBase), QStringList{u"1100"_s});
    // From a derived product each of its bases gets the shares of its derived products.
    ASSERT_TRUE(bo().AtualizaPrecoCusto(u"000013"_s));
    // 6 × 50 % + 5 × 49 % for base 000012 (000020 has no stock row and is left alone).
    EXPECT_EQ(consulta(custoDaBase), QStringList{u"545"_s});
}

TEST_F(TItemBaixarBOBancoTest, BaixaEDevolveOsDerivados)
{
    TItem item = itemDaBase(10);
    ASSERT_TRUE(bo().BaixaEstoque(item));
    const QString movimentos = u"SELECT CODPROD, CODGRADE, TIPOMOV, CAST(QUANTIDADE AS INTEGER) "
                               u"FROM MVGERAL WHERE DOCUMENTO = "
                               "'00000077' ORDER BY CODPROD"_s;
    EXPECT_EQ(consulta(movimentos), (QStringList{u"000013|0000|51|5"_s, u"000014|0000|51|5"_s}));

    ASSERT_TRUE(bo().ExcluiBaixaEstoque(item));
    EXPECT_TRUE(consulta(movimentos).isEmpty());

    EXPECT_FALSE(bo().ExcluiBaixaEstoquePorPedido(u"01"_s, u"51"_s, u" "_s));
}

TEST_F(TItemBaixarBOBancoTest, TrocaEntraComOsDerivados)
{
    TTroca_item troca;
    troca.Codprod = u"000020"_s;
    troca.Iditemtroca = 3;
    troca.Quantidade = 2;
    troca.Valor = 50;
    troca.Unidade = u"KG"_s;
    ASSERT_TRUE(bo().GravaEstoqueTroca(troca, u"01"_s, u"00000005"_s, u"T0001"_s, u"I"_s,
                                     QDateTime(QDate(2026, 4, 11), QTime())));
    EXPECT_EQ(
        consulta(u"SELECT CODPROD, TIPOMOV, CAST(QUANTIDADE AS INTEGER), CAST(PRECOENTRADA AS "
                 "INTEGER), ID_ITEM FROM MVGERAL "
                 "WHERE DOCUMENTO = 'T0001' ORDER BY CODPROD"_s),
        (QStringList{u"000013|09|1|50|3"_s, u"000014|09|1|50|3"_s}));

    troca.Codprod = u"000013"_s;
    EXPECT_FALSE(bo().GravaEstoqueTroca(troca, u"01"_s, u"00000005"_s, u"T0002"_s, u"I"_s,
                                      QDateTime(QDate(2026, 4, 11), QTime())))
        << "not subdivided: nothing posted";
}

} // namespace
