#include "catalog/products/UKitDao.h"

#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TColKitTest, ListasDeKits)
{
    TColKititem itens;
    for (int id : {1, 2, 1}) {
        TKititem item;
        item.Id_kit = id;
        itens.PAdiciona(item);
    }
    EXPECT_EQ(itens.FRetorna(5), nullptr);
    EXPECT_EQ(itens.FRetorna(-1), nullptr);
    EXPECT_EQ(itens.RetornaColecaoItensKit(1).size(), 2);

    TColKitcab kits;
    for (int id : {10, 11, 12}) {
        TKitcab kit;
        kit.Id_kit = id;
        kit.IdItem = id == 10 ? 5 : 7;
        kits.PAdiciona(kit);
    }
    EXPECT_EQ(kits.GetKitPorIdItem(7)->Id_kit, 12); // the later of two
    EXPECT_EQ(kits.GetKitPorIdItem(9), nullptr);
    EXPECT_TRUE(kits.JaExisteOKitNaColecao(11));
    kits.Remover(11);
    EXPECT_FALSE(kits.JaExisteOKitNaColecao(11));
    EXPECT_EQ(kits.size(), 2);
}

class TKitDaoTest : public TProdutoDeTeste
{
protected:
    void kit(int pId, const QString &pCodprod, const QStringList &pItens)
    {
        executa(u"INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (%1, '%2', 0)"_s.arg(pId)
                    .arg(pCodprod));
        for (const QString &item : pItens)
            executa(u"INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE, MPDOBEM) "
                    "VALUES (%1, '%2', '0000', 2, 0)"_s.arg(pId).arg(item));
    }
};

TEST_F(TKitDaoTest, LeituraEChecagens)
{
    const TKitcabDao kits(conexao());
    const TKititemDao itens(conexao());
    EXPECT_EQ(kits.UltimoCodigoDeKit(), 0);
    produto(u"K00001"_s);
    produto(u"000001"_s, {}, {}, u"TIPOPROD"_s, u"'S'"_s);
    produto(u"000002"_s, {}, {}, u"TIPOPROD"_s, u"'R'"_s);
    produto(u"000003"_s, {}, {}, u"TIPOPROD"_s, u"'S'"_s);
    kit(1, u"K00001"_s, {u"000001"_s, u"000002"_s, u"999999"_s}); // the last product is gone
    kit(2, u"K00002"_s, {u"000003"_s});
    kit(3, u"K00003"_s, {});
    EXPECT_EQ(kits.UltimoCodigoDeKit(), 3);

    const std::optional<TKitcab> um = kits.FRetorna(u"K00001"_s);
    ASSERT_TRUE(um.has_value());
    ASSERT_TRUE(um->Itens.has_value());
    ASSERT_EQ(um->Itens->size(), 2);
    EXPECT_EQ(um->Itens->at(1).Produto.Codprod, u"000002"_s);
    EXPECT_EQ(um->Itens->at(1).Quantidade, 2);
    EXPECT_FALSE(kits.FRetorna(u"000001"_s).has_value());
    EXPECT_EQ(kits.FRetorna(2)->Codprod, u"K00002"_s);

    const std::optional<TColKitcab> todos = kits.FRetornaColecao(TCondicao(), true, true);
    ASSERT_TRUE(todos.has_value());
    ASSERT_EQ(todos->size(), 3);
    EXPECT_EQ(todos->at(0).Itens->size(), 2);
    EXPECT_FALSE(todos->at(2).Itens.has_value());

    struct Caso
    {
        const char *kit, *tipo;
        bool aceita;
    };
    const Caso casos[] = {{"K00001", "S", false}, {"K00001", "P", false}, {"K00001", "X", true},
                          {"K00002", "S", true},  {"K00002", "P", false}, {"K00003", "S", true},
                          {"000001", "S", true},  {" ", "P", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.kit) + " " + c.tipo);
        EXPECT_EQ(itens.VerificaTipoProdutosKit(QString::fromLatin1(c.kit),
                                                QString::fromLatin1(c.tipo)),
                  c.aceita);
    }

    EXPECT_TRUE(kits.FDeleta(1));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM KITITEM WHERE ID_KIT = 1"_s), QStringList{u"3"_s});
}

TEST_F(TKitDaoTest, GravacaoDoCabecalho)
{
    TKitcab novo;
    novo.Id_kit = 7;
    novo.Codprod = u"K00007"_s;
    novo.Tipopreco = 1;
    const TKitcabDao kits(conexao());
    EXPECT_TRUE(kits.FInsere(novo));
    EXPECT_EQ(consulta(u"SELECT CODPROD, TIPOPRECO, VERSION FROM KITCAB"_s),
              QStringList{u"K00007|1|30/12/1899"_s});
    novo.Tipopreco = 0;
    EXPECT_TRUE(kits.FUpdate(novo));
    novo.Id_kit = 8;
    EXPECT_FALSE(kits.FUpdate(novo));
    EXPECT_FALSE(kits.FRetorna(u"K00009"_s).has_value());
}

} // namespace
