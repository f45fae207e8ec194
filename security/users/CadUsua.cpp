#include "security/users/CadUsua.h"

#include "core/data/ClassTratamentoOffline.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Formularios.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "core/ui/CampoMaiusculo.h"
#include "core/ui/ListagemTexto.h"
#include "core/ui/MotorImpressaoTexto.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "platform/db/FbConexao.h"
#include "security/fingerprint/CadDigital.h"
#include "security/login/DireitosMenu.h"
#include "security/login/DlgMultiSelecao.h"
#include "security/login/UPesquisaUsuarioView.h"
#include "security/login/USelecaoAvulso.h"
#include "security/users/DlgTpOperUsua.h"
#include "security/users/GeraCartaoIdentificacaoView.h"
#include "security/users/ImportaPermissao.h"
#include "security/users/PermissaoUsuario.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

const QString Clientes = u"Cadastros ->Clientes ->Clientes"_s;
const QString ClientesAntigo = u"Cadastro ->Clientes ->Clientes"_s;
const QString AtivoAusente = u"Atualize a Base de dados.\rO Campo Ativo do Cadastro de usuários "
                             "não foi criado."_s;
const QString ErroAcessos = u"Erro ao gravar os Acessos.\rMotivo: "_s;

// Installation settings, off until the installation sets them.
QString gEmpresaFabricante;
std::atomic<bool> gSenhaUnica{false};

QPushButton *botao(QWidget *pPai, const QString &pTexto, const QString &pNome)
{
    auto *bt = new QPushButton(pTexto, pPai);
    bt->setObjectName(pNome);
    bt->setAutoDefault(false);
    return bt;
}

QCheckBox *caixaCadUsua(QWidget *pPai, const QString &pTexto, const QString &pNome)
{
    auto *cb = new QCheckBox(pTexto, pPai);
    cb->setObjectName(pNome);
    return cb;
}

QLineEdit *campo(QWidget *pPai, const QString &pNome, int pTamanho)
{
    auto *ed = new QLineEdit(pPai);
    ed->setObjectName(pNome);
    if (pTamanho > 0)
        ed->setMaxLength(pTamanho);
    return ed;
}

QString flag(const QCheckBox *pCaixa)
{
    return pCaixa->isChecked() ? u"S"_s : u"N"_s;
}
int inteiro(const QCheckBox *pCaixa)
{
    return pCaixa->isChecked() ? 1 : 0;
}

double numero(const QLineEdit *pCampo)
{
    const QString texto = pCampo->text().trimmed();
    bool ok = false;
    double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok);
    if (!ok)
        valor = QLocale::c().toDouble(texto, &ok);
    return ok ? valor : 0.0;
}

QString textoNumero(double pValor, int pCasas)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(pValor, 'f', pCasas);
}

bool enter(int pTecla)
{
    return pTecla == Qt::Key_Return || pTecla == Qt::Key_Enter;
}

QString semE(QString pTexto)
{
    return pTexto.remove(u'&');
}

TFbConexao &conexao()
{
    return TConexao::get().getConn();
}

} // namespace

TCadUsuarios::TCadUsuarios(QWidget *pParent)
    : QWidget(pParent)
{
    setObjectName(u"CadUsuarios"_s);
    setWindowTitle(u"Cadastro de Usuários"_s);
    auto *layout = new QVBoxLayout(this);

    auto *botoes = new QHBoxLayout;
    BtInc = botao(this, u"&Inclusão"_s, u"BtInc"_s);
    BtAlt = botao(this, u"&Alteração"_s, u"BtAlt"_s);
    BtExc = botao(this, u"&Exclusão"_s, u"BtExc"_s);
    btnConsultar = botao(this, u"&Consultar"_s, u"btnConsultar"_s);
    BtLista = botao(this, u"&Lista"_s, u"BtLista"_s);
    BtPesq = botao(this, u"&Pesquisar"_s, u"BtPesq"_s);
    BtOk = botao(this, u"&Ok"_s, u"BtOk"_s);
    BtCancelar = botao(this, u"&Cancelar"_s, u"BtCancelar"_s);
    BtSair = botao(this, u"&Sair"_s, u"BtSair"_s);
    for (QPushButton *bt :
         {BtInc, BtAlt, BtExc, btnConsultar, BtLista, BtPesq, BtOk, BtCancelar, BtSair})
        botoes->addWidget(bt);
    layout->addLayout(botoes);
    lbStatus = new QLabel(this);
    lbStatus->setObjectName(u"lbStatus"_s);
    layout->addWidget(lbStatus);

    auto *dados = new QGridLayout;
    Usuario = campoMaiusculo(this, u"Usuario"_s, 10);
    Senha = campoMaiusculo(this, u"Senha"_s, 8);
    Senha->setEchoMode(QLineEdit::Password);
    ReSenha = campoMaiusculo(this, u"ReSenha"_s, 8);
    ReSenha->setEchoMode(QLineEdit::Password);
    lbReSenha = new QLabel(u"Redigite a Senha"_s, this);
    Nome = campo(this, u"Nome"_s, 40);
    Lotacao = campo(this, u"Lotacao"_s, 30);
    Cargo = campo(this, u"Cargo"_s, 30);
    RE = campo(this, u"RE"_s, 20);
    Ramal = campo(this, u"Ramal"_s, 20);
    Departamento = campo(this, u"Departamento"_s, 20);
    Equipamento = campo(this, u"Equipamento"_s, 20);
    Impressora = campo(this, u"Impressora"_s, 20);
    CodVendedor = campo(this, u"CodVendedor"_s, 4);
    CodEmpresa = campo(this, u"CodEmpresa"_s, 2);
    CodComprador = campo(this, u"CodComprador"_s, 3);
    CodPerfilCE = campo(this, u"CodPerfilCE"_s, 4);
    PercDescMax = campo(this, u"PercDescMax"_s, 0);
    PercDescMaxCart = campo(this, u"PercDescMaxCart"_s, 0);
    PrazoMedioMax = campo(this, u"PrazoMedioMax"_s, 0);
    MaxDescLiq = campo(this, u"MaxDescLiq"_s, 0);
    edtPercMaxDescontoCheckout = campo(this, u"edtPercMaxDescontoCheckout"_s, 0);
    TempoOcioso = campo(this, u"TempoOcioso"_s, 0);
    const QList<QPair<QString, QWidget *>> rotulos{
        {u"Usuário"_s, Usuario},
        {u"Senha"_s, Senha},
        {u"Redigite a Senha"_s, ReSenha},
        {u"Nome"_s, Nome},
        {u"Lotação"_s, Lotacao},
        {u"Cargo"_s, Cargo},
        {u"RE"_s, RE},
        {u"Ramal"_s, Ramal},
        {u"Depart."_s, Departamento},
        {u"Equipamento"_s, Equipamento},
        {u"Impres."_s, Impressora},
        {u"Vendedor"_s, CodVendedor},
        {u"Empresa "_s, CodEmpresa},
        {u"Comprador"_s, CodComprador},
        {u"Perfil Entregas"_s, CodPerfilCE},
        {u"% Desc. Max. Finalização Orc/Pré-venda"_s, PercDescMax},
        {u"% Desc. Max. Cartão Orc."_s, PercDescMaxCart},
        {u"Prazo Médio Max. Orc."_s, PrazoMedioMax},
        {u"% Desc. Max. Liquidação Individual/Agrupamentos/Checkout"_s, MaxDescLiq},
        {u"% Máximo Desconto (Checkout)"_s, edtPercMaxDescontoCheckout},
        {u"Tempo Ocioso (Min)"_s, TempoOcioso},
    };
    int linha = 0;
    QLabel *lbPerfilCE = nullptr;
    for (const auto &[texto, controle] : rotulos) {
        QLabel *rotulo = controle == ReSenha ? lbReSenha : new QLabel(texto, this);
        if (controle == CodPerfilCE)
            lbPerfilCE = rotulo;
        dados->addWidget(rotulo, linha / 2, (linha % 2) * 2);
        dados->addWidget(controle, linha / 2, (linha % 2) * 2 + 1);
        ++linha;
        vCampos << controle;
    }
    layout->addLayout(dados);
    auto *consultas = new QHBoxLayout;
    MostraVendedor = new QComboBox(this);
    MostraVendedor->setObjectName(u"MostraVendedor"_s);
    MostraEmpresa = new QComboBox(this);
    MostraEmpresa->setObjectName(u"MostraEmpresa"_s);
    MostraComprador = new QComboBox(this);
    MostraComprador->setObjectName(u"MostraComprador"_s);
    MostraPerfilCE = new QComboBox(this);
    MostraPerfilCE->setObjectName(u"MostraPerfilCE"_s);
    for (QComboBox *lista : {MostraVendedor, MostraEmpresa, MostraComprador, MostraPerfilCE}) {
        consultas->addWidget(lista);
        if (lista != MostraEmpresa)
            vCampos << lista;
    }
    layout->addLayout(consultas);

    auto *caixas = new QGridLayout;
    CBAutorizaOC = caixaCadUsua(this, u"Autoriza O.C´s"_s, u"CBAutorizaOC"_s);
    CBAutorizaSolicitacao = caixaCadUsua(this, u"Autoriza Solicitação"_s, u"CBAutorizaSolicitacao"_s);
    CBAutorizacaoDireta = caixaCadUsua(this,
                                u"Solicitações feitas por este usuário viram cotações "
                                "autorizadas"_s,
                                u"CBAutorizacaoDireta"_s);
    ChkHabilitaPrecodeCusto = caixaCadUsua(this,
                                    u"Habilitar opção Mostrar Preço de Custo no relatório de "
                                    "Ordem de Produção"_s,
                                    u"ChkHabilitaPrecodeCusto"_s);
    ckAutorizaLimCli =
        caixaCadUsua(this, u"Autoriza Limite de Crédito (Cliente)"_s, u"ckAutorizaLimCli"_s);
    ckGerente = caixaCadUsua(this, u"É Gerente"_s, u"ckGerente"_s);
    cbLiberaTroca = caixaCadUsua(this, u"Autoriza Liberação de Troca"_s, u"cbLiberaTroca"_s);
    cbAutorizaDesconto = caixaCadUsua(this, u"Autoriza Desconto"_s, u"cbAutorizaDesconto"_s);
    cbPodeBaixarCheque = caixaCadUsua(this, u"Pode Baixar Cheque"_s, u"cbPodeBaixarCheque"_s);
    cbPodeEstornarCheque = caixaCadUsua(this, u"Pode Estornar Cheque"_s, u"cbPodeEstornarCheque"_s);
    ChkAlteraExcluiCliente =
        caixaCadUsua(this, u"Não altera e nem exclui clientes"_s, u"ChkAlteraExcluiCliente"_s);
    chkUtilizaPipedrive = caixaCadUsua(this, u"Utiliza o Pipedrive"_s, u"chkUtilizaPipedrive"_s);
    chkCancFaturamentoAposPrazo = caixaCadUsua(this, u"Cancela faturamento após bloqueio por prazo. "_s,
                                        u"chkCancFaturamentoAposPrazo"_s);
    chHabilitado = caixaCadUsua(this, u"Ativo"_s, u"chHabilitado"_s);
    chbAprovaConfOc = caixaCadUsua(this, u"Aprova Conferência de OC's"_s, u"chbAprovaConfOc"_s);
    ckAlteraDescProd =
        caixaCadUsua(this, u"Altera Descrição Produto no Orçamento/NF"_s, u"ckAlteraDescProd"_s);
    chkAlteraVoid = caixaCadUsua(this, u"Pode Alterar Serial"_s, u"chkAlteraVoid"_s);
    CkImprimeVendaaPrazo = caixaCadUsua(this,
                                 u"Permite imprimir vendas a prazo no relatório de fechamento de "
                                 "caixa"_s,
                                 u"CkImprimeVendaaPrazo"_s);
    chkAtualizaPrecoCustoVendaManual =
        caixaCadUsua(this, u"Configura Preços de Custo e Venda Manualmente (Cad. Produtos)"_s,
              u"chkAtualizaPrecoCustoVendaManual"_s);
    chkBaixaNegativacaoCliente =
        caixaCadUsua(this, u"Baixa negativação de cliente"_s, u"chkBaixaNegativacaoCliente"_s);
    chkExibeStatusVostrel = caixaCadUsua(this, u"Exibe Status Vostrel"_s, u"chkExibeStatusVostrel"_s);
    chkImpOutrasFiliais =
        caixaCadUsua(this, u"Imprime relatórios de vendas de outras filiais"_s, u"chkImpOutrasFiliais"_s);
    chkAgendaEnvioXML = caixaCadUsua(this, u"Agendar Envio de XML"_s, u"chkAgendaEnvioXML"_s);
    Tipo51 = caixaCadUsua(this, u"51- NF"_s, u"Tipo51"_s);
    Tipo55 = caixaCadUsua(this, u"55- PDV"_s, u"Tipo55"_s);
    linha = 0;
    for (QCheckBox *cb : {CBAutorizaOC,
                          CBAutorizaSolicitacao,
                          CBAutorizacaoDireta,
                          ChkHabilitaPrecodeCusto,
                          ckAutorizaLimCli,
                          ckGerente,
                          cbLiberaTroca,
                          cbAutorizaDesconto,
                          cbPodeBaixarCheque,
                          cbPodeEstornarCheque,
                          ChkAlteraExcluiCliente,
                          chkUtilizaPipedrive,
                          chkCancFaturamentoAposPrazo,
                          chHabilitado,
                          chbAprovaConfOc,
                          ckAlteraDescProd,
                          chkAlteraVoid,
                          CkImprimeVendaaPrazo,
                          chkAtualizaPrecoCustoVendaManual,
                          chkBaixaNegativacaoCliente,
                          chkExibeStatusVostrel,
                          chkImpOutrasFiliais,
                          chkAgendaEnvioXML}) {
        caixas->addWidget(cb, linha / 3, linha % 3);
        ++linha;
        vCampos << cb;
    }
    layout->addLayout(caixas);
    auto *cancela = new QGroupBox(u"Tipos de pedidos que podem ser cancelados"_s, this);
    auto *cancelaLayout = new QHBoxLayout(cancela);
    cancelaLayout->addWidget(Tipo51);
    cancelaLayout->addWidget(Tipo55);
    vCampos << Tipo51 << Tipo55;
    auto *mudarData = new QGroupBox(u"Pode Mudar Data?"_s, this);
    mudarData->setObjectName(u"MudarData"_s);
    auto *mudarLayout = new QHBoxLayout(mudarData);
    MudarDataSim = new QRadioButton(u"S&im"_s, mudarData);
    MudarDataNao = new QRadioButton(u"&Não"_s, mudarData);
    mudarLayout->addWidget(MudarDataSim);
    mudarLayout->addWidget(MudarDataNao);
    MudarDataNao->setChecked(true);
    vCampos << mudarData;
    auto *acesso = new QGroupBox(u"Acesso"_s, this);
    acesso->setObjectName(u"TipoAcesso"_s);
    auto *acessoLayout = new QHBoxLayout(acesso);
    TipoAcesso = new QButtonGroup(this);
    const QStringList tipos{u"&Total"_s, u"Total ao M&ódulo"_s, u"&Personalizado"_s};
    for (int i = 0; i < tipos.size(); ++i) {
        auto *rb = new QRadioButton(tipos[i], acesso);
        TipoAcesso->addButton(rb, i);
        acessoLayout->addWidget(rb);
    }
    TipoAcesso->button(0)->setChecked(true);
    auto *grupos = new QHBoxLayout;
    grupos->addWidget(cancela);
    grupos->addWidget(mudarData);
    grupos->addWidget(acesso);
    layout->addLayout(grupos);

    auto *listas = new QHBoxLayout;
    btCodOpercAutorizados =
        botao(this, u"Tipos de Operação Pré-venda"_s, u"btCodOpercAutorizados"_s);
    BtnTpVendas = botao(this, u"Tipos de Venda PDV"_s, u"BtnTpVendas"_s);
    BtnTpVendaOrc = botao(this, u"Tipos de Venda Orçamento"_s, u"BtnTpVendaOrc"_s);
    btnTpVendaCkt = botao(this, u"Tipos de Venda Checkout"_s, u"btnTpVendaCkt"_s);
    btnTpLancaBanc = botao(this, u"Tipos de lançamento bancário"_s, u"btnTpLancaBanc"_s);
    BtAutorPreco = botao(this, u"Seleção Preços PDV"_s, u"BtAutorPreco"_s);
    BtAtivaTpOperUsua = botao(this, u"Tipos de Operação"_s, u"BtAtivaTpOperUsua"_s);
    BtCadDigitais = botao(this, u"Cadastro de Digitais"_s, u"BtCadDigitais"_s);
    btnCartaoIdentificacao = botao(this, u"Cartão de identificação"_s, u"btnCartaoIdentificacao"_s);
    btnInfoCancFatAposPrazo = botao(this, u"?"_s, u"btnInfoCancFatAposPrazo"_s);
    btnInfImpOutrasFiliais = botao(this, u"?"_s, u"btnInfImpOutrasFiliais"_s);
    btnVideoTrei = botao(this, QString(), u"btnVideoTrei"_s);
    btnVideoTrei->setToolTip(u"Conheça o funcionamento desta rotina"_s);
    btnVideoTrei->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    botoes->addWidget(btnVideoTrei);
    caixas->addWidget(btnInfoCancFatAposPrazo, linha / 3 + 1, 0);
    caixas->addWidget(btnInfImpOutrasFiliais, linha / 3 + 1, 1);
    BtImportar = botao(this, u"&Importar &Acessos"_s, u"BtImportar"_s);
    BtAcesso = botao(this, u"&Replicar Acessos"_s, u"BtAcesso"_s);
    for (QPushButton *bt : {btCodOpercAutorizados, BtnTpVendas, BtnTpVendaOrc, btnTpVendaCkt,
                            btnTpLancaBanc, BtAutorPreco, BtAtivaTpOperUsua, BtCadDigitais,
                            btnCartaoIdentificacao, BtImportar, BtAcesso}) {
        listas->addWidget(bt);
        if (bt != btnCartaoIdentificacao && bt != BtImportar)
            vCampos << bt;
    }
    layout->addLayout(listas);

    pnlFiltro = new QWidget(this);
    pnlFiltro->setObjectName(u"pnlFiltro"_s);
    auto *filtro = new QHBoxLayout(pnlFiltro);
    edtFiltrar = campoMaiusculo(pnlFiltro, u"edtFiltrar"_s, 100);
    filtro->addWidget(new QLabel(u"Filtrar"_s, pnlFiltro));
    filtro->addWidget(edtFiltrar);
    auto *marcar = new QGroupBox(u"Marcar Todos"_s, pnlFiltro);
    marcar->setObjectName(u"rgpMarcarTodos"_s);
    auto *marcarLayout = new QHBoxLayout(marcar);
    rgpMarcarTodos = new QButtonGroup(this);
    rgpMarcarTodos->setExclusive(true);
    const QStringList niveis{u"Sem Acesso"_s, u"Acesso/Consulta"_s, u"Só Não Exclui"_s,
                             u"Acesso Total"_s};
    for (int i = 0; i < niveis.size(); ++i) {
        auto *rb = new QRadioButton(niveis[i], marcar);
        rgpMarcarTodos->addButton(rb, i);
        marcarLayout->addWidget(rb);
    }
    filtro->addWidget(marcar);
    btnAplicarPermissao = botao(pnlFiltro, u"Aplicar"_s, u"btnAplicarPermissao"_s);
    filtro->addWidget(btnAplicarPermissao);
    layout->addWidget(pnlFiltro);
    grdAcessos = new QTableWidget(0, 5, this);
    grdAcessos->setObjectName(u"grdAcessos"_s);
    grdAcessos->setHorizontalHeaderLabels(
        {u"Opção"_s, u"Sem Acesso"_s, u"Acesso/Consulta"_s, u"Só Não Exclui"_s, u"Acesso Total"_s});
    grdAcessos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAcessos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAcessos->verticalHeader()->hide();
    grdAcessos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdAcessos->installEventFilter(this);
    layout->addWidget(grdAcessos, 1);

    for (QLineEdit *ed :
         {Usuario, Senha, ReSenha, CodVendedor, CodEmpresa, CodComprador, CodPerfilCE})
        ed->installEventFilter(this);
    for (QLineEdit *ed : camposNumericos())
        ed->installEventFilter(this);

    auto liga = [this](QPushButton *pBotao, void (TCadUsuarios::*pAcao)()) {
        connect(pBotao, &QPushButton::clicked, this,
                [this, pAcao] { protegido(this, [this, pAcao] { (this->*pAcao)(); }); });
    };
    liga(BtInc, &TCadUsuarios::BtIncClick);
    liga(BtAlt, &TCadUsuarios::BtAltClick);
    liga(BtExc, &TCadUsuarios::BtExcClick);
    liga(btnConsultar, &TCadUsuarios::btnConsultarClick);
    liga(BtPesq, &TCadUsuarios::BtPesqClick);
    liga(BtOk, &TCadUsuarios::BtOkClick);
    liga(BtCancelar, &TCadUsuarios::BtCancelarClick);
    liga(BtImportar, &TCadUsuarios::BtImportarClick);
    liga(BtAcesso, &TCadUsuarios::BtAcessoClick);
    liga(btnAplicarPermissao, &TCadUsuarios::btnAplicarPermissaoClick);
    liga(BtAtivaTpOperUsua, &TCadUsuarios::BtAtivaTpOperUsuaClick);
    liga(btCodOpercAutorizados, &TCadUsuarios::btCodOpercAutorizadosClick);
    liga(BtnTpVendas, &TCadUsuarios::BtnTpVendasClick);
    liga(BtnTpVendaOrc, &TCadUsuarios::BtnTpVendaOrcClick);
    liga(btnTpVendaCkt, &TCadUsuarios::btnTpVendaCktClick);
    liga(btnTpLancaBanc, &TCadUsuarios::btnTpLancaBancClick);
    liga(BtAutorPreco, &TCadUsuarios::BtAutorPrecoClick);
    liga(BtCadDigitais, &TCadUsuarios::BtCadDigitaisClick);
    liga(btnCartaoIdentificacao, &TCadUsuarios::btnCartaoIdentificacaoClick);
    liga(btnInfImpOutrasFiliais, &TCadUsuarios::btnInfImpOutrasFiliaisClick);
    liga(btnInfoCancFatAposPrazo, &TCadUsuarios::btnInfoCancFatAposPrazoClick);
    liga(btnVideoTrei, &TCadUsuarios::btnVideoTreiClick);
    liga(BtLista, &TCadUsuarios::BtListaClick);
    connect(CodVendedor, &QLineEdit::textChanged, this, &TCadUsuarios::CodVendedorChange);
    connect(CodEmpresa, &QLineEdit::textChanged, this, &TCadUsuarios::CodEmpresaChange);
    connect(CodComprador, &QLineEdit::textChanged, this, &TCadUsuarios::CodCompradorChange);
    connect(CodPerfilCE, &QLineEdit::textChanged, this, &TCadUsuarios::CodPerfilCEChange);
    const QList<QPair<QComboBox *, QLineEdit *>> escolhas{{MostraVendedor, CodVendedor},
                                                          {MostraEmpresa, CodEmpresa},
                                                          {MostraComprador, CodComprador},
                                                          {MostraPerfilCE, CodPerfilCE}};
    for (const auto &[lista, codigo] : escolhas) {
        connect(lista, &QComboBox::activated, this, [lista, codigo](int pIndice) {
            codigo->setText(lista->itemData(pIndice).toString());
        });
    }
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    connect(TipoAcesso, &QButtonGroup::idClicked, this,
            [this] { protegido(this, [this] { TipoAcessoClick(); }); });
    connect(ChkAlteraExcluiCliente, &QCheckBox::clicked, this,
            [this] { protegido(this, [this] { ChkAlteraExcluiClienteClick(); }); });
    connect(CBAutorizaSolicitacao, &QCheckBox::clicked, this,
            &TCadUsuarios::CBAutorizaSolicitacaoClick);
    connect(edtFiltrar, &QLineEdit::textChanged, this, &TCadUsuarios::edtFiltrarChange);
    connect(grdAcessos, &QTableWidget::cellDoubleClicked, this,
            [this](int pLinha, int pColuna) { EditaCelulaAcesso(pLinha, pColuna); });

    // creation
    TQueryBdeDbExpress qry(conexao());
    const QString empresaFabricante = gEmpresaFabricante.trimmed();
    bool pipedrive = false;
    if (!empresaFabricante.isEmpty()) {
        qry.SQL(u"SELECT FIRST 1 EMPRESA FROM EMPRESA"_s);
        qry.Open();
        pipedrive =
            !qry.Eof()
            && qry.Fields(0).AsString().left(15).trimmed() == empresaFabricante.left(15).trimmed();
        qry.Close();
    }
    chkUtilizaPipedrive->setVisible(pipedrive);
    bool serie = false;
    try {
        qry.SQL(u"Select RASTREASERIE From ParaVen2"_s);
        qry.Open();
        serie = !qry.Eof() && qry.Fields(0).AsString().trimmed() == u"S"_s;
        qry.Close();
    } catch (const std::exception &) {
        serie = false; // without the parameter the option stays hidden
    }
    chkAlteraVoid->setVisible(serie);
    const bool entregas = usaControleEntrega();
    CodPerfilCE->setVisible(entregas);
    MostraPerfilCE->setVisible(entregas);
    carregaListas();
    lbPerfilCE->setVisible(entregas);
    const QString logado = funcoes::UsuarioAtual.trimmed().toUpper();
    vCampos.removeOne(CodEmpresa);
    CodEmpresa->setEnabled(logado == u"MESTRE"_s || logado == u"ADMIN"_s);
    MostraEmpresa->setEnabled(CodEmpresa->isEnabled());
    const QString sistema = TSessao::get().Sistema();
    chkExibeStatusVostrel->setVisible(
        QStringList{u"FAT"_s, u"LIT"_s, u"MLT"_s, u"WYB"_s, u"ECF"_s}.contains(sistema));
    qry.SQL(u"SELECT USUARIO FROM CADUSUA WHERE COALESCE(ATIVO, 'S') <> 'N' AND USUARIO NOT IN "
            "('ADMIN', 'MESTRE') ORDER BY USUARIO"_s);
    qry.Open();
    for (; !qry.Eof(); qry.Next())
        SdsPermissao.push_back({qry.Fields(0).AsString().trimmed(), u" "_s});
    qry.Close();
    bool integracao = false;
    try {
        qry.SQL(u"SELECT USARINTEG FROM PARACAD"_s);
        qry.Open();
        integracao = !qry.Eof() && qry.Fields(0).AsString().trimmed() == u"S"_s;
        qry.Close();
    } catch (const std::exception &) {
        integracao = false; // without the parameter the branch is not integrated
    }
    const TTratamentoOffline offline(conexao(), integracao);
    // an off-line client branch keeps its users as the server sends them
    vOfflineCliente = integracao && offline.FClienteUsaOffline() && !offline.FFilialServidor();
    grdAcessos->hide();
    pnlFiltro->hide();
    PDesabilitaCampos();
    MOpcao.clear();
    MImportou = false;
    PHabilitaBotoes();
}

TCadUsuarios::~TCadUsuarios() = default;

void TCadUsuarios::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"CadUsua"_s, windowTitle());
    QTimer::singleShot(0, this,
                       [this] { protegido(this, [this] { PVerificaSomenteServidor(); }); });
}

QString TCadUsuarios::SistemaAtual()
{
    return Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual());
}

QString TCadUsuarios::nivelDaTela() const
{
    const QString usuario = funcoes::UsuarioAtual.trimmed().toUpper();
    if (usuario == u"ADMIN"_s || usuario == u"MESTRE"_s)
        return u"3"_s;
    const QString nivel = funcoes::NivelAcessoForm(objectName().toUpper());
    return nivel.isEmpty() ? u"0"_s : nivel;
}

bool TCadUsuarios::usaControleEntrega() const
{
    try {
        TQueryBdeDbExpress qry(conexao());
        qry.SQL(u"SELECT UTILIZACONTROLEENTREGA FROM PARAFAT"_s);
        qry.Open();
        return !qry.Eof() && qry.Fields(0).AsString().trimmed() == u"S"_s;
    } catch (const std::exception &) {
        return false; // a database without the parameter has no delivery control
    }
}

QList<QLineEdit *> TCadUsuarios::camposNumericos() const
{
    return {PercDescMax, PercDescMaxCart, PrazoMedioMax, MaxDescLiq, edtPercMaxDescontoCheckout,
            TempoOcioso};
}

QMenuBar *TCadUsuarios::menuPrincipal() const
{
    if (vMenu)
        return vMenu;
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (auto *principal = qobject_cast<QMainWindow *>(janela))
            return principal->menuBar();
    }
    return nullptr;
}

// ---- buttons and modes ---------------------------------------------------------------------

void TCadUsuarios::PHabilitaBotoes()
{
    const QString nivel = nivelDaTela();
    BtInc->setEnabled(nivel == u"3"_s || nivel == u"2"_s);
    BtAlt->setEnabled(nivel == u"3"_s || nivel == u"2"_s);
    BtExc->setEnabled(nivel == u"3"_s);
    BtLista->setEnabled(nivel != u"0"_s && nivel != u"1"_s);
    BtPesq->setEnabled(nivel != u"0"_s);
    btnConsultar->setEnabled(nivel != u"0"_s);
    if (nivel == u"3"_s)
        lbStatus->clear();
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);
    BtInc->setFocus();
    if (vOfflineCliente) {
        BtInc->setEnabled(false);
        BtAlt->setEnabled(false);
        BtExc->setEnabled(false);
    }
}

void TCadUsuarios::PHabilitaBotoesRegistro()
{
    const QString nivel = nivelDaTela();
    if (nivel == u"3"_s) {
        BtAlt->setEnabled(true);
        BtExc->setEnabled(true);
    } else if (nivel == u"2"_s) {
        BtAlt->setEnabled(true);
    }
    if (vOfflineCliente) {
        BtAlt->setEnabled(false);
        BtExc->setEnabled(false);
    }
}

bool TCadUsuarios::existeUsuario(const QString &pUsuario) const
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"SELECT USUARIO FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario.trimmed());
    qry.Open();
    return !qry.Eof();
}

bool TCadUsuarios::haUsuarios() const
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"SELECT FIRST 1 USUARIO FROM CADUSUA"_s);
    qry.Open();
    return !qry.Eof();
}

void TCadUsuarios::BtIncClick()
{
    MOpcao = u"I"_s;
    PExecutaOpcao();
}

void TCadUsuarios::BtAltClick()
{
    if (!haUsuarios()) {
        TMessageUtil::Alerta(u"Não existe nenhum usuário cadastrado."_s);
        return;
    }
    if (Usuario->text().trimmed() == u"ADMIN"_s) {
        TMessageUtil::Alerta(u"Usuário ADMIN não pode ser alterado nem excluído."_s);
        return;
    }
    MOpcao = u"A"_s;
    PExecutaOpcao();
}

void TCadUsuarios::BtExcClick()
{
    if (Usuario->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Selecione um usuário antes de excluir."_s);
        return;
    }
    if (!haUsuarios()) {
        TMessageUtil::Alerta(u"Não existe nenhum usuário cadastrado."_s);
        return;
    }
    if (Usuario->text().trimmed() == u"ADMIN"_s) {
        TMessageUtil::Alerta(u"Usuário ADMIN não pode ser alterado/excluído."_s);
        return;
    }
    MOpcao = u"E"_s;
    PExecutaOpcao();
}

void TCadUsuarios::btnConsultarClick()
{
    PLimpaCampos();
    MOpcao = u"C"_s;
    PExecutaOpcao();
}

void TCadUsuarios::PExecutaOpcao()
{
    BtCancelar->setEnabled(true);
    for (QPushButton *bt : {BtAlt, BtExc, BtPesq, btnConsultar, BtInc, BtLista})
        bt->setEnabled(false);
    for (QAbstractButton *rb : TipoAcesso->buttons())
        rb->setEnabled(MOpcao != u"E"_s);
    if (MOpcao == u"I"_s) {
        lbStatus->setText(u"Inclusão"_s);
        MPrecosAutorizados.clear();
        BtOk->setEnabled(true);
        PHabilitaCampos();
        PLimpaCampos();
        Usuario->setEnabled(true);
        Usuario->setFocus();
    } else if (MOpcao == u"C"_s) {
        PLimpaCampos();
        Usuario->setEnabled(true);
        Usuario->setFocus();
    } else if (MOpcao == u"A"_s) {
        lbStatus->setText(u"Alteração"_s);
        if (MRegistroExibido) {
            PHabilitaCampos();
            Usuario->setEnabled(true);
            MUltimaTecla = 0;
            FValidaUsuario();
            Usuario->setEnabled(false);
            BtOk->setEnabled(true);
            Senha->setFocus();
        } else {
            PLimpaCampos();
            Usuario->setEnabled(true);
            Usuario->setFocus();
        }
    } else if (MOpcao == u"E"_s) {
        lbStatus->setText(u"Exclusão"_s);
        if (MRegistroExibido) {
            PExcluiUsuario();
        } else {
            BtOk->setEnabled(true);
            PLimpaCampos();
            Usuario->setEnabled(true);
            Usuario->setFocus();
        }
    }
}

void TCadUsuarios::BtPesqClick()
{
    if (!haUsuarios()) {
        TMessageUtil::Alerta(u"Não existe nenhum usuário cadastrado."_s);
        return;
    }
    const QString usuario = TFrmPesquisaUsuarios::RetornaUsuario();
    if (!usuario.isEmpty() && existeUsuario(usuario)) {
        Usuario->setText(usuario);
        PMostraRegistro();
        DefineTipoAcesso(FRetornaTipoAcesso(usuario));
        for (QAbstractButton *rb : TipoAcesso->buttons())
            rb->setEnabled(false);
    } else {
        MRegistroExibido = false;
        PLimpaCampos();
        PDesabilitaCampos();
        MOpcao.clear();
        PHabilitaBotoes();
    }
}

void TCadUsuarios::PMostraRegistro()
{
    PMostraDados();
    PDesabilitaCampos();
    PHabilitaBotoesRegistro();
    for (QPushButton *bt : {BtInc, BtPesq, btnConsultar, BtLista})
        bt->setEnabled(false);
    MOpcao = u"P"_s;
    MRegistroExibido = true;
    BtCancelar->setEnabled(true);
    BtOk->setEnabled(false);
    for (QAbstractButton *rb : TipoAcesso->buttons())
        rb->setEnabled(false);
}

// ---- checks --------------------------------------------------------------------------------

void TCadUsuarios::limpaEFoca(QLineEdit *pCampo)
{
    pCampo->clear();
    pCampo->setFocus();
}

bool TCadUsuarios::FValidaUsuario()
{
    if (!Usuario->isEnabled())
        return true;
    const QString usuario = Usuario->text().trimmed();
    if (usuario.isEmpty()) {
        TMessageUtil::Alerta(u"Usuário não pode ficar em branco."_s);
        Usuario->setFocus();
        return false;
    }
    if (existeUsuario(usuario)) {
        if (MOpcao == u"I"_s) {
            TMessageUtil::Alerta(u"Usuário já cadastrado."_s);
            Usuario->clear();
            Senha->clear();
            ReSenha->clear();
            Usuario->setFocus();
            return false;
        }
        if (usuario == u"ADMIN"_s && (MOpcao == u"A"_s || MOpcao == u"E"_s)) {
            TMessageUtil::Alerta(u"Usuário ADMIN não pode ser alterado/excluido."_s);
            PLimpaCampos();
            return false;
        }
        if (MOpcao == u"A"_s) {
            PHabilitaCampos();
            ChkAlteraExcluiCliente->setEnabled(FNivelAcessoPorExtenso(usuario, Clientes) != -1
                                               || FNivelAcessoPorExtenso(usuario, ClientesAntigo)
                                                      != -1);
            Usuario->setEnabled(false);
            Senha->setFocus();
            BtOk->setEnabled(true);
        }
        if (enter(MUltimaTecla) && MOpcao != u"I"_s) {
            PMostraDados();
            if (MOpcao == u"C"_s) {
                PMostraRegistro();
            } else if (MOpcao == u"P"_s) {
                PDesabilitaCampos();
                PHabilitaBotoesRegistro();
            } else {
                PHabilitaCampos();
            }
            Usuario->setEnabled(false);
        }
        if (MOpcao == u"E"_s) {
            PExcluiUsuario();
            return true;
        }
    } else if (MOpcao != u"I"_s) {
        TMessageUtil::Alerta(u"Usuário não encontrado."_s);
        PLimpaCampos();
        Usuario->setFocus();
        return false;
    }
    if (MOpcao == u"A"_s) {
        DefineTipoAcesso(FRetornaTipoAcesso(usuario));
        BtImportar->setEnabled(true);
    }
    return true;
}

bool TCadUsuarios::FValidaSenha()
{
    if (!Senha->isEnabled())
        return true;
    if (Senha->text().isEmpty()) {
        TMessageUtil::Alerta(u"A senha não pode ficar em branco."_s);
        Senha->setFocus();
        return false;
    }
    if (gSenhaUnica) {
        TQueryBdeDbExpress qry(conexao());
        qry.SQL(u"SELECT USUARIO FROM CADUSUA WHERE SENHA = :Senha AND USUARIO <> :Usuario"_s);
        qry.ParamByName(u"Senha"_s).AsString(funcoes::CodificaSenha(Senha->text(), 8));
        qry.ParamByName(u"Usuario"_s).AsString(Usuario->text().trimmed().toUpper());
        qry.Open();
        if (!qry.Eof()) {
            TMessageUtil::Alerta(u"A senha informada já está sendo utilizada por outro usuário."_s);
            limpaEFoca(Senha);
            return false;
        }
    }
    ReSenha->show();
    lbReSenha->show();
    MTentativasSenha = 0;
    ReSenha->setFocus();
    return true;
}

bool TCadUsuarios::FConfereSenha()
{
    if (ReSenha->text() == Senha->text()) {
        MTentativasSenha = 0;
        ReSenha->hide();
        lbReSenha->hide();
        return true;
    }
    if (MTentativasSenha <= 2) {
        TMessageUtil::Alerta(u"Senhas incompatíveis."_s);
        limpaEFoca(ReSenha);
        ++MTentativasSenha;
        return false;
    }
    TMessageUtil::Alerta(u"Senhas incompatíveis. Por favor tente de novo."_s);
    Senha->setFocus();
    ReSenha->hide();
    lbReSenha->hide();
    return false;
}

// ---- load, clear, enable -------------------------------------------------------------------

void TCadUsuarios::PMostraDados()
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"SELECT * FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(Usuario->text().trimmed());
    qry.Open();
    if (qry.Eof())
        return;
    auto texto = [&qry](const QString &pCampo) {
        auto campo = qry.FindField(pCampo);
        return campo ? campo->AsString().trimmed() : QString();
    };
    auto inteiroDe = [&qry](const QString &pCampo) {
        auto campo = qry.FindField(pCampo);
        return campo && !campo->IsNull() ? campo->AsInteger() : 0;
    };
    auto real = [&qry](const QString &pCampo) {
        auto campo = qry.FindField(pCampo);
        return campo && !campo->IsNull() ? campo->AsFloat() : 0.0;
    };
    Usuario->setText(texto(u"USUARIO"_s));
    const QString senha = texto(u"SENHA"_s);
    Senha->setText(senha.isEmpty() ? QString() : funcoes::DecodificaSenha(senha, 8).trimmed());
    ReSenha->setText(Senha->text());
    Nome->setText(texto(u"NOME"_s));
    Lotacao->setText(texto(u"LOTACAO"_s));
    Cargo->setText(texto(u"CARGO"_s));
    RE->setText(texto(u"RE"_s));
    Ramal->setText(texto(u"RAMAL"_s));
    Departamento->setText(texto(u"DEPARTAMENTO"_s));
    Equipamento->setText(texto(u"EQUIPAMENTO"_s));
    Impressora->setText(texto(u"IMPRESSORA"_s));
    CodVendedor->setText(texto(u"CODVENDEDOR"_s));
    CodEmpresa->setText(texto(u"CODEMPRESA"_s));
    MDigitais.Digital1 = qry.FieldByName(u"DIGITAL1"_s).AsString();
    MDigitais.Digital2 = qry.FieldByName(u"DIGITAL2"_s).AsString();
    MDigitais.Digital3 = qry.FieldByName(u"DIGITAL3"_s).AsString();
    if (qry.FindField(u"ATIVO"_s))
        chHabilitado->setChecked(texto(u"ATIVO"_s) != u"N"_s);
    else
        TMessageUtil::Informacao(AtivoAusente);
    chbAprovaConfOc->setChecked(inteiroDe(u"APROVACONFERENCIAOC"_s) == 1);
    if (usaControleEntrega())
        CodPerfilCE->setText(texto(u"CODPERFILCE"_s));
    CodComprador->setText(texto(u"CODCOMPRADOR"_s));
    CBAutorizaOC->setChecked(texto(u"AUTORIZAOC"_s) == u"S"_s);
    CBAutorizaSolicitacao->setChecked(texto(u"AUTORIZASOLIC"_s) == u"S"_s);
    CBAutorizacaoDireta->setVisible(CBAutorizaSolicitacao->isChecked());
    CBAutorizacaoDireta->setEnabled(CBAutorizaSolicitacao->isChecked());
    CBAutorizacaoDireta->setChecked(texto(u"AUTORIZADIRETA"_s) == u"S"_s);
    ChkHabilitaPrecodeCusto->setChecked(inteiroDe(u"HABILITAPRECODECUSTOORDPROD"_s) == 1);
    ckAutorizaLimCli->setChecked(texto(u"AUTORIZALIMCLI"_s) == u"S"_s);
    ckGerente->setChecked(texto(u"GERENTE"_s) == u"S"_s);
    chkAlteraVoid->setChecked(texto(u"PODEALTERARNUMERODOVOID"_s) == u"S"_s);
    cbLiberaTroca->setChecked(texto(u"LIBERATROCA"_s) == u"S"_s);
    cbAutorizaDesconto->setChecked(texto(u"USUARIOSDESCLIQ"_s) == u"S"_s);
    cbPodeBaixarCheque->setChecked(texto(u"PODEBAIXARCHEQUE"_s) == u"S"_s);
    cbPodeEstornarCheque->setChecked(texto(u"PODEESTORNARCHEQUE"_s) == u"S"_s);
    ckAlteraDescProd->setChecked(texto(u"ALTERADESCPRODORC"_s) == u"S"_s);
    chkAgendaEnvioXML->setChecked(inteiroDe(u"AGENDAENVIOXML"_s) == 1);
    (texto(u"PODEMEXERDATA"_s) == u"S"_s ? MudarDataSim : MudarDataNao)->setChecked(true);
    PercDescMax->setText(textoNumero(real(u"PERCDESCMAX"_s), 2));
    PercDescMaxCart->setText(textoNumero(real(u"PERCDESCMAXCART"_s), 2));
    PrazoMedioMax->setText(QString::number(inteiroDe(u"PRAZOMEDIOMAX"_s)));
    MaxDescLiq->setText(textoNumero(real(u"PERCMAXDESCLIQ"_s), 2));
    edtPercMaxDescontoCheckout->setText(textoNumero(real(u"PERCMAXDESCCHECKOUT"_s), 0));
    const QString cancela = texto(u"TIPOSPEDIDOCANCELA"_s);
    Tipo51->setChecked(cancela.contains(u"51"_s));
    Tipo55->setChecked(cancela.contains(u"55"_s));
    MTpVendasAutorizados = texto(u"TPVENDAAUTORIZADOS"_s);
    MTpVendasAutorizadosOrc = texto(u"TPVENDAAUTORIZADOSORC"_s);
    vTpVendasAutorizadosCkt = texto(u"TPVENDAAUTCHECKOUT"_s);
    vTpLancBancario = texto(u"TPLANCBANCARIO"_s);
    MCodOpercAutorizados = texto(u"CODOPERCAUTORIZADOS"_s);
    TempoOcioso->setText(QString::number(inteiroDe(u"TEMPOOCIOSO"_s)));
    TipoAcesso->button(texto(u"ALFA"_s) != TCadusuaDao::MarcadorAcessoTotal() ? 1 : 0)
        ->setChecked(true);
    if (FNivelAcessoPorExtenso(Usuario->text().trimmed(), Clientes) == -1) {
        ChkAlteraExcluiCliente->setChecked(false);
        for (TLinhaAcesso &linha : cdsAcessos) {
            if (linha.EXTENSO == Clientes)
                linha.Marca = -1;
        }
        PPintaGrade();
    }
    ChkAlteraExcluiCliente->setChecked(texto(u"NAOALTERAOUEXCLUI"_s) == u"S"_s);
    chkUtilizaPipedrive->setChecked(inteiroDe(u"UTILIZAPIPEDRIVE"_s) == 1);
    chkCancFaturamentoAposPrazo->setChecked(inteiroDe(u"CANCELAFATURAMENTOAPOSPRAZO"_s) == 1);
    MPrecosAutorizados = texto(u"PRECOSAALTERAR"_s);
    CkImprimeVendaaPrazo->setChecked(texto(u"IMPRIMEVENDAAPRAZO"_s) == u"S"_s);
    vCodigoAleatorio = inteiroDe(u"CODIGOALEATORIO"_s);
    vCodigoAleatorioOld = vCodigoAleatorio;
    chkAtualizaPrecoCustoVendaManual->setChecked(inteiroDe(u"ALTERAPRECOCUSTOVENDAMANUAL"_s) == 1);
    chkBaixaNegativacaoCliente->setChecked(inteiroDe(u"BAIXANEGATIVACAOCLIENTE"_s) == 1);
    chkExibeStatusVostrel->setChecked(inteiroDe(u"EXIBE_STATUS_VOSTREL"_s) == 1);
    chkImpOutrasFiliais->setChecked(inteiroDe(u"IMPRIMERELOUTRASFILIAIS"_s) == 1);
}

void TCadUsuarios::PHabilitaCampos()
{
    for (QWidget *controle : std::as_const(vCampos))
        controle->setEnabled(true);
    for (QAbstractButton *rb : TipoAcesso->buttons())
        rb->setEnabled(true);
    const QString logado = funcoes::UsuarioAtual.trimmed().toUpper();
    CodEmpresa->setEnabled(logado == u"MESTRE"_s || logado == u"ADMIN"_s);
    MostraEmpresa->setEnabled(CodEmpresa->isEnabled());
    BtImportar->setEnabled(TipoAcessoIndice() == 1);
    bool conferencia = false;
    try {
        TQueryBdeDbExpress qry(conexao());
        qry.SQL(u"Select ConferenciaOc From ParaCmp"_s);
        qry.Open();
        conferencia = !qry.Eof() && qry.Fields(0).AsInteger() == 1;
    } catch (const std::exception &) {
        conferencia = false; // without the parameter there is no order checking
    }
    chbAprovaConfOc->setEnabled(conferencia);
    ChkAlteraExcluiCliente->setEnabled(false);
    chkUtilizaPipedrive->setEnabled(chkUtilizaPipedrive->isVisible());
    grdAcessos->setEnabled(true);
    pnlFiltro->setEnabled(true);
    const QString editado = Usuario->text().trimmed().toUpper();
    bool cartao = false;
    if (MOpcao == u"A"_s
        && (editado == u"ADMIN"_s || editado == u"MESTRE"_s || ckGerente->isChecked())) {
        const QString logado2 = funcoes::UsuarioAtual.trimmed().toUpper();
        bool gerenteLogado = logado2 == u"ADMIN"_s || logado2 == u"MESTRE"_s;
        try {
            gerenteLogado = gerenteLogado || TSessao::get().Usuario().Gerente == u"S"_s;
            cartao = TSessao::get().Filial().UtilizapelvoraCheckout == 1 && gerenteLogado;
        } catch (const std::exception &) {
            cartao = false; // no branch or user logged: no card
        }
    }
    btnCartaoIdentificacao->setEnabled(cartao);
}

void TCadUsuarios::PDesabilitaCampos()
{
    for (QWidget *controle : std::as_const(vCampos))
        controle->setEnabled(false);
    CodEmpresa->setEnabled(false);
    MostraEmpresa->setEnabled(false);
    BtImportar->setEnabled(false);
    grdAcessos->setEnabled(false);
    pnlFiltro->setEnabled(false);
    ReSenha->hide();
    lbReSenha->hide();
    btnCartaoIdentificacao->setEnabled(false);
}

void TCadUsuarios::PLimpaCampos()
{
    for (QLineEdit *ed : {Usuario,         Senha,         ReSenha,     Nome,
                          Lotacao,         Cargo,         RE,          Ramal,
                          Departamento,    Equipamento,   Impressora,  CodVendedor,
                          CodEmpresa,      CodComprador,  CodPerfilCE, PercDescMax,
                          PercDescMaxCart, PrazoMedioMax, MaxDescLiq,  edtPercMaxDescontoCheckout,
                          TempoOcioso})
        ed->clear();
    MDigitais = {};
    TipoAcesso->button(0)->setChecked(true);
    grdAcessos->hide();
    pnlFiltro->hide();
    MudarDataNao->setChecked(true);
    for (QCheckBox *cb : findChildren<QCheckBox *>())
        cb->setChecked(false);
    ckAlteraDescProd->setChecked(true);
    CkImprimeVendaaPrazo->setChecked(true);
    MCodOpercAutorizados.clear();
    MTpVendasAutorizados.clear();
    MTpVendasAutorizadosOrc.clear();
    vTpVendasAutorizadosCkt.clear();
    vTpLancBancario.clear();
    BtAcesso->setEnabled(false);
    edtFiltrar->clear();
    rgpMarcarTodos->setExclusive(false);
    for (QAbstractButton *rb : rgpMarcarTodos->buttons())
        rb->setChecked(false);
    rgpMarcarTodos->setExclusive(true);
    vCodigoAleatorio = 0;
    vCodigoAleatorioOld = 0;
}

void TCadUsuarios::CBAutorizaSolicitacaoClick()
{
    CBAutorizacaoDireta->setVisible(CBAutorizaSolicitacao->isChecked());
    CBAutorizacaoDireta->setEnabled(CBAutorizaSolicitacao->isChecked());
}

// ---- save ----------------------------------------------------------------------------------

void TCadUsuarios::gravaUsuario()
{
    struct TValor
    {
        QString coluna;
        QVariant valor;
        bool memo = false;
    };
    const QString usuario = Usuario->text().trimmed();
    QList<TValor> valores{
        {u"SENHA"_s, funcoes::CodificaSenha(Senha->text(), 8)},
        {u"NOME"_s, Nome->text()},
        {u"LOTACAO"_s, Lotacao->text()},
        {u"CARGO"_s, Cargo->text()},
        {u"RE"_s, RE->text()},
        {u"RAMAL"_s, Ramal->text()},
        {u"DEPARTAMENTO"_s, Departamento->text()},
        {u"EQUIPAMENTO"_s, Equipamento->text()},
        {u"IMPRESSORA"_s, Impressora->text()},
        {u"CODVENDEDOR"_s, CodVendedor->text()},
        {u"CODEMPRESA"_s, CodEmpresa->text()},
        {u"DIGITAL1"_s, MDigitais.Digital1, true},
        {u"DIGITAL2"_s, MDigitais.Digital2, true},
        {u"DIGITAL3"_s, MDigitais.Digital3, true},
        {u"CODCOMPRADOR"_s, CodComprador->text()},
        {u"AUTORIZAOC"_s, flag(CBAutorizaOC)},
        {u"AUTORIZASOLIC"_s, flag(CBAutorizaSolicitacao)},
        {u"AUTORIZADIRETA"_s,
         CBAutorizacaoDireta->isChecked() && CBAutorizaSolicitacao->isChecked() ? u"S"_s : u"N"_s},
        {u"HABILITAPRECODECUSTOORDPROD"_s, inteiro(ChkHabilitaPrecodeCusto)},
        {u"AUTORIZALIMCLI"_s, flag(ckAutorizaLimCli)},
        {u"GERENTE"_s, flag(ckGerente)},
        {u"LIBERATROCA"_s, flag(cbLiberaTroca)},
        {u"USUARIOSDESCLIQ"_s, flag(cbAutorizaDesconto)},
        {u"PODEBAIXARCHEQUE"_s, flag(cbPodeBaixarCheque)},
        {u"PODEESTORNARCHEQUE"_s, flag(cbPodeEstornarCheque)},
        {u"NAOALTERAOUEXCLUI"_s, flag(ChkAlteraExcluiCliente)},
        {u"APROVACONFERENCIAOC"_s, inteiro(chbAprovaConfOc)},
        {u"PODEMEXERDATA"_s, MudarDataSim->isChecked() ? u"S"_s : u"N"_s},
        {u"ALFA"_s, MTipoAcesso == 0 ? TCadusuaDao::MarcadorAcessoTotal() : QString()},
        {u"PERCDESCMAX"_s, numero(PercDescMax)},
        {u"PERCDESCMAXCART"_s, numero(PercDescMaxCart)},
        {u"PRAZOMEDIOMAX"_s, static_cast<int>(numero(PrazoMedioMax))},
        {u"PERCMAXDESCLIQ"_s, numero(MaxDescLiq)},
        {u"PERCMAXDESCCHECKOUT"_s, numero(edtPercMaxDescontoCheckout)},
        {u"TIPOSPEDIDOCANCELA"_s, QString((Tipo51->isChecked() ? u"51/"_s : QString())
                                          + (Tipo55->isChecked() ? u"55/"_s : QString()))},
        {u"ALTERADESCPRODORC"_s, flag(ckAlteraDescProd)},
        {u"CODOPERCAUTORIZADOS"_s, MCodOpercAutorizados, true},
        {u"TPVENDAAUTORIZADOS"_s, MTpVendasAutorizados, true},
        {u"TPVENDAAUTORIZADOSORC"_s, MTpVendasAutorizadosOrc, true},
        {u"TPVENDAAUTCHECKOUT"_s, vTpVendasAutorizadosCkt, true},
        {u"TPLANCBANCARIO"_s, vTpLancBancario},
        {u"PRECOSAALTERAR"_s, MPrecosAutorizados},
        {u"PODEALTERARNUMERODOVOID"_s, flag(chkAlteraVoid)},
        {u"TEMPOOCIOSO"_s, static_cast<int>(numero(TempoOcioso))},
        {u"IMPRIMEVENDAAPRAZO"_s, flag(CkImprimeVendaaPrazo)},
        {u"CODIGOALEATORIO"_s, vCodigoAleatorio},
        {u"UTILIZAPIPEDRIVE"_s, inteiro(chkUtilizaPipedrive)},
        {u"CANCELAFATURAMENTOAPOSPRAZO"_s, inteiro(chkCancFaturamentoAposPrazo)},
        {u"ALTERAPRECOCUSTOVENDAMANUAL"_s, inteiro(chkAtualizaPrecoCustoVendaManual)},
        {u"BAIXANEGATIVACAOCLIENTE"_s, inteiro(chkBaixaNegativacaoCliente)},
        {u"EXIBE_STATUS_VOSTREL"_s, inteiro(chkExibeStatusVostrel)},
        {u"IMPRIMERELOUTRASFILIAIS"_s, inteiro(chkImpOutrasFiliais)},
        {u"AGENDAENVIOXML"_s, inteiro(chkAgendaEnvioXML)},
    };
    TQueryBdeDbExpress qry(conexao());
    if (usaControleEntrega())
        valores.append({u"CODPERFILCE"_s, CodPerfilCE->text()});
    if (qry.CampoExiste(u"CADUSUA"_s, u"ATIVO"_s))
        valores.append({u"ATIVO"_s, flag(chHabilitado)});
    else
        TMessageUtil::Informacao(AtivoAusente);
    const bool inclui = !existeUsuario(usuario);
    if (inclui)
        valores.append({u"PERMISSAOABAPRECO"_s, 1});
    QStringList colunas;
    for (const TValor &valor : std::as_const(valores))
        colunas << valor.coluna;
    if (inclui) {
        qry.SQL(u"INSERT INTO CADUSUA (USUARIO, "_s + colunas.join(u", "_s)
                + u") VALUES (:USUARIO, :"_s + colunas.join(u", :"_s) + u')');
    } else {
        QStringList atribuicoes;
        for (const QString &coluna : std::as_const(colunas))
            atribuicoes << coluna + u" = :"_s + coluna;
        qry.SQL(u"UPDATE CADUSUA SET "_s + atribuicoes.join(u", "_s)
                + u" WHERE USUARIO = :USUARIO"_s);
    }
    qry.ParamByName(u"USUARIO"_s).AsString(usuario);
    for (const TValor &valor : std::as_const(valores)) {
        TFbParametro parametro = qry.ParamByName(valor.coluna);
        if (valor.memo)
            parametro.AsMemo(valor.valor.toString());
        else if (valor.valor.typeId() == QMetaType::QByteArray)
            parametro.AsBlob(valor.valor.toByteArray());
        else
            parametro.Value(valor.valor);
    }
    qry.ExecSql();
}

void TCadUsuarios::BtOkClick()
{
    MUltimaTecla = 0;
    MTipoAcesso = TipoAcessoIndice();
    if (!FValidaUsuario() || !FValidaSenha() || !FConfereSenha())
        return;
    if (MOpcao == u"E"_s)
        return;
    TFbConexao &conn = conexao();
    try {
        {
            // the row, the rights, their replication and the operation types stand or fall
            // together
            TEscopoTransacao escopo(conn);
            gravaUsuario();
            gravaAcessos();
            if (vDlgTpOperUsua)
                vDlgTpOperUsua->PGravaTpOperUsua();
            escopo.Confirma();
        }
        delete vDlgTpOperUsua;
        vDlgTpOperUsua = nullptr;
        if (!funcoes::UsuarioAtual.trimmed().isEmpty())
            TSessao::get().DefineUsuarioLogado(funcoes::UsuarioAtual);
        if (vCallbackVerificaStatus_Vostrel)
            vCallbackVerificaStatus_Vostrel();
        PHabilitaCampos();
        PLimpaCampos();
        Usuario->setFocus();
        MOpcao.clear();
        BtCancelarClick();
    } catch (const std::exception &erro) {
        TMessageUtil::Erro(ErroAcessos + QString::fromUtf8(erro.what()));
    }
    MImportou = false;
}

// ---- rights --------------------------------------------------------------------------------

int TCadUsuarios::TipoAcessoIndice() const
{
    return std::max(0, TipoAcesso->checkedId());
}

void TCadUsuarios::DefineTipoAcesso(int pTipo)
{
    TipoAcesso->button(pTipo)->setChecked(true);
    TipoAcessoClick();
}

int TCadUsuarios::FRetornaTipoAcesso(const QString &pUsuario) const
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"Select Coalesce(TipoAcesso,0) as TipoAcesso From AcessoModulo Where SisteMac = "
            ":Sistemac And Usuario = :Usuario"_s);
    qry.ParamByName(u"Sistemac"_s).AsString(SistemaAtual());
    qry.ParamByName(u"Usuario"_s).AsString(pUsuario.trimmed());
    qry.Open();
    const bool total = FRetornaAlfa(pUsuario) == TCadusuaDao::MarcadorAcessoTotal();
    if (!qry.Eof()) {
        const int tipo = qry.Fields(0).AsInteger();
        return tipo != 0 ? tipo : (total ? 0 : 1);
    }
    return total ? 0 : 2;
}

QString TCadUsuarios::FRetornaAlfa(const QString &pUsuario) const
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"SELECT ALFA FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario.trimmed());
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
}

bool TCadUsuarios::FExisteAcessoModulo(QString pUsuario) const
{
    if (pUsuario.isEmpty())
        pUsuario = Usuario->text().trimmed();
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"SELECT USUARIO FROM ACESSOMODULO WHERE SISTEMAC = :SISTEMAC AND USUARIO = "
            ":USUARIO"_s);
    qry.ParamByName(u"SISTEMAC"_s).AsString(SistemaAtual());
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.Open();
    return !qry.Eof();
}

bool TCadUsuarios::FExisteAcesso(const QString &pUsuario, const QString &pOpcao) const
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"SELECT USUARIO FROM ACESSOS WHERE SISTEMAC = :SISTEMAC AND USUARIO = :USUARIO "
            "AND OPCAOMENU = :OPCAOMENU"_s);
    qry.ParamByName(u"SISTEMAC"_s).AsString(SistemaAtual());
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.ParamByName(u"OPCAOMENU"_s).AsString(pOpcao);
    qry.Open();
    return !qry.Eof();
}

QString TCadUsuarios::FRetornaNivelAcesso(const QString &pUsuario, const QString &pSistema,
                                          const QString &pOpcao) const
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"SELECT NIVELACESS FROM ACESSOS WHERE SISTEMAC = :SISTEMAC AND USUARIO = :USUARIO "
            "AND OPCAOMENU = :OPCAOMENU"_s);
    qry.ParamByName(u"SISTEMAC"_s).AsString(pSistema);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.ParamByName(u"OPCAOMENU"_s).AsString(pOpcao);
    qry.Open();
    const QString nivel = qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
    return nivel.isEmpty() ? u"1"_s : nivel;
}

int TCadUsuarios::FNivelAcessoPorExtenso(const QString &pUsuario, const QString &pExtenso) const
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"SELECT NIVELACESS FROM ACESSOS WHERE USUARIO = :USUARIO AND EXTENSO = :EXTENSO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.ParamByName(u"EXTENSO"_s).AsString(pExtenso);
    qry.Open();
    if (qry.Eof())
        return -1;
    return qry.Fields(0).AsString().trimmed().toInt();
}

void TCadUsuarios::PMontaArvoreMenu()
{
    cdsAcessos.clear();
    const QString fonte = MImportou ? VUsuarioImp : Usuario->text().trimmed();
    const int tipo = TipoAcessoIndice();
    std::function<void(const QList<QAction *> &, const QString &)> percorre =
        [&](const QList<QAction *> &pItens, const QString &pPrefixo) {
            for (QAction *item : pItens) {
                if (item->isSeparator() || item->text() == u"-"_s || item->text() == u"S&air"_s
                    || item->property("Tag").toInt() == -1 || DicaDaOpcao(*item) == u"DAV"_s)
                    continue;
                if (item->menu()) {
                    percorre(item->menu()->actions(), pPrefixo + semE(item->text()) + u" ->"_s);
                    continue;
                }
                TLinhaAcesso linha{pPrefixo + semE(item->text()), item->objectName().toUpper()};
                const int nivel =
                    FExisteAcesso(fonte, linha.OPCAOMENU)
                        ? FRetornaNivelAcesso(fonte, SistemaAtual(), linha.OPCAOMENU).toInt()
                        : 0;
                if (tipo == 1)
                    linha.Marca = 3;
                else
                    linha.Marca = nivel >= 0 && nivel <= 3 ? nivel : -1;
                cdsAcessos.push_back(linha);
            }
        };
    try {
        if (QMenuBar *menu = menuPrincipal())
            percorre(menu->actions(), QString());
    } catch (...) {
        std::stable_sort(
            cdsAcessos.begin(), cdsAcessos.end(),
            [](const TLinhaAcesso &a, const TLinhaAcesso &b) { return a.EXTENSO < b.EXTENSO; });
        PPintaGrade();
        throw;
    }
    std::stable_sort(
        cdsAcessos.begin(), cdsAcessos.end(),
        [](const TLinhaAcesso &a, const TLinhaAcesso &b) { return a.EXTENSO < b.EXTENSO; });
    PPintaGrade();
}

void TCadUsuarios::PPintaGrade()
{
    const QString filtro = edtFiltrar->text().trimmed().toUpper();
    vLinhasVisiveis.clear();
    for (size_t i = 0; i < cdsAcessos.size(); ++i) {
        if (filtro.isEmpty() || cdsAcessos[i].EXTENSO.toUpper().contains(filtro))
            vLinhasVisiveis.push_back(static_cast<int>(i));
    }
    const int atual = grdAcessos->currentRow();
    grdAcessos->setRowCount(static_cast<int>(vLinhasVisiveis.size()));
    for (int l = 0; l < grdAcessos->rowCount(); ++l) {
        const TLinhaAcesso &linha = cdsAcessos[vLinhasVisiveis[l]];
        grdAcessos->setItem(l, 0, new QTableWidgetItem(linha.EXTENSO));
        for (int c = 1; c <= 4; ++c) {
            auto *item = new QTableWidgetItem;
            item->setCheckState(linha.Marca == c - 1 ? Qt::Checked : Qt::Unchecked);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grdAcessos->setItem(l, c, item);
        }
    }
    grdAcessos->setVerticalScrollBarPolicy(grdAcessos->rowCount() >= 3 ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
    if (grdAcessos->rowCount() > 0)
        grdAcessos->setCurrentCell(std::clamp(atual, 0, grdAcessos->rowCount() - 1), 0);
}

void TCadUsuarios::TipoAcessoClick()
{
    const int tipo = TipoAcessoIndice();
    if (tipo == 0) {
        grdAcessos->hide();
        grdAcessos->setEnabled(false);
        pnlFiltro->hide();
        pnlFiltro->setEnabled(false);
        ChkAlteraExcluiCliente->setEnabled(false);
        ChkAlteraExcluiCliente->setChecked(false);
        return;
    }
    PMontaArvoreMenu();
    grdAcessos->show();
    grdAcessos->setEnabled(true);
    PMostraFiltroMenu();
    if (tipo == 1) {
        ChkAlteraExcluiCliente->setEnabled(false);
        ChkAlteraExcluiCliente->setChecked(false);
    } else {
        ChkAlteraExcluiCliente->setEnabled(
            FNivelAcessoPorExtenso(Usuario->text().trimmed(), Clientes) != -1
            && (MOpcao == u"I"_s || MOpcao == u"A"_s));
    }
    BtImportar->setEnabled(tipo == 1 && (MOpcao == u"I"_s || MOpcao == u"A"_s));
    grdAcessos->setFocus();
}

void TCadUsuarios::PMostraFiltroMenu()
{
    pnlFiltro->show();
    pnlFiltro->setEnabled(TipoAcessoIndice() == 2);
    const bool editando = MOpcao == u"I"_s || MOpcao == u"A"_s;
    for (QAbstractButton *rb : rgpMarcarTodos->buttons())
        rb->setEnabled(editando);
    btnAplicarPermissao->setEnabled(editando);
}

void TCadUsuarios::edtFiltrarChange()
{
    PPintaGrade();
}

void TCadUsuarios::EditaCelulaAcesso(int pLinhaGrade, int pColuna)
{
    if (TipoAcessoIndice() == 1 || MOpcao == u"P"_s)
        return;
    if (pLinhaGrade < 0 || pLinhaGrade >= static_cast<int>(vLinhasVisiveis.size()))
        return;
    TLinhaAcesso &linha = cdsAcessos[vLinhasVisiveis[pLinhaGrade]];
    if ((MOpcao == u"A"_s || MOpcao == u"I"_s) && pColuna >= 1 && pColuna <= 4)
        linha.Marca = linha.Marca == pColuna - 1 ? -1 : pColuna - 1;
    const bool clientes = linha.EXTENSO == Clientes || linha.EXTENSO == ClientesAntigo;
    if (pColuna >= 2 && clientes && ChkAlteraExcluiCliente->isEnabled())
        ChkAlteraExcluiCliente->setChecked(false);
    if (TipoAcessoIndice() == 2 && clientes) {
        if (linha.Marca != 0) {
            ChkAlteraExcluiCliente->setEnabled(true);
        } else {
            ChkAlteraExcluiCliente->setEnabled(false);
            ChkAlteraExcluiCliente->setChecked(false);
        }
    }
    PPintaGrade();
}

void TCadUsuarios::ChkAlteraExcluiClienteClick()
{
    if (!ChkAlteraExcluiCliente->isEnabled())
        return;
    for (TLinhaAcesso &linha : cdsAcessos) {
        if (linha.EXTENSO == Clientes || linha.EXTENSO == ClientesAntigo)
            linha.Marca = ChkAlteraExcluiCliente->isChecked() ? -1 : 1;
    }
    PPintaGrade();
}

void TCadUsuarios::PMarcaNivelGrade(const QString &pExtenso, const QString &pNivel)
{
    for (TLinhaAcesso &linha : cdsAcessos) {
        if (linha.EXTENSO == pExtenso) {
            linha.Marca =
                pNivel == u"1"_s || pNivel == u"2"_s || pNivel == u"3"_s ? pNivel.toInt() : -1;
            break;
        }
    }
    PPintaGrade();
}

void TCadUsuarios::btnAplicarPermissaoClick()
{
    if ((MOpcao != u"I"_s && MOpcao != u"A"_s) || TipoAcessoIndice() != 2)
        return;
    const int escolha = rgpMarcarTodos->checkedId();
    if (escolha >= 0) {
        for (int indice : vLinhasVisiveis)
            cdsAcessos[indice].Marca = escolha;
    }
    PPintaGrade();
    if (grdAcessos->rowCount() > 0)
        grdAcessos->setCurrentCell(0, 0);
}

void TCadUsuarios::gravaAcessos()
{
    TFbConexao &conn = conexao();
    const QString usuario = Usuario->text().trimmed();
    const QString sistema = SistemaAtual();
    TQueryBdeDbExpress qry(conn);
    auto executa = [&qry](const QString &pSql, const QList<QPair<QString, QVariant>> &pValores) {
        qry.SQL(pSql);
        for (const auto &[nome, valor] : pValores)
            qry.ParamByName(nome).Value(valor);
        qry.ExecSql();
    };
    const QString deletaAcessos = u"Delete From Acessos Where Acessos.Usuario = :PUsuario "
                                  " And Acessos.SisteMac =:PSisteMac "_s;
    const QString deletaModulo = u"DELETE FROM ACESSOMODULO WHERE USUARIO = :Usuario AND "
                                 "SISTEMAC = :Sistemac"_s;
    const QString insereModulo = u"INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) "
                                 "VALUES (:Usuario, :Sistemac, :TipoAcesso)"_s;
    if (FExisteAcessoModulo(usuario)) {
        executa(
            u"UPDATE ACESSOMODULO SET TIPOACESSO = :TipoAcesso WHERE USUARIO = :Usuario "
            "AND SISTEMAC = :Sistemac"_s,
            {{u"TipoAcesso"_s, MTipoAcesso}, {u"Usuario"_s, usuario}, {u"Sistemac"_s, sistema}});
    } else {
        executa(
            insereModulo,
            {{u"Usuario"_s, usuario}, {u"Sistemac"_s, sistema}, {u"TipoAcesso"_s, MTipoAcesso}});
    }
    if (MImportou) {
        const int tipoImportado = FRetornaTipoAcesso(VUsuarioImp);
        executa(deletaModulo, {{u"Usuario"_s, usuario}, {u"Sistemac"_s, sistema}});
        executa(deletaAcessos, {{u"PUsuario"_s, usuario}, {u"PSisteMac"_s, sistema}});
        executa(
            insereModulo,
            {{u"Usuario"_s, usuario}, {u"Sistemac"_s, sistema}, {u"TipoAcesso"_s, tipoImportado}});
    }
    executa(deletaAcessos, {{u"PUsuario"_s, usuario}, {u"PSisteMac"_s, sistema}});
    if (MTipoAcesso == 2) {
        // each option once, at its first row: several entries may share an option's name
        QSet<QString> gravadas;
        for (const TLinhaAcesso &linha : cdsAcessos) {
            if (linha.Marca >= 1 && linha.Marca <= 3) {
                if (gravadas.contains(linha.OPCAOMENU)) {
                    executa(u"UPDATE ACESSOS SET NIVELACESS = :Nivel WHERE USUARIO = :Usuario "
                            "AND SISTEMAC = :Sistemac AND OPCAOMENU = :Opcao"_s,
                            {{u"Nivel"_s, QString::number(linha.Marca)},
                             {u"Usuario"_s, usuario},
                             {u"Sistemac"_s, sistema},
                             {u"Opcao"_s, linha.OPCAOMENU}});
                } else {
                    executa(u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, "
                            "EXTENSO) VALUES (:Usuario, :Sistemac, :Opcao, :Nivel, :Extenso)"_s,
                            {{u"Usuario"_s, usuario},
                             {u"Sistemac"_s, sistema},
                             {u"Opcao"_s, linha.OPCAOMENU},
                             {u"Nivel"_s, QString::number(linha.Marca)},
                             {u"Extenso"_s, linha.EXTENSO.left(60)}});
                    gravadas.insert(linha.OPCAOMENU);
                }
            } else if (gravadas.contains(linha.OPCAOMENU)) {
                executa(u"DELETE FROM ACESSOS WHERE USUARIO = :Usuario AND SISTEMAC = :Sistemac "
                        "AND OPCAOMENU = :Opcao"_s,
                        {{u"Usuario"_s, usuario},
                         {u"Sistemac"_s, sistema},
                         {u"Opcao"_s, linha.OPCAOMENU}});
                gravadas.remove(linha.OPCAOMENU);
            }
        }
        if (ChkAlteraExcluiCliente->isChecked()) {
            if (FNivelAcessoPorExtenso(usuario, Clientes) != -1) {
                executa(
                    u"UPDATE ACESSOS SET NIVELACESS = '4' WHERE USUARIO = :Usuario AND "
                    "SISTEMAC = :Sistemac AND EXTENSO = :Extenso"_s,
                    {{u"Usuario"_s, usuario}, {u"Sistemac"_s, sistema}, {u"Extenso"_s, Clientes}});
            } else {
                executa(
                    u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, "
                    "EXTENSO) VALUES (:Usuario, :Sistemac, 'CLIENTE', '4', :Extenso)"_s,
                    {{u"Usuario"_s, usuario}, {u"Sistemac"_s, sistema}, {u"Extenso"_s, Clientes}});
            }
        }
    }
    if (MOpcao == u"A"_s)
        PReplicaAcessos(usuario, MTipoAcesso);
    if (MTipoAcesso == 0) {
        executa(deletaAcessos, {{u"PUsuario"_s, usuario}, {u"PSisteMac"_s, sistema}});
        executa(deletaModulo, {{u"Usuario"_s, usuario}, {u"Sistemac"_s, sistema}});
    }
}

void TCadUsuarios::PReplicaAcessos(const QString &pUsuario, int pTipo)
{
    TFbConexao &conn = conexao();
    const QString sistema = SistemaAtual();
    const QString alfa = FRetornaAlfa(pUsuario);
    struct TAcesso
    {
        QString opcao, nivel, extenso;
    };
    QList<TAcesso> acessos;
    {
        TQueryBdeDbExpress qry(conn);
        qry.SQL(u"SELECT * FROM ACESSOS WHERE USUARIO = :PUsuario AND SISTEMAC = :PSistemac"_s);
        qry.ParamByName(u"PUsuario"_s).AsString(pUsuario);
        qry.ParamByName(u"PSistemac"_s).AsString(sistema);
        qry.Open();
        for (; !qry.Eof(); qry.Next()) {
            acessos.append({qry.FieldByName(u"OPCAOMENU"_s).AsString(),
                            qry.FieldByName(u"NIVELACESS"_s).AsString(),
                            qry.FieldByName(u"EXTENSO"_s).AsString()});
        }
    }
    TQueryBdeDbExpress qry(conn);
    for (const TPermissaoReplicacao &alvo : SdsPermissao) {
        if (alvo.MARCADOR != u"M"_s)
            continue;
        qry.SQL(u"Update CadUsua Set Alfa = :PALfa Where Usuario = :PUsuario"_s);
        qry.ParamByName(u"PALfa"_s).AsString(alfa);
        qry.ParamByName(u"PUsuario"_s).AsString(alvo.USUARIO);
        qry.ExecSql();
        qry.SQL(u"Delete From Acessos Where Acessos.Usuario = :PUsuario "
                " And Acessos.SisteMac =:PSisteMac "_s);
        qry.ParamByName(u"PUsuario"_s).AsString(alvo.USUARIO);
        qry.ParamByName(u"PSisteMac"_s).AsString(sistema);
        qry.ExecSql();
        qry.SQL(u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) VALUES "
                "(:Usuario, :Sistemac, :Opcao, :Nivel, :Extenso)"_s);
        for (const TAcesso &acesso : std::as_const(acessos)) {
            qry.ParamByName(u"Usuario"_s).AsString(alvo.USUARIO);
            qry.ParamByName(u"Sistemac"_s).AsString(sistema);
            qry.ParamByName(u"Opcao"_s).AsString(acesso.opcao);
            qry.ParamByName(u"Nivel"_s).AsString(acesso.nivel);
            qry.ParamByName(u"Extenso"_s).AsString(acesso.extenso);
            qry.ExecSql();
        }
        if (!alvo.USUARIO.trimmed().isEmpty()) {
            if (FExisteAcessoModulo(alvo.USUARIO)) {
                qry.SQL(u"UPDATE ACESSOMODULO SET TIPOACESSO = :TipoAcesso WHERE USUARIO = "
                        ":Usuario AND SISTEMAC = :Sistemac"_s);
            } else {
                qry.SQL(u"INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) VALUES "
                        "(:Usuario, :Sistemac, :TipoAcesso)"_s);
            }
            qry.ParamByName(u"TipoAcesso"_s).AsInteger(pTipo);
            qry.ParamByName(u"Usuario"_s).AsString(alvo.USUARIO);
            qry.ParamByName(u"Sistemac"_s).AsString(sistema);
            qry.ExecSql();
        }
    }
}

void TCadUsuarios::PDesmarcaReplicacao()
{
    for (TPermissaoReplicacao &linha : SdsPermissao)
        linha.MARCADOR = u"D"_s;
}

void TCadUsuarios::BtAcessoClick()
{
    TFrmPermUsua dialogo(this, conexao());
    dialogo.PSds(SdsPermissao);
}

void TCadUsuarios::BtImportarClick()
{
    TFImportaPermissao dialogo(this, Usuario->text().trimmed());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    VUsuarioImp = dialogo.MUsuarioCopiado;
    TipoAcesso->button(FRetornaTipoAcesso(VUsuarioImp))->setChecked(true);
    for (QAbstractButton *rb : TipoAcesso->buttons())
        rb->setEnabled(false);
    MImportou = true;
    PMontaArvoreMenu();
    grdAcessos->setVisible(TipoAcessoIndice() != 0);
}

void TCadUsuarios::BtAtivaTpOperUsuaClick()
{
    if (!vDlgTpOperUsua)
        vDlgTpOperUsua = new TFDlgTpOperUsua(this);
    vDlgTpOperUsua->FSelecionaTpOperUsua(Usuario->text().trimmed());
    vDlgTpOperUsua->exec();
}

// ---- deletion and abandoning ---------------------------------------------------------------

void TCadUsuarios::PExcluiUsuario()
{
    const QString usuario = Usuario->text().trimmed();
    if (usuario == u"MESTRE"_s || usuario == u"ADMIN"_s) {
        TMessageUtil::Alerta(u"Este usuário não pode ser apagado."_s);
        return;
    }
    TFbConexao &conn = conexao();
    TQueryBdeDbExpress qry(conn);
    qry.SQL(u" SELECT * FROM operador WHERE operador.usuario = :PUsuario "_s);
    qry.ParamByName(u"PUsuario"_s).AsString(usuario);
    qry.Open();
    const bool operador = !qry.Eof();
    qry.Close();
    if (operador) {
        TMessageUtil::Alerta(u"Este usuário está ligado a um operador."_s);
    } else {
        qry.SQL(u"SELECT FIRST 1 USUARIO FROM MOVLOG WHERE USUARIO = :PUsuario"_s);
        qry.ParamByName(u"PUsuario"_s).AsString(usuario);
        qry.Open();
        const bool movimentos = !qry.Eof();
        qry.Close();
        if (movimentos) {
            if (TMessageUtil::Caixa(TTipoCaixa::Pergunta, u"Confirmação"_s,
                                    u"Usuário possui movimentos, não podendo assim ser "
                                    "excluído.\rDeseja colocá-lo em situação 'Desativado'?"_s)) {
                try {
                    TEscopoTransacao escopo(conn);
                    qry.SQL(u"UPDATE CADUSUA SET ATIVO = 'N' WHERE USUARIO = :PUsuario"_s);
                    qry.ParamByName(u"PUsuario"_s).AsString(usuario);
                    qry.ExecSql();
                    escopo.Confirma();
                } catch (const std::exception &erro) {
                    TMessageUtil::Erro(u"Ocorreu um erro durante a alteração do usuário:\r"_s
                                       + QString::fromUtf8(erro.what()));
                    return;
                }
            }
        } else if (TMessageUtil::Pergunta(u"Confirma exclusão do usuário \""_s + usuario
                                          + u"\"?"_s)) {
            // the row, its rights in every module and its operation types go together
            TEscopoTransacao escopo(conn);
            for (const QString &sql : {u"DELETE FROM CADUSUA WHERE USUARIO = :PUsuario"_s,
                                       u"DELETE FROM ACESSOS WHERE USUARIO = :PUsuario"_s,
                                       u"DELETE FROM ACESSOMODULO WHERE USUARIO = :PUsuario"_s}) {
                qry.SQL(sql);
                qry.ParamByName(u"PUsuario"_s).AsString(usuario);
                qry.ExecSql();
            }
            TFDlgTpOperUsua::PDeletaTpOperUsua(usuario);
            escopo.Confirma();
        }
    }
    MRegistroExibido = false;
    PLimpaCampos();
    PDesabilitaCampos();
    MOpcao.clear();
    PHabilitaBotoes();
}

bool TCadUsuarios::FConfirmaAbandono()
{
    if (MOpcao != u"I"_s && MOpcao != u"A"_s)
        return true;
    QString texto = u"Deseja realmente abortar esta operação?"_s;
    if (vCodigoAleatorio != vCodigoAleatorioOld && btnCartaoIdentificacao->isEnabled())
        texto = u"O cartão de identificação do usuário foi gerado.\rSe a operação for abortada, "
                "esse dado poderá ser perdido.\r\r"_s
                + texto;
    return TMessageUtil::Caixa(TTipoCaixa::Pergunta, u"Confirmação"_s, texto);
}

void TCadUsuarios::BtCancelarClick()
{
    if (!FConfirmaAbandono())
        return;
    MRegistroExibido = false;
    PDesabilitaCampos();
    PLimpaCampos();
    BtOk->setEnabled(false);
    PHabilitaBotoes();
    PDesmarcaReplicacao();
    MOpcao.clear();
    delete vDlgTpOperUsua;
    vDlgTpOperUsua = nullptr;
}

void TCadUsuarios::closeEvent(QCloseEvent *pEvento)
{
    if (!FConfirmaAbandono()) {
        pEvento->ignore();
        return;
    }
    QWidget::closeEvent(pEvento);
}

// ---- keys ----------------------------------------------------------------------------------

void TCadUsuarios::keyPressEvent(QKeyEvent *pEvento)
{
    MUltimaTecla = pEvento->key();
    const QList<QPair<int, QPushButton *>> atalhos{
        {Qt::Key_F2, BtInc},        {Qt::Key_F3, BtAlt},   {Qt::Key_F4, BtExc},
        {Qt::Key_F5, btnConsultar}, {Qt::Key_F6, BtLista}, {Qt::Key_F8, BtPesq}};
    for (const auto &[tecla, bt] : atalhos) {
        if (pEvento->key() == tecla) {
            if (bt->isEnabled())
                bt->click();
            return;
        }
    }
    if (pEvento->key() == Qt::Key_Escape) {
        protegido(this, [this] {
            if (!FConfirmaAbandono())
                return;
            if (BtInc->isEnabled() && MOpcao.isEmpty()) {
                close();
                return;
            }
            MRegistroExibido = false;
            PDesabilitaCampos();
            PLimpaCampos();
            BtOk->setEnabled(false);
            PHabilitaBotoes();
            MOpcao.clear();
        });
        return;
    }
    if (enter(pEvento->key())) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(pEvento);
}

void TCadUsuarios::keyReleaseEvent(QKeyEvent *pEvento)
{
    MUltimaTecla = 0;
    QWidget::keyReleaseEvent(pEvento);
}

bool TCadUsuarios::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(pObjeto, pEvento);
    const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
    MUltimaTecla = tecla;
    if (!enter(tecla))
        return QWidget::eventFilter(pObjeto, pEvento);
    bool segue = true;
    protegido(this, [&] {
        if (pObjeto == grdAcessos) {
            EditaCelulaAcesso(grdAcessos->currentRow(), grdAcessos->currentColumn());
            segue = false;
        } else if (pObjeto == Usuario) {
            segue = FValidaUsuario();
        } else if (pObjeto == Senha) {
            segue = FValidaSenha();
            if (segue)
                ReSenha->setFocus();
            segue = false;
        } else if (pObjeto == ReSenha) {
            segue = FConfereSenha();
        } else if (pObjeto == CodVendedor) {
            const bool tinha = !CodVendedor->text().trimmed().isEmpty();
            CodVendedorExit();
            segue = !tinha || !CodVendedor->text().isEmpty();
        } else if (pObjeto == CodEmpresa) {
            const bool tinha = !CodEmpresa->text().trimmed().isEmpty();
            CodEmpresaExit();
            segue = !tinha || !CodEmpresa->text().isEmpty();
        } else if (pObjeto == CodComprador) {
            const bool tinha = !CodComprador->text().trimmed().isEmpty();
            CodCompradorExit();
            segue = !tinha || !CodComprador->text().isEmpty();
        } else if (pObjeto == CodPerfilCE) {
            const bool tinha = !CodPerfilCE->text().trimmed().isEmpty();
            CodPerfilCEExit();
            segue = !tinha || !CodPerfilCE->text().isEmpty();
        } else if (auto *ed = qobject_cast<QLineEdit *>(pObjeto);
                   ed && camposNumericos().contains(ed) && numero(ed) < 0) {
            TMessageUtil::Alerta(u"Valor negativo inválido."_s);
            limpaEFoca(ed);
            segue = false;
        }
    });
    if (segue)
        focusNextChild();
    return true;
}

void TCadUsuarios::DefineEmpresaFabricante(const QString &pNome)
{
    gEmpresaFabricante = pNome;
}
void TCadUsuarios::DefineSenhaUnica(bool pLigada)
{
    gSenhaUnica = pLigada;
}

// ---- side functions ------------------------------------------------------------------------

void TCadUsuarios::carregaListas()
{
    TQueryBdeDbExpress qry(conexao());
    auto carrega = [&qry](QComboBox *pLista, const QString &pSql) {
        pLista->clear();
        try {
            qry.SQL(pSql);
            for (qry.Open(); !qry.Eof(); qry.Next())
                pLista->addItem(qry.Fields(1).AsString().trimmed(),
                                qry.Fields(0).AsString().trimmed());
            qry.Close();
        } catch (const std::exception &) {
            pLista->clear(); // a database without the table offers nothing to choose
        }
        pLista->setCurrentIndex(-1);
    };
    carrega(MostraVendedor, u"SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY NOME"_s);
    carrega(MostraEmpresa, u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"_s);
    carrega(MostraComprador, u"SELECT CODCOMPRADOR, NOME FROM COMPRADOR ORDER BY NOME"_s);
    if (MostraPerfilCE->isVisibleTo(this))
        carrega(MostraPerfilCE, u"SELECT CODPERFIL, DESCRICAO FROM PERFILCE ORDER BY DESCRICAO"_s);
}

void TCadUsuarios::localizaCodigo(QLineEdit *pCodigo, QComboBox *pLista, int pTamanho,
                                  const QString &pMensagem, bool pInformacao)
{
    const QString codigo = pCodigo->text().trimmed();
    if (codigo.isEmpty()) {
        if (pLista != MostraVendedor)
            pLista->showPopup();
        return;
    }
    pCodigo->setText(funcoes::StrZero(codigo, pTamanho));
    const int indice = pLista->findData(pCodigo->text());
    pLista->setCurrentIndex(indice);
    if (indice < 0) {
        if (pInformacao)
            TMessageUtil::Informacao(pMensagem);
        else
            TMessageUtil::Alerta(pMensagem);
        pCodigo->clear();
        pLista->setCurrentIndex(-1);
        pCodigo->setFocus();
    }
}

void TCadUsuarios::CodVendedorChange()
{
    const QString codigo = CodVendedor->text().trimmed();
    MostraVendedor->setCurrentIndex(
        codigo.isEmpty() ? -1 : MostraVendedor->findData(funcoes::StrZero(codigo, 4)));
}

void TCadUsuarios::CodVendedorExit()
{
    if (CodVendedor->text().trimmed().isEmpty())
        return;
    localizaCodigo(CodVendedor, MostraVendedor, 4, u"Código Vendedor não cadastrado."_s, false);
}

void TCadUsuarios::CodEmpresaChange()
{
    const QString codigo = CodEmpresa->text().trimmed();
    MostraEmpresa->setCurrentIndex(codigo.isEmpty() ? -1 : MostraEmpresa->findData(codigo));
    // a user of every branch prints every branch's reports
    if (codigo.isEmpty())
        chkImpOutrasFiliais->setChecked(true);
    chkImpOutrasFiliais->setEnabled(!codigo.isEmpty());
}

void TCadUsuarios::CodEmpresaExit()
{
    localizaCodigo(CodEmpresa, MostraEmpresa, 2, u"Filial não cadastrada."_s, true);
}

void TCadUsuarios::CodCompradorChange()
{
    const QString codigo = CodComprador->text().trimmed();
    MostraComprador->setCurrentIndex(
        codigo.isEmpty() ? -1 : MostraComprador->findData(funcoes::StrZero(codigo, 3)));
}

void TCadUsuarios::CodCompradorExit()
{
    if (!CodComprador->isEnabled() || CodComprador->text().trimmed().isEmpty())
        return;
    localizaCodigo(CodComprador, MostraComprador, 3, u"Comprador não cadastrado."_s, false);
}

void TCadUsuarios::CodPerfilCEChange()
{
    MostraPerfilCE->setCurrentIndex(MostraPerfilCE->findData(CodPerfilCE->text().trimmed()));
}

void TCadUsuarios::CodPerfilCEExit()
{
    localizaCodigo(CodPerfilCE, MostraPerfilCE, 4,
                   u"Perfil de controle de entregas não cadastrado."_s, true);
}

void TCadUsuarios::btCodOpercAutorizadosClick()
{
    MCodOpercAutorizados = DlgMultiSelecao::FSelecionaCodigos(
        u"CdOperc"_s, u"CodOper"_s, u"Descricao"_s, u"Seleção de Tipos de Operação"_s,
        MCodOpercAutorizados,
        u"TpOperacao IN ('1', '2', '3', '4', 'B') AND DEVVENDA = 'N' AND DEVCMP = 'N' AND "
        "(Ativo = 'S' OR Ativo IS NULL OR Ativo = '')"_s,
        {});
}

void TCadUsuarios::BtnTpVendasClick()
{
    MTpVendasAutorizados = DlgMultiSelecao::FSelecionaCodigos(
        u"TipoVenda"_s, u"CodTVenda"_s, u"Descricao"_s, u"Seleção de Tipos de Venda"_s,
        MTpVendasAutorizados, u" Ativo = 1 "_s, {});
}

void TCadUsuarios::BtnTpVendaOrcClick()
{
    MTpVendasAutorizadosOrc = DlgMultiSelecao::FSelecionaCodigos(
        u"TipoVenda"_s, u"CodTVenda"_s, u"Descricao"_s, u"Seleção de Tipos de Venda Orçamento"_s,
        MTpVendasAutorizadosOrc, u" Ativo = 1 "_s, {});
}

void TCadUsuarios::btnTpVendaCktClick()
{
    vTpVendasAutorizadosCkt = DlgMultiSelecao::FSelecionaCodigos(
        u"TipoVenda"_s, u"CodTVenda"_s, u"Descricao"_s, u"Seleção de Tipos de Venda"_s,
        vTpVendasAutorizadosCkt, u" Ativo = 1 "_s, {});
}

void TCadUsuarios::btnTpLancaBancClick()
{
    vTpLancBancario = DlgMultiSelecao::FSelecionaCodigos(
        u"TIPOLAN"_s, u"Codigo"_s, u"Descricao"_s, u"Tipo de Lançamento bancário"_s,
        vTpLancBancario, u"1 = 1"_s, u"InfoTpLancaBanc"_s);
}

void TCadUsuarios::BtAutorPrecoClick()
{
    TFSelecaoAvulso dialogo(this);
    MPrecosAutorizados = dialogo.FRetornaPrecos(MPrecosAutorizados);
}

void TCadUsuarios::BtCadDigitaisClick()
{
    TSenhaBiometrica *leitor = ClassSenhaBiometrica::Leitor();
    if (!leitor) {
        TMessageUtil::Informacao(u"Não foi identificado um leitor digital instalado.\rPara "
                                 "maiores informações entre em contato com o suporte."_s);
        return;
    }
    TCadDigitais cadastro(this, *leitor);
    MDigitais = cadastro.FRetornaDigitais(MDigitais, Usuario->text().trimmed());
}

void TCadUsuarios::btnCartaoIdentificacaoClick()
{
    TfrmGeraCartaoIdentificacao::ExibeTela(Usuario->text().trimmed(), vCodigoAleatorio);
}

void TCadUsuarios::btnInfImpOutrasFiliaisClick()
{
    TMessageUtil::Informacao(
        u"Com esse parâmetro marcado, o usuário poderá gerar relatórios de outras filiais nas "
        "seguintes rotinas:\r- Relatório de Vendas Por Produto Analítico\r- Relatório de Vendas "
        "Por Grupo\r- Relatório de Curva ABC de Produtos por Vendas\r- Relatório de Totalização "
        "de Vendas Por Horário."_s);
}

void TCadUsuarios::btnInfoCancFatAposPrazoClick()
{
    const bool brevanotis =
        Util::GlobalVAR::ModuloSistemaAtual() == Util::Enum::TModuloSistema::FAT;
    TMessageUtil::Informacao(
        u"Com esse parâmetro marcado, o usuário poderá cancelar o faturamento após o bloqueio "
        "por prazo.\rO prazo do bloqueio é configurado em "_s
        + (brevanotis ? u"Cadastro > Parâmetros > Locais > aba Outros"_s
                      : u"Cadastro > Parâmetros > Faturamento > aba Outros"_s)
        + u'.');
}

void TCadUsuarios::btnVideoTreiClick()
{
    QString endereco;
    funcoes::RetornaUrlVideoTreinamento(conexao(), u"CADUSUA"_s, endereco);
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    // only a web address goes to the system: a stored path or command is never run
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != u"http"_s && esquema != u"https"_s) || url.host().isEmpty()) {
        TMessageUtil::Alerta(u"Ocorreu um erro ao tentar abrir a URL do vídeo\r"_s
                             + u"Endereço inválido: "_s + endereco.trimmed());
        return;
    }
    if (!QDesktopServices::openUrl(url))
        TMessageUtil::Alerta(u"Ocorreu um erro ao tentar abrir a URL do vídeo\r"_s
                             + u"O sistema não abriu o endereço."_s);
}

bool TCadUsuarios::PVerificaSomenteServidor()
{
    QString somenteServidor;
    try {
        TQueryBdeDbExpress qry(conexao());
        qry.SQL(u"Select AcessaCadUsuarioSomenteServidor As AcessaUsuarioServidor From ParaCad"_s);
        qry.Open();
        somenteServidor = qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
    } catch (const std::exception &erro) {
        TMessageUtil::Informacao(u"Parametro não encontrado.\rMotivo: "_s
                                 + QString::fromUtf8(erro.what()) + u"\r"_s
                                 + u"Atualize a base de dados."_s);
        close();
        return false;
    }
    // a workstation reaches the database through a server; the server opens its own file
    const QString banco = conexao().Parametros().Banco;
    const bool local = banco.mid(1, 2) == u":\\"_s || !BancoNoServidor(banco);
    if (somenteServidor == u"S"_s && !local) {
        TMessageUtil::Informacao(u"Impossível acionar esta rotina de uma estação."_s);
        close();
        return false;
    }
    return true;
}

void TCadUsuarios::BtListaClick()
{
    TListagemTexto listagem;
    listagem.NomeTela = objectName();
    listagem.Titulo = u"Relatório de Usuários"_s;
    listagem.Colunas1 = u"Usuário,000;Sistema,011;Opção,024;Acesso,036;Permissão,048"_s;
    listagem.LarguraPagina = 130;
    listagem.Corpo = [](TMotorImpressaoTexto &pMotor) {
        TQueryBdeDbExpress qry(conexao());
        // Ordered: a user and a module are printed only where they change.
        qry.SQL(u"Select Usuario, SistemaC, OpcaoMenu, NivelAcess, Extenso From Acessos "
                "Order By Usuario, SistemaC, OpcaoMenu"_s);
        QString usuarioAnterior;
        QString sistemaAnterior;
        for (qry.Open(); !qry.Eof(); qry.Next()) {
            const QString usuario = qry.Fields(0).AsString().trimmed();
            const QString sistema = qry.Fields(1).AsString().trimmed();
            if (usuario != usuarioAnterior) {
                pMotor.ImprString(QString(), usuario, false, 0);
                pMotor.ImprString(QString(), sistema, false, 13);
            } else if (sistema != sistemaAnterior) {
                pMotor.ImprString(QString(), sistema, false, 13);
            }
            usuarioAnterior = usuario;
            sistemaAnterior = sistema;
            pMotor.ImprString(QString(), qry.Fields(2).AsString().trimmed(), false, 23);
            pMotor.ImprString(QString(), qry.Fields(3).AsString().trimmed(), false, 38);
            pMotor.ImprString(QString(), qry.Fields(4).AsString().trimmed(), true, 48);
        }
    };
    ListagemTexto::Imprime(conexao(), this, listagem);
    show();
}
