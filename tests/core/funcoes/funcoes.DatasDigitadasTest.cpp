#include "core/funcoes/funcoes.DatasDigitadas.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/ui/CampoData.h"
#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/support/AnosDigitados.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TRelogioFixo.h"
#include "tests/support/TabelasTelas.h"

#include <QApplication>
#include <QDoubleSpinBox>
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
        {u"05/03/    "_s, u"05/03/2024"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        EXPECT_EQ(funcoes::CompletaDataDigitada(caso.digitado, hoje), caso.esperado);
    }
    confereAnosBase50(
        [this](const QString &pTexto) { return funcoes::CompletaDataDigitada(pTexto, hoje); });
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

TEST(FuncoesDataDoTextoTest, LeDiaMesAnoOuRecusa)
{
    EXPECT_EQ(funcoes::DataDoTexto(u" 29/02/2024 "_s), QDate(2024, 2, 29));
    for (const QString &texto : {u"31/02/2024"_s, u"2024-02-01"_s, u""_s, u"1/2/2024"_s}) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(mensagemDe([&] { funcoes::DataDoTexto(texto); }),
                  u"'%1' não é uma data válida."_s.arg(texto));
    }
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

TEST_F(FuncoesDatasDigitadasTest, ValidaPeriodoDatasCompletaPeloRelogio)
{
    const TRelogioFixo relogio(QDateTime(hoje, QTime(10, 0)));
    QLineEdit inicio;
    QLineEdit fim;
    inicio.setText(u"5"_s);
    fim.setText(u"4"_s);
    EXPECT_FALSE(funcoes::ValidaPeriodoDatas(&inicio, &fim, u"data inicial"_s, u"data final"_s,
                                             u"Ini"_s, false));
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Data inicial não pode ser maior que data final."_s});
    EXPECT_EQ(inicio.text(), QString());
    EXPECT_EQ(fim.text(), u"04/08/2024"_s);

    mensagens.limpa();
    inicio.setText(u"99/99/9999"_s);
    EXPECT_TRUE(funcoes::ValidaPeriodoDatas(&inicio, &fim, u"data inicial"_s, u"data final"_s,
                                            u"Fim"_s, true));
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(FuncoesDatasDigitadasTest, ValidaCampoPreenchidoSoSemFocoNoOutro)
{
    QWidget janela;
    auto *campo = new QLineEdit(&janela);
    auto *cancelar = new QLineEdit(&janela);
    janela.show();
    EXPECT_FALSE(funcoes::ValidaCampoPreenchido(campo, false, nullptr, u"Descrição"_s));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Descrição não pode ficar em branco!"_s});
    mensagens.limpa();
    janela.activateWindow();
    cancelar->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(cancelar->hasFocus());
    EXPECT_TRUE(funcoes::ValidaCampoPreenchido(campo, true, cancelar, u"Descrição"_s));
    EXPECT_TRUE(mensagens.todas().isEmpty());
    campo->setText(u"x"_s);
    EXPECT_TRUE(funcoes::ValidaCampoPreenchido(campo, false, nullptr, u"Descrição"_s));
}

TEST_F(FuncoesDatasDigitadasTest, ValidaValorPositivo)
{
    QDoubleSpinBox valor;
    valor.setMinimum(-10);
    for (const double numero : {0.0, -1.5}) {
        valor.setValue(numero);
        EXPECT_FALSE(funcoes::ValidaValorPositivo(&valor, u"Quantidade"_s));
    }
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"Quantidade não pode ser menor ou igual a zero!"_s,
                           u"Quantidade não pode ser menor ou igual a zero!"_s}));
    valor.setValue(0.01);
    EXPECT_TRUE(funcoes::ValidaValorPositivo(&valor, u"Quantidade"_s));
}

TEST_F(FuncoesDatasDigitadasTest, ValidaVendedorCompletaOCodigo)
{
    TClientDataSet vendedores;
    vendedores.AddField(u"CODVENDEDOR"_s);
    vendedores.CreateDataSet();
    for (const QString &codigo : {u"0001"_s, u"0012"_s}) {
        vendedores.Append();
        vendedores.FieldByName(u"CodVendedor"_s).setAsString(codigo);
        vendedores.Post();
    }
    QLineEdit campo;
    campo.setText(u"12"_s);
    EXPECT_TRUE(funcoes::ValidaVendedor(&campo, vendedores));
    EXPECT_EQ(campo.text(), u"0012"_s);
    campo.setText(u"7"_s);
    EXPECT_FALSE(funcoes::ValidaVendedor(&campo, vendedores));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Vendedor não cadastrado!"_s});
    EXPECT_EQ(campo.text(), QString());
    EXPECT_TRUE(funcoes::ValidaVendedor(&campo, vendedores)); // empty passes
}

namespace {

class ValidaClienteTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TQueryBdeDbExpress clientes{banco.Conexao()};
    QLineEdit campo;
    TMensagensGravadas mensagens;

    void SetUp() override
    {
        CriaTabelasTelas(banco, {u"CLIENTE"_s});
        banco.Executa(
            {u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO, ATIVO) VALUES ('00000123', 'ANA', 'N', 'S')"_s,
             u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO, ATIVO) VALUES ('00000200', 'BIA', 'S', 'S')"_s,
             u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO, ATIVO) VALUES ('00000300', 'CAI', 'N', 'N')"_s});
        clientes.SQL(u"Select * From Cliente Where CodCliente = :PCodCliente"_s);
    }
    void TearDown() override { funcoes::NomeClienteValidado.clear(); }
};

TEST_F(ValidaClienteTest, RespostasDasDuasFormas)
{
    struct Caso
    {
        const char *nome;
        const char *codigo;
        bool segunda; // ValidaCliente2
        bool ignoraOuVerifica; // IgnoraBloqueio/IgnoraInativo, or VerificaBloqueio
        bool resposta;
        const char *campo;
        const char *nomeValidado;
        const char *alerta;
    };
    const Caso casos[] = {
        {"codigo curto completado", "123", false, false, true, "00000123", "ANA", nullptr},
        {"nao cadastrado", "9", false, false, false, "00000009", "", "Cliente não cadastrado!"},
        {"bloqueado aceito com campo vazio", "200", false, false, true, "", "", "Cliente bloqueado!"},
        {"bloqueado ignorado", "200", false, true, true, "00000200", "BIA", nullptr},
        {"inativo aceito com campo vazio", "300", false, false, true, "", "", "Cliente inativo!"},
        {"segunda: bloqueado recusado", "200", true, true, false, "", "", "Cliente bloqueado!"},
        {"segunda: bloqueado sem verificar", "200", true, false, true, "00000200", "BIA", nullptr},
        {"segunda: inativo sempre recusado", "300", true, false, false, "", "", "Cliente inativo!"},
        {"segunda: nao cadastrado", "9", true, true, false, "00000009", "", "Cliente não cadastrado!"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.limpa();
        funcoes::NomeClienteValidado.clear();
        campo.setText(QString::fromUtf8(caso.codigo));
        const bool resposta =
            caso.segunda ? funcoes::ValidaCliente2(&campo, clientes, caso.ignoraOuVerifica)
                         : funcoes::ValidaCliente(&campo, clientes, caso.ignoraOuVerifica,
                                                  caso.ignoraOuVerifica);
        EXPECT_EQ(resposta, caso.resposta);
        EXPECT_EQ(campo.text(), QString::fromUtf8(caso.campo));
        EXPECT_EQ(funcoes::NomeClienteValidado, QString::fromUtf8(caso.nomeValidado));
        EXPECT_EQ(mensagens.alertas(),
                  caso.alerta ? QStringList{QString::fromUtf8(caso.alerta)} : QStringList());
    }
}

TEST_F(ValidaClienteTest, CampoVazioOuDesabilitadoPassa)
{
    EXPECT_TRUE(funcoes::ValidaCliente(&campo, clientes, false, false));
    campo.setText(u"9"_s);
    campo.setEnabled(false);
    EXPECT_TRUE(funcoes::ValidaCliente2(&campo, clientes, true));
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

} // namespace
