#include "core/ui/UListaGenericaView.h"

#include "tests/support/ModalDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TEscolhaArquivoDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Tela = TfrmListaGenerica;

class TfrmListaGenericaTest : public ::testing::Test
{
protected:
    void TearDown() override { Tela::destroiTela(); }

    static void insereTres()
    {
        Tela::insereMensagem(u"00000001"_s, u"Produto A"_s, u"Sem NCM"_s, QString(), 1);
        Tela::insereMensagem(u"00000002"_s, u"Produto B"_s, u"Preço zerado"_s, u"Tabela 1"_s, 2);
        Tela::insereMensagem(u"00000003"_s, u"Produto C"_s, u"Sem foto"_s, QString(), 0);
    }

    // Answers whether pAcao opened a modal window; one that opens is closed at once.
    static bool abreModal(const std::function<void()> &pAcao)
    {
        bool abriu = false;
        QTimer::singleShot(0, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                abriu = true;
                modal->close();
            }
        });
        pAcao();
        QApplication::processEvents();
        return abriu;
    }

    TMensagensGravadas mensagens;
};

QStringList codigos(const QList<TLinhaListaGenerica> &pLinhas)
{
    QStringList resultado;
    for (const auto &linha : pLinhas)
        resultado.append(linha.Codigo);
    return resultado;
}

} // namespace

TEST_F(TfrmListaGenericaTest, MesmoCodigoEMensagemFicaUmaVez)
{
    Tela::insereMensagem(u"00000001"_s, u"Produto A"_s, u"Sem NCM"_s, QString(), 1);
    Tela::insereMensagem(u"00000001"_s, u"Produto A"_s, u"Sem NCM"_s, u"outro detalhe"_s, 2);
    EXPECT_EQ(Tela::QuantidadeDeMensagens(), 1);
    Tela::insereMensagem(u"00000001"_s, u"Produto A"_s, u"Sem CEST"_s, QString(), 1);
    EXPECT_EQ(Tela::QuantidadeDeMensagens(), 2);

    const TLinhaListaGenerica linha = Tela::Tela().Linhas().value(0);
    EXPECT_EQ(linha.CodDesc, u"00000001 - Produto A"_s);
    EXPECT_EQ(linha.TipoMensagem, 1);
}

TEST_F(TfrmListaGenericaTest, TextosCortadosNoTamanhoDoCampo)
{
    // Messages that differ only past their 100th character are the same line.
    const QString longa = QString(100, u'm');
    Tela::insereMensagem(u"1234567890"_s, QString(200, u'd'), longa + u"A"_s, QString(600, u'x'), 2,
                         QString(70, u'g'));
    Tela::insereMensagem(u"12345678"_s, QString(), longa + u"B"_s, QString(), 2);
    ASSERT_EQ(Tela::QuantidadeDeMensagens(), 1);
    const TLinhaListaGenerica linha = Tela::Tela().Linhas().value(0);
    EXPECT_EQ(linha.Codigo, u"12345678"_s);
    EXPECT_EQ(linha.Descricao.size(), 150);
    EXPECT_EQ(linha.CodDesc.size(), 160);
    EXPECT_EQ(linha.Mensagem, longa);
    EXPECT_EQ(linha.MensagemDetalhe.size(), 500);
    EXPECT_EQ(linha.Grade.size(), 60);
}

TEST_F(TfrmListaGenericaTest, CaixaMarcadaDeixaInformacoesDeFora)
{
    Tela::Tela().chkNaoExibir->setChecked(true);
    Tela::insereMensagem(u"1"_s, u"A"_s, u"informação"_s, QString(), 0);
    EXPECT_EQ(Tela::QuantidadeDeMensagens(), 0);

    Tela::Tela().chkNaoExibir->setChecked(false);
    Tela::insereMensagem(u"1"_s, u"A"_s, u"informação"_s, QString(), 0);
    Tela::Tela().chkNaoExibir->setChecked(true);
    EXPECT_FALSE(abreModal([] { Tela::exibeListaMensagens(false); })); // informations only
    Tela::insereMensagem(u"2"_s, u"B"_s, u"alerta"_s, QString(), 1);
    EXPECT_TRUE(abreModal([] { Tela::exibeListaMensagens(false); }));
}

TEST_F(TfrmListaGenericaTest, ListaVaziaNaoAparece)
{
    EXPECT_FALSE(abreModal([] { Tela::exibeListaMensagens(false, u"Título"_s); }));
    EXPECT_EQ(Tela::QuantidadeDeMensagens(), 0);
    EXPECT_TRUE(Tela::RetornaListaAcoes().isEmpty());
}

TEST_F(TfrmListaGenericaTest, ContaAlertasEErrosSemEsconderLinhas)
{
    Tela::insereMensagem(u"1"_s, u"A"_s, u"info 1"_s, QString(), 0);
    Tela::insereMensagem(u"2"_s, u"B"_s, u"info 2"_s, QString(), 0);
    Tela::insereMensagem(u"3"_s, u"C"_s, u"erro"_s, QString(), 2);
    EXPECT_EQ(Tela::QuantidadeDeAlertasErros(), 1);
    EXPECT_EQ(Tela::QuantidadeDeMensagens(), 3);
    EXPECT_EQ(Tela::Tela().grdMensagens->model()->rowCount(), 3);
}

TEST_F(TfrmListaGenericaTest, ExibeComOuSemInformacoesEDetalhes)
{
    struct Caso
    {
        const char *nome;
        bool oculta;
        QString titulo;
        bool comGrade;
        QString tituloEsperado;
    };
    const Caso casos[] = {
        {"completa", false, QString(), false, u"Lista de Inconsistências"_s},
        {"oculta", true, QString(), true, u"Lista"_s},
        {"titulo proprio", false, u"Pendências do pedido"_s, true, u"Pendências do pedido"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        insereTres();
        if (caso.comGrade)
            Tela::insereMensagem(u"4"_s, u"D"_s, u"grade"_s, QString(), 1, u"P/AZUL"_s);
        Tela &tela = Tela::Tela();
        QString titulo;
        bool inferior = false, colunaMensagem = false, colunaDetalhes = false, colunaGrade = false,
             colunaEscolha = true;
        int linhaAtual = -1;
        aoAbrirModal([&](QDialog &) {
            titulo = tela.windowTitle();
            inferior = tela.pnlInferior->isVisible();
            colunaMensagem = !tela.grdMensagens->isColumnHidden(Tela::colMensagem);
            colunaDetalhes = !tela.grdMensagens->isColumnHidden(Tela::colDetalhes);
            colunaGrade = !tela.grdMensagens->isColumnHidden(Tela::colGrade);
            colunaEscolha = !tela.grdMensagens->isColumnHidden(Tela::colPicklist);
            linhaAtual = tela.grdMensagens->currentIndex().row();
            tela.btnOk->click();
        });
        Tela::exibeListaMensagens(caso.oculta, caso.titulo);
        EXPECT_EQ(titulo, caso.tituloEsperado);
        EXPECT_EQ(inferior, !caso.oculta);
        EXPECT_EQ(colunaMensagem, !caso.oculta);
        EXPECT_EQ(colunaDetalhes, !caso.oculta);
        EXPECT_EQ(colunaGrade, caso.comGrade);
        EXPECT_FALSE(colunaEscolha);
        EXPECT_EQ(linhaAtual, 0);
        EXPECT_EQ(Tela::QuantidadeDeMensagens(), 0); // closing empties the list
    }
}

TEST_F(TfrmListaGenericaTest, ConfirmacaoRespondeSimOuNao)
{
    struct Caso
    {
        const char *nome;
        bool sim;
        int esperado;
    };
    for (const Caso &caso :
         {Caso{"sim", true, QDialog::Accepted}, Caso{"nao", false, QDialog::Rejected}}) {
        SCOPED_TRACE(caso.nome);
        insereTres();
        Tela::exibeListaMensagensRetorno(false, u"Deseja continuar assim mesmo?"_s, true, false);
        Tela &tela = Tela::Tela();
        QString primeiroBotao, mensagem;
        bool naoVisivel = false, focoNoNao = false;
        aoAbrirModal([&](QDialog &) {
            QApplication::setActiveWindow(&tela);
            primeiroBotao = tela.btnOk->text();
            mensagem = tela.lblMensagem->text();
            naoVisivel = tela.btnNao->isVisible() && tela.btnNao->isEnabled();
            focoNoNao = tela.btnNao->hasFocus();
            (caso.sim ? tela.btnOk : tela.btnNao)->click();
        });
        EXPECT_EQ(tela.exec(), caso.esperado);
        EXPECT_EQ(primeiroBotao, u"&Sim"_s);
        EXPECT_EQ(mensagem, u"Deseja continuar assim mesmo?"_s);
        EXPECT_TRUE(naoVisivel);
        EXPECT_TRUE(focoNoNao);
        EXPECT_FALSE(tela.chkNaoExibir->isVisible());
        Tela::destroiTela();
    }
}

TEST_F(TfrmListaGenericaTest, EscolhasDaColunaVoltamNaOrdemDaLista)
{
    insereTres();
    int validacoes = 0;
    bool liberaFinal = false;
    TConfiguracoes configuracoes;
    configuracoes.Confirmacao = true;
    configuracoes.ColunaPickList = true;
    configuracoes.TituloPickList = u"Ação"_s;
    configuracoes.PickList = {u"Ignorar"_s, u"Corrigir"_s};
    configuracoes.TextoBotaoConfirmacao = u"&Gravar"_s;
    configuracoes.ValidacaoPickList = [&](const QList<TLinhaListaGenerica> &pLinhas) {
        ++validacoes;
        return pLinhas.size() == 3;
    };
    configuracoes.ValidacaoFinal = [&] { return liberaFinal; };
    Tela::exibeListaMensagens(configuracoes);

    Tela &tela = Tela::Tela();
    EXPECT_EQ(tela.lblItensListados->text(), u"Itens listados: 3"_s);
    EXPECT_EQ(tela.btnOk->text(), u"&Gravar"_s);
    EXPECT_FALSE(tela.grdMensagens->isColumnHidden(Tela::colPicklist));
    EXPECT_TRUE(tela.grdMensagens->isColumnHidden(Tela::colGrade)); // no line has a grade
    auto *modelo = tela.grdMensagens->model();
    modelo->setData(modelo->index(0, Tela::colPicklist), u"Ignorar"_s);
    modelo->setData(modelo->index(2, Tela::colPicklist), u"Corrigir"_s);

    bool abertoDepoisDaRecusa = false;
    aoAbrirModal([&](QDialog &) {
        tela.btnOk->click(); // the final check refuses
        abertoDepoisDaRecusa = tela.isVisible();
        liberaFinal = true;
        tela.btnOk->click();
    });
    EXPECT_EQ(tela.exec(), QDialog::Accepted);
    EXPECT_TRUE(abertoDepoisDaRecusa);
    EXPECT_EQ(validacoes, 2);
    const TColAcaoSelecionada &acoes = tela.ColAcaoSelecionada();
    ASSERT_EQ(acoes.size(), 3);
    EXPECT_EQ(acoes[0].Acao, u"Ignorar"_s);
    EXPECT_EQ(acoes[0].Codigo, u"00000001"_s);
    EXPECT_TRUE(acoes[1].Acao.isEmpty());
    EXPECT_EQ(acoes[2].Acao, u"Corrigir"_s);
    EXPECT_EQ(acoes[2].Codigo, u"00000003"_s);
}

TEST_F(TfrmListaGenericaTest, CaixaDeValidacaoSeguraONao)
{
    insereTres();
    TConfiguracoes configuracoes;
    configuracoes.MsgConfirmacao = u"Confirma a gravação?"_s; // "&Não" enabled
    configuracoes.MostraCheckBox = true;
    configuracoes.CaptionCheckBox = u"Li e concordo"_s;
    QString descricaoRecebida;
    configuracoes.ValidacaoCheckBox = [&](const QString &pDescricao, bool pMarcada) {
        descricaoRecebida = pDescricao;
        return pMarcada;
    };
    Tela::exibeListaMensagens(configuracoes);
    Tela &tela = Tela::Tela();
    bool abertoSemMarcar = false;
    aoAbrirModal([&](QDialog &) {
        tela.btnNao->click();
        abertoSemMarcar = tela.isVisible();
        tela.chkNaoExibir->setChecked(true);
        tela.btnNao->click();
    });
    EXPECT_EQ(tela.exec(), QDialog::Rejected);
    EXPECT_TRUE(abertoSemMarcar);
    EXPECT_EQ(descricaoRecebida, u"Li e concordo"_s);
}

TEST_F(TfrmListaGenericaTest, EscPerguntaAntesDeFechar)
{
    insereTres();
    Tela &tela = Tela::Tela();
    mensagens.respondePerguntas({false, true});
    bool abertoDepoisDoNao = false;
    aoAbrirModal([&](QDialog &) {
        teclaEm(tela.grdMensagens, Qt::Key_Escape);
        abertoDepoisDoNao = tela.isVisible();
        teclaEm(tela.grdMensagens, Qt::Key_Escape);
    });
    Tela::exibeListaMensagens(false);
    EXPECT_TRUE(abertoDepoisDoNao);
    EXPECT_EQ(mensagens.perguntas(),
              (QStringList{u"Deseja fechar esta tela?"_s, u"Deseja fechar esta tela?"_s}));
}

TEST_F(TfrmListaGenericaTest, DuploCliqueMostraODetalhePeloTipo)
{
    Tela::insereMensagem(u"1"_s, u"A"_s, u"alerta"_s, u"detalhe do alerta"_s, 1);
    Tela::insereMensagem(u"2"_s, u"B"_s, u"erro"_s, u"detalhe do erro"_s, 2);
    Tela::insereMensagem(u"3"_s, u"C"_s, u"sem detalhe"_s, QString(), 0);
    Tela &tela = Tela::Tela();
    auto *modelo = tela.grdMensagens->model();
    for (int linha = 0; linha < 3; ++linha)
        emit tela.grdMensagens->doubleClicked(modelo->index(linha, Tela::colDetalhes));
    emit tela.grdMensagens->doubleClicked(modelo->index(0, Tela::colMensagem)); // other column
    ASSERT_EQ(mensagens.todas().size(), 2);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"detalhe do alerta"_s});
    EXPECT_EQ(mensagens.erros(), QStringList{u"detalhe do erro"_s});
}

TEST_F(TfrmListaGenericaTest, TituloDaColunaOrdenaALista)
{
    Tela::insereMensagem(u"3"_s, u"Caderno"_s, u"c"_s, QString(), 1);
    Tela::insereMensagem(u"1"_s, u"Borracha"_s, u"a"_s, QString(), 1);
    Tela::insereMensagem(u"2"_s, u"Apontador"_s, u"b"_s, QString(), 1);
    Tela &tela = Tela::Tela();
    emit tela.grdMensagens->horizontalHeader()->sectionClicked(Tela::colDescricao);
    EXPECT_EQ(codigos(tela.Linhas()), (QStringList{u"2"_s, u"1"_s, u"3"_s}));
    emit tela.grdMensagens->horizontalHeader()->sectionClicked(Tela::colCodigo);
    EXPECT_EQ(codigos(tela.Linhas()), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
}

TEST_F(TfrmListaGenericaTest, ExportaEmTextoDeLarguraFixa)
{
    TPastaTemporaria pasta;
    const QString caminho = pasta.Arquivo(u"Lista.txt"_s);
    TEscolhaArquivoDeTeste escolha(caminho);
    Tela::insereMensagem(u"00000001"_s, u"Camisa"_s, u"Preço abaixo do custo"_s, QString(), 1,
                         u"M/AZUL"_s);
    Tela &tela = Tela::Tela();
    tela.setWindowTitle(u"Lista de Inconsistências"_s);
    tela.grdMensagens->setColumnHidden(Tela::colGrade, false);
    tela.btnExportar->click();

    ASSERT_EQ(escolha.pedidos().size(), 1);
    EXPECT_EQ(escolha.pedidos()[0].titulo, u"Salvar"_s);
    EXPECT_EQ(escolha.pedidos()[0].nomeArquivo, u"Lista.txt"_s);
    EXPECT_EQ(escolha.pedidos()[0].extensaoPadrao, u"txt"_s);
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Dados exportados com sucesso. Arquivo disponível em: "_s + caminho});

    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Titles and values filled to 8, 50, 60 and 100 characters, each followed by a blank; the
    // message unfilled. Code page 1252: "ç" is 0xE7, "ê" 0xEA.
    const QByteArray esperado = QByteArray("Lista de Inconsist\xEAncias\r\n\r\n")
                                + "C\xF3"
                                  "digo  "
                                + ' ' + "Descri\xE7\xE3o" + QByteArray(41, ' ') + ' '
                                + QByteArray(60, ' ') + ' ' + "Informa\xE7\xE3o/Alerta/Erro"
                                + QByteArray(78, ' ') + " \r\n" + "00000001 Camisa"
                                + QByteArray(44, ' ') + ' ' + "M/AZUL" + QByteArray(54, ' ') + ' '
                                + "Pre\xE7o abaixo do custo \r\n";
    EXPECT_EQ(arquivo.readAll(), esperado);
}

TEST_F(TfrmListaGenericaTest, ExportacaoSemDadosOuSemArquivo)
{
    TEscolhaArquivoDeTeste desistiu{QString()};
    Tela &tela = Tela::Tela();
    tela.btnExportar->click();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Não há dados para exportar."_s});
    EXPECT_TRUE(desistiu.pedidos().isEmpty());

    insereTres();
    mensagens.limpa();
    tela.btnExportar->click(); // the user gave up choosing
    EXPECT_EQ(desistiu.pedidos().size(), 1);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TfrmListaGenericaTest, FalhaAoGravarAvisaOMotivo)
{
    TPastaTemporaria pasta;
    TEscolhaArquivoDeTeste escolha(pasta.Arquivo(u"nao/existe/Lista.txt"_s));
    insereTres();
    Tela::Tela().btnExportar->click();
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(
        mensagens.alertas()[0].startsWith(u"Não foi possível exportar os dados. Motivo: "_s));
}

TEST(CoresDaLinhaTest, CorPorTipo)
{
    const QColor textoJanela = QApplication::palette().color(QPalette::WindowText);
    const QColor corJanela = QApplication::palette().color(QPalette::Base);
    const struct
    {
        int tipo;
        bool selecionada;
        QColor fundo;
        QColor texto;
    } casos[] = {
        {0, true, QColor(66, 128, 177), corJanela}, {1, false, QColor(Qt::yellow), textoJanela},
        {1, true, QColor(128, 128, 0), corJanela},  {2, false, QColor(255, 159, 159), textoJanela},
        {2, true, QColor(Qt::red), textoJanela},    {7, false, QColor(), QColor()},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.tipo << (caso.selecionada ? " selecionada" : ""));
        const auto [fundo, texto] = coresDaLinha(caso.tipo, caso.selecionada);
        EXPECT_EQ(fundo, caso.fundo);
        EXPECT_EQ(texto, caso.texto);
    }
}

TEST_F(TfrmListaGenericaTest, ColunaDeEscolhaAbreALista)
{
    insereTres();
    TConfiguracoes configuracoes;
    configuracoes.ColunaPickList = true;
    configuracoes.PickList = {u"Ignorar"_s, u"Corrigir"_s};
    Tela::exibeListaMensagens(configuracoes);
    Tela &tela = Tela::Tela();
    tela.show();
    auto *modelo = tela.grdMensagens->model();

    tela.grdMensagens->setCurrentIndex(modelo->index(1, Tela::colPicklist));
    auto *lista = tela.grdMensagens->findChild<QComboBox *>();
    ASSERT_NE(lista, nullptr);
    QStringList escolhas;
    for (int i = 0; i < lista->count(); ++i)
        escolhas.append(lista->itemText(i));
    EXPECT_EQ(escolhas, configuracoes.PickList);
    lista->setCurrentIndex(1);
    tela.grdMensagens->setCurrentIndex(modelo->index(2, Tela::colCodigo)); // leaves the cell
    EXPECT_EQ(Tela::RetornaListaAcoes().value(1).Acao, u"Corrigir"_s);
    tela.hide();
}

TEST_F(TfrmListaGenericaTest, CaixaMarcadaNaoEditaEscolha)
{
    insereTres();
    TConfiguracoes configuracoes;
    configuracoes.ColunaPickList = true;
    configuracoes.MostraCheckBox = true;
    Tela::exibeListaMensagens(configuracoes);
    Tela &tela = Tela::Tela();
    tela.chkNaoExibir->setChecked(true);
    emit tela.grdMensagens->clicked(tela.grdMensagens->model()->index(0, Tela::colPicklist));
    EXPECT_EQ(tela.grdMensagens->findChild<QComboBox *>(), nullptr);
}

TEST_F(TfrmListaGenericaTest, PrimeiroBotaoConfirmaSoQuandoPedido)
{
    for (const bool confirmacao : {false, true}) {
        SCOPED_TRACE(confirmacao ? "confirmacao" : "lista");
        insereTres();
        aoAbrirModal([](QDialog &) { Tela::Tela().btnOk->click(); });
        EXPECT_EQ(Tela::exibeListaMensagens(false, QString(), false, confirmacao),
                  confirmacao ? QDialog::Accepted : QDialog::Rejected);
        Tela::destroiTela();
    }
}
