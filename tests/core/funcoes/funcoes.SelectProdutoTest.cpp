#include "core/funcoes/funcoes.SelectProduto.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Servicos.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Columns a text names as TABELA.COLUNA, to build the tables the statement reads.
QStringList colunasDe(const QString &pSQL, const QString &pTabela)
{
    QSet<QString> vistas;
    QStringList colunas;
    const QRegularExpression expressao(pTabela + uR"(\.(\w+))"_s);
    for (auto it = expressao.globalMatch(pSQL); it.hasNext();) {
        const QString coluna = it.next().captured(1);
        if (!vistas.contains(coluna)) {
            vistas.insert(coluna);
            colunas << coluna + u" VARCHAR(20)"_s;
        }
    }
    return colunas;
}

class SelectProdutoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    QString numeracao;

    void SetUp() override
    {
        funcoes::Servicos().CodEmpresaProd = [this] { return numeracao; };
        funcoes::CodEmpresaAtual = u"02"_s;
        TCondicao sql;
        funcoes::MontaSelectProduto(u"S"_s, sql);
        banco.Executa(
            {u"CREATE TABLE PRODUTO ("_s + colunasDe(sql.Fragmento(), u"PRODUTO"_s).join(u", "_s)
                 + u", HORAINICPROMOCAO VARCHAR(20)"_s
                 + u", LUCRO VARCHAR(20), LUCRO2 VARCHAR(20), LUCRO3 VARCHAR(20), LUCRO4 VARCHAR(20)"_s
                 + u", PRECO VARCHAR(20), PRECO2 VARCHAR(20), PRECO3 VARCHAR(20), PRECO4 VARCHAR(20)"_s
                 + u", DESCRICAOPRECO VARCHAR(20), DESCRICAOPRECO2 VARCHAR(20), DESCRICAOPRECO3 VARCHAR(20)"_s
                 + u", DESCRICAOPRECO4 VARCHAR(20), PRECOPROMO VARCHAR(20), DATAINIPROMO VARCHAR(20)"_s
                 + u", DATAFIMPROMO VARCHAR(20), MARKUPPRECO1 VARCHAR(20), MARKUPPRECO2 VARCHAR(20)"_s
                 + u", MARKUPPRECO3 VARCHAR(20), MARKUPPRECO4 VARCHAR(20))"_s,
             u"CREATE TABLE PRECOFILIAL ("_s
                 + colunasDe(sql.Fragmento(), u"PRECOFILIAL"_s).join(u", "_s) + u')'});
        for (const char *codigo : {"0", "020001", "200001", "010001"})
            banco.Executa(u"INSERT INTO PRODUTO (CODPROD, PRECO) VALUES ('%1', '5')"_s.arg(
                QString::fromUtf8(codigo)));
        banco.Executa(
            {u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('02', '020001', '7')"_s,
             u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('01', '200001', '9')"_s});
    }
    void TearDown() override
    {
        funcoes::Servicos().CodEmpresaProd = nullptr;
        funcoes::CodEmpresaAtual.clear();
    }

    QStringList lista(const QString &pUsaPrecoFilial)
    {
        TCondicao sql;
        funcoes::MontaSelectProduto(pUsaPrecoFilial, sql);
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(sql.Fragmento() + u"\r\nORDER BY PRODUTO.CODPROD"_s);
        sql.Aplica(qry);
        qry.Open();
        QStringList linhas;
        for (; !qry.Eof(); qry.Next())
            linhas << qry.FieldByName(u"CODPROD"_s).AsString() + u'='
                          + qry.FieldByName(u"PRECO"_s).AsString();
        return linhas;
    }
};

TEST_F(SelectProdutoTest, ProdutosEPrecosPorFilial)
{
    struct Caso
    {
        const char *numeracao;
        const char *precoFilial;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"", "N", {u"010001=5"_s, u"020001=5"_s, u"200001=5"_s}},
        {"", "S", {u"010001="_s, u"020001=7"_s, u"200001="_s}},
        {"S", "S", {u"020001=7"_s}},
        {"E", "N", {u"200001=5"_s}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.numeracao) + "/" + caso.precoFilial);
        numeracao = QString::fromUtf8(caso.numeracao);
        EXPECT_EQ(lista(QString::fromUtf8(caso.precoFilial)), caso.esperado);
    }
}

TEST_F(SelectProdutoTest, FilialComAspaNaoQuebraOSQL)
{
    numeracao = u"S"_s;
    funcoes::CodEmpresaAtual = u"'2"_s;
    EXPECT_EQ(lista(u"S"_s), QStringList());
}

TEST(TrocaCamposPrecoFilialTest, PrecosDaFilialOutrosDoProduto)
{
    QString novo;
    funcoes::TrocaCamposPrecoFilial(
        u"select produto.PRECO2, PRODUTO.PrecoDolar, Produto.LucroPrevisto, Produto.Lucro, Produto.Descricao"_s,
        novo);
    EXPECT_EQ(
        novo,
        u"select PrecoFilial.Preco2, produto.precodolar, produto.lucroprevisto, PrecoFilial.Lucro, "
        "Produto.Descricao"_s);
}

TEST(MontaCamposProdutoEstoqueTest, ColunasDePrecoDaTabelaEscolhida)
{
    QString campos;
    funcoes::MontaCamposProdutoEstoque(u"S"_s, campos);
    EXPECT_TRUE(campos.contains(u"PRODUTO.ID_MARCA,\r\n"_s));
    EXPECT_TRUE(campos.endsWith(u"PRECOFILIAL.DATAINIPROMO"_s));
    EXPECT_FALSE(campos.contains(u"OBSERVACAO"_s));
    EXPECT_FALSE(campos.contains(u"MARKUPPRECO"_s));
    funcoes::MontaCamposProdutoEstoque(u"N"_s, campos);
    EXPECT_TRUE(campos.contains(u"PRODUTO.PRECO4,\r\n"_s));
    EXPECT_FALSE(campos.contains(u"PRECOFILIAL"_s));
}

} // namespace
