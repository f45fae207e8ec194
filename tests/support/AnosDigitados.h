#pragma once
// The year of a date typed short, base year 50: the rule every date completion shares. Each
// entry point runs these cases through itself beside its own.
#include "tests/support/PrintTo.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

inline void confereAnosBase50(const std::function<QString(const QString &)> &pCompleta)
{
    const struct
    {
        const char16_t *digitado;
        const char16_t *esperado;
    } casos[] = {
        {u"05/04/23  ", u"05/04/2023"}, {u"05/04/49  ", u"05/04/2049"},
        {u"05/04/50  ", u"05/04/1950"}, {u"05/04/51  ", u"05/04/1951"},
        {u"05/04/87  ", u"05/04/1987"}, {u"05/04/023 ", u"05/04/2023"},
        {u"05/04/2023", u"05/04/2023"}, {u"  /  /    ", u"  /  /    "},
    };
    for (const auto &caso : casos) {
        const QString digitado = QString::fromUtf16(caso.digitado);
        SCOPED_TRACE(digitado.toStdString());
        EXPECT_EQ(pCompleta(digitado), QString::fromUtf16(caso.esperado));
    }
}
