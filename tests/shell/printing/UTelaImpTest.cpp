#include "shell/printing/UTelaImp.h"
#include "core/funcoes/funcoes.ImpressoraTexto.h"
#include "core/funcoes/funcoes.Sistema.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasTelas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <class T> T *controleTelaImp(const TTelaImp &pTela, const QString &pNome)
{
    return pTela.findChild<T *>(pNome);
}

void digita(QLineEdit *pEdit, const QString &pTexto)
{
    pEdit->setText(pTexto);
    emit pEdit->textEdited(pTexto);
    emit pEdit->editingFinished();
}

// The shared print state goes back to a report's defaults when the test ends.
struct TEstadoImpressaoLimpo
{
    ~TEstadoImpressaoLimpo()
    {
        funcoes::PaginasImpressao.clear();
        funcoes::ArquivoPaginas.clear();
        funcoes::TodasPaginas = true;
        funcoes::ImprimeArquivoSalvo = false;
    }
};

// A database holding the configuration of the report "FRelTest" for every computer.
class TTelaImpTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TTelaImp tela{banco.Conexao()};

    void SetUp() override
    {
        CriaTabelasTelas(banco, {u"RELATORP"_s, u"RLPADRAO"_s, u"PARACAD"_s});
        banco.Executa(
            u"INSERT INTO PARACAD (CODEMPRESA, CONFIGIMPRESSORAPORFILIAL) VALUES ('01', 'N')"_s);
        Util::GlobalVAR::DefineModuloSistemaAtual(Util::Enum::TModuloSistema::TRV);
        configuracao(u"FRelTest"_s, u"*DEFAULT*"_s);
        tela.MNomeForm = u"FRelTest"_s;
    }
    void TearDown() override
    {
        funcoes::NomeFormImpressao.clear();
        funcoes::ControlaConfigImpressao = false;
    }
    void configuracao(const QString &pOpcao, const QString &pLocal)
    {
        banco.Executa(u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, TAMANHOFORM) "
                      "VALUES ('TRV', '%1', '%2', 66)"_s.arg(pOpcao, pLocal));
    }
};

} // namespace

TEST_F(TTelaImpTest, EscRespondeCancelar)
{
    tela.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&tela, &esc);
    EXPECT_EQ(tela.OpcaoImpressao(), u"C"_s);
    EXPECT_FALSE(tela.isVisible());
}

TEST_F(TTelaImpTest, VisualizarLevaPaginasEArquivoAoEstadoDeImpressao)
{
    TEstadoImpressaoLimpo limpo;
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    tela.MIntervaloIni = u"1;3"_s;
    tela.show();
    EXPECT_TRUE(controleTelaImp<QRadioButton>(tela, u"pgPaginas"_s)->isChecked());
    controleTelaImp<QPushButton>(tela, u"BtArqPag"_s)->click();
    controleTelaImp<QCheckBox>(tela, u"cbSalvarArq"_s)->click();
    digita(controleTelaImp<QLineEdit>(tela, u"edSalvarArq"_s), pasta.Arquivo(u"relatorio.txt"_s));
    controleTelaImp<QPushButton>(tela, u"BtVisualizar"_s)->click();
    EXPECT_EQ(tela.OpcaoImpressao(), u"V"_s);
    EXPECT_EQ(funcoes::PaginasImpressao, u"1;3"_s);
    EXPECT_FALSE(funcoes::TodasPaginas);
    EXPECT_EQ(funcoes::ArquivoPaginas, pasta.Arquivo(u"relatorio.txt"_s));
    EXPECT_FALSE(funcoes::ImprimeArquivoSalvo);
    EXPECT_TRUE(tela.MIntervaloIni.isEmpty()); // a report sets it before every showing
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TTelaImpTest, IntervaloInvalidoAvisaEEsvazia)
{
    TMensagensGravadas mensagens;
    tela.show();
    auto *paginas = controleTelaImp<QLineEdit>(tela, u"edPaginas"_s);
    digita(paginas, u"5-3"_s);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Intervalo de páginas inválido!"_s});
    EXPECT_TRUE(paginas->text().isEmpty());
}

TEST_F(TTelaImpTest, ValidaNomesDeArquivo)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    tela.show();
    QLineEdit edit;
    edit.setText(pasta.Arquivo(u"relatorio.doc"_s));
    EXPECT_TRUE(tela.FValidaArquivo(&edit, u"S"_s));
    EXPECT_EQ(edit.text(), pasta.Arquivo(u"relatorio.txt"_s));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Os Arquivos devem ser do Tipo Texto (.txt)!"_s});

    mensagens.limpa();
    edit.setText(pasta.Arquivo(u"nao/existe/relatorio.txt"_s));
    EXPECT_FALSE(tela.FValidaArquivo(&edit, u"S"_s));
    edit.setText(pasta.Arquivo(u"salvo.txt"_s));
    EXPECT_FALSE(tela.FValidaArquivo(&edit, u"I"_s));
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"Nome de arquivo inválido!\rVerifique se o caminho informado existe."_s,
                           u"Este arquivo não existe no diretório atual!"_s}));

    // An existing file to save over is asked about first.
    mensagens.limpa();
    mensagens.respondePerguntas({true});
    edit.setText(pasta.Escreve(u"existe.txt"_s, "x"));
    EXPECT_TRUE(tela.FValidaArquivo(&edit, u"S"_s));
    EXPECT_EQ(mensagens.perguntas(), QStringList{u"Arquivo já existente. Deseja substituí-lo ?"_s});
}

TEST_F(TTelaImpTest, ImprimirArquivoSalvoDesmarcaSalvar)
{
    TEstadoImpressaoLimpo limpo;
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    tela.show();
    controleTelaImp<QPushButton>(tela, u"BtArqPag"_s)->click();
    controleTelaImp<QCheckBox>(tela, u"cbSalvarArq"_s)->click();
    controleTelaImp<QLineEdit>(tela, u"edSalvarArq"_s)->setText(pasta.Arquivo(u"novo.txt"_s));
    controleTelaImp<QCheckBox>(tela, u"cbImprimirArq"_s)->click();
    EXPECT_FALSE(controleTelaImp<QCheckBox>(tela, u"cbSalvarArq"_s)->isChecked());
    EXPECT_TRUE(controleTelaImp<QLineEdit>(tela, u"edSalvarArq"_s)->text().isEmpty());
    const QString salvo = pasta.Escreve(u"salvo.txt"_s, "[Pag1 INICIO]\r\n");
    digita(controleTelaImp<QLineEdit>(tela, u"edImprimirArq"_s), salvo);
    controleTelaImp<QPushButton>(tela, u"BtImprimir"_s)->click();
    EXPECT_EQ(tela.OpcaoImpressao(), u"I"_s);
    EXPECT_TRUE(funcoes::ImprimeArquivoSalvo);
    EXPECT_EQ(funcoes::ArquivoPaginas, salvo);
    EXPECT_TRUE(funcoes::TodasPaginas);
}

TEST_F(TTelaImpTest, ProcuraAConfiguracaoGuardadaDoRelatorio)
{
    const QString naoConfigurado =
        u"Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo."_s;
    struct TCaso
    {
        const char *nome;
        QString nomeForm;
        QString nomeFormImpressao;
        QString linhaLocal; // a row of this computer only, under this key
        QStringList informacoes;
    };
    const TCaso casos[] = {
        {"chave de 17 letras vale pelas 8 primeiras", u"FRelTestMensalAno"_s, {}, {}, {}},
        {"sem configuracao", u"FRelNova"_s, {}, {}, {naoConfigurado}},
        {"so a linha deste computador", u"FRelLoca"_s, {}, u"FRelLoca"_s, {}},
        {"chave da impressao vale inteira",
         u"FRelTest"_s,
         u"FRelTestMensal"_s,
         {},
         {naoConfigurado}},
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (!caso.linhaLocal.isEmpty())
            configuracao(caso.linhaLocal, funcoes::NomeComputador());
        funcoes::NomeFormImpressao = caso.nomeFormImpressao;
        TMensagensGravadas mensagens;
        TTelaImp outra(banco.Conexao());
        outra.MNomeForm = caso.nomeForm;
        outra.show();
        EXPECT_EQ(mensagens.informacoes(), caso.informacoes);
        outra.close();
    }
}

TEST_F(TTelaImpTest, RelatorioPorModeloDesligaConfigurarEArquivo)
{
    tela.MFastReport = true;
    tela.show();
    EXPECT_FALSE(controleTelaImp<QPushButton>(tela, u"BtConfigurar"_s)->isEnabled());
    EXPECT_FALSE(controleTelaImp<QPushButton>(tela, u"BtArqPag"_s)->isEnabled());
    EXPECT_TRUE(controleTelaImp<QPushButton>(tela, u"BtImprimir"_s)->isEnabled());
}

TEST_F(TTelaImpTest, ParacadDecideSeConfigurarFicaDisponivel)
{
    banco.Executa(u"ALTER TABLE PARACAD ADD CONFIGURAR VARCHAR(1)"_s);
    struct TCaso
    {
        bool controla;
        const char *configurar;
        bool habilitado;
    } const casos[] = {{true, "S", false}, {true, "N", true}, {false, "S", true}};
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.configurar);
        banco.Executa(
            u"UPDATE PARACAD SET CONFIGURAR = '%1'"_s.arg(QString::fromLatin1(caso.configurar)));
        funcoes::ControlaConfigImpressao = caso.controla;
        TTelaImp outra(banco.Conexao());
        outra.MNomeForm = u"FRelTest"_s;
        outra.show();
        EXPECT_EQ(controleTelaImp<QPushButton>(outra, u"BtConfigurar"_s)->isEnabled(),
                  caso.habilitado);
        outra.close();
    }
}

TEST_F(TTelaImpTest, ConfigurarAbreAConfiguracaoDoRelatorio)
{
    tela.show();
    QString aberta;
    aoAbrirModal([&aberta](QDialog &pDialogo) {
        aberta = pDialogo.windowTitle();
        pDialogo.reject();
    });
    controleTelaImp<QPushButton>(tela, u"BtConfigurar"_s)->click();
    EXPECT_EQ(aberta, u"Configurar Impressão"_s);
    EXPECT_TRUE(tela.isVisible());
}
