#include "sales/screens/ControleReceituario.h"

#include "sales/model/ClassReceituario.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TListaReceituarios lista(int pQuantos)
{
    TListaReceituarios l;
    for (int i = 1; i <= pQuantos; ++i) {
        auto p = std::make_unique<TProdutoReceituario>();
        p->setCodigoProduto(u"00000%1"_s.arg(i));
        p->DescricaoProduto = u"REMEDIO %1"_s.arg(i);
        l.Add(std::move(p));
    }
    return l;
}

QString receita(const TFControleReceituario &t, int pLinha)
{
    const QTableWidgetItem *item = t.GridProdutos->item(pLinha, 2);
    return item ? item->text() : QString();
}

TEST(TListaReceituariosTest, ProcuraERetira)
{
    TListaReceituarios l = lista(3);
    EXPECT_EQ(l.IndexOf(u"000002"_s), 1);
    EXPECT_EQ(l.IndexOf(u"999999"_s), -1);
    l.Remove(u"999999"_s);
    EXPECT_EQ(l.Count(), 3);
    l.Remove(u"000002"_s);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.getProdutoReceituario(1)->getCodigoProduto(), u"000003"_s);
}

TEST(TFControleReceituarioTest, RepeteONumeroNasLinhasVazias)
{
    TFControleReceituario t;
    TListaReceituarios l = lista(4);
    l.getProdutoReceituario(2)->setReceituario(u"555"_s);
    t.PreencheGrade(l);
    t.CbRepete->setChecked(true);
    t.GridProdutos->item(0, 2)->setText(u"1234567890"_s);
    t.ConfirmaLinha(0);
    EXPECT_EQ(receita(t, 1), u"1234567890"_s);
    EXPECT_EQ(receita(t, 2), u"555"_s); // its own number stays
    EXPECT_EQ(receita(t, 3), u"1234567890"_s);
    EXPECT_EQ(t.GridProdutos->currentRow(), 1);

    t.BtLimparClick();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(receita(t, i).isEmpty());
    // Not repeated when not asked.
    t.CbRepete->setChecked(false);
    t.GridProdutos->item(0, 2)->setText(u"1"_s);
    t.ConfirmaLinha(0);
    EXPECT_TRUE(receita(t, 1).isEmpty());
}

TEST(TFControleReceituarioTest, InformaReceituario)
{
    // Empty: true, nothing shown.
    TListaReceituarios vazia;
    EXPECT_TRUE(TFControleReceituario::FInformaReceituario(vazia));

    // One number left blank: false and a list without that product.
    TListaReceituarios l = lista(2);
    QTimer::singleShot(0, [] {
        auto *t = qobject_cast<TFControleReceituario *>(QApplication::activeModalWidget());
        t->GridProdutos->item(0, 2)->setText(u"42"_s);
        t->BtOK->click();
    });
    EXPECT_FALSE(TFControleReceituario::FInformaReceituario(l));
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.getProdutoReceituario(0)->getCodigoProduto(), u"000001"_s);
    EXPECT_EQ(l.getProdutoReceituario(0)->getReceituario(), u"42"_s);

    // Every number: true. Leaving without OK: false and the list as it was.
    QTimer::singleShot(0, [] {
        qobject_cast<TFControleReceituario *>(QApplication::activeModalWidget())->BtOK->click();
    });
    EXPECT_TRUE(TFControleReceituario::FInformaReceituario(l));
    QTimer::singleShot(0, [] {
        auto *t = qobject_cast<TFControleReceituario *>(QApplication::activeModalWidget());
        t->BtLimparClick();
        t->BtSair->click();
    });
    EXPECT_FALSE(TFControleReceituario::FInformaReceituario(l));
    EXPECT_EQ(l.getProdutoReceituario(0)->getReceituario(), u"42"_s);
}

} // namespace
