#include "shell/startup/UMenuPrin.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.ImagemFundo.h"
#include "core/log/Util.LogArquivo.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/ClassParametrosMenu.h"
#include "core/session/USessao.h"
#include "core/ui/EscolhaArquivo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Maquina.h"
#include "core/util/Util.GlobalVAR.h"
#include "database/upgrade/AtualizaBD.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/company/UParaproducaoDao.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/Processo.h"
#include "platform/ui/TImage.h"
#include "purchasing/ConKard.h"
#include "security/login/Calenda.h"
#include "security/login/DireitosMenu.h"
#include "security/login/SenhaIni.h"
#include "security/login/View.ConfiguraBancoDados.h"
#include "security/menu/classPelvoraDesktop.h"
#include "security/users/CadUsua.h"
#include "shell/startup/UAgendarAtualizacao.h"
#include "shell/startup/UAtlCliente.h"
#include "shell/printing/UListagemTexto.h"
#include "shell/startup/UMenuPrin.Comandos.h"
#include "shell/utilities/AbreLink.h"
#include "shell/utilities/UFCalendAgenda.h"
#include "shell/utilities/UFaleComCRC.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

#ifndef TK_TEXTO_FABRICANTE
#define TK_TEXTO_FABRICANTE "Tarnovelisk"
#endif

namespace {

/// Screens whose work would be lost by closing the program: its name and the name the warning
/// gives it.
const QList<std::pair<QString, QString>> &telasProtegidas()
{
    static const QList<std::pair<QString, QString>> telas = {
        {u"FNFELOTE"_s, u"Emissão de NF-e em Lote"_s},
        {u"FNFVARPED"_s, u"NF de Vários Pedidos"_s},
        {u"FFATURA"_s, u"Digitação Emissão de Notas"_s},
        {u"FDIGEMNF"_s, u"Digitação Emissão de Notas"_s},
    };
    return telas;
}


} // namespace

TMenuPrin::TMenuPrin(TFbConexao &pConexao, QWidget *pParent)
    : QMainWindow(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"MenuPrin"_s);
    setWindowTitle(u"Pelvora ERP / Materiais - "_s);
    resize(768, 550);
    vArea = new QMdiArea(this);
    vArea->setObjectName(u"Area"_s);
    setCentralWidget(vArea);
    montaImagemFundo();
    vEncerra = [this] {
        close();
        QCoreApplication::quit();
    };
    montaMenu();
    montaToolbar();
    montaPainel();
    ListagemTexto::Registra();
}

TMenuPrin::~TMenuPrin() = default;

bool TMenuPrin::PreparaConexao()
{
    const QString pasta = PastaAplicacao::Caminho();
    if (!QFile::exists(pasta + u"Caminho.dir"_s) && !QFile::exists(pasta + u"Caminho.ini"_s)
        && !TfrmConfiguraBancoDados::Configurar(false))
        return false;
    if (!TConexao::get().TestaConexao() && !TfrmAlertaBancoDados::ExibeAlerta())
        return false;
    try {
        TConexao::get().getConn();
    } catch (const std::exception &e) {
        // Without its connection no screen could work: start-up stops with the reason.
        TMessageUtil::Caixa(TTipoCaixa::Informacao, u"Informação"_s,
                            u"Impossível conectar ao banco de dados pelo seguinte motivo: \r"_s
                                + mensagemDe(e));
        return false;
    }
    return true;
}

void TMenuPrin::montaMenu()
{
    QHash<QString, QMenu *> submenus;
    const auto submenu = [&](const QString &pCaminho) {
        return submenus.value(pCaminho);
    };
    for (const TSubmenu &item : SubmenusPrincipais) {
        const QString caminho = QString::fromUtf16(item.caminho);
        const qsizetype barra = caminho.lastIndexOf(u'|');
        const QString caption = caminho.mid(barra + 1);
        QMenu *menu = barra < 0 ? menuBar()->addMenu(caption)
                                : submenu(caminho.left(barra))->addMenu(caption);
        menu->setObjectName(QString::fromUtf16(item.nome));
        menu->menuAction()->setObjectName(QString::fromUtf16(item.nome));
        DefineDicaDaOpcao(*menu->menuAction(), QString::fromUtf16(item.dica));
        submenus.insert(caminho, menu);
    }
    const QHash<QString, std::function<void()>> acoes = {
        {u"TelaSenh"_s, [this] { btSenhaIniClick(); }},
        {u"Calculad"_s,
         [] {
             for (const QString &programa :
                  {u"gnome-calculator"_s, u"kcalc"_s, u"galculator"_s, u"xcalc"_s})
                 if (Processo::inicia(programa, QStringList()) > 0)
                     return;
             TMessageUtil::Alerta(u"Verifique se a Calculadora foi Instalada pelo Windows!"_s);
         }},
        {u"AtualBD1"_s,
         [this] { abreFilha(u"AtualBD"_s, [this] { return new TFrmAtualizaBD(vConexao); }); }},
        {u"AcesRmto"_s,
         [this] {
             abreLink(TParametrosBO::getInstancia()
                          .getParaDiv(u"LINKDOWNLOADACESSOREMOTO"_s)
                          .CampoString.trimmed(),
                      u"Ocorreu um erro ao tentar baixar o AnyDesk.\r"_s);
         }},
        {u"INFVER"_s,
         [this] {
             abreLink(TParametrosBO::getInstancia()
                          .getParaDiv(u"LINKINFORMATIVOVERSAO"_s)
                          .CampoString.trimmed(),
                      u"Ocorreu um erro ao tentar abrir o informativo de versão: \r"_s);
         }},
        {u"FaleCRC"_s,
         [this] {
             abreFilha(u"frmFaleComCRC"_s, [this] { return new TfrmFaleComCRC(vConexao); });
         }},
        {u"FCalendA"_s,
         [this] {
             abreFilha(u"FCalendAgenda"_s, [this] {
                 TSessao &sessao = TSessao::getInstancia();
                 return new TFCalendAgenda(vConexao, sessao.Usuario().Usuario, sessao.DataMov());
             });
         }},
        {u"Calendar"_s,
         [this] { abreFilha(u"FCalendario"_s, [] { return new TFCalendario; }); }},
        {u"CoMovPro"_s,
         [this] { abreFilha(u"FCoKardex"_s, [this] { return new TFCoKardex(vConexao); }); }},
        {u"CadUsu"_s,
         [this] {
             abreFilha(u"CadUsuarios"_s, [this] {
                 auto *cadastro = new TCadUsuarios;
                 cadastro->DefineMenuPrincipal(menuBar());
                 return cadastro;
             });
         }},
        {u"Sair1"_s, [this] { close(); }},
    };
    for (const TComandoMenu &comando : ComandosPrincipais) {
        QMenu *menu = submenu(QString::fromUtf16(comando.caminho));
        if (QString::fromUtf16(comando.caption) == u"-"_s) {
            menu->addSeparator();
            continue;
        }
        const QString nome = QString::fromUtf16(comando.nome);
        QAction *acao = menu->addAction(QString::fromUtf16(comando.caption));
        acao->setObjectName(nome);
        DefineDicaDaOpcao(*acao, QString::fromUtf16(comando.dica));
        acao->setEnabled(false);
        vEntradas.insert(nome, acao);
        const auto tratador = acoes.constFind(nome);
        if (tratador == acoes.cend()) {
            // The screen is not part of the program yet: the entry keeps its caption, disabled.
            acao->setProperty(PropriedadeSemTela, true);
            continue;
        }
        connect(acao, &QAction::triggered, this,
                [this, nome, fn = *tratador] { executa(nome, fn); });
    }
    vEntradas.value(u"RelRequi"_s)->setVisible(false);
}

void TMenuPrin::montaToolbar()
{
    ToolBar1 = addToolBar(u"ToolBar1"_s);
    ToolBar1->setObjectName(u"ToolBar1"_s);
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QHash<QString, QString> entradaDoBotao;
    for (const TComandoMenu &comando : ComandosPrincipais)
        if (comando.botao[0] != u'\0')
            entradaDoBotao.insert(QString::fromUtf16(comando.botao), QString::fromUtf16(comando.nome));
    for (const TBotaoToolbar &definicao : BotoesToolbar) {
        const QString nome = QString::fromUtf16(definicao.nome);
        auto *botao = new QToolButton(ToolBar1);
        botao->setObjectName(nome);
        botao->setText(QString::fromUtf16(definicao.caption));
        botao->setToolTip(QString::fromUtf16(definicao.dica));
        botao->setAutoRaise(true);
        botao->setEnabled(false);
        ToolBar1->addWidget(botao);
        vBotoes.insert(nome, botao);
        if (QAction *entrada = vEntradas.value(entradaDoBotao.value(nome)))
            connect(botao, &QToolButton::clicked, entrada, &QAction::trigger);
    }
    QToolButton *busca = vBotoes.value(u"spdBuscaMenu"_s);
    vPelvoraDesktop = new TPelvoraDesktop(this);
    vPelvoraDesktop->Control = busca;
    vPelvoraDesktop->Left = 424;
    connect(busca, &QToolButton::clicked, this,
            [this] { protegido(this, [this] { spdBuscaMenuClick(); }); });
}

void TMenuPrin::spdBuscaMenuClick()
{
    // The search opens just below the toolbar, over the child-window area.
    vPelvoraDesktop->Width = 750;
    vPelvoraDesktop->Heigth = vArea->height();
    vPelvoraDesktop->Top = frameGeometry().height() + vArea->y() - height() - 15;
    vPelvoraDesktop->Search();
}

void TMenuPrin::montaPainel()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto *linha = new QHBoxLayout(Panel1);
    linha->setContentsMargins(2, 0, 2, 0);
    const int larguras[5] = {350, 100, 70, 132, 35};
    for (int i = 0; i < 5; ++i) {
        vPaineis[i] = new QLabel(Panel1);
        vPaineis[i]->setObjectName(u"Painel%1"_s.arg(i + 1));
        vPaineis[i]->setMinimumWidth(larguras[i]);
        vPaineis[i]->setFrameShape(QFrame::StyledPanel);
        linha->addWidget(vPaineis[i]);
    }
    vPaineis[4]->setAlignment(Qt::AlignCenter);
    vPaineis[3]->setText(QStringLiteral(TK_TEXTO_FABRICANTE));
    linha->addStretch();
    btSenhaIni = new QToolButton(Panel1);
    btSenhaIni->setObjectName(u"btSenhaIni"_s);
    btSenhaIni->setText(u"Troca"_s);
    btSenhaIni->setToolTip(u"Troca usuário/empresa"_s);
    btSenhaIni->setContextMenuPolicy(Qt::CustomContextMenu);
    PopEmpresa = new QMenu(btSenhaIni);
    PopEmpresa->setObjectName(u"PopEmpresa"_s);
    connect(btSenhaIni, &QToolButton::clicked, this,
            [this] { protegido(this, [this] { btSenhaIniClick(); }); });
    connect(btSenhaIni, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pPonto) { PopEmpresa->popup(btSenhaIni->mapToGlobal(pPonto)); });
    btMenu = new QToolButton(Panel1);
    btMenu->setObjectName(u"btMenu"_s);
    btMenu->setText(u"Menu"_s);
    btMenu->setToolTip(u"Menu Pelvora"_s);
    connect(btMenu, &QToolButton::clicked, this, [this] {
        try {
            TParametrosMenu::PAtivaMenuPelvora(MTrocouUsuario);
        } catch (const std::exception &e) {
            TMessageUtil::Alerta(mensagemDe(e));
        }
    });
    linha->addWidget(btSenhaIni);
    linha->addWidget(btMenu);
    statusBar()->addPermanentWidget(Panel1, 1);
}

QAction *TMenuPrin::Entrada(const QString &pNome) const { return vEntradas.value(pNome); }

QString TMenuPrin::TextoPainel(int pPainel) const
{
    return pPainel >= 1 && pPainel <= 5 ? vPaineis[pPainel - 1]->text() : QString();
}

void TMenuPrin::FormCreate()
{
    setWindowTitle(windowTitle() + Util::GlobalVAR::MVersaoSoftware());
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 EMPRESA FROM EMPRESA"_s);
    qry.Open();
    funcoes::NomeEmpresa = qry.Eof() ? QString() : qry.FieldByName(u"EMPRESA"_s).AsString().trimmed();
    qry.Close();
    PopEmpresa->clear();
    vCodigosFiliais.clear();
    qry.SQL(u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"_s);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        const QString codigo = qry.FieldByName(u"CODEMPRESA"_s).AsString().trimmed();
        const QString caption =
            codigo + u" -  "_s + qry.FieldByName(u"NOMEEMPRESA"_s).AsString().trimmed();
        vCodigosFiliais << codigo;
        connect(PopEmpresa->addAction(caption), &QAction::triggered, this, [this, caption] {
            protegido(this, [this, caption] { PTrocaEmpresaClick(caption); });
        });
    }
    MTrocouUsuario = false;
    if (!tmrAgendamento) {
        tmrAgendamento = new QTimer(this);
        tmrAgendamento->setInterval(60000);
        connect(tmrAgendamento, &QTimer::timeout, this, [this] { tmrAgendamentoTimer(); });
    }
    tmrAgendamento->start();
}

void TMenuPrin::tmrAgendamentoTimer()
{
    // The notice reads on a connection of its own; the timer waits while a notice is shown.
    tmrAgendamento->stop();
    const auto religa = qScopeGuard([this] { tmrAgendamento->start(); });
    try {
        if (const std::unique_ptr<TFbConexao> conexao = TConexao::get().CreateConnection())
            VerificaAgendamentoAtualizacao(*conexao);
    } catch (const std::exception &e) {
        Util::LogArquivo::Log().Info(nullptr, u"Aviso de atualização agendada: "_s
                                                  + QString::fromUtf8(e.what()));
    }
}

void TMenuPrin::criaTelaSenha()
{
    if (vTelaSenha)
        return;
    TJanelaDoLogin janela;
    janela.Menu = [this] { return menuBar(); };
    janela.HabilitaTrocaUsuario = [this](bool pHabilita) { btSenhaIni->setEnabled(pHabilita); };
    janela.PHabilitaBotoes = [this] { PHabilitaBotoes(); };
    janela.AposLogin = [this] { atualizaStatus(); };
    janela.EncerraPrograma = [this] { encerra(); };
    janela.Titulo = [this] { return windowTitle(); };
    vTelaSenha = std::make_unique<TTelaSenha>(vConexao, std::move(janela));
}

void TMenuPrin::encerra()
{
    if (vEncerra)
        vEncerra();
}

void TMenuPrin::FormActivate()
{
    if (!vLoginFeito) {
        criaTelaSenha();
        const QString parametro = TParametrosMenu::PrimeiroParametro();
        if (parametro.startsWith(u"ControlePelvora"_s)) {
            const TColParametros login = TParametrosMenu::FDecriptaParametros(parametro);
            vTelaSenha->PVerificaUsuario(login.Usuario, login.Senha, login.DataMov,
                                         login.CodEmpresa);
        } else {
            vTelaSenha->exec();
        }
        if (vTelaSenha->Encerrando() || vTelaSenha->result() != QDialog::Accepted)
            return;
        vLoginFeito = true;
    }
    atualizaStatus();
}

void TMenuPrin::atualizaStatus()
{
    vPaineis[0]->setText(TSessao::getInstancia().TextoMenu());
    vPaineis[1]->setText(funcoes::UsuarioAtual);
    vPaineis[2]->setText(funcoes::DataMovimentoAtual);
    if (QAction *converte = vEntradas.value(u"CvMatPrd"_s))
        converte->setVisible(funcoes::UsuarioAtual == u"ADMIN"_s);
    PConfiguraMenuProducao();
    PHabilitaBotoes();
    try {
        TQueryBdeDbExpress imagens(vConexao);
        funcoes::CarregaImagemFundo(imagens, *Image);
    } catch (const std::exception &e) {
        // Without its picture the window still works; the reason goes to the log.
        Util::LogArquivo::Log().Info(nullptr, u"Imagem de fundo: "_s + QString::fromUtf8(e.what()));
    }
    atualizaEntradasImagem();
}

void TMenuPrin::montaImagemFundo()
{
    // The default picture is an installation's choice: a file named in "Pelvora.ini"; without
    // one the background stays plain.
    const QString arquivo =
        TIniFile(PastaAplicacao::Caminho() + u"Pelvora.ini"_s)
            .ReadString(u"MENUPRINCIPAL"_s, u"ImagemFundoPadrao"_s, QString())
            .trimmed();
    if (!arquivo.isEmpty())
        vImagemPadrao.load(QDir(PastaAplicacao::Caminho()).filePath(arquivo));
    Image = new TImage(vArea->viewport());
    Image->setObjectName(u"Image"_s);
    Image->lower();
    Image->setPicture(vImagemPadrao);
    Image->setStretch(true);
    vArea->viewport()->installEventFilter(this);
    vArea->viewport()->setContextMenuPolicy(Qt::CustomContextMenu);
    Image->setContextMenuPolicy(Qt::CustomContextMenu);
    PImagem = new QMenu(this);
    PImagem->setObjectName(u"PImagem"_s);
    GravaImagem = PImagem->addAction(u"Gravar Imagem no fundo de tela"_s);
    GravaImagem->setObjectName(u"GravaImagem"_s);
    LimpaImagem = PImagem->addAction(u"&Limpar Imagem do fundo de tela"_s);
    LimpaImagem->setObjectName(u"LimpaImagem"_s);
    Ampliar1 = PImagem->addAction(u"Ampliar Imagem"_s);
    Ampliar1->setObjectName(u"Ampliar1"_s);
    Ampliar1->setCheckable(true);
    const auto mostra = [this](const QPoint &pPonto) {
        PImagemPopup();
        PImagem->popup(vArea->viewport()->mapToGlobal(pPonto));
    };
    connect(vArea->viewport(), &QWidget::customContextMenuRequested, this, mostra);
    connect(Image, &QWidget::customContextMenuRequested, this,
            [this, mostra](const QPoint &pPonto) { mostra(Image->mapTo(vArea->viewport(), pPonto)); });
    connect(GravaImagem, &QAction::triggered, this, [this] {
        protegido(this, [this] {
            TQueryBdeDbExpress imagens(vConexao);
            funcoes::GravaImagemFundo(
                [this] {
                    TEscolhaArquivoSalvar escolha;
                    escolha.titulo = u"Gravar Imagem no fundo de tela"_s;
                    escolha.filtro = u"Imagens(JPEG, BMP) (*.bmp *.jpg *.jpeg)"_s;
                    return escolheArquivoAbrir(this, escolha);
                },
                *Image, imagens);
            atualizaEntradasImagem();
        });
    });
    connect(LimpaImagem, &QAction::triggered, this, [this] {
        protegido(this, [this] {
            TQueryBdeDbExpress imagens(vConexao);
            funcoes::ApagaImagemFundo(imagens, *Image);
            atualizaEntradasImagem();
        });
    });
    connect(Ampliar1, &QAction::triggered, this, [this] {
        // The action's own toggle is undone: the shared routine inverts the check itself.
        Ampliar1->setChecked(!Ampliar1->isChecked());
        funcoes::AlternaAjusteImagemFundo(*Image, *Ampliar1);
    });
    atualizaEntradasImagem();
}

void TMenuPrin::PImagemPopup()
{
    const bool semFilhas = !temFilhas();
    for (QAction *entrada : PImagem->actions())
        entrada->setVisible(semFilhas);
}

void TMenuPrin::atualizaEntradasImagem()
{
    const bool temImagem = funcoes::ImagemFundoCarregada && !Image->Picture().isNull()
                           && Image->Picture() != vImagemPadrao;
    LimpaImagem->setEnabled(temImagem);
    Ampliar1->setEnabled(temImagem);
    if (temImagem) {
        Image->setStretch(Ampliar1->isChecked());
        return;
    }
    Ampliar1->setChecked(false);
    Image->setPicture(vImagemPadrao);
    Image->setStretch(true);
}

bool TMenuPrin::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == vArea->viewport() && pEvento->type() == QEvent::Resize)
        Image->setGeometry(vArea->viewport()->rect());
    return QMainWindow::eventFilter(pObjeto, pEvento);
}

bool TMenuPrin::event(QEvent *pEvento)
{
    const bool resultado = QMainWindow::event(pEvento);
    if (pEvento->type() == QEvent::WindowActivate && vLoginFeito)
        protegido(this, [this] { atualizaStatus(); });
    return resultado;
}

void TMenuPrin::PHabilitaBotoes()
{
    for (const TComandoMenu &comando : ComandosPrincipais) {
        if (comando.botao[0] == u'\0')
            continue;
        QToolButton *botao = vBotoes.value(QString::fromUtf16(comando.botao));
        QAction *entrada = vEntradas.value(QString::fromUtf16(comando.nome));
        if (botao && entrada)
            botao->setEnabled(entrada->isEnabled());
    }
    vBotoes.value(u"Sair"_s)->setEnabled(true);
    vBotoes.value(u"spdBuscaMenu"_s)->setEnabled(true);
}

void TMenuPrin::PConfiguraMenuProducao()
{
    QAction *producao = vEntradas.value(u"FPrAcab"_s);
    QToolButton *botao = vBotoes.value(u"SpFormula"_s);
    try {
        if (!funcoes::VerificaTabelaExiste(vConexao, u"PARAPRODUCAO"_s)) {
            producao->setVisible(false);
            botao->setVisible(false);
            return;
        }
        const auto parametros = TParaproducaoDao(vConexao).FRetorna(funcoes::CodEmpresaAtual);
        if (!parametros)
            return;
        producao->setVisible(parametros->Formaproducao == 1);
        botao->setVisible(parametros->Formaproducao == 1);
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e) + u"\r"_s + QString::fromUtf8(typeid(e).name()));
    }
}

bool TMenuPrin::temFilhas() const { return !vArea->subWindowList().isEmpty(); }

void TMenuPrin::btSenhaIniClick()
{
    if (temFilhas()) {
        TMessageUtil::Alerta(u"Para trocar de empresa ou de usuário\ré necessário fechar todas as "
                             "janelas abertas no sistema!"_s);
        return;
    }
    btSenhaIni->setEnabled(false);
    criaTelaSenha();
    vTelaSenha->exec();
    if (vTelaSenha->Encerrando())
        return;
    atualizaStatus();
    MTrocouUsuario = true;
}

void TMenuPrin::PTrocaEmpresaClick(const QString &pCaption)
{
    const QString codigo = QString(pCaption).remove(u'&').left(2);
    if (codigo == funcoes::CodEmpresaAtual)
        return;
    if (temFilhas()) {
        TMessageUtil::Alerta(u"Para trocar de empresa você tem que fechar todas as janelas abertas "
                             "no sistema!"_s);
        return;
    }
    funcoes::CodEmpresaAtual = codigo;
    TSessao::getInstancia().DefineFilialLogada(codigo);
    const QString nomeFilial = TSessao::getInstancia().VerificaFilialLogada()
                                   ? TSessao::getInstancia().Filial().Nomeempresa
                                   : QString();
    vPaineis[0]->setText(funcoes::NomeEmpresa + u"/"_s + nomeFilial);
}

void TMenuPrin::executa(const QString &pNome, const std::function<void()> &pAcao)
{
    protegido(this, [&] {
        // A command answers to the rights of the login, whatever enabled its entry.
        const TDireitosMenu *direitos = vTelaSenha ? vTelaSenha->Direitos() : nullptr;
        const QString nivel = direitos ? direitos->NivelDaOpcao(pNome) : QString();
        const bool sair = DicaDaOpcao(*vEntradas.value(pNome)) == u"Sair"_s;
        if (!sair && (nivel.isEmpty() || nivel == u"0"_s)) {
            TMessageUtil::Alerta(u"Usuário sem permissão de acesso a esta opção."_s);
            return;
        }
        pAcao();
    });
}

void TMenuPrin::abreFilha(const QString &pNome, const std::function<QWidget *()> &pCria)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaura = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    for (QMdiSubWindow *janela : vArea->subWindowList()) {
        if (janela->widget() && janela->widget()->objectName() == pNome) {
            janela->showNormal();
            vArea->setActiveSubWindow(janela);
            return;
        }
    }
    QWidget *tela = pCria();
    tela->setObjectName(pNome);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    vArea->addSubWindow(tela)->show();
}

void TMenuPrin::abreLink(const QString &pEndereco, const QString &pFalha)
{
    const QString motivo = AbreLinkWeb(pEndereco);
    if (!motivo.isEmpty())
        TMessageUtil::Alerta(pFalha + motivo);
}

void TMenuPrin::closeEvent(QCloseEvent *pEvento)
{
    const QList<QMdiSubWindow *> filhas = vArea->subWindowList();
    for (auto filha = filhas.crbegin(); filha != filhas.crend(); ++filha) {
        const QString nome = (*filha)->widget() ? (*filha)->widget()->objectName().toUpper()
                                                : (*filha)->objectName().toUpper();
        for (const auto &[tela, descricao] : telasProtegidas()) {
            if (nome == tela) {
                TMessageUtil::Alerta(u"O Pelvora não pode ser encerrado.\rMotivo: a tela de \""_s
                                     + descricao
                                     + u"\" está aberta.\rFeche a tela antes de encerrar o "
                                       "sistema."_s);
                pEvento->ignore();
                return;
            }
        }
    }
    for (auto filha = filhas.crbegin(); filha != filhas.crend(); ++filha) {
        const QPointer<QMdiSubWindow> janela = *filha;
        janela->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (janela && vArea->subWindowList().contains(janela.data()) && janela->isVisible()) {
            pEvento->ignore();
            return;
        }
    }
    if (UClassFuncoes::TFuncoes::conectadoInternet(false))
        FVerificaAtualizacaoAoFechar();
    pEvento->accept();
}

bool TMenuPrin::FVerificaAtualizacaoAoFechar()
{
    // The update check never keeps the window from closing.
    protegido(this, [this] {
        TAtlCliente cliente(vConexao);
        bool fechaSistema = false;
        cliente.VerificaAtualizacao(fechaSistema);
    });
    return true;
}
