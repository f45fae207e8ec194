#include "core/funcoes/funcoes.DatasDigitadas.h"

#include "core/ui/CampoData.h"
#include "platform/EBase.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FuncoesDatasDigitadasTest : public ::testing::Test
{
protected:
    void SetUp() override { funcoes::AnoBase = 50; }
    void TearDown() override { funcoes::AnoBase = 0; }

    const QDate hoje{2024, 8, 15};
    TMensagensGravadas mensagens;
};

} // namespace

TEST_F(FuncoesDatasDigitadasTest, CompletaDataDigitada)
{
    // Today 15/08/2024 and base year 50, as the rules' own examples.
    const struct
    {
        QString digitado;
        QString esperado;
    } casos[] = {
        {u"5 /  /    "_s, u"05/08/2024"_s}, {u"5"_s, u"05/08/2024"_s},
        {u"05/"_s, u"05/08/2024"_s},        {u"05/  /    "_s, u"05/08/2024"_s},
        {u"05/03/    "_s, u"05/03/2024"_s}, {u"05/03/24  "_s, u"05/03/2024"_s},
        {u"05/03/49  "_s, u"05/03/2049"_s}, {u"05/03/50  "_s, u"05/03/1950"_s},
        {u"05/03/87  "_s, u"05/03/1987"_s}, {u"05/03/024 "_s, u"05/03/2024"_s},
        {u"05/03/2024"_s, u"05/03/2024"_s}, {u"  /  /    "_s, u"  /  /    "_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        EXPECT_EQ(funcoes::CompletaDataDigitada(caso.digitado, hoje), caso.esperado);
    }
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(FuncoesDatasDigitadasTest, AnoComBuracoAvisaPeriodoInvalido)
{
    EXPECT_EQ(funcoes::CompletaDataDigitada(u"05/03/2 4 "_s, hoje), u"05/03/224"_s);
    ASSERT_EQ(mensagens.todas().size(), 1);
    EXPECT_EQ(mensagens.todas()[0].titulo, u"Alerta"_s);
    EXPECT_EQ(mensagens.todas()[0].texto, u"Período inválido.\r05/03/224"_s);
}

TEST_F(FuncoesDatasDigitadasTest, AnoComLetrasFalha)
{
    EXPECT_THROW(funcoes::CompletaDataDigitada(u"05/03/ab  "_s, hoje), EBase);
}

TEST_F(FuncoesDatasDigitadasTest, ValidaCampoData)
{
    const struct
    {
        const char *nome;
        QString digitado;
        bool permiteVazio;
        bool esperado;
        QString textoFinal;
        QString mensagem;
    } casos[] = {
        {"completa", u"01/01/    "_s, false, true,
         u"01/01/"_s + QString::number(QDate::currentDate().year()), QString()},
        {"vazio recusado", u"  /  /    "_s, false, false, u"  /  /    "_s,
         u"Data Inicial não pode ficar em branco."_s},
        {"vazio aceito", u"  /  /    "_s, true, true, u"  /  /    "_s, QString()},
        {"invalida", u"31/02/2024"_s, false, false, u"  /  /    "_s, u"Data Inicial inválida.  "_s},
        {"ano incompleto", u"05/03/2 4 "_s, true, false, u"  /  /    "_s,
         u"Data Inicial inválida.  "_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.limpa();
        QLineEdit campo;
        aplicaMascaraData(&campo);
        defineTextoCampoData(&campo, caso.digitado);
        EXPECT_EQ(funcoes::ValidaCampoData(&campo, u"Data Inicial"_s, caso.permiteVazio),
                  caso.esperado);
        EXPECT_EQ(textoCampoData(&campo), caso.textoFinal);
        const QStringList esperadas =
            caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem};
        // The broken year also tells "Período inválido." while it is completed.
        QStringList recebidas = mensagens.alertas();
        recebidas.removeIf([](const QString &m) { return m.startsWith(u"Período inválido."_s); });
        EXPECT_EQ(recebidas, esperadas);
    }
}

TEST_F(FuncoesDatasDigitadasTest, CampoDesabilitadoPassa)
{
    QLineEdit campo;
    aplicaMascaraData(&campo);
    defineTextoCampoData(&campo, u"99/99/9999"_s);
    campo.setEnabled(false);
    EXPECT_TRUE(funcoes::ValidaCampoData(&campo, u"Data"_s, false));
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(FuncoesDatasDigitadasTest, RecusaMostraAPaginaDoCampo)
{
    QTabWidget abas;
    auto *primeira = new QWidget;
    auto *segunda = new QWidget;
    auto *campo = new QLineEdit(segunda);
    aplicaMascaraData(campo);
    (new QVBoxLayout(segunda))->addWidget(campo);
    abas.addTab(primeira, u"Geral"_s);
    abas.addTab(segunda, u"Datas"_s);
    abas.show();
    QApplication::setActiveWindow(&abas);
    EXPECT_FALSE(funcoes::ValidaCampoData(campo, u"Data"_s, false));
    EXPECT_EQ(abas.currentWidget(), segunda);
    EXPECT_TRUE(campo->hasFocus());
}
