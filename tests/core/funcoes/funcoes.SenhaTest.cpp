#include "core/funcoes/funcoes.Senha.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TEST(FuncoesSenhaTest, CodificaSenha)
{
    struct Caso
    {
        const char *senha;
        int tamanho;
        const char *codigo;
    };
    const Caso casos[] = {
        {"ABC", 6, "032032032067066065"},
        {"ABCDEFGHI", 12, "000000000073072071070069068067066065"},
        {"", 3, "032032032"},
        {"SENHA", 10, "000000000000000065072078069083"},
        {"Ç1", 2, "049199"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.senha);
        EXPECT_EQ(funcoes::CodificaSenha(QString::fromUtf8(caso.senha), caso.tamanho),
                  QString::fromUtf8(caso.codigo));
    }
}

TEST(FuncoesSenhaTest, DecodificaSenha)
{
    EXPECT_EQ(funcoes::DecodificaSenha(u"032032032067066065"_s, 6), u"ABC   "_s);
    EXPECT_EQ(funcoes::DecodificaSenha(u"049199"_s, 2), u"Ç1"_s);
    // Codes above 999 keep their last three digits: such characters do not come back.
    EXPECT_NE(funcoes::DecodificaSenha(funcoes::CodificaSenha(u"€"_s, 1), 1), u"€"_s);
    EXPECT_THROW(funcoes::DecodificaSenha(u"032032032067066065"_s, 7), EBase);
    EXPECT_THROW(funcoes::DecodificaSenha(u"03A"_s, 1), EBase);
}

TEST(FuncoesSenhaTest, SenhaConfereComOCodigoGuardado)
{
    const QString guardada = funcoes::CodificaSenha(u"ABC"_s, 8);
    EXPECT_TRUE(funcoes::SenhaConfere(guardada, u"ABC"_s));
    EXPECT_TRUE(funcoes::SenhaConfere(guardada, u" ABC  "_s));
    EXPECT_FALSE(funcoes::SenhaConfere(guardada, u"abc"_s));
    EXPECT_FALSE(funcoes::SenhaConfere(guardada, u"AB"_s));
    EXPECT_FALSE(funcoes::SenhaConfere(guardada, QString()));
    EXPECT_THROW(funcoes::SenhaConfere(u"não é código"_s, u"ABC"_s), EBase);
}

// Runs pAcao on the password dialog once it is shown.
void noDialogo(std::function<void(QWidget &)> pAcao)
{
    QTimer::singleShot(0, [pAcao] {
        QWidget *dialogo = QApplication::activeModalWidget();
        ASSERT_NE(dialogo, nullptr);
        pAcao(*dialogo);
    });
}

void digita(QWidget &pCampo, const QString &pTexto)
{
    for (const QChar c : pTexto) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&pCampo, &tecla);
    }
}

TEST(FuncoesSenhaTest, InputSenhaDevolveEmMaiusculas)
{
    QString valor = u"antiga"_s;
    noDialogo([](QWidget &dialogo) {
        auto *campo = dialogo.findChild<QLineEdit *>(u"edtSenha"_s);
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(campo->echoMode(), QLineEdit::Password);
        EXPECT_EQ(campo->maxLength(), 255);
        EXPECT_EQ(campo->selectedText(), u"ANTIGA"_s);
        digita(*campo, u"nova1"_s);
        dialogo.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    EXPECT_TRUE(funcoes::InputSenha(u"Senha"_s, u"Informe a senha:"_s, valor));
    EXPECT_EQ(valor, u"NOVA1"_s);
}

TEST(FuncoesSenhaTest, InputSenhaCanceladaNaoMudaOValor)
{
    QString valor = u"ANTIGA"_s;
    noDialogo([](QWidget &dialogo) {
        digita(*dialogo.findChild<QLineEdit *>(u"edtSenha"_s), u"outra"_s);
        dialogo.findChild<QPushButton *>(u"btnCancelar"_s)->click();
    });
    EXPECT_FALSE(funcoes::InputSenha(u"Senha"_s, u"Informe a senha:"_s, valor));
    EXPECT_EQ(valor, u"ANTIGA"_s);
}

} // namespace
