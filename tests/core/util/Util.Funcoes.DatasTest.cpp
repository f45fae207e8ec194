#include "core/util/Util.Funcoes.h"

#include "tests/support/AnosDigitados.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TRelogioFixo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Util::Funcoes::TFuncoes;

namespace {

class TFuncoesDatasTest : public ::testing::Test
{
protected:
    TRelogioFixo relogio{QDateTime(QDate(2024, 3, 20), QTime(9, 7, 5))};
    TFuncoes &funcoes = TFuncoes::get();
};

} // namespace

TEST_F(TFuncoesDatasTest, CompletaDataAceitaSoOsDigitos)
{
    const struct
    {
        QString digitado;
        QString esperado;
    } casos[] = {
        {u"05042023"_s, u"05/04/2023"_s},
        {u"0504"_s, u"05/04/2024"_s},
        {u"05"_s, u"05/03/2024"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        EXPECT_EQ(funcoes.CompletaData(caso.digitado, 50), caso.esperado);
    }
    confereAnosBase50([this](const QString &pTexto) { return funcoes.CompletaData(pTexto, 50); });
}

TEST_F(TFuncoesDatasTest, CompletaDataRecusaDataInexistenteEAnoIncompleto)
{
    EXPECT_EQ(mensagemDe([&] { funcoes.CompletaData(u"31/02/2023"_s, 50); }),
              u"Data inválida."_s);
    EXPECT_EQ(mensagemDe([&] { funcoes.CompletaData(u"05/03/2 4 "_s, 50); }),
              u"Período inválido.\r\n05/03/224"_s);
}

TEST_F(TFuncoesDatasTest, CompletaHoraComMinutoESegundoAtuais)
{
    const struct
    {
        QString digitado;
        QString esperado;
    } casos[] = {
        {u"14"_s, u"14:07:05"_s},       {u"14:30"_s, u"14:30:05"_s}, {u"1430"_s, u"14:30:05"_s},
        {u"14:30:15"_s, u"14:30:15"_s}, {u"4:"_s, u"04:07:05"_s},    {u"  "_s, u"  :  "_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        EXPECT_EQ(funcoes.CompletaHora(caso.digitado), caso.esperado);
    }
    EXPECT_EQ(mensagemDe([&] { funcoes.CompletaHora(u"25:00:00"_s); }), u"Hora inválida."_s);
}

TEST_F(TFuncoesDatasTest, DiasDaSemana)
{
    EXPECT_EQ(funcoes.retornaDescricaoDiaSemana(0), u"Domingo"_s);
    EXPECT_EQ(funcoes.retornaDescricaoDiaSemana(2), u"Terça"_s);
    EXPECT_EQ(funcoes.retornaDescricaoDiaSemana(6), u"Sábado"_s);
    EXPECT_EQ(funcoes.retornaDescricaoDiaSemana(7), u"Indefinido"_s);
    EXPECT_EQ(funcoes.retornaDescricaoDiaSemana(-1), u"Indefinido"_s);
}
