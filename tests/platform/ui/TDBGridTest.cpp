#include "platform/ui/TDBGrid.h"

#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/support/PrintTo.h"

#include <QHeaderView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TDBGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ds.AddField(u"NOME"_s);
        ds.CreateDataSet();
        for (const QString &nome : {u"C"_s, u"A"_s, u"B"_s}) {
            ds.Append();
            ds.FieldByName(u"NOME"_s).setAsString(nome);
            ds.Post();
        }
        ds.First();
        grid.setDataSet(&ds);
        grid.AddColumn(u"NOME"_s, u"Nome"_s);
    }
    QString textoDaLinha(int pLinha) const
    {
        return grid.model()->index(pLinha, 0).data().toString();
    }
    TClientDataSet ds;
    TDBGrid grid;
};

} // namespace

TEST_F(TDBGridTest, LinhaAtualDoGridEDoConjuntoAndamJuntas)
{
    EXPECT_EQ(grid.currentIndex().row(), 0);
    ds.setRecNo(3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.FieldByName(u"NOME"_s).AsString(), u"A"_s);
}

TEST_F(TDBGridTest, MostraAOrdemEOsValoresDoConjunto)
{
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), u"Nome"_s);
    ds.setIndexFieldNames(u"NOME"_s);
    EXPECT_EQ(textoDaLinha(0), u"A"_s);
    EXPECT_EQ(textoDaLinha(2), u"C"_s);
    ds.Edit();
    ds.FieldByName(u"NOME"_s).setAsString(u"Z"_s);
    ds.Post();
    EXPECT_EQ(textoDaLinha(2), u"Z"_s);
    EXPECT_EQ(grid.currentIndex().row(), 2);
}

TEST_F(TDBGridTest, ControlesDesligadosSoAlcancamNoFim)
{
    ds.DisableControls();
    ds.Last();
    EXPECT_EQ(grid.currentIndex().row(), 0);
    ds.EnableControls();
    EXPECT_EQ(grid.currentIndex().row(), 2);
}

TEST_F(TDBGridTest, CliqueNoTituloChamaOEvento)
{
    QString clicada;
    grid.OnTitleClick = [&](TColumn &pColuna) { clicada = pColuna.FieldName; };
    emit grid.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(clicada, u"NOME"_s);
}

TEST_F(TDBGridTest, ErroNoCliqueDoTituloNaoAtravessaOLacoDeEventos)
{
    grid.OnTitleClick = [](TColumn &) { throw EBase(u"falhou ao ordenar"_s); };
    QStringList erros;
    TDBGrid::defineTratadorErroEvento(
        [&erros](const std::exception &e) { erros << QString::fromUtf8(e.what()); });
    emit grid.horizontalHeader()->sectionClicked(0);
    TDBGrid::defineTratadorErroEvento(nullptr);
    EXPECT_EQ(erros, QStringList{u"falhou ao ordenar"_s});
}
