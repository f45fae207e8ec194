#include "partners/sellers/UFCdVende.h"

#include "core/funcoes/funcoes.Estado.h"
#include "core/ui/ListagemTexto.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/MotorGravado.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TServidorHttpTeste.h"
#include "tests/support/TVariavelAmbiente.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

/// A seller row with the fields the register requires filled.
QString vendedorFCdVende(const QString &pCodigo, const QString &pTipo, const QString &pCpf,
                         const QString &pExtra = {}, const QString &pValores = {})
{
    return u"INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, ATIVO, CGCCPF, ESTADO,"
           u" BAIRRO, SENHATRANSF%4) VALUES ('%1', 'NOME %1', '%2', 'S', '%3', 'SP', 'CENTRO',"
           u" 'segredo'%5)"_s.arg(pCodigo, pTipo, pCpf, pExtra, pValores);
}

class TFCdVendeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        funcoes::UsuarioAtual = u"ADMIN"_s;
        banco.Executa(
            {u"DELETE FROM VENDEND"_s, u"DELETE FROM CLIENTE"_s,
             u"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"_s});
    }
    void TearDown() override
    {
        funcoes::UsuarioAtual.clear();
        ListagemTexto::Define({});
    }

    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    /// Types the fields a new seller needs.
    static void preenche(TFCdVende &pTela, const QString &pNome, const QString &pCpf)
    {
        pTela.Nome->setText(pNome);
        pTela.CgcCpf->setText(pCpf);
        pTela.Estado->setText(u"SP"_s);
        pTela.Bairro->setText(u"CENTRO"_s);
    }
    /// Consults a seller by the code typed.
    static void consultaCodigo(TFCdVende &pTela, const QString &pCodigo)
    {
        pTela.BtCons->click();
        pTela.CodVendedor->setText(pCodigo);
        teclaEm(pTela.CodVendedor, Qt::Key_Return);
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TEST_F(TFCdVendeTest, CodigosDigitadosENovos)
{
    banco.Executa({vendedorFCdVende(u"0012"_s, u"V"_s, u"52998224725"_s),
                   vendedorFCdVende(u"3456"_s, u"V"_s, u"11144477735"_s)});
    TFCdVende tela(banco.Conexao());
    consultaCodigo(tela, u"12"_s);
    EXPECT_EQ(tela.CodVendedor->text(), u"0012"_s);
    EXPECT_EQ(tela.Nome->text(), u"NOME 0012"_s);
    tela.BtCancelar->click();
    consultaCodigo(tela, u"123456"_s);
    EXPECT_EQ(tela.CodVendedor->text(), u"3456"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());

    banco.Executa(u"DELETE FROM VENDEND"_s);
    tela.BtCancelar->click();
    tela.BtInc->click();
    preenche(tela, u"PRIMEIRO"_s, u"52998224725"_s);
    tela.BtOk->click();
    EXPECT_EQ(consulta(u"SELECT CODVENDEDOR, NOME, CGCCPF, ATIVO, TIPOVENDEDOR, HORAINI FROM"
                       u" VENDEND"_s),
              QStringList{u"0001|PRIMEIRO|52998224725|S|V|000000"_s});
    // Inclusion goes on for the next seller.
    EXPECT_EQ(tela.Modo(), u"I"_s);

    banco.Executa(vendedorFCdVende(u"0041"_s, u"V"_s, u"39053344705"_s));
    preenche(tela, u"SEGUNDO"_s, u"11144477735"_s);
    tela.BtOk->click();
    EXPECT_EQ(consulta(u"SELECT CODVENDEDOR FROM VENDEND WHERE NOME = 'SEGUNDO'"_s),
              QStringList{u"0042"_s});
    // The same CPF again is refused.
    preenche(tela, u"TERCEIRO"_s, u"111.444.777-35"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"CPF/CNPJ já cadastrado!"_s});
    EXPECT_TRUE(consulta(u"SELECT 1 FROM VENDEND WHERE NOME = 'TERCEIRO'"_s).isEmpty());
}

TEST_F(TFCdVendeTest, DesativarLevaOsPrepostosELinksLimitamNovos)
{
    banco.Executa({vendedorFCdVende(u"0041"_s, u"V"_s, u"52998224725"_s,
                                    u", LINKSFORCAVENDAPREPOSTOS"_s, u", 3"_s),
                   vendedorFCdVende(u"0010"_s, u"P"_s, u"11144477735"_s,
                                    u", CODVENDEDORRESPONSAVEL"_s, u", 41"_s),
                   vendedorFCdVende(u"0011"_s, u"P"_s, u"39053344705"_s,
                                    u", CODVENDEDORRESPONSAVEL"_s, u", 41"_s),
                   vendedorFCdVende(u"0012"_s, u"P"_s, u"86288366757"_s,
                                    u", CODVENDEDORRESPONSAVEL"_s, u", 41"_s)});
    TFCdVende tela(banco.Conexao());

    // A fourth agent of 0041 is refused.
    tela.BtInc->click();
    preenche(tela, u"QUARTO"_s, u"71428793860"_s);
    tela.TiposVendedor->button(TFCdVende::tvPreposto)->click();
    tela.CodVendedorResponsavel->setText(u"41"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"O vendedor 0041 - NOME 0041 não possui links disponíveis para um"
                          u" novo cadastro de presposto."_s});
    EXPECT_TRUE(tela.CodVendedorResponsavel->text().isEmpty());
    EXPECT_TRUE(consulta(u"SELECT 1 FROM VENDEND WHERE NOME = 'QUARTO'"_s).isEmpty());
    tela.BtCancelar->click();

    // The password never reaches the screen; an alteration without retyping it keeps it.
    consultaCodigo(tela, u"41"_s);
    EXPECT_TRUE(tela.Senha->text().isEmpty());
    EXPECT_EQ(tela.LinksForcaVendaPrepostos->text(), u"3"_s);
    ASSERT_TRUE(tela.BtAlt->isEnabled());
    tela.BtAlt->click();
    mensagens.limpa();
    tela.ckDesativado->click();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Caso este vendedor seja desativado, todos os seus prepostos"
                          u" vinculados também serão desativados!"_s});
    tela.BtOk->click();
    EXPECT_EQ(consulta(u"SELECT CODVENDEDOR, ATIVO, SENHATRANSF, LINKSFORCAVENDAPREPOSTOS FROM"
                       u" VENDEND ORDER BY 1"_s),
              (QStringList{u"0010|N|segredo|"_s, u"0011|N|segredo|"_s, u"0012|N|segredo|"_s,
                           u"0041|N|segredo|3"_s}));
    // Back at the consulted seller.
    EXPECT_EQ(tela.Modo(), u"P"_s);
    EXPECT_EQ(tela.CodVendedor->text(), u"0041"_s);
}

TEST_F(TFCdVendeTest, ExclusaoRecusadaPorClientesEDocumentos)
{
    banco.Executa({vendedorFCdVende(u"0001"_s, u"V"_s, u"52998224725"_s),
                   vendedorFCdVende(u"0002"_s, u"V"_s, u"11144477735"_s),
                   vendedorFCdVende(u"0003"_s, u"V"_s, u"39053344705"_s),
                   u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODVENDEDOR) VALUES"
                   u" ('01', '000001', '0002')"_s});
    for (int i = 1; i <= 12; ++i)
        banco.Executa(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODVENDEND1) VALUES"
                      u" ('C%1', 'CLIENTE %1', '0001')"_s.arg(i, 2, 10, QChar(u'0')));
    TFCdVende tela(banco.Conexao());
    tela.BtExc->click();
    tela.CodVendedor->setText(u"1"_s);
    teclaEm(tela.CodVendedor, Qt::Key_Return);
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_EQ(mensagens.alertas().first().split(u'\n').filter(u"-CLIENTE "_s).size(), 10);

    tela.BtExc->click();
    tela.CodVendedor->setText(u"2"_s);
    mensagens.respondePerguntas({false});
    teclaEm(tela.CodVendedor, Qt::Key_Return);
    EXPECT_EQ(mensagens.perguntas(),
              QStringList{u"Processo abortado. Existe(m) orçamento para este vendedor, deseja"
                          u" desativa-lo? "_s});
    EXPECT_EQ(tela.Modo(), u"E"_s);

    tela.CodVendedor->setText(u"3"_s);
    mensagens.respondePerguntas({true});
    teclaEm(tela.CodVendedor, Qt::Key_Return);
    EXPECT_EQ(consulta(u"SELECT CODVENDEDOR, ATIVO FROM VENDEND ORDER BY 1"_s),
              (QStringList{u"0001|S"_s, u"0002|S"_s}));
}

TEST_F(TFCdVendeTest, SupervisoresEmLacoSaoRecusados)
{
    banco.Executa(
        {u"DELETE FROM PARAPDV"_s, u"INSERT INTO PARAPDV (NETWORKMARKETING) VALUES ('S')"_s,
         vendedorFCdVende(u"0011"_s, u"S"_s, u"52998224725"_s, u", CODSUPERVISOR"_s, u", '0012'"_s),
         vendedorFCdVende(u"0012"_s, u"S"_s, u"11144477735"_s, u", CODSUPERVISOR"_s, u", '0013'"_s),
         vendedorFCdVende(u"0013"_s, u"S"_s, u"39053344705"_s, u", CODSUPERVISOR"_s,
                          u", '0012'"_s)});
    TFCdVende tela(banco.Conexao());
    EXPECT_TRUE(tela.TiposVendedor->button(TFCdVende::tvRede)->isVisibleTo(&tela));
    tela.BtInc->click();
    preenche(tela, u"NOVO"_s, u"86288366757"_s);
    tela.CodSupervisor->setText(u"0011"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"O supervisor selecionado não pode estar contido na rede deste"
                          u" vendedor!"_s});
    EXPECT_TRUE(tela.CodSupervisor->text().isEmpty());
    EXPECT_TRUE(consulta(u"SELECT 1 FROM VENDEND WHERE NOME = 'NOVO'"_s).isEmpty());
}

TEST_F(TFCdVendeTest, ListagemEscTodasAsRotasCancelarNada)
{
    banco.Executa(
        {vendedorFCdVende(u"0001"_s, u"V"_s, u"52998224725"_s, u", CEP"_s, u", '01310100'"_s),
         vendedorFCdVende(u"0002"_s, u"V"_s, u"11144477735"_s)});
    int impressas = 0;
    TMotorGravado motor;
    ListagemTexto::Define([&](TFbConexao &, QWidget *, const TListagemTexto &pListagem) {
        ++impressas;
        EXPECT_EQ(pListagem.Titulo, u"Relatorio Vendedor"_s);
        EXPECT_EQ(pListagem.LarguraPagina, 160);
        pListagem.Corpo(motor);
        return true;
    });
    TFCdVende tela(banco.Conexao());

    aoAbrirModal(
        [](QDialog &dialogo) { dialogo.findChild<QPushButton *>(u"BtCancelar"_s)->click(); });
    tela.BtLista->click();
    EXPECT_EQ(impressas, 0);

    aoAbrirModal([](QDialog &dialogo) { teclaEm(&dialogo, Qt::Key_Escape); });
    mensagens.respondePerguntas({true});
    tela.BtLista->click();
    EXPECT_EQ(impressas, 1);
    ASSERT_EQ(motor.linhas.size(), 6);
    EXPECT_EQ(motor.linhas[1].mid(41, 9), u"01310-100"_s);
}

TEST_F(TFCdVendeTest, CepPeloServicoEVideoSoNaWeb)
{
    TServidorHttpTeste servidor;
    TRespostaTeste resposta;
    resposta.tipoConteudo = "application/json";
    resposta.corpo = R"({"cep":"01310100","state":"SP","city":"Alfa",)"
                     R"("neighborhood":"Bela Vista","street":"Avenida Paulista"})";
    servidor.responde("/cep/01310100", resposta);
    const TVariavelAmbiente endereco("TARNOVELISK_URL_CEP",
                                     servidor.url(u"/cep/"_s).toString().toUtf8());
    banco.Executa({u"DELETE FROM CIDADES"_s,
                   u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00007', 'ALFA',"
                   u" 'SP')"_s});
    TFCdVende tela(banco.Conexao());
    tela.BtInc->click();
    tela.Cep->setText(u"01310100"_s);
    teclaEm(tela.Cep, Qt::Key_Return);
    EXPECT_EQ(tela.Endereco->text(), u"Avenida Paulista"_s);
    EXPECT_EQ(tela.Bairro->text(), u"Bela Vista"_s);
    EXPECT_EQ(tela.Estado->text(), u"SP"_s);
    EXPECT_EQ(tela.CodCidade->text(), u"00007"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());

    // A stored video address that is no web page is never handed to the system.
    banco.Executa({u"DELETE FROM VIDEOS_TREINAMENTO"_s,
                   u"INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES ('CADVENDE',"
                   u" 'file:///bin/sh')"_s});
    tela.btnVideoTrei->click();
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().first().startsWith(
        u"Ocorreu um erro ao tentar abrir a URL do vídeo\r"_s));
}

TEST_F(TFCdVendeTest, PesquisaNavegacaoEExibicao)
{
    banco.Executa({vendedorFCdVende(u"0001"_s, u"V"_s, u"52998224725"_s),
                   u"UPDATE VENDEND SET NOME = 'ANA PAULA' WHERE CODVENDEDOR = '0001'"_s,
                   vendedorFCdVende(u"0002"_s, u"P"_s, u"11144477735"_s,
                                    u", CODVENDEDORRESPONSAVEL"_s, u", 1"_s),
                   vendedorFCdVende(u"0003"_s, u"X"_s, u"11222333000181"_s),
                   u"UPDATE VENDEND SET NOME = 'ANA PREPOSTA' WHERE CODVENDEDOR = '0003'"_s});
    TFCdVende tela(banco.Conexao());
    tela.BtPesq->click();
    EXPECT_TRUE(tela.PainelPesquisa->isVisibleTo(&tela));
    // Agents by the name of their responsible seller, not by their own.
    tela.Vendedor->setText(u"ANA"_s);
    tela.TiposPesquisa->button(5)->click();
    tela.btnPesquisar->click();
    ASSERT_EQ(tela.GridVendedor->rowCount(), 1);
    EXPECT_EQ(tela.GridVendedor->item(0, 1)->text(), u"0002"_s);
    tela.TiposPesquisa->button(0)->click();
    tela.btnPesquisar->click();
    ASSERT_EQ(tela.GridVendedor->rowCount(), 2);
    tela.GridVendedor->setCurrentCell(1, 0);
    teclaEm(tela.GridVendedor, Qt::Key_Return);

    // A CNPJ shows a legal person; an unknown type shows "Vendedor".
    EXPECT_FALSE(tela.PainelPesquisa->isVisibleTo(&tela));
    EXPECT_EQ(tela.Modo(), u"P"_s);
    EXPECT_EQ(tela.CodVendedor->text(), u"0003"_s);
    EXPECT_EQ(tela.CodTipoPes->text(), u"J"_s);
    EXPECT_EQ(tela.CgcCpf->text(), u"11.222.333/0001-81"_s);
    EXPECT_TRUE(tela.TiposVendedor->button(TFCdVende::tvVendedor)->isChecked());
    // Past the last seller comes the first.
    tela.BtProximo->click();
    EXPECT_EQ(tela.CodVendedor->text(), u"0001"_s);
    EXPECT_EQ(tela.CodTipoPes->text(), u"F"_s);
    tela.BtAnterior->click();
    EXPECT_EQ(tela.CodVendedor->text(), u"0003"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TFCdVendeTest, FornecedorDoSupervisorPelaPesquisa)
{
    banco.Executa({u"DELETE FROM PARAPDV"_s,
                   u"INSERT INTO PARAPDV (NETWORKMARKETING) VALUES ('S')"_s,
                   u"DELETE FROM FORNECE"_s,
                   u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000007', 'ALFA LTDA')"_s});
    TFCdVende tela(banco.Conexao());
    tela.BtInc->click();
    tela.TiposVendedor->button(TFCdVende::tvSupervisor)->click();
    ASSERT_TRUE(tela.CodFornec->isEnabled());
    EXPECT_EQ(tela.Comissao->text(), u"0"_s);
    // Left empty with Enter: the supplier search, and the supplier chosen there.
    aoAbrirModal([](QDialog &dialogo) {
        auto *nome = dialogo.findChild<QLineEdit *>(u"Nome"_s);
        nome->setText(u"ALFA"_s);
        teclaEm(nome, Qt::Key_Return);
        teclaEm(dialogo.findChild<QTableWidget *>(u"GridFornece"_s), Qt::Key_Return);
    });
    teclaEm(tela.CodFornec, Qt::Key_Return);
    EXPECT_EQ(tela.CodFornec->text(), u"000007"_s);
    EXPECT_EQ(tela.MostraFornec->text(), u"ALFA LTDA"_s);

    tela.CodFornec->setText(u"8"_s);
    teclaEm(tela.CodFornec, Qt::Key_Return);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Código do fornecedor não cadastrado!"_s});
    EXPECT_TRUE(tela.MostraFornec->text().isEmpty());
}

TEST_F(TFCdVendeTest, EtiquetasAbreATelaDeEtiquetasDeVendedor)
{
    TFCdVende tela(banco.Conexao());
    QString aberta;
    aoAbrirModal([&aberta](QDialog &dialogo) {
        aberta = dialogo.windowTitle();
        dialogo.findChild<QPushButton *>(u"BtSair"_s)->click();
    });
    tela.BtEtiquetas->click();
    EXPECT_EQ(aberta, u"Impressão da Etiqueta Vendedor"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

} // namespace
