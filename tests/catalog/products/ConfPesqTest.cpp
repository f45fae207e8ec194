#include "catalog/products/ConfPesq.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/ui/TDBGrid.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

class ConfPesqTest : public TProdutoDeTeste
{
protected:
    void configuracao(const QString &pTabela, const QString &pCampos)
    {
        TQueryBdeDbExpress qry(conexao());
        qry.SQL(u"UPDATE OR INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS) VALUES (:T, :C, 2) "
                "MATCHING (TABELA)"_s);
        qry.ParamByName(u"T"_s).AsString(pTabela);
        qry.ParamByName(u"C"_s).AsMemo(pCampos);
        qry.ExecSql();
    }
    QString campos(const QString &pTabela)
    {
        const QStringList linhas =
            consulta(u"SELECT CAST(CAMPOS AS VARCHAR(2000)) FROM CONFPESQUISA WHERE TABELA = '"_s
                     + pTabela + u"'"_s);
        return linhas.value(0).trimmed();
    }
    /// PARATLM keeps its one row (a trigger refuses deletions).
    void controleLocal(int pValor)
    {
        if (consulta(u"SELECT COUNT(*) FROM PARATLM"_s) == QStringList{u"0"_s})
            executa(u"INSERT INTO PARATLM (CONTESTOQUELOCAL) VALUES (%1)"_s.arg(pValor));
        else
            executa(u"UPDATE PARATLM SET CONTESTOQUELOCAL = %1"_s.arg(pValor));
    }
    static QStringList itens(const QListWidget &pLista)
    {
        QStringList nomes;
        for (int i = 0; i < pLista.count(); ++i)
            nomes << pLista.item(i)->text();
        return nomes;
    }
    TMensagensGravadas mensagens;
};

TEST_F(ConfPesqTest, ColunasDaGradeSeguemAConfiguracao)
{
    configuracao(u"COMBOPRODUTO"_s, u"codprod# NAOEXISTE#CODCLASFIS#LUCRO"_s);
    TDBGrid grade;
    TQueryBdeDbExpress leitor(conexao());
    ConfPesq::ConfiguraColunasPesquisa(leitor, u"comboproduto"_s, grade);
    ASSERT_EQ(grade.ColumnCount(), 4);
    const QStringList esperados[] = {{u"CODPROD"_s, u"PROD"_s},
                                     {u"CODCLASFIS"_s, u"CODCLASFIS"_s},
                                     {u"DESCCLASFISCAL"_s, u"DESC. CLAS. FISCAL"_s},
                                     {u"LUCRO"_s, u"LUCRO %"_s}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(grade.Columns(i).FieldName, esperados[i].at(0));
        EXPECT_EQ(grade.Columns(i).Title, esperados[i].at(1));
    }
    EXPECT_TRUE(grade.isColumnHidden(1));

    // Another key: no product titles; a key without a row empties the grid.
    configuracao(u"CONSULTAPRODUTO"_s, u"CODPROD#"_s);
    ConfPesq::ConfiguraColunasPesquisa(leitor, u"CONSULTAPRODUTO"_s, grade);
    ASSERT_EQ(grade.ColumnCount(), 1);
    EXPECT_EQ(grade.Columns(0).Title, u"CODPROD"_s);
    ConfPesq::ConfiguraColunasPesquisa(leitor, u"SEMLINHA"_s, grade);
    EXPECT_EQ(grade.ColumnCount(), 0);
}

TEST_F(ConfPesqTest, LocalizacaoSegueOControleDeEstoqueLocal)
{
    struct Caso
    {
        const char *campos;
        int controle;
        const char *esperado;
    };
    const Caso casos[] = {
        {"CODPROD#LOCALIZACAO#CODLOCAL#", 1, "CODPROD#LOCAL#CODLOCAL#"},
        {"CODPROD#LOCAL#CODLOCAL#", 0, "CODPROD#LOCALIZACAO#CODLOCAL#"},
        // the first position follows the control too
        {"LOCALIZACAO#CODPROD#", 1, "LOCAL#CODPROD#"},
        {"LOCAL#CODPROD#", 0, "LOCALIZACAO#CODPROD#"},
        // nothing to exchange
        {"CODPROD#LOCAL#", 1, "CODPROD#LOCAL#"},
        {"CODPROD#LOCAL#LOCALIZACAO#", 0, "CODPROD#LOCAL#LOCALIZACAO#"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.campos);
        configuracao(u"COMBOPRODUTO"_s, QString::fromUtf8(caso.campos));
        controleLocal(caso.controle);
        TFConfPesq::PAcertaCampoLocalizacao(conexao(), u"COMBOPRODUTO"_s);
        EXPECT_EQ(campos(u"COMBOPRODUTO"_s), QString::fromUtf8(caso.esperado));
    }
    // the search window gives the control it read itself
    configuracao(u"COMBOPRODUTO"_s, u"CODPROD#LOCALIZACAO#"_s);
    TFConfPesq::PAcertaCampoLocalizacao(conexao(), u"COMBOPRODUTO"_s, 1);
    EXPECT_EQ(campos(u"COMBOPRODUTO"_s), u"CODPROD#LOCAL#"_s);
}

TEST_F(ConfPesqTest, JanelaMoveOrdenaEGrava)
{
    executa(u"DELETE FROM CONFPESQUISA WHERE TABELA = 'SUBGRADE'"_s);
    TFConfPesq tela(conexao(), u"subgrade"_s);
    tela.show();
    // A key without a row gets an empty one.
    EXPECT_EQ(consulta(u"SELECT TABELA FROM CONFPESQUISA WHERE TABELA = 'SUBGRADE'"_s).size(), 1);
    EXPECT_EQ(itens(*tela.ListaCamposSelecionados), QStringList());
    const QStringList todas = itens(*tela.ListaCamposTabela);
    ASSERT_GE(todas.size(), 3);
    EXPECT_EQ(todas.first(), u"CODSUBGRADE"_s);

    tela.PIncluiCampo(1);  // DESCSUBGRADE
    tela.PIncluiCampo(-1); // no selection: the first
    EXPECT_EQ(itens(*tela.ListaCamposSelecionados),
              (QStringList{u"DESCSUBGRADE"_s, u"CODSUBGRADE"_s}));
    tela.PIncluiCampo(tela.ListaCamposTabela->count() - 1); // the last one
    EXPECT_EQ(tela.ListaCamposTabela->currentRow(), tela.ListaCamposTabela->count() - 1);

    tela.ListaCamposSelecionados->setCurrentRow(1);
    tela.Subir->setEnabled(true);
    tela.Subir->click();
    EXPECT_EQ(tela.ListaCamposSelecionados->item(0)->text(), u"CODSUBGRADE"_s);
    EXPECT_EQ(tela.ListaCamposSelecionados->currentRow(), 0);
    tela.PVoltaCampo(2);
    EXPECT_EQ(tela.ListaCamposSelecionados->currentRow(), 1);
    EXPECT_TRUE(itens(*tela.ListaCamposTabela).contains(todas.last()));

    tela.edDecimais->setValue(3);
    tela.Ok->click();
    EXPECT_EQ(campos(u"SUBGRADE"_s), u"CODSUBGRADE#DESCSUBGRADE#"_s);
    EXPECT_EQ(consulta(u"SELECT DECIMAIS FROM CONFPESQUISA WHERE TABELA = 'SUBGRADE'"_s),
              QStringList{u"3"_s});
    tela.PVoltaTodos();
    EXPECT_EQ(tela.ListaCamposTabela->count(), todas.size());
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

} // namespace
