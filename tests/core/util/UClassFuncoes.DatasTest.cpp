#include "core/util/UClassFuncoes.Datas.h"

#include "core/ui/CampoData.h"
#include "platform/EBase.h"
#include "tests/support/AnosDigitados.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TRelogioFixo.h"

#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace UClassFuncoes::TFuncoes;

namespace {

// Today in March 2024, base year 50, as the rules' own examples.
class UClassFuncoesDatasTest : public ::testing::Test
{
protected:
    TRelogioFixo relogio{QDateTime(QDate(2024, 3, 20), QTime(9, 7, 5))};
    TMensagensGravadas mensagens;
};

} // namespace

TEST_F(UClassFuncoesDatasTest, MontaAnoCompletaDoDiaDeHoje)
{
    const struct
    {
        QString digitado;
        QString esperado;
    } casos[] = {
        {u"05/  /    "_s, u"05/03/2024"_s},
        {u"05/__/____"_s, u"05/03/2024"_s},
        {u"5_/__/____"_s, u"05/03/2024"_s},
        {u"05/04/    "_s, u"05/04/2024"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        EXPECT_EQ(MontaAno(caso.digitado, 50), caso.esperado);
    }
    confereAnosBase50([](const QString &pTexto) { return MontaAno(pTexto, 50); });
}

TEST_F(UClassFuncoesDatasTest, MontaAnoRecusaAnoIncompleto)
{
    EXPECT_EQ(mensagemDe([] { MontaAno(u"05/03/2 4 "_s, 50); }),
              u"Período inválido.\r05/03/224"_s);
    EXPECT_THROW(MontaAno(u"05/03/ab  "_s, 50), EBase);
}

TEST_F(UClassFuncoesDatasTest, MontaHoraEValidaHora)
{
    EXPECT_EQ(MontaHora(u"09:05"_s), u"09:05"_s);
    EXPECT_EQ(MontaHora(u"9 :5 "_s), u"09:05"_s);
    EXPECT_EQ(MontaHora(u"25:xx"_s), u"25:00"_s);
    QString mensagem;
    EXPECT_TRUE(validaHora(u"14:30"_s, mensagem));
    EXPECT_FALSE(validaHora(u"9 :30"_s, mensagem));
    EXPECT_EQ(mensagem, QString());
    EXPECT_FALSE(validaHora(u"25:30"_s, mensagem));
    EXPECT_EQ(mensagem, u"Hora inválida"_s);
}

TEST_F(UClassFuncoesDatasTest, DataPorExtensoENomesDosMeses)
{
    EXPECT_EQ(DataExtensa(QDateTime(QDate(2024, 3, 5), QTime())), u"05 de Março de 2024"_s);
    EXPECT_EQ(NomeMes(1), u"Janeiro"_s);
    EXPECT_EQ(NomeMes(12), u"Dezembro"_s);
    EXPECT_EQ(NomeMes(0), QString());
    EXPECT_EQ(NomeMes(13), QString());
}

TEST_F(UClassFuncoesDatasTest, ValidaDataCompletaOuRecusa)
{
    const struct
    {
        const char *nome;
        QString digitado;
        bool permiteVazio;
        bool esperado;
        QString textoFinal;
        QStringList alertas;
    } casos[] = {
        {"completa", u"5"_s, false, true, u"05/03/2024"_s, {}},
        {"vazia permitida", u"  /  /    "_s, true, true, u"  /  /    "_s, {}},
        {"vazia recusada",
         u"  /  /    "_s,
         false,
         false,
         u"  /  /    "_s,
         {u"Data de entrega não pode ficar em branco. "_s}},
        {"invalida", u"31/02/2023"_s, false, false, QString(), {u"Data de entrega inválida. "_s}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.limpa();
        QLineEdit campo;
        campo.setText(caso.digitado);
        EXPECT_EQ(ValidaData(&campo, u"Data de entrega"_s, caso.permiteVazio, 50), caso.esperado);
        EXPECT_EQ(campo.text(), caso.textoFinal);
        EXPECT_EQ(mensagens.alertas(), caso.alertas);
        for (const auto &mensagem : mensagens.todas())
            EXPECT_EQ(mensagem.titulo, u"Alerta"_s);
    }
    QLineEdit desligado;
    desligado.setText(u"xx"_s);
    desligado.setEnabled(false);
    EXPECT_TRUE(ValidaData(&desligado, u"Data"_s, false, 50));
    EXPECT_EQ(desligado.text(), u"xx"_s);
}

namespace {

struct CasoPeriodo
{
    const char *nome;
    QString inicio;
    QString fim;
    const char *ativa;
    bool validaInicio;
    bool esperado;
    QString inicioFinal;
    QString fimFinal;
    QStringList alertas;
};

// clang-format off
const CasoPeriodo casosPeriodo[] = {
    {"fim antes do inicio", u"10/05/2024"_s, u"09/05/2024"_s, "Fim", true, false,
     u"10/05/2024"_s, QString(), {u"Data final não pode ser menor que data inicial."_s}},
    {"datas iguais", u"10/05/2024"_s, u"10/05/2024"_s, "Fim", true, true,
     u"10/05/2024"_s, u"10/05/2024"_s, {}},
    {"inicio depois do fim", u"10/05/2024"_s, u"09/05/2024"_s, "Ini", true, false,
     QString(), u"09/05/2024"_s, {u"Data inicial não pode ser maior que data final."_s}},
    {"ordem nao pedida no inicio", u"10/05/2024"_s, u"09/05/2024"_s, "Ini", false, true,
     u"10/05/2024"_s, u"09/05/2024"_s, {}},
    {"inicio invalido saindo do fim", u"32/05/2024"_s, u"09/05/2024"_s, "Fim", true, true,
     u"32/05/2024"_s, u"09/05/2024"_s, {}},
    {"inicio invalido", u"32/05/2024"_s, u"09/05/2024"_s, "Ini", true, false,
     QString(), u"09/05/2024"_s, {u"Data inicial inválida."_s}},
    {"fim em branco", u"10/05/2024"_s, u"  /  /    "_s, "Fim", true, false,
     u"10/05/2024"_s, u"  /  /    "_s, {u"Data final não pode ficar em branco."_s}},
    {"completa os dois", u"1"_s, u"20"_s, "Fim", true, true,
     u"01/03/2024"_s, u"20/03/2024"_s, {}},
};
// clang-format on

} // namespace

TEST_F(UClassFuncoesDatasTest, ValidaDataIniFimAvisaPeloDuplo)
{
    for (const auto &caso : casosPeriodo) {
        SCOPED_TRACE(caso.nome);
        mensagens.limpa();
        QLineEdit inicio;
        QLineEdit fim;
        inicio.setText(caso.inicio);
        fim.setText(caso.fim);
        EXPECT_EQ(ValidaDataIniFim(&inicio, &fim, u"DATA INICIAL"_s, u"Data Final"_s,
                                   QString::fromUtf8(caso.ativa), false, 50, caso.validaInicio),
                  caso.esperado);
        EXPECT_EQ(inicio.text(), caso.inicioFinal);
        EXPECT_EQ(fim.text(), caso.fimFinal);
        EXPECT_EQ(mensagens.alertas(), caso.alertas);
    }
}

TEST_F(UClassFuncoesDatasTest, PeriodoMostraAPaginaDoCampoRecusado)
{
    QTabWidget abas;
    auto *primeira = new QWidget;
    auto *segunda = new QWidget;
    abas.addTab(primeira, u"Geral"_s);
    abas.addTab(segunda, u"Período"_s);
    auto *inicio = new QLineEdit(segunda);
    auto *fim = new QLineEdit(segunda);
    aplicaMascaraData(inicio);
    aplicaMascaraData(fim);
    defineTextoCampoData(inicio, u"10/05/2024"_s);
    defineTextoCampoData(fim, u"09/05/2024"_s);
    abas.setCurrentIndex(0);
    EXPECT_FALSE(ValidaDataIniFim(inicio, fim, u"data inicial"_s, u"data final"_s, u"Fim"_s, false,
                                  50, true));
    EXPECT_EQ(abas.currentIndex(), 1);
    EXPECT_EQ(textoCampoData(fim), u"  /  /    "_s);
}
