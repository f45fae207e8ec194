#include "security/menu/classPelvoraDesktop.h"

#include "security/menu/UPelvoraDesktop.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A window whose menu has entries to find and entries that must stay out of the search.
class TPelvoraDesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *barra = new QMenuBar(&janela);
        QMenu *cadastros = barra->addMenu(u"&Cadastros"_s);
        entrada(*cadastros, u"CdProd"_s, u"Cadastro de &Produtos"_s);
        entrada(*cadastros, u"CdCli"_s, u"Cadastro de Clientes"_s);
        cadastros->addSeparator();
        entrada(*cadastros, u"CdDes"_s, u"Cadastro de produto antigo"_s)->setEnabled(false);
        QMenu *producao = barra->addMenu(u"&Produção"_s);
        entrada(*producao, u"OrdProd"_s, u"Ordem de Produção"_s);
        entrada(*producao->addMenu(u"Apontamentos"_s), u"ApProd"_s, u"Apontar Cadastros"_s);
        QMenu *oculto = barra->addMenu(u"Consultas"_s)->addMenu(u"Produtos"_s);
        oculto->menuAction()->setVisible(false);
        entrada(*oculto, u"ConsProd"_s, u"Consulta de Cadastro de Produtos"_s);
        QMenu *desabilitado = barra->addMenu(u"Relatórios"_s);
        desabilitado->menuAction()->setEnabled(false);
        entrada(*desabilitado, u"RelProd"_s, u"Cadastro de Produtos (lista)"_s);
        entrada(*barra, u"NaBarra"_s, u"Cadastro na barra"_s);
    }

    QAction *entrada(QWidget &pMenu, const QString &pNome, const QString &pCaption)
    {
        auto *acao = new QAction(pCaption, &pMenu);
        acao->setObjectName(pNome);
        pMenu.addAction(acao);
        QObject::connect(acao, &QAction::triggered, [this, pNome] { executadas << pNome; });
        return acao;
    }

    static QStringList captions(const QList<TLinhaMenu> &pLinhas)
    {
        QStringList lista;
        for (const TLinhaMenu &linha : pLinhas)
            lista << linha.Caption + u" - "_s + linha.Localizacao;
        return lista;
    }

    QWidget janela;
    QStringList executadas;
};

} // namespace

TEST_F(TPelvoraDesktopTest, ListaSoEntradasAcessiveisEmOrdemDeCaption)
{
    TfPelvoraDesktop busca;
    busca.PPreencheMenus(&janela);
    EXPECT_EQ(
        captions(busca.Visiveis()),
        (QStringList{u"Apontar Cadastros - Produção > Apontamentos"_s,
                     u"Cadastro de Clientes - Cadastros"_s, u"Cadastro de Produtos - Cadastros"_s,
                     u"Ordem de Produção - Produção"_s}));
    EXPECT_EQ(busca.Visiveis().at(2).NomeCompleto, u"Cadastro de Produtos<| - |>Cadastros"_s);
    EXPECT_EQ(busca.Visiveis().at(2).Menu, u"CdProd"_s);
}

TEST_F(TPelvoraDesktopTest, PalavrasFiltramPorCaptionECaminhoSemAcentos)
{
    TPelvoraDesktop pesquisa(&janela);
    pesquisa.Width = 750;
    pesquisa.Heigth = 400;
    aoAbrirModal([this, &pesquisa](QDialog &) {
        TfPelvoraDesktop &busca = *pesquisa.Form;
        EXPECT_FALSE(busca.ModoDigitacao());
        EXPECT_EQ(busca.Edit->text(), u"Pesquisar no sistema..."_s);
        EXPECT_EQ(busca.Visiveis().size(), 4);
        // A digit in the prompt does nothing; a letter starts the typing.
        teclaEm(busca.Edit, Qt::Key_5);
        EXPECT_FALSE(busca.ModoDigitacao());
        teclaEm(busca.Edit, Qt::Key_C);
        EXPECT_TRUE(busca.ModoDigitacao());
        EXPECT_EQ(busca.Edit->text(), u"C"_s);
        busca.Edit->setText(u"CAD PROD"_s);
        EXPECT_EQ(captions(busca.Visiveis()),
                  (QStringList{u"Apontar Cadastros - Produção > Apontamentos"_s,
                               u"Cadastro de Produtos - Cadastros"_s}));
        busca.Edit->setText(u"PRODUCAO ORDEM"_s);
        EXPECT_EQ(captions(busca.Visiveis()), QStringList{u"Ordem de Produção - Produção"_s});
        busca.Edit->setText(u"XYZ"_s);
        EXPECT_TRUE(busca.Visiveis().isEmpty());
        // Emptied, the box goes back to the prompt and shows every entry.
        busca.Edit->clear();
        teclaEm(busca.Edit, Qt::Key_Backspace);
        EXPECT_FALSE(busca.ModoDigitacao());
        EXPECT_EQ(busca.Visiveis().size(), 4);
        teclaEm(busca.Edit, Qt::Key_O);
        busca.Edit->setText(u"ORDEM"_s);
        EXPECT_TRUE(executadas.isEmpty());
        teclaEm(busca.Edit, Qt::Key_Return);
    });
    pesquisa.Search();
    EXPECT_EQ(executadas, QStringList{u"OrdProd"_s});
    EXPECT_EQ(pesquisa.Form, nullptr);
}

TEST_F(TPelvoraDesktopTest, SetasMovemEEscFechaSemExecutar)
{
    TPelvoraDesktop pesquisa(&janela);
    aoAbrirModal([&pesquisa](QDialog &) {
        TfPelvoraDesktop &busca = *pesquisa.Form;
        ASSERT_TRUE(busca.Atual());
        EXPECT_EQ(busca.Atual()->Menu, u"ApProd"_s);
        teclaEm(busca.Edit, Qt::Key_Down);
        teclaEm(busca.Edit, Qt::Key_Down);
        EXPECT_EQ(busca.Atual()->Menu, u"CdProd"_s);
        teclaEm(busca.Edit, Qt::Key_Up);
        EXPECT_EQ(busca.Atual()->Menu, u"CdCli"_s);
        teclaEm(busca.Edit, Qt::Key_Escape);
    });
    pesquisa.Search();
    EXPECT_TRUE(executadas.isEmpty());
}

TEST(TfPelvoraDesktopTest, NormalizacaoTiraOsAcentosDeAEIOUEACedilha)
{
    EXPECT_EQ(TfPelvoraDesktop::FNormalizaTexto(u"àáâãä èéêë ìíï òóôõö ùúü ç"_s),
              u"AAAAA EEEE III OOOOO UUU C"_s);
    // Î and Û stay, on both sides alike.
    EXPECT_EQ(TfPelvoraDesktop::FNormalizaTexto(u"îû"_s), u"ÎÛ"_s);
    EXPECT_TRUE(TfPelvoraDesktop::Confere(
        {u"producao"_s, u"ORD"_s}, TfPelvoraDesktop::FNormalizaTexto(u"Ordem de Produção"_s)));
}
