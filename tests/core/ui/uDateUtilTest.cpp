#include "core/ui/uDateUtil.h"
#include "platform/EBase.h"
#include "platform/EConvertError.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

TEST(DateUtilTest, MontaDataCompletaComAPadrao)
{
    struct Caso
    {
        QString digitado, esperado;
    };
    const QDate padrao(2024, 3, 10);
    const Caso casos[] = {
        {u"05/  /    "_s, u"05/03/2024"_s},
        {u"  /  /    "_s, u"10/03/2024"_s},
        {u"31/02/2024"_s, u""_s},
        {u"01/01/60  "_s, u"01/01/2060"_s},
        {u"01/01/61  "_s, u"01/01/1961"_s},
        {u"01/01/0   "_s, u"01/01/2024"_s}, // a year of 0 comes from the default
        {u"15/08/999 "_s, u"15/08/1999"_s},
        {u"29/02/1900"_s, u""_s},
        {u"7 /1 /2025"_s, u"07/01/2025"_s},
        {u"ab/cd/efgh"_s, u"10/03/2024"_s},
        {u""_s, u"10/03/2024"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        EXPECT_EQ(TDateUtil::MontaData(caso.digitado, padrao), caso.esperado);
    }
    EXPECT_EQ(TDateUtil::MontaData(u"  /  /    "_s),
              QDate::currentDate().toString(u"dd/MM/yyyy"_s));
}

TEST(DateUtilTest, ValidaDataEMensagens)
{
    struct Caso
    {
        QString data, descricao, mensagem;
    };
    const Caso casos[] = {
        {u"10/03/2024"_s, u"DATA INICIAL"_s, u"(nada levantado)"_s},
        {u"  /  /    "_s, u"DATA INICIAL"_s, u"Data inicial não pode ficar em branco."_s},
        {u"31/02/2024"_s, u"data de entrega"_s, u"Data de entrega inválida.  "_s},
        {u"10/13/2024"_s, u"Vencimento"_s, u"Vencimento inválida.  "_s},
        {u""_s, u"DATA"_s, u"Data inválida.  "_s},
        {u"DATA"_s, u"DATA DE EMISSÃO"_s, u"Data de emissÃo inválida.  "_s}, // ASCII only
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.data.toStdString());
        EXPECT_EQ(mensagemDe([&] { TDateUtil::ValidaData(caso.data, caso.descricao); }),
                  caso.mensagem);
    }
}

TEST(DateUtilTest, ValidaPeriodoPelaDataDigitada)
{
    struct Caso
    {
        const char *nome;
        QString ini, fim, ativa;
        bool permiteIgual;
        QString mensagem;
    };
    const Caso casos[] = {
        {"iguais permitido", u"10/03/2024"_s, u"10/03/2024"_s, u"Ini"_s, true,
         u"(nada levantado)"_s},
        {"iguais ini", u"10/03/2024"_s, u"10/03/2024"_s, u"Ini"_s, false,
         u"Data Inicial deve ser menor que data final."_s},
        {"iguais fim", u"10/03/2024"_s, u"10/03/2024"_s, u"Fim"_s, false,
         u"Data Final deve ser maior que data inicial."_s},
        {"invertido ini", u"11/03/2024"_s, u"10/03/2024"_s, u"Ini"_s, true,
         u"Data Inicial não pode ser maior que data final."_s},
        {"invertido fim", u"11/03/2024"_s, u"10/03/2024"_s, u"Fim"_s, true,
         u"Data Final não pode ser menor que data inicial."_s},
        {"invertido sem ativa", u"11/03/2024"_s, u"10/03/2024"_s, u""_s, false,
         u"(nada levantado)"_s},
        {"fim em branco", u"10/03/2024"_s, u"  /  /    "_s, u"Ini"_s, true,
         u"Data final não pode ficar em branco."_s},
        {"em ordem", u"09/03/2024"_s, u"10/03/2024"_s, u"Fim"_s, false, u"(nada levantado)"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(mensagemDe([&] {
                      TDateUtil::ValidaPeriodo(caso.ini, caso.fim, u"Data Inicial"_s,
                                               u"Data Final"_s, caso.ativa, caso.permiteIgual);
                  }),
                  caso.mensagem);
    }
}

TEST(DateUtilTest, ValidaHoraEHorario)
{
    EXPECT_TRUE(TDateUtil::ValidaHora(u"08:30"_s, u"Hora"_s));
    EXPECT_TRUE(TDateUtil::ValidaHora(u"23:59:59"_s, u"Hora"_s));
    EXPECT_TRUE(TDateUtil::ValidaHora(u""_s, u"Hora"_s));
    EXPECT_EQ(mensagemDe([] { TDateUtil::ValidaHora(u"24:00"_s, u"HORA DE SAÍDA"_s); }),
              u"Hora de saÍda inválida.  "_s);
    EXPECT_EQ(mensagemDe([] { TDateUtil::ValidaHora(u"  :  "_s, u"hora"_s); }),
              u"Hora inválida.  "_s);
    EXPECT_EQ(mensagemDe([] {
                  TDateUtil::ValidaHorario(u"10:00"_s, u"09:00"_s, u"Hora inicial"_s,
                                           u"Hora Final"_s, u"Ini"_s, true);
              }),
              u"Hora inicial não pode ser maior que hora final."_s);
    EXPECT_TRUE(TDateUtil::ValidaHorario(u"09:00"_s, u"09:00"_s, u"Hora inicial"_s, u"Hora final"_s,
                                         u"Fim"_s, true));
}

TEST(DateUtilTest, StrToDateFormatComOutrosSeparadores)
{
    EXPECT_EQ(TDateUtil::StrToDateFormat(u"2024-03-10 14:30:05"_s, u'-', u':', u"yyyy-mm-dd"_s,
                                         u"hh:nn:ss"_s),
              QDateTime(QDate(2024, 3, 10), QTime(14, 30, 5)));
    EXPECT_EQ(TDateUtil::StrToDateFormat(u"10.03.2024 08.15"_s, u'.', u'.', u""_s, u""_s),
              QDateTime(QDate(2024, 3, 10), QTime(8, 15)));
    EXPECT_EQ(TDateUtil::StrToDateFormat(u"10/03/2024"_s, QChar(), QChar(), u""_s, u""_s),
              QDateTime(QDate(2024, 3, 10), QTime(0, 0)));
    EXPECT_THROW(TDateUtil::StrToDateFormat(u"2024-03-10"_s, QChar(), QChar(), u""_s, u""_s),
                 EConvertError);
    EXPECT_EQ(mensagemDe([] { TDateUtil::StrToDateFormat(u"x"_s, u'-', u':', u""_s, u""_s); }),
              u"'x' não é uma data e hora válida"_s);
}

TEST(DateUtilTest, NomesDosMeses)
{
    const char *nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(TDateUtil::RetornaNomeMes(mes), QString::fromUtf8(nomes[mes - 1]));
    EXPECT_EQ(TDateUtil::RetornaNomeMes(0), u""_s);
    EXPECT_EQ(TDateUtil::RetornaNomeMes(13), u""_s);
}

TEST(DateUtilTest, DiferencasEmDiasEMinutos)
{
    const QDateTime base(QDate(2024, 3, 10), QTime(10, 0));
    EXPECT_EQ(TDateUtil::RetornaDiferencaEmDias(base, base.addDays(3)), 3);
    EXPECT_EQ(TDateUtil::RetornaDiferencaEmDias(base.addDays(3), base), 3);
    EXPECT_EQ(TDateUtil::RetornaDiferencaEmDias(base, base.addSecs(47 * 3600)), 1);
    EXPECT_EQ(TDateUtil::DiferencaEmMinutos(base, base.addSecs(-90 * 60)), 90);
    EXPECT_EQ(TDateUtil::DiferencaEmMinutos(base.addSecs(-90 * 60), base), -90);
    EXPECT_EQ(TDateUtil::DiferencaEmMinutos(base.addSecs(30), base), 0);  // 0.5 to even
    EXPECT_EQ(TDateUtil::DiferencaEmMinutos(base.addSecs(90), base), 2);  // 1.5 to even
    EXPECT_EQ(TDateUtil::DiferencaEmMinutos(base.addSecs(150), base), 2); // 2.5 to even
}
