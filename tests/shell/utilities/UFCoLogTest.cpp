#include "shell/utilities/UFCoLog.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TServidorHttpTeste.h"
#include "tests/support/TabelasNucleo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void criaLog(TBancoDeTeste &pBanco)
{
    pBanco.Executa(u"CREATE DOMAIN BLOB50 AS BLOB SUB_TYPE 1 SEGMENT SIZE 50"_s);
    pBanco.Executa(
        u"CREATE TABLE MOVLOG (NOMETAB VARCHAR(30), CHAVE VARCHAR(60), ACAO VARCHAR(20), "
        "USUARIO VARCHAR(10), DATA TIMESTAMP, HORA VARCHAR(8), SISTEMA VARCHAR(3), "
        "OBSERVACAO VARCHAR(250), OBSCOMPLETA BLOB50)"_s);
    pBanco.Executa(u"CREATE TABLE LOGCONFIGDAV (ID INTEGER NOT NULL)"_s);
    pBanco.Executa(u"INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, "
                   "OBSERVACAO) VALUES ('CLIENTE', '00000123', 'Inclusão', 'ANA', '2026-03-01', "
                   "'08:00:00', 'FAT', 'nova ficha')"_s);
    pBanco.Executa(u"INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, "
                   "OBSERVACAO) VALUES ('PRODUTO', '000012', 'Alteração', 'BRUNO', '2026-03-02', "
                   "'09:00:00', 'TRV', 'preço')"_s);
}

template <class T> T *controleFCoLog(const QWidget &pTela, const QString &pNome)
{
    return pTela.findChild<T *>(pNome);
}

} // namespace

TEST(TFCoLogTest, PesquisaMostraAsLinhasDoFiltroELimparVolta)
{
    TMensagensGravadas mensagens;
    TBancoDeTeste banco;
    criaLog(banco);
    TFCoLog tela(banco.Conexao());
    tela.show();
    auto *tabelas = controleFCoLog<QComboBox>(tela, u"NomeTab"_s);
    ASSERT_EQ(tabelas->count(), 2);
    auto *grade = controleFCoLog<QTableWidget>(tela, u"GridMovLog"_s);
    EXPECT_FALSE(grade->isVisible());

    auto *chave = controleFCoLog<QLineEdit>(tela, u"Chave"_s);
    tabelas->setCurrentIndex(tabelas->findText(u"CLIENTE"_s));
    chave->setText(u"123"_s);
    controleFCoLog<QPushButton>(tela, u"btnPesquisar"_s)->click();
    EXPECT_EQ(chave->text(), u"00000123"_s);
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 1)->text(), u"ANA"_s);
    EXPECT_EQ(grade->item(0, 7)->text(), u"nova ficha"_s);
    EXPECT_TRUE(grade->isVisible());
    EXPECT_TRUE(controleFCoLog<QPushButton>(tela, u"btnImprimir"_s)->isEnabled());

    // Esc with a filter clears; with none it closes.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&tela, &esc);
    EXPECT_TRUE(chave->text().isEmpty());
    EXPECT_FALSE(grade->isVisible());
    EXPECT_FALSE(controleFCoLog<QPushButton>(tela, u"btnImprimir"_s)->isEnabled());
    QApplication::sendEvent(&tela, &esc);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST(TFCoLogTest, ModuloDavDesligaOsFiltrosDaTrilha)
{
    TMensagensGravadas mensagens;
    TBancoDeTeste banco;
    criaLog(banco);
    TFCoLog tela(banco.Conexao());
    tela.show();
    auto *lista = controleFCoLog<QComboBox>(tela, u"MostraModulos"_s);
    emit lista->activated(7);
    EXPECT_EQ(controleFCoLog<QLineEdit>(tela, u"Modulos"_s)->text(), u"DAV"_s);
    EXPECT_FALSE(controleFCoLog<QLineEdit>(tela, u"Chave"_s)->isEnabled());
    EXPECT_FALSE(controleFCoLog<QCheckBox>(tela, u"ckBuscaParcial"_s)->isEnabled());

    auto *modulo = controleFCoLog<QLineEdit>(tela, u"Modulos"_s);
    modulo->setText(u"XYZ"_s);
    emit modulo->editingFinished();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Módulo inválido!"_s});
    EXPECT_TRUE(modulo->text().isEmpty());
    EXPECT_TRUE(controleFCoLog<QLineEdit>(tela, u"Chave"_s)->isEnabled());
}

TEST(TFCoLogTest, UsuarioSoPassaComEnterQuandoCadastrado)
{
    TMensagensGravadas mensagens;
    TBancoDeTeste banco;
    criaLog(banco);
    CriaTabelasNucleo(banco, {u"CADUSUA"_s});
    banco.Executa(u"INSERT INTO CADUSUA (USUARIO) VALUES ('ANA')"_s);
    TFCoLog tela(banco.Conexao());
    tela.show();
    auto *usuario = controleFCoLog<QLineEdit>(tela, u"Usuario"_s);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    const struct
    {
        const char *caso;
        QString digitado;
        bool aceito;
    } casos[] = {
        {"cadastrado", u"ANA"_s, true},
        {"vazio", QString(), true},
        {"desconhecido", u"ZECA"_s, false},
        {"so parte do nome", u"AN"_s, false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        mensagens.limpa();
        usuario->setFocus();
        usuario->setText(caso.digitado);
        QApplication::sendEvent(&tela, &enter);
        EXPECT_EQ(usuario->text(), caso.aceito ? caso.digitado : QString());
        EXPECT_EQ(tela.focusWidget() == usuario, !caso.aceito);
        EXPECT_EQ(mensagens.todas().size(), caso.aceito ? 0 : 1);
        if (!caso.aceito && !mensagens.todas().isEmpty()) {
            EXPECT_EQ(mensagens.todas().first().texto, u"Usuário não cadastrado!"_s);
        }
    }
}

TEST(TFCoLogTest, AbrirATelaRegistraOUsoDaRotina)
{
    TMensagensGravadas mensagens;
    TBancoDeTeste banco;
    criaLog(banco);
    TServidorHttpTeste servidor;
    servidor.responde("/analise/rotina", {201, "application/json", "{}", {}, 0});
    TThreadDataAnalyticsRest::DefineServico(servidor.url(u"/analise"_s).toString(), u"t"_s);
    const auto anterior = TThreadDataAnalyticsRest::DefineFonteEmpresa([] {
        return TDadosEmpresaEvento{u"12.345.678/0001-95"_s, u"Loja"_s, u"1.0"_s};
    });
    {
        TFCoLog tela(banco.Conexao());
        tela.show();
        ASSERT_TRUE(servidor.aguardaRequisicoes(1));
    }
    const QDeadlineTimer prazo(15000);
    while (!TThreadDataAnalyticsRest::AguardaEnvios(10) && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    TThreadDataAnalyticsRest::DefineServico(QString(), QString());
    TThreadDataAnalyticsRest::DefineFonteEmpresa(anterior);
    const QByteArray corpo = servidor.recebidas()[0].corpo;
    EXPECT_TRUE(corpo.contains(R"("unit":"ConLog")")) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(R"("rotina":"Consulta Log do Sistema")")) << corpo.toStdString();
}
