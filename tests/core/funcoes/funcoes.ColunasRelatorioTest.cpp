#include "core/funcoes/funcoes.ColunasRelatorio.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/EConvertError.h"
#include "platform/ui/TStringGrid.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"
#include "tests/support/TabelasTelas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ColunasRelatorioTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TQueryBdeDbExpress varCorel{banco.Conexao()};
    TStringGrid relatorio;
    TStringGrid totais;
    TStringGrid config;

    void SetUp() override
    {
        CriaTabelasTelas(banco, {u"VARCOREL"_s});
        // FRLESTPR: three columns, one of them not in the default set; another screen's row.
        banco.Executa(
            {u"INSERT INTO VARCOREL VALUES (1, 'PRODUTO', 'CODPROD', 'FRLESTPR', 'Código', 2, 'S', 'N', 6, '', 'N', '', 'N')"_s,
             u"INSERT INTO VARCOREL VALUES (2, 'PRODUTO', 'DESCRICAO', 'FRLESTPR', 'Descrição', 1, 'S', 'S', 30, '', 'N', '', 'N')"_s,
             u"INSERT INTO VARCOREL VALUES (3, 'SALDOS', 'SALDO', 'FRLESTPR', 'Saldo', 3, 'N', 'S', 10, '#,##0.00', 'N', '', 'S')"_s,
             u"INSERT INTO VARCOREL VALUES (1, 'CLIENTE', 'NOME', 'FFILTROCL', 'Nome', 1, 'S', 'S', 40, '', 'N', '', 'N')"_s});
        varCorel.SQL(u"Select * From VarCorel Where NomeForm = 'FRLESTPR'"_s);
        config.setColCount(11);
        config.setRowCount(1);
        funcoes::FormColunas = u"FRLESTPR"_s;
    }
    void TearDown() override
    {
        funcoes::FormColunas.clear();
        funcoes::OrdemColunas.fill({});
    }
    QStringList linha(const TStringGrid &pGrade, int pLinha)
    {
        QStringList celulas;
        for (int c = 0; c < pGrade.ColCount(); ++c)
            celulas << pGrade.Cells(c, pLinha);
        return celulas;
    }
    QList<int> ordens()
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT ORDEM FROM VARCOREL ORDER BY NOMEFORM DESC, ORDPAD"_s);
        qry.Open();
        QList<int> lista;
        for (; !qry.Eof(); qry.Next())
            lista << qry.Fields(0).AsInteger();
        return lista;
    }
};

TEST_F(ColunasRelatorioTest, ColunasPadraoNaOrdemAtual)
{
    EXPECT_TRUE(funcoes::CarregaColunasRelatorio(relatorio, totais, config, false, varCorel));
    EXPECT_EQ(linha(relatorio, 0), (QStringList{u"Descrição"_s, u"Código"_s}));
    EXPECT_EQ(config.RowCount(), 2);
    EXPECT_EQ(linha(config, 0), (QStringList{u"PRODUTO"_s, u"DESCRICAO"_s, u"0"_s, u"240"_s, u"N"_s,
                                             QString(), u"N"_s, u"0"_s, QString(), u"Descrição"_s,
                                             u"30"_s}));
    EXPECT_EQ(config.Cells(2, 1), u"1"_s);
    EXPECT_EQ(totais.ColCount(), 2);
    EXPECT_EQ(linha(totais, 0), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_EQ(relatorio.ColWidths(0), 240);
    EXPECT_EQ(totais.ColWidths(1), 48);
}

TEST_F(ColunasRelatorioTest, SoSelecionadasEFormatacaoComMascara)
{
    const TLocaleDoTeste locale(TLocaleDoTeste::brasil());
    ASSERT_TRUE(funcoes::CarregaColunasRelatorio(relatorio, totais, config, true, varCorel));
    EXPECT_EQ(linha(relatorio, 0), (QStringList{u"Descrição"_s, u"Saldo"_s}));
    // the screen fills two rows and leaves an empty one at the end
    relatorio.setRowCount(4);
    relatorio.setCells(0, 1, u"PARAFUSO"_s);
    relatorio.setCells(1, 1, u"1.234,5"_s);
    relatorio.setCells(0, 2, u"PORCA"_s);
    totais.setCells(1, 0, u"1234,5"_s);
    funcoes::FormataGridRelatorio(relatorio, totais, config);
    EXPECT_EQ(relatorio.RowCount(), 3);
    EXPECT_EQ(relatorio.FixedRows(), 1);
    EXPECT_EQ(relatorio.Cells(1, 1), u"1.234,50"_s);
    EXPECT_EQ(relatorio.Cells(1, 2), u"0,00"_s); // empty value cell reads as zero
    EXPECT_EQ(relatorio.Cells(0, 2), u"PORCA"_s); // no mask: untouched
    EXPECT_EQ(linha(totais, 0), (QStringList{QString(), u"1.234,50"_s}));
}

TEST_F(ColunasRelatorioTest, NenhumaColunaTomadaDaFalso)
{
    banco.Executa(u"UPDATE VARCOREL SET SELECIONADO = 'N'"_s);
    EXPECT_FALSE(funcoes::CarregaColunasRelatorio(relatorio, totais, config, true, varCorel));
    EXPECT_EQ(relatorio.ColCount(), 1);
}

TEST_F(ColunasRelatorioTest, ValorQueNaoENumeroLevantaConversao)
{
    ASSERT_TRUE(funcoes::CarregaColunasRelatorio(relatorio, totais, config, true, varCorel));
    relatorio.setRowCount(3);
    relatorio.setCells(1, 1, u"abc"_s);
    EXPECT_THROW(funcoes::FormataGridRelatorio(relatorio, totais, config), EConvertError);
}

TEST_F(ColunasRelatorioTest, RestauraEGravaAOrdemPadrao)
{
    funcoes::RestauraOrdemPadraoColunas(varCorel);
    // every screen's order goes back to its default
    EXPECT_EQ(ordens(), (QList<int>{1, 2, 3, 1}));
    EXPECT_EQ(funcoes::OrdemColunas[0].MNomeCampo, u"CODPROD"_s);
    EXPECT_EQ(funcoes::OrdemColunas[2].MOrdPad, 3);
    EXPECT_TRUE(funcoes::OrdemColunas[3].MNomeTabela.isEmpty());

    banco.Executa(u"UPDATE VARCOREL SET ORDEM = 7, SELECIONADO = 'S'"_s);
    funcoes::GravaOrdemColunasRelatorio(varCorel);
    EXPECT_EQ(ordens(), (QList<int>{1, 2, 3, 7})); // the other screen is left alone
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT COUNT(*) FROM VARCOREL WHERE SELECIONADO = 'N'"_s);
    qry.Open();
    EXPECT_EQ(qry.Fields(0).AsInteger(), 3);
    EXPECT_EQ(funcoes::OrdemColunas[0].MOrdPad, 999);
    EXPECT_TRUE(funcoes::OrdemColunas[0].MNomeCampo.isEmpty());
}

} // namespace
