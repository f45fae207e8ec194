#include "partners/sellers/UFCdVende.h"

#include "catalog/labels/UFEtqVend.h"
#include "core/data/ClassTratamentoOffline.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.CPFCNPJ.h"
#include "core/funcoes/funcoes.Formularios.h"
#include "core/funcoes/funcoes.InscricaoEstadual.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/ListagemTexto.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Validacao.h"
#include "parameters/company/UParametrosBO.h"
#include "partners/customers/Service.CEP.h"
#include "partners/geography/cidades.h"
#include "partners/records/UVendedorDaoImpl.h"
#include "partners/sellers/TeclasDaTela.h"
#include "partners/sellers/UFCadComMeta.h"
#include "partners/sellers/UFCdPracTr.h"
#include "partners/sellers/UFFiltraVendedor.h"
#include "partners/sellers/UFNetworkMarketing.h"
#include "partners/sellers/UFrmCadMetaVend.h"
#include "partners/sellers/UListagemVendedoresBO.h"
#include "partners/sellers/UVendedorBO.h"
#include "partners/suppliers/PesqFornece.h"
#include "platform/EBase.h"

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
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FCdVende {
QPointer<TFCdVende> Instancia;

TFCdVende &Abre(TFbConexao &pConexao)
{
    if (!Instancia) {
        Instancia = new TFCdVende(pConexao);
        Instancia->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *Instancia;
}
} // namespace FCdVende

namespace {

const QString g_semVendedores = u"Não existem vendedores cadastrados!"_s;
const QString g_mascaraCpf = u"999.999.999-99;_"_s;
const QString g_mascaraCnpj = u"99.999.999/9999-99;_"_s;
const QStringList g_letrasTipo{u"V"_s, u"A"_s, u"C"_s, u"S"_s, u"P"_s, u"R"_s};
const QStringList g_nomesTipo{u"Vendedor"_s,   u"Atendente"_s, u"Colaboradores"_s,
                              u"Supervisor"_s, u"Preposto"_s,  u"Rede"_s};
// Price lists as the box shows them and as PRECOVENDEDOR keeps them.
const QList<std::pair<QString, int>> g_precos{{u"Preço 1"_s, 1},     {u"Preço 2"_s, 2},
                                              {u"Preço 3"_s, 3},     {u"Preço 4"_s, 5},
                                              {u"Preço Custo"_s, 6}, {u"Preço Médio"_s, 7}};
const QLocale g_brasilFCdVende(QLocale::Portuguese, QLocale::Brazil);

/// The company names of a setting (separated by ";"); the logged company among them.
bool empresaNaConfiguracao(const char *pVariavel)
{
    const QString empresa = TSessao::getInstancia().Empresa().trimmed();
    const QStringList nomes = qEnvironmentVariable(pVariavel).split(u';', Qt::SkipEmptyParts);
    for (const QString &nome : nomes)
        if (!empresa.isEmpty() && nome.trimmed().compare(empresa, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QLineEdit *edit(const QString &pNome, int pTamanho, QWidget *pPai)
{
    auto *campo = new QLineEdit(pPai);
    campo->setObjectName(pNome);
    if (pTamanho > 0)
        campo->setMaxLength(pTamanho);
    return campo;
}

QComboBox *listaFCdVende(const QString &pNome, QWidget *pPai)
{
    auto *caixa = new QComboBox(pPai);
    caixa->setObjectName(pNome);
    return caixa;
}

/// Fills a list with the rows of a query of two columns: key and text.
void preencheLista(QComboBox *pLista, TQueryBdeDbExpress &pQry)
{
    const QVariant atual = pLista->currentData();
    pLista->clear();
    for (pQry.Open(); !pQry.Eof(); pQry.Next())
        pLista->addItem(pQry.Fields(1).AsString().trimmed(), pQry.Fields(0).AsString().trimmed());
    pLista->setCurrentIndex(atual.isValid() ? pLista->findData(atual) : -1);
}

void selecionaChave(QComboBox *pLista, const QString &pChave)
{
    pLista->setCurrentIndex(pChave.trimmed().isEmpty() ? -1 : pLista->findData(pChave.trimmed()));
}

QString semMascara(QString pTexto, const QString &pCaracteres)
{
    for (const QChar c : pCaracteres)
        pTexto.remove(c);
    return pTexto.trimmed();
}

QString horaDeTexto(const QString &pHora)
{
    QString digitos = semMascara(pHora, u":"_s);
    return digitos.isEmpty() ? u"000000"_s : digitos.rightJustified(6, u'0');
}

} // namespace

TFCdVende::TFCdVende(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
{
    criaTela();
    TParametrosBO parametros(vConexao);
    const TParacad paracad = parametros.ParaCad();
    m_farmaciaPopular = paracad.Controlafarmaciapopular == u"S"_s;
    m_bloqIeInvalida = paracad.Bloqieinvcli == u"S"_s;
    m_integracao = paracad.Usarinteg == u"S"_s;
    m_cpfDuplicadoSoAvisa = parametros.ParaFat().Bloqueiacpfcgc == 1;
    const std::optional<TParapdv> parapdv = parametros.Parapdv();
    m_networkMarketing = parapdv && parapdv->Networkmarketing == u"S"_s;
    const bool precoDoVendedor = parapdv && parapdv->Usaprecodovendedor == u"S"_s;
    if (TSessao::getInstancia().VerificaFilialLogada()) {
        const std::optional<TParamdav> paramdav =
            parametros.getParamdav(TSessao::getInstancia().Filial().Codempresa);
        if (paramdav) {
            m_usaVendedor2 = paramdav->Usavendedor2 != u"N"_s;
            m_controlaSenha = paramdav->ControlaVendedorVenda == 1;
        }
    }
    // Only an installation that integrates works off-line.
    const TTratamentoOffline offline(vConexao, m_integracao);
    m_offlineCliente = m_integracao && offline.FClienteUsaOffline() && !offline.FFilialServidor();
    // The maker's own installation: a setting, off unless the company is named in it.
    m_fabricante = empresaNaConfiguracao("TARNOVELISK_EMPRESA_FABRICANTE");

    SenhaFarmPop->setVisible(m_farmaciaPopular);
    lblSenhaFarmPop->setVisible(m_farmaciaPopular);
    CBPrecoVendedor->setVisible(precoDoVendedor);
    TiposVendedor->button(tvRede)->setVisible(m_networkMarketing);
    TQueryBdeDbExpress qry(vConexao);
    btMeta->setVisible(!qry.TabelaExiste(u"CONTRATOSTELEFONIA"_s)
                       && !qry.TabelaExiste(u"CONTESTACAO"_s)
                       && !qry.TabelaExiste(u"CONTESTACAOITEM"_s));
    mostraFornecedor(m_networkMarketing);
    carregaListas();
    marcaObrigatorios();
    InicializaBotoes();
}

TFCdVende::~TFCdVende() = default;

void TFCdVende::criaTela()
{
    setObjectName(u"FCdVende"_s);
    setWindowTitle(u"Cadastro de Vendedores"_s);
    PainelDados = new QWidget(this);
    PainelDados->setObjectName(u"PainelDados"_s);
    QWidget *d = PainelDados;
    CodVendedor = edit(u"CodVendedor"_s, 6, d);
    Nome = edit(u"Nome"_s, 40, d);
    ckDesativado = new QCheckBox(u"Desativado"_s, d);
    ckDesativado->setObjectName(u"ckDesativado"_s);
    Cep = edit(u"Cep"_s, 0, d);
    funcoes::MascaraCEP(Cep);
    btnCep = new QPushButton(u"CEP"_s, d);
    btnCep->setObjectName(u"btnCep"_s);
    Endereco = edit(u"Endereco"_s, 60, d);
    Bairro = edit(u"Bairro"_s, 30, d);
    Estado = edit(u"Estado"_s, 2, d);
    CodCidade = edit(u"CodCidade"_s, 5, d);
    MostraCidade = listaFCdVende(u"MostraCidade"_s, d);
    BtIncluiCidade = new QPushButton(u"Inclui cidade"_s, d);
    BtIncluiCidade->setObjectName(u"BtIncluiCidade"_s);
    CodPraca = edit(u"CodPraca"_s, 4, d);
    MostraPraca = listaFCdVende(u"MostraPraca"_s, d);
    BtIncluiPraca = new QPushButton(u"Inclui Praça"_s, d);
    BtIncluiPraca->setObjectName(u"BtIncluiPraca"_s);
    Telefone = edit(u"Telefone"_s, 20, d);
    Comissao = edit(u"Comissao"_s, 10, d);
    Comissao->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]*[,.]?[0-9]*"_s), Comissao));
    HoraIni = edit(u"HoraIni"_s, 0, d);
    HoraIni->setInputMask(u"99:99:99;_"_s);
    HoraFim = edit(u"HoraFim"_s, 0, d);
    HoraFim->setInputMask(u"99:99:99;_"_s);
    Email = edit(u"Email"_s, 100, d);
    CodTipoPes = edit(u"CodTipoPes"_s, 1, d);
    MostraTipoPes = listaFCdVende(u"MostraTipoPes"_s, d);
    MostraTipoPes->addItem(u"Física"_s, u"F"_s);
    MostraTipoPes->addItem(u"Jurídica"_s, u"J"_s);
    CgcCpf = edit(u"CgcCpf"_s, 18, d);
    InscEst = edit(u"InscEst"_s, 20, d);
    lblIE = new QLabel(u"Insc. Estadual"_s, d);
    lblIE->setObjectName(u"lblIE"_s);
    Rg = edit(u"Rg"_s, 20, d);
    Rg->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9A-Za-z]*"_s), Rg));
    Senha = edit(u"Senha"_s, 20, d);
    Senha->setEchoMode(QLineEdit::Password);
    lblSenha = new QLabel(u"Senha"_s, d);
    lblSenha->setObjectName(u"lblSenha"_s);
    SenhaFarmPop = edit(u"SenhaFarmPop"_s, 20, d);
    SenhaFarmPop->setEchoMode(QLineEdit::Password);
    lblSenhaFarmPop = new QLabel(u"Senha Farmácia Popular"_s, d);
    lblSenhaFarmPop->setObjectName(u"lblSenhaFarmPop"_s);
    TipoVendedor = new QGroupBox(u"Tipo"_s, d);
    TipoVendedor->setObjectName(u"TipoVendedor"_s);
    TiposVendedor = new QButtonGroup(this);
    auto *tipos = new QHBoxLayout(TipoVendedor);
    for (int i = 0; i < g_nomesTipo.size(); ++i) {
        auto *opcao = new QRadioButton(g_nomesTipo[i], TipoVendedor);
        opcao->setObjectName(u"TipoVendedor"_s + g_letrasTipo[i]);
        TiposVendedor->addButton(opcao, i);
        tipos->addWidget(opcao);
    }
    lblSupervisor = new QLabel(u"Supervisor"_s, d);
    lblSupervisor->setObjectName(u"lblSupervisor"_s);
    CodSupervisor = edit(u"CodSupervisor"_s, 4, d);
    MostraSupervisor = listaFCdVende(u"MostraSupervisor"_s, d);
    lblVendedorResponsavel = new QLabel(u"Vendedor Responsável"_s, d);
    lblVendedorResponsavel->setObjectName(u"lblVendedorResponsavel"_s);
    CodVendedorResponsavel = edit(u"CodVendedorResponsavel"_s, 4, d);
    MostraVendedorResponsavel = listaFCdVende(u"MostraVendedorResponsavel"_s, d);
    lblLinks = new QLabel(u"Links de prepostos"_s, d);
    lblLinks->setObjectName(u"lblLinks"_s);
    LinksForcaVendaPrepostos = edit(u"LinksForcaVendaPrepostos"_s, 4, d);
    LinksForcaVendaPrepostos->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), LinksForcaVendaPrepostos));
    CodEmpresa = edit(u"CodEmpresa"_s, 2, d);
    MostraEmpresa = listaFCdVende(u"MostraEmpresa"_s, d);
    ckMudaPreco = new QCheckBox(u"Pode Mudar Preço"_s, d);
    ckMudaPreco->setObjectName(u"ckMudaPreco"_s);
    CBPrecoVendedor = listaFCdVende(u"CBPrecoVendedor"_s, d);
    for (const auto &[texto, valor] : g_precos)
        CBPrecoVendedor->addItem(texto, valor);
    CodBarrasVend = edit(u"CodBarrasVend"_s, 20, d);
    GbRotas = new QGroupBox(u"Rotas"_s, d);
    GbRotas->setObjectName(u"GbRotas"_s);
    auto *rotas = new QGridLayout(GbRotas);
    for (int i = 0; i < 10; ++i) {
        const QString sufixo = i == 0 ? QString() : i == 9 ? u"0"_s : QString::number(i + 1);
        CodRota[i] = edit(u"CodRota"_s + sufixo, 5, GbRotas);
        MostraRota[i] = listaFCdVende(u"MostraRota"_s + sufixo, GbRotas);
        rotas->addWidget(CodRota[i], i / 2, (i % 2) * 2);
        rotas->addWidget(MostraRota[i], i / 2, (i % 2) * 2 + 1);
    }
    pnlNetworkMarketing = new QWidget(d);
    pnlNetworkMarketing->setObjectName(u"pnlNetworkMarketing"_s);
    Nivel = new QSpinBox(pnlNetworkMarketing);
    Nivel->setObjectName(u"Nivel"_s);
    Nivel->setRange(1, 10);
    btnComissao = new QPushButton(u"Informar valores ou percentuais de comissionamento"_s,
                                  pnlNetworkMarketing);
    btnComissao->setObjectName(u"btnComissao"_s);
    auto *rede = new QHBoxLayout(pnlNetworkMarketing);
    rede->addWidget(new QLabel(u"Níveis"_s, pnlNetworkMarketing));
    rede->addWidget(Nivel);
    rede->addWidget(btnComissao);
    lblFornec = new QLabel(u"Fornecedor"_s, d);
    lblFornec->setObjectName(u"lblFornec"_s);
    CodFornec = edit(u"CodFornec"_s, 6, d);
    MostraFornec = edit(u"MostraFornec"_s, 0, d);
    MostraFornec->setReadOnly(true);
    btnImportar = new QPushButton(u"Importar dados do Fornecedor"_s, d);
    btnImportar->setObjectName(u"btnImportar"_s);

    auto *grade = new QGridLayout(d);
    int linha = 0;
    const auto poe = [&](const QString &pRotulo, std::initializer_list<QWidget *> pControles,
                         QLabel *pLabel = nullptr) {
        QLabel *rotulo = pLabel ? pLabel : new QLabel(pRotulo, d);
        grade->addWidget(rotulo, linha, 0);
        int coluna = 1;
        for (QWidget *controle : pControles)
            grade->addWidget(controle, linha, coluna++);
        ++linha;
    };
    poe(u"Código"_s, {CodVendedor, ckDesativado});
    poe(u"Nome"_s, {Nome});
    poe(u"Tipo Pessoa"_s, {CodTipoPes, MostraTipoPes});
    poe(u"CNPJ/CPF"_s, {CgcCpf});
    poe({}, {InscEst}, lblIE);
    poe(u"RG"_s, {Rg});
    poe(u"CEP"_s, {Cep, btnCep});
    poe(u"Endereço"_s, {Endereco});
    poe(u"Bairro"_s, {Bairro});
    poe(u"Estado"_s, {Estado});
    poe(u"Cidade"_s, {CodCidade, MostraCidade, BtIncluiCidade});
    poe(u"Telefone"_s, {Telefone});
    poe(u"E-mail"_s, {Email});
    poe(u"Praça"_s, {CodPraca, MostraPraca, BtIncluiPraca});
    poe(u"Comissão"_s, {Comissao});
    poe(u"Almoço"_s, {HoraIni, HoraFim});
    grade->addWidget(TipoVendedor, linha++, 0, 1, 4);
    poe({}, {Senha}, lblSenha);
    poe({}, {SenhaFarmPop}, lblSenhaFarmPop);
    poe({}, {CodSupervisor, MostraSupervisor}, lblSupervisor);
    poe({}, {CodVendedorResponsavel, MostraVendedorResponsavel}, lblVendedorResponsavel);
    poe({}, {LinksForcaVendaPrepostos}, lblLinks);
    poe(u"Filial"_s, {CodEmpresa, MostraEmpresa});
    poe(u"Preço"_s, {CBPrecoVendedor, ckMudaPreco});
    poe(u"Cód. Barras"_s, {CodBarrasVend});
    poe({}, {CodFornec, MostraFornec, btnImportar}, lblFornec);
    grade->addWidget(pnlNetworkMarketing, linha++, 0, 1, 4);
    grade->addWidget(GbRotas, linha++, 0, 1, 4);

    PainelPesquisa = new QWidget(this);
    PainelPesquisa->setObjectName(u"PainelPesquisa"_s);
    Vendedor = edit(u"Vendedor"_s, 40, PainelPesquisa);
    CodPracaPesq = edit(u"CodPracaPesq"_s, 4, PainelPesquisa);
    MostraPracaPesq = listaFCdVende(u"MostraPracaPesq"_s, PainelPesquisa);
    rgrTipoVend = new QGroupBox(u"Tipo"_s, PainelPesquisa);
    rgrTipoVend->setObjectName(u"rgrTipoVend"_s);
    TiposPesquisa = new QButtonGroup(this);
    auto *tiposPesquisa = new QHBoxLayout(rgrTipoVend);
    const QStringList nomesPesquisa{u"Todos"_s,         u"Vendedor"_s,   u"Atendente"_s,
                                    u"Colaboradores"_s, u"Supervisor"_s, u"Preposto"_s};
    for (int i = 0; i < nomesPesquisa.size(); ++i) {
        auto *opcao = new QRadioButton(nomesPesquisa[i], rgrTipoVend);
        TiposPesquisa->addButton(opcao, i);
        tiposPesquisa->addWidget(opcao);
    }
    TiposPesquisa->button(0)->setChecked(true);
    btnPesquisar = new QPushButton(u"&Pesquisa"_s, PainelPesquisa);
    btnPesquisar->setObjectName(u"btnPesquisar"_s);
    GridVendedor = new QTableWidget(0, 10, PainelPesquisa);
    GridVendedor->setObjectName(u"GridVendedor"_s);
    GridVendedor->setHorizontalHeaderLabels({u"Nome"_s, u"Código"_s, u"CNPJ/CPF"_s, u"Endereço"_s,
                                             u"Bairro"_s, u"Cidade"_s, u"Estado"_s, u"CEP"_s,
                                             u"Telefone"_s, u"Comissão"_s});
    GridVendedor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridVendedor->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridVendedor->setSelectionMode(QAbstractItemView::SingleSelection);
    GridVendedor->verticalHeader()->hide();
    auto *pesquisa = new QGridLayout(PainelPesquisa);
    pesquisa->addWidget(new QLabel(u"Nome"_s, PainelPesquisa), 0, 0);
    pesquisa->addWidget(Vendedor, 0, 1);
    pesquisa->addWidget(new QLabel(u"Praça"_s, PainelPesquisa), 1, 0);
    pesquisa->addWidget(CodPracaPesq, 1, 1);
    pesquisa->addWidget(MostraPracaPesq, 1, 2);
    pesquisa->addWidget(rgrTipoVend, 2, 0, 1, 3);
    pesquisa->addWidget(btnPesquisar, 3, 2);
    pesquisa->addWidget(GridVendedor, 4, 0, 1, 3);
    PainelPesquisa->hide();

    const auto botao = [this](const QString &pNome, const QString &pTexto) {
        auto *b = new QPushButton(pTexto, this);
        b->setObjectName(pNome);
        b->setAutoDefault(false);
        return b;
    };
    BtInc = botao(u"BtInc"_s, u"&Inclusão"_s);
    BtAlt = botao(u"BtAlt"_s, u"&Alteração"_s);
    BtExc = botao(u"BtExc"_s, u"&Exclusão"_s);
    BtCons = botao(u"BtCons"_s, u"&Consulta"_s);
    BtLista = botao(u"BtLista"_s, u"&Lista"_s);
    BtPesq = botao(u"BtPesq"_s, u"&Pesquisa"_s);
    BtOk = botao(u"BtOk"_s, u"&Ok"_s);
    BtCancelar = botao(u"BtCancelar"_s, u"&Cancelar"_s);
    BtAnterior = botao(u"BtAnterior"_s, u"Anterior"_s);
    BtProximo = botao(u"BtProximo"_s, u"Próximo"_s);
    BtVoltar = botao(u"BtVoltar"_s, u"Voltar"_s);
    BtSair = botao(u"BtSair"_s, u"&Sair"_s);
    btnVideoTrei = botao(u"btnVideoTrei"_s, u"Vídeo"_s);
    btMeta = botao(u"btMeta"_s, u"Metas"_s);
    BtEtiquetas = botao(u"BtEtiquetas"_s, u"Etiquetas"_s);
    BtVoltar->hide();
    Status1 = new QLabel(this);
    Status1->setObjectName(u"Status1"_s);
    Status2 = new QLabel(this);
    Status2->setObjectName(u"Status2"_s);

    auto *barra = new QHBoxLayout;
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtPesq, BtOk, BtCancelar,
                           BtAnterior, BtProximo, BtVoltar, btMeta, BtEtiquetas, btnVideoTrei,
                           BtSair})
        barra->addWidget(b);
    auto *status = new QHBoxLayout;
    status->addWidget(Status1);
    status->addWidget(Status2, 1);
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(PainelDados);
    coluna->addWidget(PainelPesquisa);
    coluna->addLayout(barra);
    coluna->addLayout(status);

    for (QWidget *controle : findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(controle) || qobject_cast<QComboBox *>(controle)
            || qobject_cast<QAbstractButton *>(controle) || controle == GridVendedor)
            controle->installEventFilter(this);

    // The check each field runs when it is left with Enter.
    m_saidas = {
        {CodVendedor, [this] { return CodVendedorExit(); }},
        {Nome, [this] { return NomeExit(); }},
        {CodTipoPes, [this] { return CodTipoPesExit(); }},
        {CgcCpf, [this] { return CgcCpfExit(); }},
        {InscEst, [this] { return InscEstExit(); }},
        {Estado, [this] { return EstadoExit(); }},
        {CodCidade, [this] { return CodCidadeExit(); }},
        {Bairro, [this] { return BairroExit(); }},
        {Comissao, [this] { return ComissaoExit(); }},
        {HoraIni, [this] { return HoraExit(HoraIni, u"Horário de inínio de almoço inválido!"_s); }},
        {HoraFim, [this] { return HoraExit(HoraFim, u"Horário do fim de almoço inválido!"_s); }},
        {Email, [this] { return MOpcao != u"I"_s && MOpcao != u"A"_s ? true : EmailExit(); }},
        {CodBarrasVend, [this] { return CodBarrasVendExit(); }},
        {LinksForcaVendaPrepostos, [this] { return LinksExit(); }},
        {CodPraca, [this] { return CodPracaExit(); }},
        {CodSupervisor, [this] { return CodSupervisorExit(); }},
        {CodVendedorResponsavel, [this] { return CodVendedorResponsavelExit(); }},
        {CodEmpresa, [this] { return CodEmpresaExit(); }},
        {CodFornec, [this] { return CodFornecExit(true); }},
        {Cep,
         [this] {
             CepExit(true);
             return true;
         }},
        {Telefone,
         [this] {
             QString formatado;
             funcoes::FormataTelefone(Telefone->text(), formatado);
             Telefone->setText(formatado);
             return true;
         }},
    };
    for (int i = 0; i < 10; ++i)
        m_saidas[CodRota[i]] = [this, i] { return CodRotaExit(i); };

    // Each code field and its list follow each other.
    const auto liga = [this](QLineEdit *pCodigo, QComboBox *pLista) {
        connect(pCodigo, &QLineEdit::textEdited, this,
                [pLista](const QString &pTexto) { selecionaChave(pLista, pTexto); });
        connect(pLista, &QComboBox::activated, this, [pCodigo, pLista](int pIndice) {
            pCodigo->setText(pLista->itemData(pIndice).toString());
        });
    };
    liga(CodCidade, MostraCidade);
    liga(CodPraca, MostraPraca);
    liga(CodSupervisor, MostraSupervisor);
    liga(CodVendedorResponsavel, MostraVendedorResponsavel);
    liga(CodEmpresa, MostraEmpresa);
    liga(CodPracaPesq, MostraPracaPesq);
    for (int i = 0; i < 10; ++i)
        liga(CodRota[i], MostraRota[i]);
    connect(MostraVendedorResponsavel, &QComboBox::activated, this,
            [this] { protegido(this, [this] { LinksExit(); }); });
    connect(CodTipoPes, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        const QString tipo = pTexto.trimmed().toUpper();
        if (tipo == u"F"_s || tipo == u"J"_s)
            defineTipoPessoa(tipo, false);
        else
            MostraTipoPes->setCurrentIndex(-1);
    });
    connect(MostraTipoPes, &QComboBox::activated, this, [this](int pIndice) {
        defineTipoPessoa(MostraTipoPes->itemData(pIndice).toString(), false);
    });
    connect(Estado, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        Estado->setText(pTexto.toUpper());
        protegido(this, [this] { carregaListas(); });
    });
    connect(CodFornec, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        if (pTexto.trimmed().isEmpty())
            MostraFornec->clear();
    });
    connect(Senha, &QLineEdit::textEdited, this, [this] { m_senhaDigitada = true; });
    connect(SenhaFarmPop, &QLineEdit::textEdited, this, [this] { m_senhaFarmPopDigitada = true; });
    connect(TiposVendedor, &QButtonGroup::idClicked, this,
            [this] { protegido(this, [this] { TipoVendedorClick(); }); });
    connect(ckDesativado, &QCheckBox::clicked, this, [this](bool pMarcado) {
        protegido(this, [this, pMarcado] {
            if (!pMarcado || !m_usaVendedor2 || tipo() != tvVendedor || m_codigoAtual.isEmpty())
                return;
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT FIRST 1 1 FROM VENDEND WHERE CODVENDEDORRESPONSAVEL = :R"_s);
            qry.ParamByName(u"R"_s).AsInteger(m_codigoAtual.toInt());
            qry.Open();
            if (!qry.Eof())
                TMessageUtil::Alerta(u"Caso este vendedor seja desativado, todos os seus "
                                     u"prepostos vinculados também serão desativados!"_s);
        });
    });

    const auto acao = [this](QPushButton *pBotao, std::function<void()> pAcao) {
        connect(pBotao, &QPushButton::clicked, this,
                [this, pAcao = std::move(pAcao)] { protegido(this, pAcao); });
    };
    acao(BtInc, [this] { PExecutaOpcao(u"I"_s); });
    acao(BtAlt, [this] {
        if (temVendedores())
            PExecutaOpcao(u"A"_s);
    });
    acao(BtExc, [this] {
        if (temVendedores())
            PExecutaOpcao(u"E"_s);
    });
    acao(BtCons, [this] {
        if (temVendedores())
            PExecutaOpcao(u"C"_s);
    });
    acao(BtAnterior, [this] {
        if (temVendedores())
            navega(-1);
    });
    acao(BtProximo, [this] {
        if (temVendedores())
            navega(1);
    });
    acao(BtPesq, [this] {
        if (temVendedores())
            BtPesqClick();
    });
    acao(BtLista, [this] { BtListaClick(); });
    acao(BtOk, [this] { BtOkClick(); });
    acao(BtCancelar, [this] { BtCancelarClick(); });
    acao(BtVoltar, [this] { BtVoltarClick(); });
    acao(btnPesquisar, [this] { btnPesquisarClick(); });
    acao(btnVideoTrei, [this] { btnVideoTreiClick(); });
    acao(btMeta, [this] { btMetaClick(); });
    acao(BtEtiquetas, [this] { BtEtiquetasClick(); });
    acao(btnComissao, [this] { btnComissaoClick(); });
    acao(btnImportar, [this] { btnImportarClick(); });
    acao(btnCep, [this] { BuscaCep(); });
    acao(BtIncluiCidade, [this] { BtIncluiCidadeClick(); });
    acao(BtIncluiPraca, [this] { BtIncluiPracaClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    connect(GridVendedor, &QTableWidget::cellDoubleClicked, this, [this](int pLinha) {
        protegido(this, [this, pLinha] {
            const QString codigo = GridVendedor->item(pLinha, 1)->text();
            Vendedor->clear();
            GridVendedor->setRowCount(0);
            Voltacons(codigo);
        });
    });
}

void TFCdVende::carregaListas()
{
    TQueryBdeDbExpress qry(vConexao);
    const QString estado = Estado->text().trimmed();
    qry.SQL(u"SELECT CODCIDADE, CIDADE FROM CIDADES"_s
            + (estado.isEmpty() ? QString() : u" WHERE ESTADO = :E"_s) + u" ORDER BY CIDADE"_s);
    if (!estado.isEmpty())
        qry.ParamByName(u"E"_s).AsString(estado);
    preencheLista(MostraCidade, qry);
    qry.Close();
    qry.SQL(u"SELECT CODPRACA, MIN(DESCRICAO) FROM PRACTRA GROUP BY CODPRACA ORDER BY 1"_s);
    preencheLista(MostraPraca, qry);
    qry.Close();
    preencheLista(MostraPracaPesq, qry);
    qry.Close();
    qry.SQL(u"SELECT CODROTA, NOMEROTA FROM ROTAS ORDER BY NOMEROTA"_s);
    for (QComboBox *rota : MostraRota) {
        qry.Close();
        preencheLista(rota, qry);
    }
    qry.Close();
    qry.SQL(u"SELECT CODVENDEDOR, NOME FROM VENDEND WHERE TIPOVENDEDOR IN ('S', 'R')"
            u" ORDER BY NOME"_s);
    preencheLista(MostraSupervisor, qry);
    qry.Close();
    qry.SQL(u"SELECT CODVENDEDOR, NOME FROM VENDEND WHERE COALESCE(TIPOVENDEDOR, '') <> 'P'"
            u" AND CODVENDEDOR <> :C ORDER BY NOME"_s);
    qry.ParamByName(u"C"_s).AsString(m_codigoAtual.isEmpty() ? u"0"_s : m_codigoAtual);
    preencheLista(MostraVendedorResponsavel, qry);
    qry.Close();
    qry.SQL(u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"_s);
    preencheLista(MostraEmpresa, qry);
}

void TFCdVende::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFCdVende"_s, windowTitle());
    const QString modulo = TSessao::getInstancia().Sistema();
    GbRotas->setVisible(modulo != u"WYB"_s && modulo != u"ZOQ"_s);
    if (MOpcao.isEmpty())
        InicializaBotoes();
}

void TFCdVende::closeEvent(QCloseEvent *pEvento)
{
    if (m_telaMetas)
        m_telaMetas->close();
    QWidget::closeEvent(pEvento);
}

void TFCdVende::changeEvent(QEvent *pEvento)
{
    QWidget::changeEvent(pEvento);
    // Territories and cities added in their own screens meanwhile appear in the lists.
    if (pEvento->type() == QEvent::ActivationChange && isActiveWindow())
        protegido(this, [this] { carregaListas(); });
}

// ---- States and modes ----------------------------------------------------------------------

void TFCdVende::InicializaBotoes()
{
    BtOk->setEnabled(false);
    Status1->clear();
    Status2->clear();
    MPesquisou = false;
    MOpcao.clear();
    PCamposNaoEnabled();
    BtAnterior->setEnabled(false);
    BtProximo->setEnabled(false);
    QString nivel;
    funcoes::NivelAcessoUsuario(this, nivel);
    const QChar n = nivel.isEmpty() ? QChar() : nivel[0];
    if (n == u'3' || n == u'2' || n == u'1') {
        BtInc->setEnabled(n != u'1');
        BtAlt->setEnabled(n != u'1');
        BtExc->setEnabled(n == u'3');
        BtCons->setEnabled(true);
        BtPesq->setEnabled(true);
        BtLista->setEnabled(n != u'1');
        BtCancelar->setEnabled(false);
        (n == u'1' ? BtCons : BtInc)->setFocus();
    }
    if (m_offlineCliente) {
        BtInc->setEnabled(false);
        BtAlt->setEnabled(false);
        BtExc->setEnabled(false);
    }
}

void TFCdVende::aplicaNivelConsulta()
{
    QString nivel;
    funcoes::NivelAcessoUsuario(this, nivel);
    const QChar n = nivel.isEmpty() ? QChar() : nivel[0];
    BtAlt->setEnabled(!m_offlineCliente && (n == u'3' || n == u'2'));
    BtExc->setEnabled(!m_offlineCliente && n == u'3');
}

bool TFCdVende::temVendedores()
{
    if (!codigos().isEmpty())
        return true;
    TMessageUtil::Alerta(g_semVendedores);
    return false;
}

QStringList TFCdVende::codigos() const
{
    QStringList lista;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODVENDEDOR FROM VENDEND ORDER BY CODVENDEDOR"_s);
    for (qry.Open(); !qry.Eof(); qry.Next())
        lista << qry.Fields(0).AsString().trimmed();
    return lista;
}

void TFCdVende::PExecutaOpcao(const QString &pOpcao)
{
    MOpcao = pOpcao;
    PCamposNaoEnabled();
    BtCancelar->setEnabled(true);
    for (QPushButton *b : {BtAlt, BtExc, BtCons, BtPesq, BtInc, BtLista})
        b->setEnabled(false);
    carregaListas();
    QFont negrito = Status2->font();
    if (pOpcao == u"I"_s) {
        Status1->setText(u"Inclusão"_s);
        negrito.setBold(true);
        Status2->setFont(negrito);
        Status2->setText(u"*** Para procurar o endereço pelo CEP - Tecle F9 ***"_s);
        BtOk->setEnabled(true);
        PCamposLimpa();
        PCamposEnabled();
        TiposVendedor->button(tvVendedor)->setChecked(true);
        TipoVendedorClick();
        CBPrecoVendedor->setCurrentIndex(0);
        Nome->setFocus();
    } else if (pOpcao == u"A"_s) {
        Status1->setText(u"Alteração"_s);
        BtOk->setEnabled(true);
        if (MPesquisou) {
            PCamposEnabled();
            const bool preposto = tipo() == tvPreposto;
            CodVendedorResponsavel->setEnabled(preposto);
            MostraVendedorResponsavel->setEnabled(preposto);
            btMeta->setEnabled(!CodVendedor->text().trimmed().isEmpty());
            CodVendedor->setEnabled(false);
            BtAnterior->setEnabled(false);
            BtProximo->setEnabled(false);
            Nome->setFocus();
        } else {
            PCamposLimpa();
            CodVendedor->setEnabled(true);
            CodVendedor->setFocus();
        }
    } else if (pOpcao == u"E"_s) {
        Status1->setText(u"Exclusão"_s);
        if (MPesquisou) {
            PExclui(false);
        } else {
            PCamposLimpa();
            BtOk->setEnabled(true);
            CodVendedor->setEnabled(true);
            CodVendedor->setFocus();
        }
    } else if (pOpcao == u"C"_s) {
        Status1->setText(u"Consulta"_s);
        CodVendedor->setEnabled(true);
        CodVendedor->setFocus();
    }
    ajustaPrepostos();
}

void TFCdVende::ajustaPrepostos()
{
    if (m_usaVendedor2)
        return;
    TiposVendedor->button(tvPreposto)->setEnabled(false);
    TiposPesquisa->button(5)->setEnabled(false);
    LinksForcaVendaPrepostos->hide();
    lblLinks->hide();
}

void TFCdVende::PCamposEnabled()
{
    const int t = tipo();
    for (QWidget *c : std::initializer_list<QWidget *>{ckDesativado,
                                                       Nome,
                                                       btnCep,
                                                       Endereco,
                                                       Bairro,
                                                       CodCidade,
                                                       MostraCidade,
                                                       Estado,
                                                       Cep,
                                                       CodPraca,
                                                       MostraPraca,
                                                       Telefone,
                                                       HoraIni,
                                                       HoraFim,
                                                       Email,
                                                       InscEst,
                                                       Rg,
                                                       TipoVendedor,
                                                       BtIncluiCidade,
                                                       BtIncluiPraca,
                                                       CodTipoPes,
                                                       MostraTipoPes,
                                                       CgcCpf,
                                                       ckMudaPreco,
                                                       CodSupervisor,
                                                       MostraSupervisor,
                                                       LinksForcaVendaPrepostos,
                                                       CodEmpresa,
                                                       MostraEmpresa,
                                                       CBPrecoVendedor,
                                                       CodBarrasVend,
                                                       SenhaFarmPop})
        c->setEnabled(true);
    for (QAbstractButton *opcao : TiposVendedor->buttons())
        opcao->setEnabled(m_usaVendedor2 || opcao != TiposVendedor->button(tvPreposto));
    Comissao->setEnabled(t != tvRede && t != tvSupervisor);
    const bool senha = t == tvVendedor || t == tvColaboradores || t < 0;
    Senha->setEnabled(senha);
    lblSenha->setEnabled(senha);
    for (int i = 0; i < 10; ++i) {
        CodRota[i]->setEnabled(true);
        MostraRota[i]->setEnabled(true);
    }
    const bool rede = m_networkMarketing || m_fabricante;
    for (QWidget *c : std::initializer_list<QWidget *>{Nivel, btnComissao, CodFornec, btnImportar})
        c->setEnabled(rede);
}

void TFCdVende::PCamposNaoEnabled()
{
    for (QWidget *c : PainelDados->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c)
            || qobject_cast<QAbstractButton *>(c) || qobject_cast<QSpinBox *>(c))
            c->setEnabled(false);
    TipoVendedor->setEnabled(false);
    btMeta->setEnabled(false);
}

void TFCdVende::PCamposLimpa()
{
    for (QLineEdit *c : PainelDados->findChildren<QLineEdit *>())
        c->clear();
    for (QComboBox *c : PainelDados->findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    TiposVendedor->setExclusive(false);
    for (QAbstractButton *b : TiposVendedor->buttons())
        b->setChecked(false);
    TiposVendedor->setExclusive(true);
    CgcCpf->setInputMask({});
    Nivel->setValue(1);
    ckDesativado->setChecked(false);
    ckMudaPreco->setChecked(false);
    ckMudaPreco->setEnabled(false);
    MCGCCPF.clear();
    m_codigoAtual.clear();
    m_senhaDigitada = false;
    m_senhaFarmPopDigitada = false;
}

void TFCdVende::PMostraDados(const QString &pCodigo)
{
    const std::optional<TVendedor> v = TVendedorDaoImpl(vConexao).FRetorna(pCodigo, false);
    if (!v)
        return;
    m_codigoAtual = v->Codvendedor.trimmed();
    m_senhaDigitada = false;
    m_senhaFarmPopDigitada = false;
    CodVendedor->setText(m_codigoAtual);
    Nome->setText(v->Nome);
    Endereco->setText(v->Endereco);
    Bairro->setText(v->Bairro);
    Estado->setText(v->Estado);
    carregaListas();
    CodCidade->setText(v->Codcidade);
    selecionaChave(MostraCidade, v->Codcidade);
    Cep->setText(v->Cep);
    CodPraca->setText(v->Codpraca);
    selecionaChave(MostraPraca, v->Codpraca);
    Comissao->setText(g_brasilFCdVende.toString(v->Comissao, 'g', 15));
    Email->setText(v->Email);
    InscEst->setText(v->Inscest);
    Rg->setText(v->Rg);
    // The stored passwords stay in the table: the fields show nothing until one is retyped.
    Senha->clear();
    SenhaFarmPop->clear();
    CodSupervisor->setText(v->Codsupervisor);
    selecionaChave(MostraSupervisor, v->Codsupervisor);
    CodFornec->setText(v->Codfornec);
    CodFornecExit(false);
    CodBarrasVend->setText(v->Codbarrasvend);
    HoraIni->setText(v->Horaini.trimmed().rightJustified(6, u'0'));
    HoraFim->setText(v->Horafim.trimmed().rightJustified(6, u'0'));
    CodEmpresa->setText(v->CodEmpresa);
    selecionaChave(MostraEmpresa, v->CodEmpresa);

    MCGCCPF = v->Cgccpf.trimmed();
    const QString digitos = semMascara(MCGCCPF, u".-/_ "_s);
    CgcCpf->setInputMask({});
    if (digitos.size() == 11 || digitos.size() == 14) {
        defineTipoPessoa(digitos.size() == 11 ? u"F"_s : u"J"_s, false);
        CgcCpf->setText(digitos);
    } else {
        CodTipoPes->clear();
        MostraTipoPes->setCurrentIndex(-1);
        CgcCpf->clear();
    }
    ckDesativado->setChecked(v->Ativo.trimmed() == u"N"_s);
    QString telefone;
    funcoes::FormataTelefone(v->Telefone, telefone);
    Telefone->setText(telefone);

    const int indice = static_cast<int>(g_letrasTipo.indexOf(v->Tipovendedor.trimmed().left(1)));
    const bool conhecido = indice >= 0 && (indice != tvRede || m_networkMarketing);
    TiposVendedor->button(conhecido ? indice : static_cast<int>(tvVendedor))->setChecked(true);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODVENDEDORRESPONSAVEL, LINKSFORCAVENDAPREPOSTOS FROM VENDEND"
            u" WHERE CODVENDEDOR = :C"_s);
    qry.ParamByName(u"C"_s).AsString(m_codigoAtual);
    qry.Open();
    const QString responsavel =
        qry.Fields(0).IsNull() ? QString() : funcoes::StrZero(qry.Fields(0).AsString(), 4);
    const QString links = qry.Fields(1).IsNull() ? QString() : qry.Fields(1).AsString();
    TipoVendedorClick();
    CodVendedorResponsavel->setText(responsavel);
    LinksForcaVendaPrepostos->setText(links);
    ckMudaPreco->setChecked(v->Mudaprecopdv.trimmed() == u"S"_s);
    for (int i = 0; i < 10; ++i) {
        const QString rota = i == 0   ? v->Codrota
                             : i == 1 ? v->Codrota2
                             : i == 2 ? v->Codrota3
                             : i == 3 ? v->Codrota4
                             : i == 4 ? v->Codrota5
                             : i == 5 ? v->Codrota6
                             : i == 6 ? v->Codrota7
                             : i == 7 ? v->Codrota8
                             : i == 8 ? v->Codrota9
                                      : v->Codrota10;
        CodRota[i]->setText(rota.trimmed());
        selecionaChave(MostraRota[i], rota);
    }
    const int preco = CBPrecoVendedor->findData(v->Precovendedor);
    if (preco >= 0)
        CBPrecoVendedor->setCurrentIndex(preco);
    carregaListas();
    selecionaChave(MostraVendedorResponsavel, responsavel);
    // The network levels of the seller.
    qry.Close();
    qry.SQL(u"SELECT COUNT(*) FROM COMISSAONIVEL WHERE CODVENDEDOR = :C"_s);
    qry.ParamByName(u"C"_s).AsString(m_codigoAtual);
    qry.Open();
    Nivel->setValue(tipo() == tvSupervisor ? std::clamp(qry.Fields(0).AsInteger(), 1, 10) : 1);
}

void TFCdVende::navega(int pPasso)
{
    const QStringList lista = codigos();
    qsizetype i = lista.indexOf(m_codigoAtual);
    i += pPasso;
    if (i >= lista.size()) {
        i = 0;
        QApplication::beep();
    } else if (i < 0) {
        i = lista.size() - 1;
        QApplication::beep();
    }
    PMostraDados(lista.at(i));
}

// ---- Field checks --------------------------------------------------------------------------

bool TFCdVende::CodVendedorExit()
{
    if (!CodVendedor->isEnabled())
        return true;
    if (CodVendedor->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Código não pode ficar em branco!"_s, CodVendedor);
        return false;
    }
    const QString codigo = funcoes::StrZero(CodVendedor->text(), 4);
    CodVendedor->setText(codigo);
    const bool existe = codigos().contains(codigo);
    if (MOpcao == u"I"_s) {
        if (existe) {
            CodVendedor->clear();
            TMessageUtil::Alerta(u"Código já cadastrado!"_s, CodVendedor);
            return false;
        }
        return true;
    }
    if (!existe) {
        CodVendedor->clear();
        TMessageUtil::Alerta(u"Código não cadastrado!"_s, CodVendedor);
        return false;
    }
    PMostraDados(codigo);
    if (MOpcao == u"A"_s) {
        PCamposEnabled();
        const bool preposto = tipo() == tvPreposto;
        CodVendedorResponsavel->setEnabled(preposto);
        MostraVendedorResponsavel->setEnabled(preposto);
        CodVendedor->setEnabled(false);
        btMeta->setEnabled(true);
        Nome->setFocus();
    } else if (MOpcao == u"E"_s) {
        PExclui(false);
    } else if (MOpcao == u"C"_s) {
        BtOk->setEnabled(false);
        BtAnterior->setEnabled(true);
        BtProximo->setEnabled(true);
        aplicaNivelConsulta();
        PCamposNaoEnabled();
        BtProximo->setFocus();
        MPesquisou = true;
        btMeta->setEnabled(!m_offlineCliente);
    }
    return true;
}

bool TFCdVende::NomeExit()
{
    if (Nome->isEnabled() && Nome->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"O nome do vendedor não pode ficar em branco!"_s, Nome);
        return false;
    }
    return true;
}

void TFCdVende::defineTipoPessoa(const QString &pTipo, bool pFoca)
{
    const bool fisica = pTipo == u"F"_s;
    CodTipoPes->setText(pTipo);
    MostraTipoPes->setCurrentIndex(MostraTipoPes->findData(pTipo));
    const QString digitos = digitosCgcCpf();
    CgcCpf->setInputMask(fisica ? g_mascaraCpf : g_mascaraCnpj);
    CgcCpf->setText(digitos);
    marcaObrigatorios();
    if (pFoca)
        CgcCpf->setFocus();
}

bool TFCdVende::CodTipoPesExit()
{
    if (!CodTipoPes->isEnabled())
        return true;
    const QString tipoPessoa = CodTipoPes->text().trimmed().toUpper();
    if (tipoPessoa.isEmpty()) {
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Atenção"_s,
                            u"Tipo de pessoa não pode ficar em branco!"_s, CodTipoPes);
        return false;
    }
    if (tipoPessoa == u"F"_s || tipoPessoa == u"J"_s) {
        defineTipoPessoa(tipoPessoa, true);
        return true;
    }
    TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Atenção"_s, u"Tipo de pessoa inválido!"_s);
    MostraTipoPes->setCurrentIndex(-1);
    CodTipoPes->clear();
    CodTipoPes->setFocus();
    return true;
}

QString TFCdVende::digitosCgcCpf() const
{
    return semMascara(CgcCpf->text(), u".-/_ "_s);
}

bool TFCdVende::CgcCpfExit()
{
    if (!CgcCpf->isEnabled())
        return true;
    const QString digitos = digitosCgcCpf();
    if (digitos.isEmpty()) {
        TMessageUtil::Alerta(u"O CNPJ/CPF não pode ficar em branco!"_s, CgcCpf);
        return false;
    }
    if (digitos.size() == 11)
        defineTipoPessoa(u"F"_s, false);
    else if (digitos.size() == 14)
        defineTipoPessoa(u"J"_s, false);
    const QString tipoPessoa = CodTipoPes->text().trimmed().toUpper();
    if ((tipoPessoa == u"F"_s && digitos.size() < 11)
        || (tipoPessoa == u"J"_s && digitos.size() < 14)) {
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Atenção"_s, u"CNPJ/CPF incompleto!"_s, CgcCpf);
        return false;
    }
    if (!funcoes::ValidaCPFCNPJ(digitos, tipoPessoa)) {
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Atenção"_s,
                            tipoPessoa == u"F"_s ? u"CPF Inválido!"_s : u"CNPJ Inválido!"_s,
                            CgcCpf);
        return false;
    }
    if (MOpcao == u"I"_s || (MOpcao == u"A"_s && digitos != MCGCCPF)) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 CGCCPF FROM VENDEND WHERE CGCCPF = :C AND CODVENDEDOR <> :V"_s);
        qry.ParamByName(u"C"_s).AsString(digitos);
        qry.ParamByName(u"V"_s).AsString(m_codigoAtual);
        qry.Open();
        if (!qry.Eof()) {
            TMessageUtil::Alerta(u"CPF/CNPJ já cadastrado!"_s, CgcCpf);
            return m_cpfDuplicadoSoAvisa;
        }
    }
    return true;
}

bool TFCdVende::InscEstExit()
{
    const QString ie = InscEst->text().trimmed();
    if (ie.toUpper().contains(u"ISENT"_s) || CodTipoPes->text().trimmed().toUpper() == u"F"_s)
        return true;
    const QString estado = Estado->text().trimmed().toUpper();
    if (estado.isEmpty())
        return EstadoExit();
    if (ie.isEmpty()) {
        if (m_bloqIeInvalida) {
            TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Atenção"_s,
                                u"Inscrição estadual não pode ficar em branco!"_s, InscEst);
            return false;
        }
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Atenção"_s,
                            u"Atenção: Inscrição estadual está em branco!"_s);
        return true;
    }
    const funcoes::TValidadorIE validador = funcoes::ValidadorIEDoEstado(estado);
    // A state without a rule of its own has nothing to check the registration against.
    if (!validador || validador(semMascara(ie, u".-/ "_s)))
        return true;
    TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Atenção"_s,
                        u"Inscrição estadual inválida para o estado!"_s, InscEst);
    if (!m_bloqIeInvalida)
        return true;
    InscEst->clear();
    return false;
}

bool TFCdVende::EstadoExit()
{
    if (!Estado->isEnabled())
        return true;
    const QString estado = Estado->text().trimmed().toUpper();
    if (estado.isEmpty()) {
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Alerta"_s,
                            u"O estado não pode ficar em branco."_s, Estado);
        return false;
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT ESTADO FROM ESTADOS WHERE ESTADO = :E"_s);
    qry.ParamByName(u"E"_s).AsString(estado);
    qry.Open();
    if (qry.Eof()) {
        Estado->clear();
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Alerta"_s, u"O estado não está cadastrado."_s,
                            Estado);
        return false;
    }
    return true;
}

bool TFCdVende::CodCidadeExit()
{
    if (!CodCidade->isEnabled() || CodCidade->text().trimmed().isEmpty())
        return true;
    const QString codigo = funcoes::StrZero(CodCidade->text(), 5);
    CodCidade->setText(codigo);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODCIDADE FROM CIDADES WHERE CODCIDADE = :C AND ESTADO = :E"_s);
    qry.ParamByName(u"C"_s).AsString(codigo);
    qry.ParamByName(u"E"_s).AsString(Estado->text().trimmed().toUpper());
    qry.Open();
    if (qry.Eof()) {
        CodCidade->clear();
        MostraCidade->setCurrentIndex(-1);
        TMessageUtil::Alerta(u"Código da cidade não cadastrado!"_s, CodCidade);
        return false;
    }
    selecionaChave(MostraCidade, codigo);
    return true;
}

bool TFCdVende::BairroExit()
{
    if (Bairro->isEnabled() && Bairro->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"O bairro é obrigatório!"_s, Bairro);
        return false;
    }
    return true;
}

bool TFCdVende::ComissaoExit()
{
    if (!Comissao->isEnabled())
        return true;
    bool ok = false;
    const double valor =
        g_brasilFCdVende.toDouble(Comissao->text().trimmed().replace(u'.', u','), &ok);
    if (ok && valor < 0) {
        Comissao->clear();
        TMessageUtil::Alerta(u"Comissão não pode ser menor que zero!"_s, Comissao);
        return false;
    }
    return true;
}

bool TFCdVende::HoraExit(QLineEdit *pCampo, const QString &pMensagem)
{
    QString texto = pCampo->displayText();
    texto.replace(u'_', u'0').replace(u' ', u'0');
    pCampo->setText(semMascara(texto, u":"_s));
    if (!QTime::fromString(texto, u"hh:mm:ss"_s).isValid()) {
        TMessageUtil::Alerta(pMensagem, pCampo);
        return false;
    }
    return true;
}

bool TFCdVende::EmailExit()
{
    const QString email = Email->text().trimmed();
    if (email.isEmpty() || UClassFuncoes::TFuncoes::validaEmail(email))
        return true;
    TMessageUtil::Alerta(u"O e-mail informado não é válido ou possui caracteres especiais."_s,
                         Email);
    return false;
}

bool TFCdVende::CodBarrasVendExit()
{
    const QString codigo = CodBarrasVend->text().trimmed();
    if (codigo.isEmpty())
        return true;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 1 FROM VENDEND WHERE CODBARRASVEND = :B AND CODVENDEDOR <> :C"_s);
    qry.ParamByName(u"B"_s).AsString(codigo);
    qry.ParamByName(u"C"_s).AsString(m_codigoAtual);
    qry.Open();
    if (qry.Eof())
        return true;
    CodBarrasVend->clear();
    TMessageUtil::Alerta(u"Código de barras já cadastrado."_s, CodBarrasVend);
    return false;
}

bool TFCdVende::LinksExit()
{
    if (!CodBarrasVendExit())
        return false;
    if (tipo() != tvPreposto || CodVendedorResponsavel->text().trimmed().isEmpty())
        return true;
    const QString recusa =
        TVendedorBO(vConexao).FSemLinksParaPreposto(CodVendedorResponsavel->text(), m_codigoAtual);
    if (recusa.isEmpty())
        return true;
    CodVendedorResponsavel->clear();
    MostraVendedorResponsavel->setCurrentIndex(-1);
    TMessageUtil::Alerta(recusa, CodVendedorResponsavel);
    return false;
}

bool TFCdVende::CodPracaExit()
{
    if (!CodPraca->isEnabled() || CodPraca->text().trimmed().isEmpty())
        return true;
    const QString codigo = funcoes::StrZero(CodPraca->text(), 4);
    CodPraca->setText(codigo);
    if (MostraPraca->findData(codigo) < 0) {
        CodPraca->clear();
        MostraPraca->setCurrentIndex(-1);
        TMessageUtil::Alerta(u"Código da praça não está cadastrado!"_s, CodPraca);
        return false;
    }
    selecionaChave(MostraPraca, codigo);
    if (!BtOk->hasFocus())
        Comissao->setFocus();
    return true;
}

bool TFCdVende::CodRotaExit(int pIndice)
{
    QLineEdit *campo = CodRota[pIndice];
    if (!campo->isEnabled() || campo->text().trimmed().isEmpty())
        return true;
    const QString codigo = funcoes::StrZero(campo->text(), 5);
    campo->setText(codigo);
    if (MostraRota[pIndice]->findData(codigo) < 0) {
        campo->clear();
        MostraRota[pIndice]->setCurrentIndex(-1);
        TMessageUtil::Alerta(u"Rota não cadastrada!"_s, campo);
        return false;
    }
    selecionaChave(MostraRota[pIndice], codigo);
    return true;
}

bool TFCdVende::CodSupervisorExit()
{
    if (!CodSupervisor->isEnabled() || CodSupervisor->text().trimmed().isEmpty())
        return true;
    const QString codigo = funcoes::StrZero(CodSupervisor->text(), 4);
    CodSupervisor->setText(codigo);
    if (MostraSupervisor->findData(codigo) < 0) {
        CodSupervisor->clear();
        MostraSupervisor->setCurrentIndex(-1);
        TMessageUtil::Alerta(u"Supervisor não cadastrado!"_s, CodSupervisor);
    } else {
        selecionaChave(MostraSupervisor, codigo);
    }
    return true;
}

bool TFCdVende::CodVendedorResponsavelExit()
{
    if (CodVendedorResponsavel->text().trimmed().isEmpty())
        return true;
    const QString codigo = funcoes::StrZero(CodVendedorResponsavel->text(), 4);
    CodVendedorResponsavel->setText(codigo);
    if (!CodVendedorResponsavel->isEnabled() || !LinksExit())
        return true;
    if (MostraVendedorResponsavel->findData(codigo) < 0) {
        CodVendedorResponsavel->clear();
        MostraVendedorResponsavel->setCurrentIndex(-1);
        TMessageUtil::Alerta(u"Vendedor não cadastrado!"_s, CodVendedorResponsavel);
    } else {
        selecionaChave(MostraVendedorResponsavel, codigo);
    }
    return true;
}

bool TFCdVende::CodEmpresaExit()
{
    if (CodEmpresa->text().trimmed().isEmpty())
        return true;
    const QString codigo = funcoes::StrZero(CodEmpresa->text(), 2);
    CodEmpresa->setText(codigo);
    if (MostraEmpresa->findData(codigo) < 0) {
        CodEmpresa->clear();
        MostraEmpresa->setCurrentIndex(-1);
        TMessageUtil::Alerta(u"Filial não cadastrada!"_s, CodEmpresa);
        return false;
    }
    selecionaChave(MostraEmpresa, codigo);
    return true;
}

bool TFCdVende::CodFornecExit(bool pAbrePesquisa)
{
    if (pAbrePesquisa && CodFornec->text().trimmed().isEmpty())
        CodFornec->setText(PesqFornece::Pesquisa(vConexao, this));
    if (CodFornec->text().trimmed().isEmpty()) {
        MostraFornec->clear();
        return true;
    }
    const QString codigo = funcoes::StrZero(CodFornec->text(), 6);
    CodFornec->setText(codigo);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT NOME FROM FORNECE WHERE CODFORNEC = :C"_s);
    qry.ParamByName(u"C"_s).AsString(codigo);
    qry.Open();
    if (qry.Eof()) {
        CodFornec->clear();
        MostraFornec->clear();
        TMessageUtil::Alerta(u"Código do fornecedor não cadastrado!"_s, CodFornec);
        return false;
    }
    MostraFornec->setText(qry.Fields(0).AsString().trimmed());
    return true;
}

void TFCdVende::CepExit(bool pComEnter)
{
    const bool semEndereco =
        Endereco->text().trimmed().isEmpty() && Bairro->text().trimmed().isEmpty()
        && Estado->text().trimmed().isEmpty() && CodCidade->text().trimmed().isEmpty();
    if (semEndereco)
        BuscaCep();
    if (!pComEnter)
        return;
    const QString digitos = funcoes::SomenteNumeros(Cep->text());
    if (digitos.isEmpty())
        TMessageUtil::Alerta(u"O CEP não pode ficar em branco."_s, Cep);
    else if (digitos.size() < 8)
        TMessageUtil::Alerta(u"Preencha todos os dígitos do CEP."_s, Cep);
}

void TFCdVende::BuscaCep()
{
    const QString digitos = funcoes::SomenteNumeros(Cep->text());
    bool achou = false;
    if (TParametrosBO(vConexao).ParaCad().BuscaCEPBrasilApi == 1 && !digitos.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            const std::unique_ptr<TJSONConsultaCEP> consulta =
                TCEPService::Get().RetornaCEP(digitos);
            if (consulta && !consulta->Cep.trimmed().isEmpty()) {
                Endereco->setText(consulta->Rua);
                Bairro->setText(consulta->Bairro);
                Estado->setText(consulta->Estado.toUpper());
                Cep->setText(funcoes::SomenteNumeros(consulta->Cep));
                carregaListas();
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(
                    u"SELECT CODCIDADE FROM CIDADES WHERE UPPER(CIDADE) = :N AND ESTADO = :E"_s);
                qry.ParamByName(u"N"_s).AsString(consulta->Cidade.toUpper());
                qry.ParamByName(u"E"_s).AsString(consulta->Estado.toUpper());
                qry.Open();
                if (!qry.Eof()) {
                    CodCidade->setText(qry.Fields(0).AsString().trimmed());
                    selecionaChave(MostraCidade, CodCidade->text());
                }
                achou = true;
            }
        } catch (const std::exception &) {
            // The service is only a help: the local table is read instead.
        }
        QApplication::restoreOverrideCursor();
    }
    if (!achou) {
        TQueryBdeDbExpress qry(vConexao);
        if (!qry.CamposExistem(
                u"CEP"_s, {u"CEP"_s, u"TIPOLOC"_s, u"RUA"_s, u"BAIRRO1"_s, u"UF"_s, u"CIDADE"_s})) {
            TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Alerta"_s, u"CEP não encontrado."_s);
            return;
        }
        qry.SQL(u"SELECT TIPOLOC, RUA, BAIRRO1, UF, CIDADE FROM CEP WHERE CEP = :C"_s);
        qry.ParamByName(u"C"_s).AsString(digitos);
        qry.Open();
        if (qry.Eof()) {
            TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Alerta"_s, u"CEP não encontrado."_s);
            return;
        }
        const QString tipoLoc = qry.Fields(0).AsString().trimmed();
        const QString rua = qry.Fields(1).AsString().trimmed();
        Endereco->setText(tipoLoc.isEmpty() ? rua : tipoLoc + u". "_s + rua);
        Bairro->setText(qry.Fields(2).AsString().trimmed());
        QString uf = qry.Fields(3).AsString().trimmed();
        QString cidade = qry.Fields(4).AsString().trimmed();
        qry.Next();
        if (!qry.Eof()) {
            uf = qry.Fields(3).AsString().trimmed();
            cidade = qry.Fields(4).AsString().trimmed();
        }
        Estado->setText(uf);
        carregaListas();
        TQueryBdeDbExpress cidades(vConexao);
        cidades.SQL(u"SELECT CODCIDADE FROM CIDADES WHERE CIDADE = :N AND ESTADO = :E"_s);
        cidades.ParamByName(u"N"_s).AsString(cidade);
        cidades.ParamByName(u"E"_s).AsString(uf);
        cidades.Open();
        CodCidade->setText(cidades.Eof() ? QString() : cidades.Fields(0).AsString().trimmed());
        CodCidadeExit();
        Cep->setText(digitos);
    }
    (Endereco->text().trimmed().isEmpty() ? Endereco : Telefone)->setFocus();
}

void TFCdVende::marcaObrigatorios()
{
    for (QLabel *rotulo : PainelDados->findChildren<QLabel *>()) {
        QFont fonte = rotulo->font();
        const QString texto = rotulo->text();
        bool negrito = texto == u"Nome"_s || texto == u"Tipo Pessoa"_s || texto == u"CNPJ/CPF"_s
                       || texto == u"Bairro"_s || texto == u"Estado"_s;
        if (rotulo == lblIE)
            negrito = CodTipoPes->text().trimmed().toUpper() == u"J"_s;
        if (rotulo == lblSenha)
            negrito = m_controlaSenha;
        fonte.setBold(negrito);
        rotulo->setFont(fonte);
    }
}

// ---- Seller types, saving, deletion --------------------------------------------------------

int TFCdVende::tipo() const
{
    return TiposVendedor->checkedId();
}

void TFCdVende::TipoVendedorClick()
{
    const int t = tipo();
    const bool editando = MOpcao == u"I"_s || MOpcao == u"A"_s;
    const bool supervisor = t == tvSupervisor;
    lblSupervisor->setVisible(!supervisor);
    CodSupervisor->setVisible(!supervisor);
    MostraSupervisor->setVisible(!supervisor);
    const bool preposto = t == tvPreposto;
    lblVendedorResponsavel->setVisible(preposto);
    CodVendedorResponsavel->setVisible(preposto);
    MostraVendedorResponsavel->setVisible(preposto);
    CodVendedorResponsavel->setEnabled(preposto && editando);
    MostraVendedorResponsavel->setEnabled(preposto && editando);
    if (m_usaVendedor2) {
        LinksForcaVendaPrepostos->setVisible(t == tvVendedor);
        lblLinks->setVisible(t == tvVendedor);
    }
    CodVendedorResponsavel->clear();
    MostraVendedorResponsavel->setCurrentIndex(-1);
    LinksForcaVendaPrepostos->clear();
    const bool senha = editando && (t == tvVendedor || t == tvColaboradores);
    Senha->setEnabled(senha);
    lblSenha->setEnabled(senha);
    if (senha && t == tvColaboradores)
        Senha->setFocus();
    if (!senha && !supervisor && MOpcao == u"I"_s)
        Senha->clear();
    Comissao->setEnabled(editando && !supervisor && t != tvRede);
    if (supervisor)
        Comissao->setText(u"0"_s);
    const bool rede = supervisor && editando;
    for (QWidget *c : std::initializer_list<QWidget *>{Nivel, btnComissao, CodFornec, btnImportar})
        c->setEnabled(rede || m_fabricante);
    mostraFornecedor(supervisor);
}

void TFCdVende::mostraFornecedor(bool pVisivel)
{
    lblFornec->setVisible(pVisivel || m_fabricante);
    CodFornec->setVisible(pVisivel || m_fabricante);
    MostraFornec->setVisible(pVisivel || m_fabricante);
    pnlNetworkMarketing->setVisible(pVisivel && MOpcao != u"I"_s);
    btnImportar->setVisible(pVisivel);
    if (!pVisivel) {
        Nivel->setValue(1);
        CodFornec->clear();
        MostraFornec->clear();
    }
}

void TFCdVende::BtOkClick()
{
    if (MOpcao == u"E"_s) {
        if (CodVendedor->isEnabled())
            CodVendedorExit(); // a found code starts its deletion
        else
            aposExclusao();
        return;
    }
    if (MOpcao != u"I"_s && MOpcao != u"A"_s)
        return;
    const std::initializer_list<std::function<bool()>> verificacoes{
        [this] { return CgcCpfExit(); },
        [this] { return CodVendedorExit(); },
        [this] { return NomeExit(); },
        [this] { return CodTipoPesExit(); },
        [this] { return CodCidadeExit(); },
        [this] { return EstadoExit(); },
        [this] { return ComissaoExit(); },
        [this] { return InscEstExit(); },
        [this] { return CodEmpresaExit(); },
        [this] { return BairroExit(); },
        [this] { return HoraExit(HoraIni, u"Horário de inínio de almoço inválido!"_s); },
        [this] { return HoraExit(HoraFim, u"Horário do fim de almoço inválido!"_s); },
        [this] { return EmailExit(); },
        [this] { return CodBarrasVendExit(); },
    };
    for (const auto &verifica : verificacoes)
        if (!verifica())
            return;
    TVendedorBO bo(vConexao);
    if (m_networkMarketing && !CodSupervisor->text().trimmed().isEmpty()
        && bo.FSupervisorNaRede(CodSupervisor->text(), m_codigoAtual)) {
        CodSupervisor->clear();
        MostraSupervisor->setCurrentIndex(-1);
        TMessageUtil::Informacao(
            u"O supervisor selecionado não pode estar contido na rede deste vendedor!"_s,
            CodSupervisor);
        return;
    }
    if (!LinksExit())
        return;
    const int t = tipo();
    if (t == tvPreposto && CodVendedorResponsavel->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"O campo Vendedor Responsável não pode ficar vazio."_s,
                             CodVendedorResponsavel);
        return;
    }
    if (t == tvColaboradores || m_controlaSenha) {
        bool semSenha = Senha->text().trimmed().isEmpty();
        if (semSenha && !m_senhaDigitada && MOpcao == u"A"_s) {
            // The field never shows the stored password: an untouched one keeps it.
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT SENHATRANSF FROM VENDEND WHERE CODVENDEDOR = :C"_s);
            qry.ParamByName(u"C"_s).AsString(m_codigoAtual);
            qry.Open();
            semSenha = qry.Eof() || qry.Fields(0).AsString().trimmed().isEmpty();
        }
        if (semSenha) {
            TMessageUtil::Alerta(u"A senha não pode ficar em branco."_s, Senha);
            return;
        }
    }
    gravaDados();
}

void TFCdVende::gravaDados()
{
    TVendedor v;
    v.Codvendedor = m_codigoAtual;
    v.Nome = Nome->text();
    v.Endereco = Endereco->text();
    v.Bairro = Bairro->text();
    v.Estado = Estado->text().trimmed().toUpper();
    v.Codcidade = CodCidade->text();
    v.Cep = funcoes::SomenteNumeros(Cep->text());
    v.Comissao = g_brasilFCdVende.toDouble(Comissao->text().trimmed().replace(u'.', u','));
    v.Horaini = horaDeTexto(HoraIni->text());
    v.Horafim = horaDeTexto(HoraFim->text());
    v.Cgccpf = semMascara(CgcCpf->text(), u"-/."_s);
    QString telefone;
    funcoes::SomenteDigitos(Telefone->text(), telefone);
    v.Telefone = telefone;
    v.Email = Email->text();
    v.Inscest = InscEst->text();
    v.Rg = Rg->text();
    const int t = tipo();
    v.Tipovendedor = g_letrasTipo.value(t < 0 ? 0 : t);
    v.Codsupervisor = CodSupervisor->text();
    v.Codfornec = CodFornec->text();
    v.Codpraca = CodPraca->text();
    QString *rotas[] = {&v.Codrota,  &v.Codrota2, &v.Codrota3, &v.Codrota4, &v.Codrota5,
                        &v.Codrota6, &v.Codrota7, &v.Codrota8, &v.Codrota9, &v.Codrota10};
    for (int i = 0; i < 10; ++i)
        *rotas[i] = CodRota[i]->text();
    v.Mudaprecopdv = ckMudaPreco->isChecked() ? u"S"_s : u"N"_s;
    v.Ativo = ckDesativado->isChecked() ? u"N"_s : u"S"_s;
    v.CodEmpresa = CodEmpresa->text();
    v.Codbarrasvend = CodBarrasVend->text();
    v.Precovendedor =
        CBPrecoVendedor->currentIndex() >= 0 ? CBPrecoVendedor->currentData().toInt() : 0;
    TGravacaoVendedor gravacao;
    gravacao.Inclusao = MOpcao == u"I"_s;
    const bool temSenha = t == tvVendedor || t == tvColaboradores;
    v.Senhatransf = temSenha ? Senha->text() : QString();
    // A password is written only when typed again; the other types carry none.
    gravacao.SenhaRedigitada = gravacao.Inclusao || m_senhaDigitada || !temSenha;
    v.Senhafarmpop = SenhaFarmPop->text();
    gravacao.SenhaFarmPopRedigitada =
        m_farmaciaPopular && (gravacao.Inclusao || m_senhaFarmPopDigitada);
    if (!CodVendedorResponsavel->text().trimmed().isEmpty())
        gravacao.CodVendedorResponsavel = CodVendedorResponsavel->text().trimmed().toInt();
    if (!LinksForcaVendaPrepostos->text().trimmed().isEmpty())
        gravacao.LinksForcaVendaPrepostos = LinksForcaVendaPrepostos->text().trimmed().toInt();
    if (v.Precovendedor == 0 && !gravacao.Inclusao) {
        const std::optional<TVendedor> gravado =
            TVendedorDaoImpl(vConexao).FRetorna(m_codigoAtual, false);
        if (gravado)
            v.Precovendedor = gravado->Precovendedor;
    }
    // Levels belong to supervisors and network members only.
    gravacao.ApagaNiveis = !gravacao.Inclusao && t != tvSupervisor && t != tvRede;
    TVendedorBO bo(vConexao);
    bo.DefineIntegracao(m_integracao);
    const QString codigo = bo.Grava(v, gravacao);
    if (gravacao.Inclusao) {
        MPesquisou = false;
        PExecutaOpcao(u"I"_s);
    } else if (MPesquisou) {
        Voltacons(codigo);
    } else {
        PExecutaOpcao(u"A"_s);
    }
}

void TFCdVende::PExclui(bool pDaPesquisa)
{
    const QString codigo = m_codigoAtual;
    TVendedorBO bo(vConexao);
    bo.DefineIntegracao(m_integracao);
    if (!bo.FVinculos(codigo).isEmpty()) {
        bo.PExclui(codigo); // shows the refusal
        if (!pDaPesquisa)
            BtCancelarClick();
        return;
    }
    const bool comDocumentos = !bo.FDocumentos(codigo).isEmpty();
    const bool excluido = bo.PExclui(codigo);
    if (pDaPesquisa) {
        btnPesquisarClick();
        return;
    }
    if (comDocumentos) {
        PCamposLimpa();
        InicializaBotoes();
        PExecutaOpcao(u"E"_s);
        return;
    }
    if (!excluido && MPesquisou) {
        Voltacons(codigo);
        return;
    }
    aposExclusao();
}

void TFCdVende::aposExclusao()
{
    const bool consultado = MPesquisou && codigos().contains(m_codigoAtual);
    if (consultado) {
        Voltacons(m_codigoAtual);
        return;
    }
    PCamposLimpa();
    MPesquisou = false;
    PExecutaOpcao(u"E"_s);
}

void TFCdVende::BtCancelarClick()
{
    // Levels typed for a seller that is not a network member are not kept.
    if ((MOpcao == u"I"_s || MOpcao == u"A"_s) && !m_codigoAtual.isEmpty()) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT TIPOVENDEDOR FROM VENDEND WHERE CODVENDEDOR = :C"_s);
        qry.ParamByName(u"C"_s).AsString(m_codigoAtual);
        qry.Open();
        const bool rede = !qry.Eof() && qry.Fields(0).AsString().trimmed() == u"R"_s;
        if (!rede && tipo() != tvSupervisor) {
            TEscopoTransacao transacao(vConexao);
            TQueryBdeDbExpress apaga(vConexao);
            apaga.SQL(u"DELETE FROM COMISSAONIVEL WHERE CODVENDEDOR = :C"_s);
            apaga.ParamByName(u"C"_s).AsString(m_codigoAtual);
            apaga.ExecSql();
            transacao.Confirma();
        }
    }
    if (PainelPesquisa->isVisible()) {
        BtVoltarClick();
        return;
    }
    mostraControlesPesquisa(true);
    PCamposLimpa();
    InicializaBotoes();
}

// ---- Search --------------------------------------------------------------------------------

void TFCdVende::mostraControlesPesquisa(bool pMostra)
{
    for (QWidget *c : std::initializer_list<QWidget *>{BtInc, BtAlt, BtExc, BtCons, BtLista, BtPesq,
                                                       BtSair, BtOk, BtCancelar, btnVideoTrei})
        c->setVisible(pMostra);
}

void TFCdVende::BtPesqClick()
{
    mostraControlesPesquisa(false);
    MPesquisou = true;
    MOpcao = u"P"_s;
    PainelDados->hide();
    PainelPesquisa->show();
    carregaListas();
    BtVoltar->show();
    BtVoltar->setEnabled(true);
    Vendedor->setFocus();
    ajustaPrepostos();
}

void TFCdVende::btnPesquisarClick()
{
    const int tipoPesquisa = TiposPesquisa->checkedId();
    QString sql = u"SELECT NOME, CODVENDEDOR, CGCCPF, ENDERECO, BAIRRO, CODCIDADE, ESTADO, CEP,"
                  u" TELEFONE, COMISSAO FROM VENDEND WHERE "_s;
    if (tipoPesquisa == 5)
        sql += u"LPAD(CAST(CODVENDEDORRESPONSAVEL AS VARCHAR(11)), 4, '0') IN"
               u" (SELECT CODVENDEDOR FROM VENDEND WHERE NOME LIKE :N)"_s;
    else
        sql += u"NOME LIKE :N"_s;
    const QString praca = CodPracaPesq->text().trimmed();
    if (!praca.isEmpty())
        sql += u" AND CODPRACA = :P"_s;
    if (tipoPesquisa >= 1 && tipoPesquisa <= 5)
        sql += u" AND TIPOVENDEDOR = '%1'"_s.arg(g_letrasTipo[tipoPesquisa - 1]);
    if (!m_usaVendedor2)
        sql += u" AND COALESCE(TIPOVENDEDOR, '') <> 'P'"_s;
    sql += u" ORDER BY NOME"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    qry.ParamByName(u"N"_s).AsString(Vendedor->text() + u"%"_s);
    if (!praca.isEmpty())
        qry.ParamByName(u"P"_s).AsString(funcoes::StrZero(praca, 4));
    GridVendedor->setRowCount(0);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        const int linha = GridVendedor->rowCount();
        GridVendedor->insertRow(linha);
        for (int coluna = 0; coluna < 10; ++coluna)
            GridVendedor->setItem(linha, coluna,
                                  new QTableWidgetItem(qry.Fields(coluna).AsString().trimmed()));
    }
    if (GridVendedor->rowCount() > 0)
        GridVendedor->selectRow(0);
    GridVendedor->setFocus();
}

void TFCdVende::Voltacons(const QString &pCodigo)
{
    PCamposNaoEnabled();
    PMostraDados(pCodigo);
    mostraControlesPesquisa(true);
    BtCancelar->setEnabled(true);
    PainelDados->show();
    PainelPesquisa->hide();
    BtVoltar->hide();
    aplicaNivelConsulta();
    BtAnterior->setEnabled(true);
    BtProximo->setEnabled(true);
    BtProximo->setFocus();
    for (QPushButton *b : {BtInc, BtPesq, BtLista, BtCons})
        b->setEnabled(false);
    MOpcao = u"P"_s;
    MPesquisou = true;
    BtOk->setEnabled(false);
    btMeta->setEnabled(!m_offlineCliente);
    btnImportar->setVisible(m_networkMarketing && tipo() == tvSupervisor);
}

void TFCdVende::BtVoltarClick()
{
    mostraControlesPesquisa(true);
    PCamposLimpa();
    InicializaBotoes();
    PainelDados->show();
    PainelPesquisa->hide();
    BtVoltar->hide();
    GridVendedor->setRowCount(0);
}

// ---- Side screens --------------------------------------------------------------------------

void TFCdVende::BtListaClick()
{
    QString rota;
    bool desativados = false;
    if (!PerguntaFiltroListagem(vConexao, this, rota, desativados))
        return;
    TListagemTexto listagem;
    listagem.NomeTela = objectName();
    listagem.Titulo = TListagemVendedoresBO::Titulo();
    listagem.Colunas1 = TListagemVendedoresBO::Colunas1();
    listagem.Colunas2 = TListagemVendedoresBO::Colunas2();
    listagem.LarguraPagina = TListagemVendedoresBO::LarguraPagina;
    listagem.Corpo = [this, rota, desativados](TMotorImpressaoTexto &pMotor) {
        TListagemVendedoresBO(vConexao).Imprime(pMotor, rota, desativados);
    };
    ListagemTexto::Imprime(vConexao, this, listagem);
    raise();
    activateWindow();
}

void TFCdVende::btnVideoTreiClick()
{
    QString endereco;
    funcoes::RetornaUrlVideoTreinamento(vConexao, u"CADVENDE"_s, endereco);
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    // Only a web address is handed to the system: a stored path or command is never run.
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

void TFCdVende::btMetaClick()
{
    if (empresaNaConfiguracao("TARNOVELISK_EMPRESAS_METAS_MENSAIS")) {
        if (!m_telaMetas) {
            m_telaMetas = new TFrmCadMetaVend(vConexao, CodVendedor->text().trimmed(),
                                              Nome->text().trimmed(), this);
            m_telaMetas->setWindowFlag(Qt::Window);
            m_telaMetas->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_telaMetas->show();
        m_telaMetas->raise();
        return;
    }
    TRecordVendedor vendedor{CodVendedor->text().trimmed(), Nome->text().trimmed()};
    TFCadComMeta comissoes(this, vConexao);
    comissoes.PAbreTela(vendedor);
}

void TFCdVende::BtEtiquetasClick()
{
    TFEtqVend etiquetas(vConexao, this);
    etiquetas.exec();
}

void TFCdVende::btnComissaoClick()
{
    if (!CodVendedorExit())
        return;
    TFNetworkMarketing dialogo(vConexao, this);
    dialogo.PCadastraNetworkMarketing(Nivel->value(), CodVendedor->text().trimmed());
    focusNextChild();
}

void TFCdVende::btnImportarClick()
{
    CodFornecExit(false);
    const QString codigo = CodFornec->text().trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::Alerta(u"Fornecedor não pode ficar em branco!"_s, CodFornec);
        return;
    }
    if (!TMessageUtil::Pergunta(u"Deseja importar os dados do fornecedor "_s + codigo + u"?"_s))
        return;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT NOME, PESSOA_FJ, CGCCPF, ENDERECO, BAIRRO, CODCIDADE, CEP, ESTADO, FONE,"
            u" EMAIL, INSCEST FROM FORNECE WHERE CODFORNEC = :C"_s);
    qry.ParamByName(u"C"_s).AsString(codigo);
    qry.Open();
    if (qry.Eof())
        return;
    const auto campo = [&qry](const QString &pNome) {
        return qry.FieldByName(pNome).AsString().trimmed();
    };
    Nome->setText(campo(u"NOME"_s));
    Endereco->setText(campo(u"ENDERECO"_s));
    Cep->setText(campo(u"CEP"_s));
    Bairro->setText(campo(u"BAIRRO"_s));
    Estado->setText(campo(u"ESTADO"_s));
    carregaListas();
    CodCidade->setText(campo(u"CODCIDADE"_s));
    QString digitos;
    funcoes::SomenteDigitos(campo(u"FONE"_s), digitos);
    QString telefone;
    funcoes::FormataTelefone(digitos, telefone);
    Telefone->setText(telefone);
    Email->setText(campo(u"EMAIL"_s));
    InscEst->setText(campo(u"INSCEST"_s));
    CodCidadeExit();
    const QString tipoPessoa = campo(u"PESSOA_FJ"_s).toUpper() == u"F"_s ? u"F"_s : u"J"_s;
    CgcCpf->setInputMask({});
    CgcCpf->setText(semMascara(campo(u"CGCCPF"_s), u".-/ "_s));
    defineTipoPessoa(tipoPessoa, false);
}

void TFCdVende::BtIncluiCidadeClick()
{
    if (!m_telaCidade) {
        m_telaCidade = new TCadCid(vConexao, this);
        m_telaCidade->setWindowFlag(Qt::Window);
        m_telaCidade->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_telaCidade->show();
    m_telaCidade->raise();
}

void TFCdVende::BtIncluiPracaClick()
{
    if (!m_telaPraca) {
        m_telaPraca = new TFCdPracTr(vConexao, this);
        m_telaPraca->setWindowFlag(Qt::Window);
        m_telaPraca->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_telaPraca->show();
    m_telaPraca->raise();
}

// ---- Keys ----------------------------------------------------------------------------------

void TFCdVende::keyPressEvent(QKeyEvent *pEvento)
{
    bool tratada = false;
    protegido(this, [&] { tratada = trataTecla(this, pEvento->key()); });
    if (!tratada)
        QWidget::keyPressEvent(pEvento);
}

bool TFCdVende::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::FocusIn && pObjeto == Cep)
        funcoes::MascaraCEP(Cep);
    if (pEvento->type() == QEvent::FocusIn && pObjeto == MostraFornec)
        CodFornec->setFocus();
    return teclaDaTela(this, pEvento, [&](int pTecla) { return trataTecla(pObjeto, pTecla); });
}

bool TFCdVende::trataTecla(QObject *pObjeto, int pTecla)
{
    const auto aciona = [](QPushButton *pBotao) {
        if (pBotao->isEnabled() && pBotao->isVisible())
            pBotao->click();
        return true;
    };
    switch (pTecla) {
    case Qt::Key_F2:
        return aciona(BtInc);
    case Qt::Key_F3:
        return aciona(BtAlt);
    case Qt::Key_F4:
        return aciona(BtExc);
    case Qt::Key_F5:
        return aciona(BtCons);
    case Qt::Key_F6:
        return aciona(BtLista);
    case Qt::Key_F8:
        return aciona(BtPesq);
    case Qt::Key_F9:
        if (MOpcao == u"I"_s) {
            Cep->setFocus();
            QFont fonte = Status2->font();
            fonte.setBold(false);
            Status2->setFont(fonte);
        }
        return true;
    case Qt::Key_Escape:
        if (PainelPesquisa->isVisible() || MPesquisou)
            BtVoltarClick();
        else if (!MOpcao.isEmpty())
            BtCancelarClick();
        else
            close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (pObjeto == GridVendedor) {
            const int linha = GridVendedor->currentRow();
            if (linha >= 0)
                emit GridVendedor->cellDoubleClicked(linha, 0);
            return true;
        }
        if (qobject_cast<QAbstractButton *>(pObjeto))
            return false;
        const auto saida = m_saidas.find(pObjeto);
        if (saida != m_saidas.end() && !saida->second())
            return true;
        focusNextChild();
        return true;
    }
    case Qt::Key_Delete:
        if (pObjeto == GridVendedor && GridVendedor->currentRow() >= 0) {
            PMostraDados(GridVendedor->item(GridVendedor->currentRow(), 1)->text());
            PExclui(true);
            return true;
        }
        return false;
    case Qt::Key_Up:
        if (qobject_cast<QComboBox *>(pObjeto) || pObjeto == GridVendedor)
            return false;
        focusPreviousChild();
        return true;
    default:
        return false;
    }
}
