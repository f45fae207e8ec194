#include "platform/TDateTime.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

namespace {
struct CasoData
{
    const char *nome;
    double valor;
    QDateTime dataHora;
};
// Values from the documented TDateTime examples: 0 = 30/12/1899, 2 = 01/01/1900,
// 2.75 = 01/01/1900 18:00, -1.25 = 29/12/1899 06:00, 35065 = 01/01/1996.
const CasoData casos[] = {
    {"um dia", 1.0, QDateTime(QDate(1899, 12, 31), QTime(0, 0))},
    {"dois dias", 2.0, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
    {"fracao", 2.75, QDateTime(QDate(1900, 1, 1), QTime(18, 0))},
    {"negativo", -1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
    {"1996", 35065.0, QDateTime(QDate(1996, 1, 1), QTime(0, 0))},
    {"meio-dia 2024", 45361.5, QDateTime(QDate(2024, 3, 10), QTime(12, 0))},
};
} // namespace

TEST(TDateTimeTest, ConverteNosDoisSentidos)
{
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(DataHora::ParaDataHora(caso.valor), caso.dataHora);
        EXPECT_EQ(DataHora::ParaData(caso.valor), caso.dataHora.date());
        EXPECT_DOUBLE_EQ(DataHora::DeDataHora(caso.dataHora), caso.valor);
    }
    EXPECT_DOUBLE_EQ(DataHora::DeData(QDate(2024, 3, 10)), 45361.0);
}

TEST(TDateTimeTest, ZeroEDataAusente)
{
    EXPECT_FALSE(DataHora::ParaData(0.0).isValid());
    EXPECT_FALSE(DataHora::ParaDataHora(0.0).isValid());
    EXPECT_FALSE(DataHora::ParaData(std::nan("")).isValid());
    EXPECT_EQ(DataHora::DeData(QDate()), 0.0);
    EXPECT_EQ(DataHora::DeDataHora(QDateTime()), 0.0);
}

TEST(TDateTimeTest, MilissegundosArredondados)
{
    // 23:59:59.9996 rounds to the next midnight, never to an invalid time.
    const double quaseMeiaNoite = 45361.0 + (86399999.6 / 86400000.0);
    EXPECT_EQ(DataHora::ParaDataHora(quaseMeiaNoite), QDateTime(QDate(2024, 3, 11), QTime(0, 0)));
    const QDateTime comMs(QDate(2024, 3, 10), QTime(8, 30, 15, 123));
    EXPECT_EQ(DataHora::ParaDataHora(DataHora::DeDataHora(comMs)), comMs);
}
