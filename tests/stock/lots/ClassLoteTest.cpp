#include "stock/lots/ClassLote.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<ClassLote::TProdColLotes> produtoClassLote(const QString &pCodProd, int pLotes)
{
    auto produto = std::make_unique<ClassLote::TProdColLotes>();
    produto->CodProd = pCodProd;
    auto lotes = std::make_unique<ClassLote::TColLotes>();
    for (int i = 0; i < pLotes; ++i) {
        auto lote = std::make_unique<ClassLote::TLotes>();
        lote->setCodLote(u"L%1"_s.arg(i + 1));
        lote->setQuantidade(i + 1.5);
        lotes->Add(std::move(lote));
    }
    produto->setColLotes(std::move(lotes));
    return produto;
}

} // namespace

TEST(ClassLoteTest, LoteNovoVazioECamposGuardados)
{
    ClassLote::TLotes lote;
    EXPECT_TRUE(lote.getCodLote().isEmpty());
    EXPECT_TRUE(lote.getCodFornec().isEmpty());
    EXPECT_TRUE(lote.getDoctoOrig().isEmpty());
    EXPECT_FALSE(lote.getDt_Validade().isValid());
    EXPECT_EQ(lote.getQuantidade(), 0.0);

    const QDateTime fabricacao(QDate(2026, 5, 1), QTime(0, 0));
    lote.setCodLote(u"A-01"_s);
    lote.setCodFornec(u"00012"_s);
    lote.setDoctoOrig(u"NF 77"_s);
    lote.setDt_Fabricacao(fabricacao);
    lote.setDt_Validade(fabricacao.addMonths(6));
    lote.setQuantidade(4.25);
    EXPECT_EQ(lote.getCodLote(), u"A-01"_s);
    EXPECT_EQ(lote.getCodFornec(), u"00012"_s);
    EXPECT_EQ(lote.getDoctoOrig(), u"NF 77"_s);
    EXPECT_EQ(lote.getDt_Fabricacao(), fabricacao);
    EXPECT_EQ(lote.getDt_Validade(), fabricacao.addMonths(6));
    EXPECT_EQ(lote.getQuantidade(), 4.25);
}

TEST(ClassLoteTest, ListaDeLotesDevolveNadaForaDaLista)
{
    auto produto = produtoClassLote(u"000001"_s, 2);
    const ClassLote::TColLotes *lotes = produto->getColLotes();
    ASSERT_EQ(lotes->Count(), 2);
    EXPECT_EQ(lotes->getLotes(1)->getCodLote(), u"L2"_s);
    EXPECT_EQ(lotes->getLotes(2), nullptr);
    EXPECT_EQ(lotes->getLotes(-1), nullptr);
    EXPECT_EQ(ClassLote::TProdColLotes().getColLotes(), nullptr);
}

TEST(ClassLoteTest, ProdutosAchadosPeloCodigoExato)
{
    ClassLote::TColProdsLotes produtos;
    produtos.Add(produtoClassLote(u"000001"_s, 1));
    produtos.Add(produtoClassLote(u"000002"_s, 2));
    produtos.Add(produtoClassLote(u"000002"_s, 3));
    ASSERT_EQ(produtos.Count(), 3);

    EXPECT_EQ(produtos.IndexOf(u"000002"_s), 1);
    EXPECT_EQ(produtos.IndexOf(u"000002 "_s), -1);
    EXPECT_EQ(produtos.IndexOf(u"000009"_s), -1);
    EXPECT_EQ(produtos.getItems(2)->getColLotes()->Count(), 3);
    EXPECT_THROW(produtos.getItems(3), std::out_of_range);
}

TEST(ClassLoteTest, NovaListaDeLotesSubstituiADoProduto)
{
    auto produto = produtoClassLote(u"000001"_s, 3);
    produto->setColLotes(std::make_unique<ClassLote::TColLotes>());
    EXPECT_EQ(produto->getColLotes()->Count(), 0);
}
