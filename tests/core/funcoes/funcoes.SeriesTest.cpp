#include "core/funcoes/funcoes.Series.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/EConvertError.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasEscrita.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SeriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaTabelasEscrita(banco, {u"CONTSER"_s});
        banco.Executa({
            // S1 entered (1), sold (2), returned (3)
            u"INSERT INTO CONTSER VALUES ('S1', 'P1', '01', '01', 'NF1', 'F1', 1, 'N', 1)"_s,
            u"INSERT INTO CONTSER VALUES ('S1', 'P1', '01', '51', 'NF2', 'C1', 2, 'N', 1)"_s,
            u"INSERT INTO CONTSER VALUES ('S1', 'P1', '01', '02', 'NF3', 'C1', 3, 'S', 1)"_s,
            // sale NF9 of two products to two customers
            u"INSERT INTO CONTSER VALUES ('S2', 'P1', '01', '51', 'NF9', 'C1', 0, 'N', 1)"_s,
            u"INSERT INTO CONTSER VALUES ('S3', 'P2', '01', '51', 'NF9', 'C2', 1, 'S', 2)"_s,
            // entry NF5: a range 100 to 109 in one row
            u"INSERT INTO CONTSER VALUES ('FAIXA            00000100  00000109', 'P3', '01', '01', "
            "'NF5', 'F1', 0, 'N', 1)"_s,
        });
        funcoes::CodEmpresaAtual = u"01"_s;
        consulta.SQL(u"Select * From ContSer Where Documento = :Doc Order By UltimoMov"_s);
        consulta.ParamByName(u"Doc"_s).AsString(u"NF2"_s);
        consulta.Open();
    }
    void TearDown() override { funcoes::CodEmpresaAtual.clear(); }

    TBancoDeTeste banco;
    TQueryBdeDbExpress consulta{banco.Conexao()};
};

TEST_F(SeriesTest, UltimoMovimentoEExclusaoSoDoUltimo)
{
    EXPECT_EQ(funcoes::UltimoMovimentoSerie(consulta, u"S1"_s, u"P1"_s, false), 3);
    EXPECT_EQ(consulta.FieldByName(u"DOCUMENTO"_s).AsString(), u"NF2"_s); // put back
    EXPECT_EQ(funcoes::UltimoMovimentoSerie(consulta, u"S9"_s, u"P1"_s, true), 0);
    EXPECT_FALSE(funcoes::ExcluiMovimentoSerie(consulta, u"S1"_s, u"P1"_s, 2));
    EXPECT_FALSE(funcoes::ExcluiMovimentoSerie(consulta, u"S9"_s, u"P1"_s, 0));

    consulta.ParamByName(u"Doc"_s).AsString(u"NF3"_s);
    consulta.Open();
    EXPECT_TRUE(funcoes::ExcluiMovimentoSerie(consulta, u"S1"_s, u"P1"_s, 3));
    EXPECT_EQ(funcoes::UltimoMovimentoSerie(consulta, u"S1"_s, u"P1"_s, true), 2);
    EXPECT_EQ(consulta.FieldByName(u"DOCUMENTO"_s).AsString(), u"NF2"_s); // kept on the row found
}

TEST_F(SeriesTest, QuantidadeDoDocumentoPeloTipo)
{
    struct Caso { const char *nome; const char *produto; const char *tipo; const char *doc; const char *agente; int item; int esperado; };
    const Caso casos[] = {
        {"saida conta todos os agentes", "*", "51", "NF9", "C1", 0, 2},
        {"saida de um produto", "P2", "51", "NF9", "C1", 0, 1},
        {"item", "*", "51", "NF9", "C1", 2, 1},
        {"entrada so do agente", "*", "01", "NF1", "F1", 0, 1},
        {"entrada de outro agente", "*", "01", "NF1", "F9", 0, 0},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(funcoes::QuantidadeSeriesDocumento(consulta, QString::fromUtf8(caso.produto), u"01"_s,
                                                     QString::fromUtf8(caso.tipo), QString::fromUtf8(caso.doc),
                                                     QString::fromUtf8(caso.agente), caso.item),
                  caso.esperado);
    }
    EXPECT_THROW(funcoes::QuantidadeSeriesDocumento(consulta, u"*"_s, u"01"_s, u"X"_s, u"NF9"_s, {}, 0),
                 EConvertError);
    EXPECT_EQ(consulta.FieldByName(u"DOCUMENTO"_s).AsString(), u"NF2"_s);
}

TEST_F(SeriesTest, ConferenciaListaEContaFaixa)
{
    QStringList series, produtos;
    int quantidade = -1;
    funcoes::ConfereSeriesDocumento(consulta, series, produtos, u"01"_s, u"51"_s, u"NF9"_s, u"C1"_s,
                                    {}, quantidade, false);
    EXPECT_EQ(quantidade, 1);
    EXPECT_EQ(series, QStringList{u"S2"_s}); // S3 is another customer's
    EXPECT_EQ(produtos, QStringList{u"P1"_s});

    produtos = QStringList{u"P9"_s};
    funcoes::ConfereSeriesDocumento(consulta, series, produtos, u"01"_s, u"51"_s, u"NF9"_s, u"C1"_s,
                                    {}, quantidade, false);
    EXPECT_EQ(quantidade, 0);
    EXPECT_TRUE(series.isEmpty());

    produtos.clear();
    funcoes::ConfereSeriesDocumento(consulta, series, produtos, u"01"_s, u"01"_s, u"NF5"_s, u"F1"_s,
                                    {}, quantidade, true);
    EXPECT_EQ(quantidade, 10);
    EXPECT_EQ(produtos, QStringList{u"P3"_s});
    EXPECT_EQ(consulta.FieldByName(u"DOCUMENTO"_s).AsString(), u"NF2"_s);
}

TEST_F(SeriesTest, TabelaReabertaEPosicaoSalva)
{
    TQueryBdeDbExpress outra(banco.Conexao());
    EXPECT_FALSE(funcoes::ReabreQueryTabela(outra, u"ContSer; drop table x"_s, TCondicao(), true));
    EXPECT_TRUE(funcoes::ReabreQueryTabela(
        outra, u"contser"_s, TCondicao(u"Documento = :Doc"_s).Valor(u"Doc"_s, u"NF9"_s), true));
    EXPECT_EQ(outra.FieldByName(u"DOCUMENTO"_s).AsString(), u"NF9"_s);

    consulta.ParamByName(u"Doc"_s).AsString(u"NF9"_s);
    consulta.Open();
    consulta.Next();
    QString texto;
    bool filtrado = true;
    funcoes::TPosicaoQuery posicao;
    ASSERT_TRUE(funcoes::SalvaPosicaoQuery(consulta, texto, filtrado, posicao));
    EXPECT_FALSE(filtrado);
    consulta.First();
    funcoes::RestauraPosicaoQuery(consulta, texto, filtrado, posicao, true);
    EXPECT_EQ(consulta.FieldByName(u"NUMSERIE"_s).AsString(), u"S3"_s);
    EXPECT_FALSE(posicao.has_value());
}

} // namespace
