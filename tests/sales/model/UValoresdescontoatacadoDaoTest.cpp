#include "sales/model/UValoresdescontoatacadoDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TValoresdescontoatacadoDaoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TValoresdescontoatacadoDao dao{&banco.Conexao()};
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    static TValoresdescontoatacado valor(int pItem, const QString &pTipo = u"55"_s)
    {
        TValoresdescontoatacado v;
        v.Codempresa = u"01"_s;
        v.Codpedido = u"XXXXXXXX"_s;
        v.Tipopedido = pTipo;
        v.Codprod = u"000001"_s;
        v.Codgrade = u"0000"_s;
        v.Id_item = pItem;
        v.Quantidade = 10;
        v.Vlrdesconto(1.5);
        v.Datapedido = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
        return v;
    }
};

} // namespace

TEST_F(TValoresdescontoatacadoDaoTest, DavSubstituiSoAsLinhasDoTipo55)
{
    TColValoresdescontoatacado lista;
    lista.PAdiciona(valor(1));
    lista.PAdiciona(valor(2, u"51"_s)); // kept under its own type
    ASSERT_TRUE(dao.FInsereColecaoDAV(&lista, u"00000100"_s, u"01"_s));
    EXPECT_EQ(lista.FRetorna(0)->Codpedido, u"00000100"_s);

    TColValoresdescontoatacado outra;
    outra.PAdiciona(valor(3));
    ASSERT_TRUE(dao.FInsereColecaoDAV(&outra, u"00000100"_s, u"01"_s));
    EXPECT_EQ(consulta(u"SELECT ID_ITEM, TIPOPEDIDO FROM VALORESDESCONTOATACADO "
                       "ORDER BY ID_ITEM"_s),
              (QStringList{u"2|51"_s, u"3|55"_s}));

    // Blank number or no list: nothing changes; an empty list deletes and answers false.
    EXPECT_FALSE(dao.FInsereColecaoDAV(&outra, u"  "_s, u"01"_s));
    EXPECT_FALSE(dao.FInsereColecaoDAV(nullptr, u"00000100"_s, u"01"_s));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM VALORESDESCONTOATACADO"_s), QStringList{u"2"_s});
    TColValoresdescontoatacado vazia;
    EXPECT_FALSE(dao.FInsereColecaoDAV(&vazia, u"00000100"_s, u"01"_s));
    EXPECT_EQ(consulta(u"SELECT TIPOPEDIDO FROM VALORESDESCONTOATACADO"_s), QStringList{u"51"_s});
}

TEST_F(TValoresdescontoatacadoDaoTest, LeituraAtualizacaoEExclusao)
{
    TValoresdescontoatacado v = valor(1);
    v.Codpedido = u"00000100"_s;
    ASSERT_TRUE(dao.FInsere(v));
    const auto lido = dao.FRetorna(u"01"_s, u"00000100"_s, u"55"_s, u"000001"_s, u"0000"_s, 1);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Vlrdesconto(), 1.5);
    EXPECT_EQ(lido->Datapedido, QDateTime(QDate(2024, 3, 15), QTime())); // the day only

    v.Vlrdesconto(2);
    EXPECT_TRUE(dao.FUpdate(v));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"   "_s))->first().Vlrdesconto(), 2.0);
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"ID_ITEM = :I"_s).Valor(u"I"_s, 9)));

    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"00000100"_s, u"55"_s, u"000001"_s, u"0000"_s, 9));
    EXPECT_FALSE(dao.FDeletaPorPedido(u"01"_s, u"00000999"_s, u"55"_s));
    EXPECT_TRUE(dao.FDeletaPorPedido(u"01"_s, u"00000100"_s, u"55"_s));
    EXPECT_FALSE(dao.FInsereColecao(nullptr));
}
