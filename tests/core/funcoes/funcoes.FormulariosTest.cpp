#include "core/funcoes/funcoes.Formularios.h"

#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

TEST(FuncoesFormulariosTest, FormataTelefone)
{
    const struct
    {
        QString texto;
        QString esperado;
    } casos[] = {
        {u"(11) 3456-7890"_s, u"(11)3456-7890"_s}, {u"3456 7890"_s, u"3456-7890"_s},
        {u"98765 4321"_s, u"98765-4321"_s},        {u"(11) 98765-4321"_s, u"(11)98765-4321"_s},
        {u"0800 123 4567"_s, u"08001234567"_s},    {u"123"_s, u"123"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        QString telefone;
        funcoes::FormataTelefone(caso.texto, telefone);
        EXPECT_EQ(telefone, caso.esperado);
    }
}

TEST(FuncoesFormulariosTest, MontaMascaraNumerica)
{
    const struct
    {
        int tamanho;
        int decimais;
        QString esperado;
    } casos[] = {
        {10, 2, u"###,##0.00"_s},
        {6, 2, u"##0.00"_s},
        {5, 0, u"###0."_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tamanho);
        QString mascara;
        funcoes::MontaMascaraNumerica(caso.tamanho, caso.decimais, mascara);
        EXPECT_EQ(mascara, caso.esperado);
    }
}

TEST(FuncoesFormulariosTest, TextoSimples)
{
    QString resultado;
    funcoes::PrimeiraMaiuscula(u"  JOAO DA SILVA "_s, resultado);
    EXPECT_EQ(resultado, u"Joao Da Silva"_s);
    funcoes::PrimeiraMaiuscula(QString(), resultado);
    EXPECT_EQ(resultado, QString());
    funcoes::SomenteDigitos(u" 12.345-6 a7 "_s, resultado);
    EXPECT_EQ(resultado, u"1234567"_s);
    EXPECT_EQ(funcoes::BloqueiaSinalNegativo(u'-'), QChar(u'\0'));
    EXPECT_EQ(funcoes::BloqueiaSinalNegativo(u'5'), QChar(u'5'));
    EXPECT_EQ(funcoes::Divide(10, 4), 2.5);
    EXPECT_EQ(funcoes::Divide(10, 0), 0.0);
    EXPECT_TRUE(std::isinf(funcoes::Divide(1e308, 1e-308)));
    EXPECT_EQ(funcoes::TextoParaEstiloFonte(u"[fsBold,fsFoo]"_s), TFontStyle::fsBold);
    EXPECT_EQ(funcoes::TextoParaEstiloFonte(u"[]"_s), TFontStyles());
}

TEST(FuncoesFormulariosTest, CaracteresInvalidosEmXml)
{
    TMensagensGravadas mensagens;
    EXPECT_FALSE(funcoes::ValidaCaracteresXML(u"Parafuso 3/8 & porca"_s, u"Descrição"_s));
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_TRUE(funcoes::ValidaCaracteresXML(u"a<b|c<d"_s, u"Descrição"_s));
    EXPECT_TRUE(funcoes::ValidaCaracteresXML(u"a'b"_s, u"Nome"_s));
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{
                  u"No campo \"Descrição\" os caracteres \"<\", \"|\" são considerados inválidos "
                  u"para a geração de arquivos \rXML, como a NF-e e a integração OFF-Line, por "
                  u"isso devem ser removidos."_s,
                  u"No campo \"Nome\" o caractere \"'\" é considerado inválido para a geração de "
                  u"arquivos\rXML, como a NF-e e a integração OFF-Line, por isso deve ser "
                  u"removido. "_s}));
}

TEST(FuncoesFormulariosTest, ExibeMensagemPorTipo)
{
    TMensagensGravadas mensagens;
    for (int tipo = 0; tipo <= 4; ++tipo)
        funcoes::ExibeMensagem(u"m%1"_s.arg(tipo), tipo);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"m0"_s});
    EXPECT_EQ(mensagens.erros(), QStringList{u"m1"_s});
    EXPECT_EQ(mensagens.informacoes(), (QStringList{u"m2"_s, u"m3"_s}));
    EXPECT_EQ(mensagens.todas().size(), 4);
}

TEST(FuncoesFormulariosTest, DestacaERestauraControles)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    auto *botao = new QPushButton(&form);
    form.show();
    form.activateWindow();
    funcoes::DestacaControle(edit, true);
    funcoes::DestacaControle(botao, false);
    QApplication::processEvents();
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 251, 240));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_NE(botao->palette().color(QPalette::Base), QColor(255, 251, 240));
    funcoes::RestauraCorControle(edit);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));

    edit->setEnabled(false);
    botao->setFocus();
    funcoes::FocaControle(edit);
    EXPECT_FALSE(edit->hasFocus());
}

TEST(FuncoesFormulariosTest, RemoveEspacosDuplosDosEditsSimples)
{
    QWidget form;
    auto *nome = new QLineEdit(u"  JOSE   DA    SILVA "_s, &form);
    auto *cep = new QLineEdit(&form);
    funcoes::MascaraCEP(cep);
    cep->setText(u"01234567"_s);
    funcoes::RemoveEspacosDuplos(&form);
    EXPECT_EQ(nome->text(), u"JOSE DA SILVA"_s);
    EXPECT_EQ(cep->text(), u"01234-567"_s);
}

TEST(FuncoesFormulariosTest, CentralizaFormAcimaDoMeio)
{
    QWidget form;
    form.resize(400, 300);
    const QScreen *tela = form.screen();
    ASSERT_TRUE(tela);
    // The offscreen screen is 800 by 800: left (800 - 400) / 2, top (800 - 300) / 2 - 90.
    ASSERT_EQ(tela->geometry().size(), QSize(800, 800));
    funcoes::CentralizaForm(&form);
    EXPECT_EQ(form.pos(), QPoint(200, 160));
}
