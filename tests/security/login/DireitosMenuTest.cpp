#include "security/login/DireitosMenu.h"

#include "core/funcoes/funcoes.Acessos.h"
#include "core/session/USessao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QAction *entradaDireitosMenu(QMenu &pMenu, const QString &pNome, const QString &pDica,
                             const QString &pCaption = u"Entrada"_s)
{
    QAction *acao = pMenu.addAction(pCaption);
    acao->setObjectName(pNome);
    DefineDicaDaOpcao(*acao, pDica);
    return acao;
}

QStringList habilitadas(const QList<QAction *> &pItens)
{
    QStringList nomes;
    for (QAction *item : pItens) {
        if (item->menu())
            nomes << habilitadas(item->menu()->actions());
        else if (!item->isSeparator() && item->isEnabled())
            nomes << item->objectName();
    }
    return nomes;
}

class TDireitosMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QMenu *cadastros = menu.addMenu(u"C&adastros"_s);
        entradaDireitosMenu(*cadastros, u"CdProd"_s, u"FCdProd"_s);
        entradaDireitosMenu(*cadastros, u"ConPreEs"_s, u"FConEstFiliais;FCoPreEs"_s);
        entradaDireitosMenu(*cadastros, u"PREVENDA"_s, u"FPreVenda"_s);
        QMenu *utilitarios = menu.addMenu(u"&Utilitários"_s);
        entradaDireitosMenu(*utilitarios, u"Sair1"_s, u"Sair"_s, u"&Sair"_s);
        funcoes::CarregaTabelaAcessos(conexao);
    }

    TFbConexao conexao; // the rights table reads nothing
    QMenuBar menu;
};

} // namespace

TEST_F(TDireitosMenuTest, SemDireitosSoASaidaFicaHabilitada)
{
    const TDireitosUsuario direitos(false, {});
    TDireitosMenu(direitos).Aplica(menu);
    EXPECT_EQ(habilitadas(menu.actions()), QStringList{u"Sair1"_s});
    EXPECT_FALSE(menu.actions().at(0)->isEnabled());
}

TEST_F(TDireitosMenuTest, DicaComDuasTelasGravaONivelDeAmbas)
{
    const TDireitosUsuario direitos(false, {{u"CONPREES"_s, u"2"_s}, {u"DAV"_s, u"1"_s}});
    TDireitosMenu passe(direitos);
    EXPECT_TRUE(passe.Aplica(menu));
    EXPECT_EQ(habilitadas(menu.actions()),
              (QStringList{u"ConPreEs"_s, u"PREVENDA"_s, u"Sair1"_s}));
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FConEstFiliais"_s), u"2"_s);
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FCOPREES"_s), u"2"_s);
    // An option named PREVENDA without its own row takes the level of DAV.
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FPreVenda"_s), u"1"_s);
    EXPECT_EQ(passe.NivelDaOpcao(u"conprees"_s), u"2"_s);
    EXPECT_TRUE(menu.actions().at(0)->isEnabled());
}

TEST_F(TDireitosMenuTest, EntradaSemTelaFicaDesabilitadaMasGravaODireito)
{
    menu.findChild<QAction *>(u"CdProd"_s)->setProperty(PropriedadeSemTela, true);
    const TDireitosUsuario direitos(false, {{u"CDPROD"_s, u"3"_s}});
    TDireitosMenu passe(direitos);
    passe.Aplica(menu);
    EXPECT_EQ(habilitadas(menu.actions()), QStringList{u"Sair1"_s});
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FCdProd"_s), u"3"_s);
    // Its menu opens, so the caption of the entry can be seen.
    EXPECT_TRUE(menu.actions().at(0)->isEnabled());
}

TEST_F(TDireitosMenuTest, EntradasQueQuebramAsRegrasEncerram)
{
    struct Caso
    {
        const char *nome;
        QString entrada;
        QString dica;
        QString mensagem;
    };
    const Caso casos[] = {
        {"nome com nove letras", u"CadUsuari"_s, u"CadUsuarios"_s,
         u"O item de menu CADUSUARI: Entrada possui mais de 8 caracteres.\rAltere esse item "
         "para iniciar o sistema."_s},
        {"entrada sem dica", u"CadUsu"_s, QString(),
         u"O item de menu CADUSU: Entrada Está sem o hint definido.\r Preencha o campo hint "
         "com o nome do form."_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QMenuBar barra;
        entradaDireitosMenu(*barra.addMenu(u"C&adastros"_s), caso.entrada, caso.dica);
        TMensagensGravadas mensagens;
        const TDireitosUsuario direitos(true, {});
        EXPECT_THROW(TDireitosMenu(direitos).Aplica(barra), EMenuInvalido);
        ASSERT_EQ(mensagens.todas().size(), 1);
        EXPECT_EQ(mensagens.todas().at(0).titulo, u"Informação"_s);
        EXPECT_EQ(mensagens.erros(), QStringList{caso.mensagem});
    }
}
