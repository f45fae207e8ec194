#include "platform/ui/TStringGrid.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TStringGridTest, CelulasPorColunaELinha)
{
    TStringGrid grade;
    grade.setColCount(3);
    grade.setRowCount(2);
    grade.setCells(2, 1, u"fim"_s);
    EXPECT_EQ(grade.Cells(2, 1), u"fim"_s);
    EXPECT_EQ(grade.Cells(0, 0), QString());
    grade.setCells(3, 0, u"fora"_s); // outside: ignored, as an empty read
    grade.setCells(-1, 0, u"fora"_s);
    EXPECT_EQ(grade.Cells(3, 0), QString());
    EXPECT_EQ(grade.ColCount(), 3);
}

TEST(TStringGridTest, LimitesComoNaGradeOriginal)
{
    TStringGrid grade;
    grade.setColCount(0); // one column and one row always remain
    grade.setRowCount(-2);
    EXPECT_EQ(grade.ColCount(), 1);
    EXPECT_EQ(grade.RowCount(), 1);
    grade.setRowCount(3);
    grade.setFixedRows(5); // fewer fixed rows than rows
    EXPECT_EQ(grade.FixedRows(), 2);
    grade.setRowCount(2);
    EXPECT_EQ(grade.FixedRows(), 1);
}

TEST(TStringGridTest, ErroDoPintorNaoAtravessaOLacoDeEventos)
{
    TStringGrid grade;
    grade.setCells(0, 0, u"x"_s);
    grade.OnDrawCell = [](TStringGrid &, int, int, const QRect &, TGridDrawState) {
        throw EBase(u"falhou ao pintar"_s);
    };
    QStringList erros;
    TDBGrid::defineTratadorErroEvento(
        [&erros](const std::exception &e) { erros << QString::fromUtf8(e.what()); });
    grade.resize(200, 100);
    grade.grab(); // paints every visible cell
    TDBGrid::defineTratadorErroEvento(nullptr);
    EXPECT_FALSE(erros.isEmpty());
}

} // namespace
