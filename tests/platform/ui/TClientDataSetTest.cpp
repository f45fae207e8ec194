#include "platform/ui/TClientDataSet.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Three products, added out of order.
class TClientDataSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ds.AddField(u"CODIGO"_s, QMetaType::Int);
        ds.AddField(u"NOME"_s);
        ds.CreateDataSet();
        for (const auto &[codigo, nome] :
             {std::pair{2, "PARAFUSO"}, {3, "ARRUELA"}, {1, "PORCA"}}) {
            ds.Append();
            ds.FieldByName(u"CODIGO"_s).setAsInteger(codigo);
            ds.FieldByName(u"NOME"_s).setAsString(QString::fromUtf8(nome));
            ds.Post();
        }
    }
    QStringList nomes()
    {
        QStringList lista;
        for (int i = 0; i < ds.RecordCount(); ++i)
            lista.append(ds.valorEm(i, 1).toString());
        return lista;
    }
    TClientDataSet ds;
};

} // namespace

TEST_F(TClientDataSetTest, IndicesOrdenamNosDoisSentidos)
{
    EXPECT_EQ(nomes(), (QStringList{u"PARAFUSO"_s, u"ARRUELA"_s, u"PORCA"_s}));
    ds.setIndexFieldNames(u"nome"_s);
    EXPECT_EQ(nomes(), (QStringList{u"ARRUELA"_s, u"PARAFUSO"_s, u"PORCA"_s}));
    ds.AddIndexDef({u"CODIGO_INV"_s, u"CODIGO"_s, true});
    ds.setIndexName(u"CODIGO_INV"_s);
    EXPECT_EQ(ds.IndexFieldNames(), QString());
    EXPECT_EQ(nomes(), (QStringList{u"ARRUELA"_s, u"PARAFUSO"_s, u"PORCA"_s}));
    ds.setIndexFieldNames(u"CODIGO"_s);
    EXPECT_EQ(ds.IndexName(), QString());
    EXPECT_EQ(nomes(), (QStringList{u"PORCA"_s, u"PARAFUSO"_s, u"ARRUELA"_s}));
}

TEST_F(TClientDataSetTest, MarcadorSobreviveAReordenacao)
{
    ds.setRecNo(2); // ARRUELA
    const auto marca = ds.GetBookmark();
    ds.setIndexFieldNames(u"NOME"_s);
    EXPECT_EQ(ds.FieldByName(u"NOME"_s).AsString(), u"ARRUELA"_s);
    ds.Last();
    ds.GotoBookmark(marca);
    EXPECT_EQ(ds.RecNo(), 1);
}

TEST_F(TClientDataSetTest, LinhaGravadaVaiParaSeuLugarNoIndice)
{
    ds.setIndexFieldNames(u"NOME"_s);
    ds.First();
    ds.Edit();
    ds.FieldByName(u"NOME"_s).setAsString(u"ZARCAO"_s);
    EXPECT_EQ(ds.valorEm(0, 1), QVariant(u"ZARCAO"_s)); // the edit buffer shows while editing
    // Moving posts.
    ds.Next();
    EXPECT_EQ(nomes(), (QStringList{u"PARAFUSO"_s, u"PORCA"_s, u"ZARCAO"_s}));
    EXPECT_EQ(ds.RecNo(), 3);
}

TEST_F(TClientDataSetTest, CancelarDescartaAEdicao)
{
    ds.First();
    ds.Edit();
    ds.FieldByName(u"NOME"_s).setAsString(u"X"_s);
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName(u"NOME"_s).AsString(), u"PARAFUSO"_s);
}

TEST_F(TClientDataSetTest, ErrosDoConjunto)
{
    EXPECT_THROW(ds.FieldByName(u"MARCADOR"_s), EBase);
    EXPECT_THROW(ds.FieldByName(u"NOME"_s).setAsString(u"fora de edição"_s), EBase);
    EXPECT_THROW(ds.setIndexName(u"NAO_HA"_s), EBase);
    ds.Edit();
    EXPECT_THROW(ds.FieldByName(u"CODIGO"_s).setAsString(u"abc"_s), EBase);
    ds.Cancel();
    ds.Close();
    EXPECT_THROW(ds.First(), EBase);
}

TEST_F(TClientDataSetTest, ApagarDeixaAtualALinhaSeguinte)
{
    ds.First();
    ds.Delete();
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FieldByName(u"NOME"_s).AsString(), u"ARRUELA"_s);
}
