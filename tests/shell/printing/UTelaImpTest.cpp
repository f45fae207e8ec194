#include "shell/printing/UTelaImp.h"
#include "core/funcoes/funcoes.ImpressoraTexto.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <class T> T *controle(const TTelaImp &pTela, const QString &pNome)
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

} // namespace

TEST(TTelaImpTest, EscRespondeCancelar)
{
    TTelaImp tela;
    tela.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&tela, &esc);
    EXPECT_EQ(tela.OpcaoImpressao(), u"C"_s);
    EXPECT_FALSE(tela.isVisible());
}

TEST(TTelaImpTest, VisualizarLevaPaginasEArquivoAoEstadoDeImpressao)
{
    TEstadoImpressaoLimpo limpo;
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TTelaImp tela;
    tela.MIntervaloIni = u"1;3"_s;
    tela.show();
    EXPECT_TRUE(controle<QRadioButton>(tela, u"pgPaginas"_s)->isChecked());
    controle<QPushButton>(tela, u"BtArqPag"_s)->click();
    controle<QCheckBox>(tela, u"cbSalvarArq"_s)->click();
    digita(controle<QLineEdit>(tela, u"edSalvarArq"_s), pasta.Arquivo(u"relatorio.txt"_s));
    controle<QPushButton>(tela, u"BtVisualizar"_s)->click();
    EXPECT_EQ(tela.OpcaoImpressao(), u"V"_s);
    EXPECT_EQ(funcoes::PaginasImpressao, u"1;3"_s);
    EXPECT_FALSE(funcoes::TodasPaginas);
    EXPECT_EQ(funcoes::ArquivoPaginas, pasta.Arquivo(u"relatorio.txt"_s));
    EXPECT_FALSE(funcoes::ImprimeArquivoSalvo);
    EXPECT_TRUE(tela.MIntervaloIni.isEmpty()); // a report sets it before every showing
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST(TTelaImpTest, IntervaloInvalidoAvisaEEsvazia)
{
    TMensagensGravadas mensagens;
    TTelaImp tela;
    tela.show();
    auto *paginas = controle<QLineEdit>(tela, u"edPaginas"_s);
    digita(paginas, u"5-3"_s);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Intervalo de páginas inválido!"_s});
    EXPECT_TRUE(paginas->text().isEmpty());
}

TEST(TTelaImpTest, ValidaNomesDeArquivo)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TTelaImp tela;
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

TEST(TTelaImpTest, ImprimirArquivoSalvoDesmarcaSalvar)
{
    TEstadoImpressaoLimpo limpo;
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TTelaImp tela;
    tela.show();
    controle<QPushButton>(tela, u"BtArqPag"_s)->click();
    controle<QCheckBox>(tela, u"cbSalvarArq"_s)->click();
    controle<QLineEdit>(tela, u"edSalvarArq"_s)->setText(pasta.Arquivo(u"novo.txt"_s));
    controle<QCheckBox>(tela, u"cbImprimirArq"_s)->click();
    EXPECT_FALSE(controle<QCheckBox>(tela, u"cbSalvarArq"_s)->isChecked());
    EXPECT_TRUE(controle<QLineEdit>(tela, u"edSalvarArq"_s)->text().isEmpty());
    const QString salvo = pasta.Escreve(u"salvo.txt"_s, "[Pag1 INICIO]\r\n");
    digita(controle<QLineEdit>(tela, u"edImprimirArq"_s), salvo);
    controle<QPushButton>(tela, u"BtImprimir"_s)->click();
    EXPECT_EQ(tela.OpcaoImpressao(), u"I"_s);
    EXPECT_TRUE(funcoes::ImprimeArquivoSalvo);
    EXPECT_EQ(funcoes::ArquivoPaginas, salvo);
    EXPECT_TRUE(funcoes::TodasPaginas);
}
