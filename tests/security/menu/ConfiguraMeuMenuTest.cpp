#include "security/menu/ConfiguraMeuMenu.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/db/FbConexao.h"
#include "security/login/DireitosMenu.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QAction *entradaConfiguraMeuMenu(QMenu &pMenu, const QString &pNome, const QString &pCaption)
{
    QAction *acao = pMenu.addAction(pCaption);
    acao->setObjectName(pNome);
    DefineDicaDaOpcao(*acao, u"F"_s + pNome);
    return acao;
}

/// A main menu: products, a disabled customers entry, a note entry two levels down, a hidden
/// menu, and the exit.
class TMeuMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QMenu *cadastros = menu.addMenu(u"&Cadastros"_s);
        produtos = entradaConfiguraMeuMenu(*cadastros, u"CdProd"_s, u"&Produtos"_s);
        entradaConfiguraMeuMenu(*cadastros, u"CdCli"_s, u"C&lientes"_s)->setEnabled(false);
        cadastros->addSeparator();
        QMenu *notas = menu.addMenu(u"&Movimento"_s)->addMenu(u"&Notas"_s);
        entradaConfiguraMeuMenu(*notas, u"NfEnt"_s, u"&Entrada"_s);
        QMenu *oculto = menu.addMenu(u"Oculto"_s);
        oculto->menuAction()->setVisible(false);
        entradaConfiguraMeuMenu(*oculto, u"Escond"_s, u"Escondida"_s);
        entradaConfiguraMeuMenu(*menu.addMenu(u"&Utilitários"_s), u"Sair1"_s, u"&Sair"_s);
        QObject::connect(produtos, &QAction::triggered, [this] { ++produtosAbertos; });
    }

    /// Opens the dialog, ticks the lines named and closes it with the button named.
    void configura(const QStringList &pMarcar, const QString &pBotao,
                   const std::function<void(TfrmConfiguraMeuMenu &)> &pAntes = {})
    {
        aoAbrirModal([&](QDialog &pDialogo) {
            auto &dialogo = static_cast<TfrmConfiguraMeuMenu &>(pDialogo);
            if (pAntes)
                pAntes(dialogo);
            for (int i = 0; i < dialogo.OpcaoMenu->count(); ++i)
                if (pMarcar.contains(dialogo.OpcaoMenu->item(i)->text()))
                    dialogo.OpcaoMenu->item(i)->setCheckState(Qt::Checked);
            dialogo.findChild<QPushButton *>(pBotao)->click();
        });
        TfrmConfiguraMeuMenu::setConfiguraMeuMenu(banco.Conexao(), u"JOAO"_s, menu, u"TRV"_s);
    }

    QStringList meuMenu() const
    {
        QStringList itens;
        const QAction *primeiro = menu.actions().first();
        if (primeiro->text() != u"M&eu Menu"_s)
            return {};
        for (const QAction *item : primeiro->menu()->actions())
            itens << item->text() + (item->isEnabled() ? QString() : u" (desabilitada)"_s);
        return itens;
    }

    /// MEUMENU as "USUARIO SISTEMAC OPCAOMENU EXTENSO" lines, sorted.
    QStringList meuMenuGravado()
    {
        QStringList linhas;
        const QString todas = banco.Le(
            u"SELECT LIST(TRIM(USUARIO) || ' ' || TRIM(SISTEMAC) || ' ' || TRIM(OPCAOMENU) || ' ' "
            "|| TRIM(EXTENSO), '|') FROM (SELECT * FROM MEUMENU ORDER BY 1, 2, 3)"_s);
        return todas.isEmpty() ? QStringList() : todas.split(u'|');
    }

    TBancoDoLogin banco;
    QMenuBar menu;
    QAction *produtos = nullptr;
    int produtosAbertos = 0;
};

} // namespace

TEST_F(TMeuMenuTest, MarcadasVaoParaOMeuMenuDoUsuarioEmOrdemDeNome)
{
    TMensagensGravadas mensagens;
    QStringList linhasDoDialogo;
    configura({u"Cadastros->Produtos"_s, u"Cadastros->Clientes"_s, u"Movimento->Notas->Entrada"_s},
              u"btOk"_s, [&](TfrmConfiguraMeuMenu &pDialogo) {
                  EXPECT_EQ(pDialogo.windowTitle(), u"Opção de Menu"_s);
                  for (int i = 0; i < pDialogo.OpcaoMenu->count(); ++i)
                      linhasDoDialogo << pDialogo.OpcaoMenu->item(i)->text();
              });
    EXPECT_EQ(linhasDoDialogo,
              (QStringList{u"Cadastros->Produtos"_s, u"Cadastros->Clientes"_s,
                           u"Movimento->Notas->Entrada"_s, u"Utilitários->Sair"_s}));
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_EQ(meuMenuGravado(),
              (QStringList{u"JOAO TRV CDCLI Clientes"_s, u"JOAO TRV CDPROD Produtos"_s,
                           u"JOAO TRV NFENT Entrada"_s}));
    EXPECT_EQ(meuMenu(), (QStringList{u"Configuração"_s, u"-"_s, u"Clientes (desabilitada)"_s,
                                      u"Entrada"_s, u"Produtos"_s}));
    // An entry of My Menu runs the entry it stands for.
    menu.actions().first()->menu()->actions().last()->trigger();
    EXPECT_EQ(produtosAbertos, 1);
    // Opening the dialog again shows the stored ticks; unticking removes the row.
    aoAbrirModal([](QDialog &pDialogo) {
        auto &dialogo = static_cast<TfrmConfiguraMeuMenu &>(pDialogo);
        EXPECT_EQ(dialogo.OpcaoMenu->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(dialogo.OpcaoMenu->item(3)->checkState(), Qt::Unchecked);
        dialogo.OpcaoMenu->item(1)->setCheckState(Qt::Unchecked);
        dialogo.btOk->click();
    });
    TfrmConfiguraMeuMenu::setConfiguraMeuMenu(banco.Conexao(), u"JOAO"_s, menu, u"TRV"_s);
    EXPECT_EQ(meuMenu(), (QStringList{u"Configuração"_s, u"-"_s, u"Entrada"_s, u"Produtos"_s}));
    EXPECT_EQ(menu.actions().size(), 5); // one My Menu, the four menus
}

TEST_F(TMeuMenuTest, SairDepoisDeMarcarPerguntaENaoDeixaTudoComoEstava)
{
    TMensagensGravadas mensagens;
    configura({u"Cadastros->Produtos"_s}, u"btOk"_s);
    const QStringList antes = meuMenu();
    mensagens.respondePerguntas({false});
    configura({u"Movimento->Notas->Entrada"_s}, u"btSair"_s,
              [](TfrmConfiguraMeuMenu &pDialogo) { pDialogo.ckOrdenarMenus->setChecked(true); });
    EXPECT_EQ(mensagens.perguntas(), QStringList{u"Deseja salvar as alterações?"_s});
    EXPECT_EQ(meuMenuGravado(), QStringList{u"JOAO TRV CDPROD Produtos"_s});
    EXPECT_EQ(meuMenu(), antes);
    EXPECT_EQ(banco.Le(u"SELECT ORDENAMENU FROM CADUSUA WHERE USUARIO = 'JOAO'"_s), u"N"_s);
    // Yes stores the entry and shows it.
    mensagens.respondePerguntas({true});
    configura({u"Movimento->Notas->Entrada"_s}, u"btSair"_s);
    EXPECT_EQ(meuMenuGravado(),
              (QStringList{u"JOAO TRV CDPROD Produtos"_s, u"JOAO TRV NFENT Entrada"_s}));
    EXPECT_EQ(meuMenu(), (QStringList{u"Configuração"_s, u"-"_s, u"Entrada"_s, u"Produtos"_s}));
}

TEST_F(TMeuMenuTest, SairSemMudarGuardaAOrdenacaoSemPerguntar)
{
    TMensagensGravadas mensagens;
    configura({}, u"btSair"_s,
              [](TfrmConfiguraMeuMenu &pDialogo) { pDialogo.ckOrdenarMenus->click(); });
    EXPECT_TRUE(mensagens.perguntas().isEmpty());
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Somente a partir do próximo acesso ao sistema os menus serão "
                          "organizados."_s});
    EXPECT_EQ(banco.Le(u"SELECT ORDENAMENU FROM CADUSUA WHERE USUARIO = 'JOAO'"_s), u"S"_s);
    EXPECT_TRUE(meuMenuGravado().isEmpty());
}

TEST_F(TMeuMenuTest, LinhasDeOutroModuloOuUsuarioNaoAparecem)
{
    banco.Executa({u"INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) VALUES "
                   "('JOAO', 'FAT', 'CDPROD', 'Produtos')"_s,
                   u"INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) VALUES "
                   "('MARIA', 'TRV', 'NFENT', 'Entrada')"_s,
                   u"INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) VALUES "
                   "('JOAO', 'TRV', 'SAIR1', 'Sair')"_s});
    TfrmConfiguraMeuMenu::PMontaMeuMenu(banco.Conexao(), u"JOAO"_s, menu, u"TRV"_s);
    EXPECT_EQ(meuMenu(), (QStringList{u"Configuração"_s, u"-"_s, u"Sair"_s}));
    // Built again at the next login: still one My Menu.
    TfrmConfiguraMeuMenu::PMontaMeuMenu(banco.Conexao(), u"JOAO"_s, menu, u"TRV"_s);
    EXPECT_EQ(menu.actions().size(), 5);
}

TEST_F(TMeuMenuTest, FalhaNaoDeixaMetadeGravadaNemMexeNaTransacaoDeQuemChamou)
{
    banco.Executa({u"CREATE EXCEPTION E_MEUMENU_TESTE 'entrada recusada'"_s,
                   u"CREATE TRIGGER MEUMENU_TESTE FOR MEUMENU BEFORE INSERT AS BEGIN IF "
                   "(NEW.OPCAOMENU = 'NFENT') THEN EXCEPTION E_MEUMENU_TESTE; END"_s});
    TMensagensGravadas mensagens;
    EXPECT_ANY_THROW(
        configura({u"Cadastros->Produtos"_s, u"Movimento->Notas->Entrada"_s}, u"btOk"_s));
    EXPECT_TRUE(meuMenuGravado().isEmpty());
    EXPECT_FALSE(banco.Conexao().EmTransacao());
    // Inside a caller's transaction: its work is neither committed nor undone here.
    banco.Conexao().IniciaTransacao();
    TQueryBdeDbExpress nome(banco.Conexao());
    nome.SQL(u"UPDATE CADUSUA SET NOME = 'Joao da Silva' WHERE USUARIO = 'JOAO'"_s);
    nome.ExecSql();
    EXPECT_ANY_THROW(
        configura({u"Cadastros->Produtos"_s, u"Movimento->Notas->Entrada"_s}, u"btOk"_s));
    EXPECT_TRUE(banco.Conexao().EmTransacao());
    configura({u"Cadastros->Produtos"_s}, u"btOk"_s);
    EXPECT_TRUE(banco.Conexao().EmTransacao());
    banco.Conexao().CancelaTransacao();
    EXPECT_TRUE(meuMenuGravado().isEmpty());
    EXPECT_EQ(banco.Le(u"SELECT COALESCE(NOME, '') FROM CADUSUA WHERE USUARIO = 'JOAO'"_s),
              QString());
}
