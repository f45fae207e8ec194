#include "catalog/products/PesqProd.h"

#include "parameters/company/UParametrosBO.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/ui/TDBGrid.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace PesqProd;

namespace {

class PesqProdTest : public TProdutoDeTeste
{
protected:
    void SetUp() override
    {
        TProdutoDeTeste::SetUp();
        PastaAplicacao::DefineCaminho(pasta.path());
        TParametrosBO::DestroyInstancia();
        produto(u"000001"_s, u"R1"_s);
        produto(u"000002"_s, u"7891234567895"_s);
        produto(u"000003"_s, u"R3"_s);
        executa(u"UPDATE PRODUTO SET DESCRICAO = 'PARAFUSO ' || CODPROD, UNIDADESAIDA = 'UN', "
                "PRECO = 2.5"_s);
        vTabelaPesquisa = u"COMBOPRODUTO"_s;
        vTextoPesquisa = u"PARAF"_s;
    }
    void TearDown() override
    {
        PastaAplicacao::DefineCaminho(QString());
        TParametrosBO::DestroyInstancia();
        TProdutoDeTeste::TearDown();
    }
    QString ini() const { return pasta.path() + u"/Brevanotis.ini"_s; }
    /// Types the text into the search edit and presses Enter there.
    static void pesquisa(QDialog &pJanela, const QString &pTexto)
    {
        auto *edit = pJanela.findChild<QLineEdit *>(u"EdtDescProd"_s);
        edit->setText(pTexto);
        teclaEm(edit, Qt::Key_Return);
    }
    static TDBGrid *grade(QDialog &pJanela)
    {
        return pJanela.findChild<TDBGrid *>(u"DbGridPesquisaProd"_s);
    }

    QTemporaryDir pasta;
    TMensagensGravadas mensagens;
};

TEST_F(PesqProdTest, EscDepoisDeAndarNaoEscolheEFinalizarEscolheALinhaAtual)
{
    vPesqReferencia = u"ANTERIOR"_s;
    vPesqPreco = 9;
    int linhas = 0;
    aoAbrirModal([&](QDialog &janela) {
        pesquisa(janela, u"PARAF"_s);
        linhas = grade(janela)->model()->rowCount();
        teclaEm(grade(janela), Qt::Key_Down);
        teclaEm(grade(janela), Qt::Key_Escape);
    });
    {
        TFPesqProduto janela(conexao());
        janela.exec();
    }
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(vPesqCodProd, QString());
    EXPECT_EQ(vPesqDescricao, QString());
    EXPECT_EQ(vPesqReferencia, u"ANTERIOR"_s);
    EXPECT_EQ(vPesqPreco, 9);
    EXPECT_EQ(vTextoPesquisa, u"PARAF"_s);
    EXPECT_FALSE(FPesqProduto);

    aoAbrirModal([&](QDialog &janela) {
        pesquisa(janela, u"PARAFUSO 00"_s);
        teclaEm(grade(janela), Qt::Key_Down);
        janela.findChild<QPushButton *>(u"BitBtn2"_s)->click();
    });
    {
        TFPesqProduto janela(conexao());
        janela.exec();
    }
    EXPECT_EQ(vPesqCodProd, u"000002"_s);
    EXPECT_EQ(vPesqDescricao, u"PARAFUSO 000002"_s);
    EXPECT_EQ(vPesqReferencia, u"7891234567895"_s);
    EXPECT_EQ(vPesqUnidadeSaida, u"UN"_s);
    EXPECT_DOUBLE_EQ(vPesqPreco, 2.5);
    EXPECT_EQ(vTextoPesquisa, u"PARAFUSO 00"_s);

    // "&Finalizar" with no search run chooses nothing.
    aoAbrirModal([](QDialog &janela) { janela.findChild<QPushButton *>(u"BitBtn2"_s)->click(); });
    {
        TFPesqProduto janela(conexao());
        janela.exec();
    }
    EXPECT_EQ(vPesqCodProd, QString());
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(PesqProdTest, ConfiguracaoGravadaEValoresForaDoLugar)
{
    {
        TIniFile arquivo(ini());
        arquivo.WriteString(u"FPesqProduto"_s, u"Ordenar"_s, u"7"_s);
        arquivo.WriteString(u"FPesqProduto"_s, u"ProcurarProdutoPor"_s, u"X"_s);
    }
    int ordem = -1, modo = -1;
    aoAbrirModal([&](QDialog &janela) {
        auto &tela = static_cast<TFPesqProduto &>(janela);
        ordem = tela.Ordenar->currentIndex();
        modo = tela.ModoPesquisa();
        tela.DefineModoPesquisa(mpNcm);
        teclaEm(tela.EdtDescProd, Qt::Key_Escape);
    });
    {
        TFPesqProduto janela(conexao());
        janela.exec();
    }
    EXPECT_EQ(ordem, 0); // no free field 1: "Código"
    EXPECT_EQ(modo, mpNome);
    const TIniFile arquivo(ini());
    EXPECT_EQ(arquivo.ReadString(u"FPesqProduto"_s, u"ProcurarProdutoPor"_s, {}), u"X"_s);
    EXPECT_EQ(arquivo.ReadString(u"FPesqProduto"_s, u"Ordenar"_s, {}), u"0"_s);
}

TEST_F(PesqProdTest, SomenteCodigoDeBarrasNaoListaOQueNaoResolve)
{
    parametros(u"PARAPDV"_s, u"VENDERSOMENTECODBARRA"_s, u"S"_s);
    executa(u"UPDATE PARAPESQ SET EXIBEPRODBLOQDESATIVADO = 0"_s);
    int linhasSemResolver = -1, linhasResolvido = -1;
    QString codigo;
    bool modoNome = true;
    aoAbrirModal([&](QDialog &janela) {
        auto &tela = static_cast<TFPesqProduto &>(janela);
        modoNome = tela.findChild<QWidget *>(u"ProcuraPor0"_s)->isEnabled();
        pesquisa(janela, u"PARAF"_s);
        linhasSemResolver = grade(janela)->model()->rowCount();
        pesquisa(janela, u"7891234567895"_s);
        linhasResolvido = grade(janela)->model()->rowCount();
        teclaEm(grade(janela), Qt::Key_Return);
    });
    {
        TFPesqProduto janela(conexao());
        janela.exec();
    }
    EXPECT_FALSE(modoNome);
    EXPECT_EQ(linhasSemResolver, 0);
    EXPECT_EQ(mensagens.erros(),
              QStringList{u"Não existem produtos cadastrados com estas iniciais.\r\n"
                          "O produto procurado pode estar desativado/bloqueado."_s});
    EXPECT_EQ(linhasResolvido, 1);
    EXPECT_EQ(vPesqCodProd, u"000002"_s);
}

TEST_F(PesqProdTest, SimilaresEConfiguracaoSoParaOsMestres)
{
    executa(u"INSERT INTO CADSIMILAR (CODPROD, CODPROD2) VALUES ('000001', '000003')"_s);
    QStringList listados;
    bool botao = false;
    aoAbrirModal([&](QDialog &janela) {
        auto &tela = static_cast<TFPesqProduto &>(janela);
        pesquisa(janela, u"PARAF"_s);
        botao = tela.BtProdSim->isVisible();
        tela.BtProdSim->click();
        for (int i = 0; i < grade(janela)->model()->rowCount(); ++i)
            listados << grade(janela)->model()->index(i, 0).data().toString();
        tela.BtVoltar->click();
        EXPECT_EQ(grade(janela)->model()->rowCount(), 3);
        EXPECT_EQ(tela.EdtDescProd->text(), u"PARAF"_s);
        teclaEm(grade(janela), Qt::Key_Escape);
    });
    {
        TFPesqProduto janela(conexao());
        EXPECT_TRUE(janela.FTemSimilar(u"000003"_s));
        EXPECT_FALSE(janela.FTemSimilar(u"000002"_s));
        janela.exec();
    }
    EXPECT_TRUE(botao);
    EXPECT_EQ(listados.size(), 1);
}

} // namespace
