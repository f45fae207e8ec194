#include "security/login/Calenda.h"

#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TFCalendarioTest, PassosDeMesEAnoDaoSempreUmDiaValido)
{
    struct Caso
    {
        const char *nome;
        QDate de;
        void (TFCalendario::*passo)();
        QDate para;
    };
    const Caso casos[] = {
        {"31 jan, ano comum", QDate(2025, 1, 31), &TFCalendario::AvancaMes, QDate(2025, 2, 28)},
        {"31 jan, bissexto", QDate(2024, 1, 31), &TFCalendario::AvancaMes, QDate(2024, 2, 29)},
        {"31 jul avança", QDate(2025, 7, 31), &TFCalendario::AvancaMes, QDate(2025, 8, 31)},
        {"31 mai avança", QDate(2025, 5, 31), &TFCalendario::AvancaMes, QDate(2025, 6, 30)},
        {"31 dez avança", QDate(2025, 12, 31), &TFCalendario::AvancaMes, QDate(2026, 1, 31)},
        {"31 mar, ano comum", QDate(2025, 3, 31), &TFCalendario::RetornaMes, QDate(2025, 2, 28)},
        {"31 mar, bissexto", QDate(2024, 3, 31), &TFCalendario::RetornaMes, QDate(2024, 2, 29)},
        {"31 ago retorna", QDate(2025, 8, 31), &TFCalendario::RetornaMes, QDate(2025, 7, 31)},
        {"31 out retorna", QDate(2025, 10, 31), &TFCalendario::RetornaMes, QDate(2025, 9, 30)},
        {"31 jan retorna", QDate(2025, 1, 31), &TFCalendario::RetornaMes, QDate(2024, 12, 31)},
        {"29 fev avança ano", QDate(2024, 2, 29), &TFCalendario::AvancaAno, QDate(2025, 2, 28)},
        {"29 fev retorna ano", QDate(2024, 2, 29), &TFCalendario::RetornaAno, QDate(2023, 2, 28)},
        {"15 mar bissexto fica 15", QDate(2024, 3, 15), &TFCalendario::RetornaAno,
         QDate(2023, 3, 15)},
    };
    TFCalendario calendario;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        calendario.Calendario->setSelectedDate(caso.de);
        (calendario.*caso.passo)();
        EXPECT_EQ(calendario.Calendario->selectedDate(), caso.para);
    }
}

TEST(TFCalendarioTest, AnoBissexto)
{
    EXPECT_TRUE(TFCalendario::ValidaAnoBissexto(2024));
    EXPECT_TRUE(TFCalendario::ValidaAnoBissexto(2000));
    EXPECT_FALSE(TFCalendario::ValidaAnoBissexto(1900));
    EXPECT_FALSE(TFCalendario::ValidaAnoBissexto(2025));
}

TEST(TFCalendarioTest, RotulosAcompanhamOsBotoesEEscFecha)
{
    TFCalendario calendario;
    calendario.Calendario->setSelectedDate(QDate(2025, 12, 10));
    calendario.show();
    calendario.BtAvancaMes->click();
    EXPECT_EQ(calendario.Label1->text(), u"Janeiro"_s);
    EXPECT_EQ(calendario.Label2->text(), u"2026"_s);
    calendario.BtRetornaAno->click();
    EXPECT_EQ(calendario.Label2->text(), u"2025"_s);
    int fechou = 0;
    QObject::connect(&calendario, &TFCalendario::Fechou, [&fechou] { ++fechou; });
    teclaEm(&calendario, Qt::Key_Escape);
    EXPECT_FALSE(calendario.isVisible());
    EXPECT_EQ(fechou, 1);
}
