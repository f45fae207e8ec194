#include "core/funcoes/funcoes.Banco.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/EConvertError.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasEscrita.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BancoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaTabelasEscrita(banco, {u"MOVIBAN"_s});
        funcoes::CodEmpresaAtual = u"03"_s;
        funcoes::DataMovimentoAtual = u"20/03/2024"_s;
        moviBan.SQL(u"Select * From MoviBan"_s);
    }
    void TearDown() override
    {
        funcoes::CodEmpresaAtual.clear();
        funcoes::DataMovimentoAtual.clear();
    }

    void grava(const QString &pData, const QString &pCtContab)
    {
        funcoes::GravaMoviBanDataSet(moviBan, u"01"_s, u"0341"_s, u"1234"_s, u"55555-5"_s, pData,
                                     u"000000000001"_s, u"DEP"_s, u"DOC1"_s, u"C"_s, 99.9, u"N"_s,
                                     u"S"_s, u"01"_s, u"CC"_s, u"B1"_s, u"O2"_s, pCtContab,
                                     u"Deposito"_s, momento, u"CC7"_s, u"NF1"_s, true,
                                     u"TFRetornoBanco"_s);
    }

    struct TColuna
    {
        const char *coluna;
        const char *valor;
    };
    void confere(std::initializer_list<TColuna> pColunas)
    {
        for (const auto &c : pColunas) {
            SCOPED_TRACE(c.coluna);
            EXPECT_EQ(coluna(QString::fromUtf8(c.coluna)), QString::fromUtf8(c.valor));
        }
    }

    double valor()
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"Select ValorMov From MoviBan"_s);
        qry.Open();
        return qry.FieldByName(u"VALORMOV"_s).AsFloat();
    }

    QString coluna(const QString &pColuna)
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"Select * From MoviBan"_s);
        qry.Open();
        return qry.FieldByName(pColuna).AsString();
    }

    TBancoDeTeste banco;
    TQueryBdeDbExpress moviBan{banco.Conexao()};
    const QDateTime momento{QDate(2024, 3, 20), QTime(14, 5, 59)};
};

TEST_F(BancoTest, LinhaDoConjuntoComFilialDoLogin)
{
    grava(u"  /  /    "_s, u"321"_s);
    confere({
        {"CODEMPRESA", "01"}, {"CODBANCO", "0341"}, {"CODAGEN", "1234"}, {"CONTA", "55555-5"},
        {"DATAMOV", "20/03/2024"}, {"NUMORD", "000000000001"}, {"TIPOLANC", "DEP"},
        {"NUMDOC", "DOC1"}, {"DC", "C"}, {"CONCILIADO", "N"}, {"LANCAVULSO", "S"},
        {"CODMOEDA", "01"}, {"CC", "CC"}, {"NUMBORD", "B1"}, {"NUMORD2", "O2"}, {"CTCONTAB", "321"},
        {"HISTORICO", "Deposito"}, {"DATAHORA", "20/03/2024 14:05:59"}, {"CENTROCUSTO", "CC7"},
        {"NUMDOCORIG", "NF1"}, {"CODEMPRESAORIGEM", "03"}, {"REFDEPOSITO", "1"},
        {"ROTINADEORIGEM", "TFRetornoBanco"}});
    EXPECT_DOUBLE_EQ(valor(), 99.9);
}

TEST_F(BancoTest, ContaContabilQueNaoEInteiroFicaVazia)
{
    grava(u"21/03/2024"_s, u"abc"_s);
    EXPECT_EQ(coluna(u"CTCONTAB"_s), QString());
    EXPECT_EQ(coluna(u"DATAMOV"_s), u"21/03/2024"_s);
}

TEST_F(BancoTest, InsercaoPeloComandoAteOMinuto)
{
    TQueryBdeDbExpress qry(banco.Conexao());
    const auto insere = [&](const QString &pCtContab) {
        funcoes::InsereMoviBan(qry, u"01"_s, u"0341"_s, u"1234"_s, u"1"_s, u"20/03/2024"_s,
                               u"2"_s + pCtContab, u"TAR"_s, u"D1"_s, u"D"_s, 3.5, u"N"_s, u"N"_s,
                               u"01"_s, {}, {}, {}, pCtContab, u"Tarifa"_s, momento, {}, u"05"_s,
                               u"TFLiquidacao"_s);
    };
    insere(QString());
    // Each parameter in its own column.
    confere({{"CODEMPRESA", "01"}, {"CODBANCO", "0341"}, {"CODAGEN", "1234"}, {"CONTA", "1"},
             {"DATAMOV", "20/03/2024"}, {"NUMORD", "2"}, {"TIPOLANC", "TAR"}, {"NUMDOC", "D1"},
             {"DC", "D"}, {"CONCILIADO", "N"}, {"LANCAVULSO", "N"}, {"CODMOEDA", "01"},
             {"CTCONTAB", "0"}, {"HISTORICO", "Tarifa"}, {"DATAHORA", "20/03/2024 14:05:00"},
             {"CODEMPRESAORIGEM", "05"}, {"ROTINADEORIGEM", "TFLiquidacao"}});
    EXPECT_DOUBLE_EQ(valor(), 3.5);
    EXPECT_THROW(insere(u"abc"_s), EConvertError);
}

} // namespace
