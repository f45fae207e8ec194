#include "core/ui/DlgMemo.h"

#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Ten words of nine letters, each followed by a blank: 100 characters.
QString linhaDe100(QChar pLetra)
{
    return (QString(9, pLetra) + u' ').repeated(10);
}

class TFDlgMemoTest : public ::testing::Test
{
protected:
    TMensagensGravadas mensagens;
};

} // namespace

TEST(QuebraLinhaTest, QuebraNoUltimoSeparadorAntesDoLimite)
{
    const QString quatro = (u"aaaaaaaaa "_s).repeated(4);
    const struct
    {
        const char *nome;
        QString linha;
        int colunas;
        QString esperado;
    } casos[] = {
        {"palavras", linhaDe100(u'a'), 40,
         quatro + u"\r\n"_s + quatro + u"\r\n"_s + (u"aaaaaaaaa "_s).repeated(2)},
        {"hifen", u"abc-defgh ij"_s, 5, u"abc-\r\ndefgh \r\nij"_s},
        {"sem separador", QString(50, u'x'), 10, QString(50, u'x')},
        {"cabe", u"curta"_s, 40, u"curta"_s},
        {"aspas nao quebram", u"a \"b c d e f\" g"_s, 4, u"a \r\n\"b c d e f\" g"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(quebraLinha(caso.linha, caso.colunas), caso.esperado);
    }
}

TEST_F(TFDlgMemoTest, EditaStringQuebraNasColunas)
{
    TFDlgMemo memo;
    QString texto = linhaDe100(u'a') + u"\r\n"_s + linhaDe100(u'b');
    aoAbrirModal([&](QDialog &) { memo.btOk->click(); });
    ASSERT_TRUE(memo.FEditaString(u"Observação"_s, texto, 40, 0));

    const QString a = u"aaaaaaaaa "_s, b = u"bbbbbbbbb "_s;
    EXPECT_EQ(texto, a.repeated(4) + u"\r\n"_s + a.repeated(4) + u"\r\n"_s + a.repeated(2)
                         + u"\r\n"_s + b.repeated(4) + u"\r\n"_s + b.repeated(4) + u"\r\n"_s
                         + b.repeated(2).trimmed());
    EXPECT_EQ(memo.windowTitle(), u"Observação"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TFDlgMemoTest, LimiteDeLinhasMantemODialogoAberto)
{
    TFDlgMemo memo;
    QString texto = u"um\r\ndois\r\ntrês\r\nquatro"_s;
    bool ficouAberto = false;
    aoAbrirModal([&](QDialog &) {
        memo.btOk->click();
        ficouAberto = memo.isVisible();
        memo.btCancela->click();
    });
    EXPECT_FALSE(memo.FEditaString(u"Obs"_s, texto, 0, 3));
    EXPECT_TRUE(ficouAberto);
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"A observação não pode conter mais do que 3 linhas!"_s});
    EXPECT_EQ(texto, u"um\r\ndois\r\ntrês\r\nquatro"_s); // untouched on cancel
}

TEST_F(TFDlgMemoTest, DentroDoLimiteConfirma)
{
    TFDlgMemo memo;
    QStringList linhas{u"um"_s, u"dois"_s, u"três"_s};
    QString contador;
    aoAbrirModal([&](QDialog &) {
        contador = memo.lbLinhas->text();
        memo.Memo1->appendPlainText(u"quatro"_s);
        memo.btOk->click();
    });
    memo.MQuantLinhas = 4;
    ASSERT_TRUE(memo.FEditaMemo(linhas));
    EXPECT_EQ(contador, u"3 Linha(s)"_s);
    EXPECT_EQ(linhas, (QStringList{u"um"_s, u"dois"_s, u"três"_s, u"quatro"_s}));
}

TEST_F(TFDlgMemoTest, ExibeTextoFechaComEnter)
{
    TFDlgMemo memo;
    bool somenteLeitura = false;
    bool cancelarVisivel = true;
    aoAbrirModal([&](QDialog &) {
        somenteLeitura = memo.Memo1->isReadOnly();
        cancelarVisivel = memo.btCancela->isVisible();
        teclaEm(memo.Memo1, Qt::Key_Return);
    });
    memo.PExibeTexto2(u"Pedido 123"_s);
    memo.PExibeTexto(u"Nota"_s, u"linha 1\rlinha 2"_s);
    EXPECT_EQ(memo.result(), QDialog::Accepted);
    EXPECT_TRUE(somenteLeitura);
    EXPECT_FALSE(cancelarVisivel);
    EXPECT_TRUE(memo.MemoPedido->isVisibleTo(&memo));
    EXPECT_EQ(memo.MemoPedido->toPlainText(), u"Pedido 123"_s);
    EXPECT_EQ(memo.Texto(), u"linha 1\r\nlinha 2"_s);
}

TEST_F(TFDlgMemoTest, EnterNaEdicaoNaoFecha)
{
    TFDlgMemo memo;
    QStringList linhas{u"a"_s};
    bool abertoDepoisDoEnter = false;
    aoAbrirModal([&](QDialog &) {
        teclaEm(memo.Memo1, Qt::Key_Return);
        abertoDepoisDoEnter = memo.isVisible();
        teclaEm(memo.Memo1, Qt::Key_Escape);
    });
    EXPECT_FALSE(memo.FEditaMemo(linhas));
    EXPECT_TRUE(abertoDepoisDoEnter);
    EXPECT_EQ(linhas, QStringList{u"a"_s});
}
