#include "shell/startup/UMenuPrin.h"

#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/session/ClassParametrosMenu.h"
#include "platform/ui/TImage.h"
#include "security/login/SenhaIni.h"
#include "security/menu/ConfiguraMeuMenu.h"
#include "security/menu/UPelvoraDesktop.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TEscolhaArquivoDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Enabled entries that open something, by name, and the captions of every entry shown; My
/// Menu, built after the rights, is left out.
void percorre(const QList<QAction *> &pItens, QStringList &pHabilitadas, QStringList &pCaptions)
{
    for (QAction *item : pItens) {
        if (item->isSeparator() || !item->isVisible()
            || item->property(PropriedadeTag).toInt() == -1)
            continue;
        if (item->menu()) {
            percorre(item->menu()->actions(), pHabilitadas, pCaptions);
            continue;
        }
        pCaptions << item->text();
        if (item->isEnabled())
            pHabilitadas << item->objectName();
    }
}

QStringList habilitadas(TMenuPrin &pJanela)
{
    QStringList nomes, captions;
    percorre(pJanela.menuBar()->actions(), nomes, captions);
    nomes.sort();
    return nomes;
}

class TMenuPrinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        janela = std::make_unique<TMenuPrin>(banco.Conexao());
        janela->DefineEncerramento([this] { encerrou = true; });
        janela->FormCreate();
    }
    void TearDown() override { TParametrosMenu::DefinePrimeiroParametro(std::nullopt); }

    /// The first activation, with the login screen answered as a user would.
    void entra(const QString &pUsuario, const QString &pSenha, const QString &pFilial)
    {
        aoAbrirModal([&](QDialog &pDialogo) {
            auto &tela = static_cast<TTelaSenha &>(pDialogo);
            tela.Usuario->setText(pUsuario);
            tela.Senha->setText(pSenha);
            tela.CodEmpresa->setText(pFilial);
            tela.BtOk->click();
        });
        janela->FormActivate();
    }

    /// A screen open in the child-window area.
    void abreFilha(const QString &pNome)
    {
        auto *tela = new QWidget;
        tela->setObjectName(pNome);
        janela->Area()->addSubWindow(tela)->show();
    }

    TBancoDoLogin banco;
    std::unique_ptr<TMenuPrin> janela;
    bool encerrou = false;
};

} // namespace

TEST_F(TMenuPrinTest, UsuarioComDireitosLimitadosVeSoAsEntradasPermitidas)
{
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s);
    ASSERT_TRUE(janela->Logado());
    // TELASENH and INFVER by their rows; Sair always. CDPROD is allowed but its screen is not
    // part of the program yet; ATUALBD1 has level 0 here (its level 3 is another module's).
    EXPECT_EQ(habilitadas(*janela), (QStringList{u"INFVER"_s, u"Sair1"_s, u"TelaSenh"_s}));
    // My Menu comes first, with its configuration entry.
    const QAction *meuMenu = janela->menuBar()->actions().first();
    EXPECT_EQ(meuMenu->text(), u"M&eu Menu"_s);
    EXPECT_EQ(meuMenu->menu()->actions().first()->text(), u"Configuração"_s);
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FCdProd"_s), u"3"_s);
    EXPECT_EQ(funcoes::NivelAcessoForm(u"AtualBD"_s), u"0"_s);
    // The menus above an allowed entry open, so its caption shows even when it is disabled.
    EXPECT_TRUE(janela->menuBar()->findChild<QMenu *>(u"SmProd"_s)->menuAction()->isEnabled());
    EXPECT_FALSE(janela->menuBar()->findChild<QMenu *>(u"Consulta"_s)->menuAction()->isEnabled());
    EXPECT_FALSE(janela->Entrada(u"CvMatPrd"_s)->isVisible());
    EXPECT_FALSE(janela->Entrada(u"RelRequi"_s)->isVisible());
    EXPECT_EQ(janela->TextoPainel(2), u"JOAO"_s);
    EXPECT_EQ(janela->TextoPainel(1), u"Comercial Teste/01-Matriz"_s);
    // A toolbar button follows its entry.
    EXPECT_FALSE(janela->findChild<QToolButton *>(u"SpCadProd"_s)->isEnabled());
    EXPECT_TRUE(janela->findChild<QToolButton *>(u"Sair"_s)->isEnabled());
}

TEST_F(TMenuPrinTest, EntradasSemTelaMostramSeuCaptionDesabilitadas)
{
    TMensagensGravadas mensagens;
    entra(u"ADMIN"_s, u"ADMIN"_s, u"01"_s);
    QStringList nomes, captions;
    percorre(janela->menuBar()->actions(), nomes, captions);
    EXPECT_TRUE(captions.contains(u"Pr&odutos"_s));
    EXPECT_TRUE(captions.contains(u"Entrada de Produtos"_s));
    EXPECT_FALSE(janela->Entrada(u"CdProd"_s)->isEnabled());
    EXPECT_TRUE(janela->Entrada(u"AtualBD1"_s)->isEnabled());
    EXPECT_TRUE(janela->Entrada(u"CvMatPrd"_s)->isVisible());
}

TEST_F(TMenuPrinTest, FaleComOCRCAbreOFormularioUmaVez)
{
    TMensagensGravadas mensagens;
    entra(u"ADMIN"_s, u"ADMIN"_s, u"01"_s);
    ASSERT_TRUE(janela->Entrada(u"FaleCRC"_s)->isEnabled());
    janela->Entrada(u"FaleCRC"_s)->trigger();
    janela->Entrada(u"FaleCRC"_s)->trigger();
    ASSERT_EQ(janela->Area()->subWindowList().size(), 1);
    EXPECT_EQ(janela->Area()->subWindowList().first()->widget()->objectName(),
              u"frmFaleComCRC"_s);
}

TEST_F(TMenuPrinTest, KardexAbrePeloMenuEPelaBarraUmaVez)
{
    TMensagensGravadas mensagens;
    entra(u"ADMIN"_s, u"ADMIN"_s, u"01"_s);
    ASSERT_TRUE(janela->Entrada(u"CoMovPro"_s)->isEnabled());
    janela->Entrada(u"CoMovPro"_s)->trigger();
    janela->findChild<QToolButton *>(u"SpKardex"_s)->click();
    ASSERT_EQ(janela->Area()->subWindowList().size(), 1);
    EXPECT_EQ(janela->Area()->subWindowList().first()->widget()->objectName(), u"FCoKardex"_s);
}

TEST_F(TMenuPrinTest, ImagemDeFundoGravadaAmpliadaELimpa)
{
    TMensagensGravadas mensagens;
    banco.Executa({u"CREATE TABLE IMAGEMFUNDO (USUARIO VARCHAR(10), IMAGEM BLOB SUB_TYPE 0)"_s});
    entra(u"ADMIN"_s, u"ADMIN"_s, u"01"_s);
    // No default picture is set up: the background is plain and nothing can be cleared.
    EXPECT_TRUE(janela->Image->Picture().isNull());
    EXPECT_FALSE(janela->LimpaImagem->isEnabled());
    EXPECT_FALSE(janela->Ampliar1->isEnabled());

    TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(u"fundo.jpg"_s);
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    ASSERT_TRUE(imagem.save(arquivo, "JPG"));
    {
        TEscolhaArquivoDeTeste escolha(arquivo);
        janela->GravaImagem->trigger();
        ASSERT_EQ(escolha.pedidos().size(), 1);
        EXPECT_TRUE(escolha.pedidos().first().abrir);
    }
    EXPECT_EQ(janela->Image->Picture().size(), QSize(40, 30));
    EXPECT_TRUE(janela->LimpaImagem->isEnabled());
    EXPECT_FALSE(janela->Image->Stretch());
    janela->Ampliar1->trigger();
    EXPECT_TRUE(janela->Ampliar1->isChecked());
    EXPECT_TRUE(janela->Image->Stretch());

    // The next activation reads the stored picture again.
    janela->Image->setPicture(QImage());
    janela->FormActivate();
    EXPECT_EQ(janela->Image->Picture().size(), QSize(40, 30));

    janela->LimpaImagem->trigger();
    EXPECT_TRUE(janela->Image->Picture().isNull());
    EXPECT_FALSE(janela->LimpaImagem->isEnabled());
    EXPECT_FALSE(janela->Ampliar1->isChecked());
    EXPECT_TRUE(mensagens.erros().isEmpty());
}

TEST_F(TMenuPrinTest, PopupDaImagemVazioComJanelaFilhaAberta)
{
    TMensagensGravadas mensagens;
    entra(u"ADMIN"_s, u"ADMIN"_s, u"01"_s);
    janela->PImagemPopup();
    for (QAction *entrada : janela->PImagem->actions())
        EXPECT_TRUE(entrada->isVisible());
    janela->Entrada(u"FaleCRC"_s)->trigger();
    janela->PImagemPopup();
    for (QAction *entrada : janela->PImagem->actions())
        EXPECT_FALSE(entrada->isVisible());
}

TEST_F(TMenuPrinTest, TrocaDeUsuarioRefazOsMenus)
{
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s);
    ASSERT_FALSE(janela->Entrada(u"AtualBD1"_s)->isEnabled());
    aoAbrirModal([](QDialog &pDialogo) {
        auto &tela = static_cast<TTelaSenha &>(pDialogo);
        tela.Usuario->setText(u"ADMIN"_s);
        tela.Senha->setText(u"ADMIN"_s);
        tela.CodEmpresa->setText(u"02"_s);
        tela.BtOk->click();
    });
    janela->btSenhaIniClick();
    EXPECT_TRUE(janela->Entrada(u"AtualBD1"_s)->isEnabled());
    EXPECT_EQ(janela->TextoPainel(2), u"ADMIN"_s);
    EXPECT_EQ(janela->TextoPainel(1), u"Comercial Teste/02-Filial Sul"_s);
    EXPECT_TRUE(janela->MTrocouUsuario);
}

TEST_F(TMenuPrinTest, TrocasRecusadasComJanelaFilhaAberta)
{
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s);
    abreFilha(u"FCdProd"_s);
    janela->btSenhaIniClick();
    janela->PTrocaEmpresaClick(u"0&2 -  Filial Sul"_s);
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"Para trocar de empresa ou de usuário\ré necessário fechar todas as "
                           "janelas abertas no sistema!"_s,
                           u"Para trocar de empresa você tem que fechar todas as janelas abertas "
                           "no sistema!"_s}));
    EXPECT_EQ(funcoes::UsuarioAtual, u"JOAO"_s);
    EXPECT_EQ(funcoes::CodEmpresaAtual, u"01"_s);
    // The branch already logged changes nothing, even with a child open.
    mensagens.limpa();
    janela->PTrocaEmpresaClick(u"01 -  Matriz"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TMenuPrinTest, FechamentoRecusadoComTelaDeNotasAberta)
{
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s);
    abreFilha(u"FDigEmNf"_s);
    abreFilha(u"FCdProd"_s);
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"O Pelvora não pode ser encerrado.\rMotivo: a tela de \"Digitação "
                          "Emissão de Notas\" está aberta.\rFeche a tela antes de encerrar o "
                          "sistema."_s});
    EXPECT_EQ(janela->Area()->subWindowList().size(), 2);
}

TEST_F(TMenuPrinTest, FechamentoFechaAsOutrasTelas)
{
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s);
    abreFilha(u"FCdProd"_s);
    abreFilha(u"FCoKardex"_s);
    EXPECT_TRUE(janela->close());
    EXPECT_TRUE(janela->Area()->subWindowList().isEmpty());
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TMenuPrinTest, ComandoConfereODireitoAoRodar)
{
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s);
    QAction *atualiza = janela->Entrada(u"AtualBD1"_s);
    atualiza->setEnabled(true); // enabled by some other road than the rights
    atualiza->trigger();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Usuário sem permissão de acesso a esta opção."_s});
    EXPECT_TRUE(janela->Area()->subWindowList().isEmpty());
}

TEST_F(TMenuPrinTest, LinkQueNaoEhDaWebNaoAbre)
{
    banco.Executa({u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                   "('LINKINFORMATIVOVERSAO', 'S', 'file:///etc/passwd') MATCHING "
                   "(ID_DESCRICAO)"_s});
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s);
    janela->Entrada(u"INFVER"_s)->trigger();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Ocorreu um erro ao tentar abrir o informativo de versão: \rEndereço "
                          "inválido: file:///etc/passwd"_s});
}

TEST_F(TMenuPrinTest, LoginDoLancadorEntraSemATela)
{
    TMensagensGravadas mensagens;
    TParametrosMenu::DefinePrimeiroParametro(TParametrosMenu::FEncriptaParametros(
        u"JOAO"_s, u"123"_s, u"02"_s, QDate::currentDate().toString(u"dd/MM/yyyy"_s)));
    janela->FormActivate();
    EXPECT_TRUE(janela->Logado());
    EXPECT_EQ(funcoes::CodEmpresaAtual, u"02"_s);
    EXPECT_EQ(habilitadas(*janela), (QStringList{u"INFVER"_s, u"Sair1"_s, u"TelaSenh"_s}));
}

TEST_F(TMenuPrinTest, BuscarMenuListaAsEntradasQueOUsuarioPodeUsar)
{
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s, u"01"_s);
    ASSERT_TRUE(janela->Logado());
    auto *busca = janela->findChild<QToolButton *>(u"spdBuscaMenu"_s);
    ASSERT_TRUE(busca->isEnabled());
    QStringList achadas;
    aoAbrirModal([&achadas](QDialog &pDialogo) {
        auto &janelaBusca = static_cast<TfPelvoraDesktop &>(pDialogo);
        for (const TLinhaMenu &linha : janelaBusca.Visiveis())
            achadas << linha.Menu;
        janelaBusca.reject();
    });
    busca->click();
    achadas.sort();
    EXPECT_EQ(achadas, (QStringList{u"INFVER"_s, u"Sair1"_s, u"TelaSenh"_s}));
}
