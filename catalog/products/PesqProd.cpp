#include "catalog/products/PesqProd.h"

#include "catalog/products/ClassProdutoDAO.h"
#include "catalog/products/ConfPesq.h"
#include "catalog/products/ProdutoBO.h"
#include "catalog/products/ULocalProduto.h"
#include "core/data/CarregaDataSet.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/log/Util.LogArquivo.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/CampoMaiusculo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/ui/TDBGrid.h"
#include "platform/ui/TImage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace PesqProd;

namespace {

const QString secao = u"FPesqProduto"_s;
const QString letrasModo = u"NRFCOESD"_s; // modes 0 to 7; NCM writes nothing

const QStringList opcoesProcura = {u"No&me"_s,
                                   u"&Referência"_s,
                                   u"Ref. Fa&bricante"_s,
                                   u"&Contendo"_s,
                                   u"R&eferência do Fornecedor"_s,
                                   u"&Descrição 2 "_s,
                                   u"Descr&ição 3"_s,
                                   u"C&ontendo, em todas as descrições"_s,
                                   u"&NCM"_s};

int indiceSimNao(const QString &pValor)
{
    if (pValor == u"0"_s)
        return osSim;
    if (pValor == u"1"_s)
        return osNao;
    return osAmbos;
}

QString primeiraMaiuscula(const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    return texto.left(1).toUpper() + texto.mid(1).toLower();
}

QTableWidget *tabela(QWidget *pPai, const QString &pNome, const QStringList &pTitulos)
{
    auto *t = new QTableWidget(0, static_cast<int>(pTitulos.size()), pPai);
    t->setObjectName(pNome);
    t->setHorizontalHeaderLabels(pTitulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    return t;
}

void linha(QTableWidget *pTabela, const QStringList &pValores)
{
    const int n = pTabela->rowCount();
    pTabela->insertRow(n);
    for (int c = 0; c < pValores.size(); ++c)
        pTabela->setItem(n, c, new QTableWidgetItem(pValores.at(c)));
}

QString formata(double pValor, const QString &pMascara)
{
    return funcoes::Pesquisa.FormataDecimalPesquisa(pValor, pMascara);
}

} // namespace

TFPesqProduto::TFPesqProduto(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
    , vParametros(pConexao)
{
    setObjectName(u"FPesqProduto"_s);
    setWindowTitle(u"Pesquisa de Produtos"_s);
    criaControles();
    FPesqProduto = this;
    vPesqCodProd.clear();
    vPesqDescricao.clear();
    vPesqDescricao2.clear();
}

TFPesqProduto::~TFPesqProduto()
{
    DbGridPesquisaProd->setDataSet(nullptr); // the set is a member, gone before the grid
    if (FPesqProduto == this)
        FPesqProduto = nullptr;
}

QGroupBox *TFPesqProduto::grupoRadios(const QString &pNome, const QString &pTitulo,
                                      const QStringList &pOpcoes, int pColunas)
{
    auto *caixa = new QGroupBox(pTitulo, this);
    caixa->setObjectName(pNome);
    auto *layout = new QGridLayout(caixa);
    auto *grupo = new QButtonGroup(caixa);
    grupo->setObjectName(pNome + u"Grupo"_s);
    const int porColuna = static_cast<int>((pOpcoes.size() + pColunas - 1) / pColunas);
    for (int i = 0; i < pOpcoes.size(); ++i) {
        auto *radio = new QRadioButton(pOpcoes.at(i), caixa);
        radio->setObjectName(pNome + QString::number(i));
        grupo->addButton(radio, i);
        layout->addWidget(radio, i % porColuna, i / porColuna);
        radio->installEventFilter(this);
    }
    grupo->button(0)->setChecked(true);
    return caixa;
}

int TFPesqProduto::IndiceGrupo(const QGroupBox *pGrupo) const
{
    const auto *grupo = pGrupo->findChild<QButtonGroup *>();
    return grupo ? grupo->checkedId() : -1;
}

void TFPesqProduto::DefineIndiceGrupo(QGroupBox *pGrupo, int pIndice)
{
    auto *grupo = pGrupo->findChild<QButtonGroup *>();
    if (grupo && grupo->button(pIndice))
        grupo->button(pIndice)->setChecked(true);
}

int TFPesqProduto::ModoPesquisa() const
{
    return vGrupoProcura->checkedId();
}

void TFPesqProduto::DefineModoPesquisa(int pModo)
{
    if (vGrupoProcura->button(pModo))
        vGrupoProcura->button(pModo)->setChecked(true);
}

void TFPesqProduto::criaControles()
{
    auto *principal = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    auto *busca = new QVBoxLayout;
    busca->addWidget(
        new QLabel(u"Digite parte ou  descrição/referência completa a ser pesquisada"_s, this));
    EdtDescProd = new QLineEdit(this);
    EdtDescProd->setObjectName(u"EdtDescProd"_s);
    maiusculasAoDigitar(EdtDescProd);
    EdtDescProd->installEventFilter(this);
    busca->addWidget(EdtDescProd);
    auto *aplicacao = new QHBoxLayout;
    aplicacao->addWidget(new QLabel(u"Selecione a aplicação a ser pesquisada"_s, this));
    edAplicacao = new QLineEdit(u"000000"_s, this);
    edAplicacao->setObjectName(u"edAplicacao"_s);
    edAplicacao->setMaxLength(6);
    edAplicacao->installEventFilter(this);
    aplicacao->addWidget(edAplicacao);
    cbbMostraAplic = new QComboBox(this);
    cbbMostraAplic->setObjectName(u"cbbMostraAplic"_s);
    cbbMostraAplic->installEventFilter(this);
    aplicacao->addWidget(cbbMostraAplic);
    busca->addLayout(aplicacao);
    topo->addLayout(busca);
    ProcuraPor = grupoRadios(u"ProcuraPor"_s, u"Procurar por"_s, opcoesProcura, 2);
    vGrupoProcura = ProcuraPor->findChild<QButtonGroup *>();
    topo->addWidget(ProcuraPor);
    Ordenar = new QComboBox(this);
    Ordenar->setObjectName(u"Ordenar"_s);
    Ordenar->addItems({u"Código"_s, u"Descrição"_s, u"Descrição 2"_s, u"Descrição 3"_s,
                       u"Referência"_s, u"Ref.Fabricante"_s, u"NCM"_s});
    auto *ordem = new QVBoxLayout;
    ordem->addWidget(new QLabel(u"Ordernar por"_s, this));
    ordem->addWidget(Ordenar);
    topo->addLayout(ordem);
    rdgProdComEstoque = grupoRadios(u"rdgProdComEstoque"_s, u" Produtos com estoque "_s,
                                    {u"Todos"_s, u"Apenas positivo"_s, u"Apenas negativo"_s,
                                     u"Negativo e zerado"_s, u"Exceto zerados"_s},
                                    1);
    topo->addWidget(rdgProdComEstoque);
    const QStringList simNao = {u"Sim"_s, u"Não"_s, u"Ambos"_s};
    rdgProdDesativados = grupoRadios(u"rdgProdDesativados"_s, u" Produtos ativos"_s, simNao, 1);
    rdgProdBloqueados = grupoRadios(u"rdgProdBloqueados"_s, u" Produtos bloqueados"_s, simNao, 1);
    DefineIndiceGrupo(rdgProdDesativados, osAmbos);
    DefineIndiceGrupo(rdgProdBloqueados, osAmbos);
    topo->addWidget(rdgProdDesativados);
    topo->addWidget(rdgProdBloqueados);
    principal->addLayout(topo);

    auto *meio = new QHBoxLayout;
    DbGridPesquisaProd = new TDBGrid(this);
    DbGridPesquisaProd->setObjectName(u"DbGridPesquisaProd"_s);
    DbGridPesquisaProd->setDataSet(&vProdutos);
    DbGridPesquisaProd->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbGridPesquisaProd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DbGridPesquisaProd->setContextMenuPolicy(Qt::CustomContextMenu);
    DbGridPesquisaProd->installEventFilter(this);
    meio->addWidget(DbGridPesquisaProd, 1);
    auto *lado = new QVBoxLayout;
    GridAplic = tabela(this, u"GridAplic"_s, {u"Aplicações"_s});
    GridAplic->hide();
    lado->addWidget(GridAplic);
    Imagem1 = new TImage(this);
    Imagem1->setObjectName(u"Imagem1"_s);
    Imagem1->setMinimumSize(120, 120);
    lado->addWidget(Imagem1);
    LbEstoque = new QLabel(u"Estoque:"_s, this);
    LbEstoque->setObjectName(u"LbEstoque"_s);
    LbGrade = new QLabel(u"Grade:"_s, this);
    LbGrade->setObjectName(u"LbGrade"_s);
    LbEstSegundaFilial = new QLabel(this);
    LbEstSegundaFilial->setObjectName(u"LbEstSegundaFilial"_s);
    LbEstSegundaFilial->hide();
    lado->addWidget(LbEstoque);
    lado->addWidget(LbGrade);
    lado->addWidget(LbEstSegundaFilial);
    pnlQtdComprada = new QGroupBox(u" Quantidades compradas"_s, this);
    pnlQtdComprada->setObjectName(u"pnlQtdComprada"_s);
    auto *compradas = new QVBoxLayout(pnlQtdComprada);
    grdQtdComprada = tabela(pnlQtdComprada, u"grdQtdComprada"_s,
                            {u"Núm. OC"_s, u"Data Entrega"_s, u"Quantidade"_s});
    compradas->addWidget(grdQtdComprada);
    pnlQtdComprada->hide();
    lado->addWidget(pnlQtdComprada);
    meio->addLayout(lado);
    principal->addLayout(meio, 1);

    auto *baixo = new QHBoxLayout;
    dbgEstoqueFiliais = tabela(this, u"dbgEstoqueFiliais"_s,
                               {u"Filial"_s, u"Empresa"_s, u"Estoque"_s, u"Grade"_s, u"Produto"_s});
    dbgLotes = tabela(this, u"dbgLotes"_s,
                      {u"Filial"_s, u"Lote"_s, u"Dt. Fabricação"_s, u"Dt. Validade"_s, u"Estoque"_s,
                       u"Qtd. Bloqueada"_s, u"Disponivel"_s});
    dbgEstoqueFiliais->hide();
    dbgLotes->hide();
    baixo->addWidget(dbgEstoqueFiliais);
    baixo->addWidget(dbgLotes);
    principal->addLayout(baixo);

    auto *rodape = new QHBoxLayout;
    gbLegenda = new QGroupBox(u" Legenda "_s, this);
    gbLegenda->setObjectName(u"gbLegenda"_s);
    auto *legenda = new QHBoxLayout(gbLegenda);
    for (const QString &texto : {u"Promocional"_s, u"Similar"_s, u"Similar/Promocional"_s})
        legenda->addWidget(new QLabel(texto, gbLegenda));
    lbLegendaBloqueado = new QLabel(u"Bloqueado/Desativado"_s, gbLegenda);
    lbLegendaBloqueado->setObjectName(u"lbLegendaBloqueado"_s);
    legenda->addWidget(lbLegendaBloqueado);
    rodape->addWidget(gbLegenda);
    const auto botao = [&](QPushButton *&pBotao, const QString &pNome, const QString &pTexto) {
        pBotao = new QPushButton(pTexto, this);
        pBotao->setObjectName(pNome);
        pBotao->setAutoDefault(false);
        rodape->addWidget(pBotao);
    };
    botao(btnMultiplasLocalizacoes, u"btnMultiplasLocalizacoes"_s, u"Visualizar localizações"_s);
    botao(BtProdSim, u"BtProdSim"_s, u"S&imilares"_s);
    botao(BtVoltar, u"BtVoltar"_s, u"&Voltar"_s);
    botao(BtNovaConsulta, u"BtNovaConsulta"_s, u"&Limpar"_s);
    botao(BitBtn2, u"BitBtn2"_s, u"&Finalizar"_s);
    botao(BtSair, u"BtSair"_s, u"&Sair"_s);
    btnMultiplasLocalizacoes->hide();
    BtProdSim->hide();
    BtVoltar->hide();
    principal->addLayout(rodape);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->showMessage(u"Para configurar os campos que irão aparecer na pesquisa click com o "
                           "botão direito do mouse na grid acima."_s);
    principal->addWidget(StatusBar);

    const auto guarda = [this](auto pAcao) { return [this, pAcao] { protegido(this, pAcao); }; };
    connect(BtNovaConsulta, &QPushButton::clicked, this, guarda([this] { BtNovaConsultaClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarda([this] { finaliza(true); }));
    connect(BtSair, &QPushButton::clicked, this, guarda([this] { finaliza(false); }));
    connect(BtProdSim, &QPushButton::clicked, this, guarda([this] { BtProdSimClick(); }));
    connect(BtVoltar, &QPushButton::clicked, this, guarda([this] { BtVoltarClick(); }));
    connect(btnMultiplasLocalizacoes, &QPushButton::clicked, this,
            guarda([this] { btnMultiplasLocalizacoesClick(); }));
    connect(EdtDescProd, &QLineEdit::textChanged, this, [this] { Imagem1->setPicture(QImage()); });
    connect(&vProdutos, &TClientDataSet::posicaoAlterada, this,
            guarda([this] { PMostraDadosProduto(); }));
    connect(DbGridPesquisaProd, &QAbstractItemView::doubleClicked, this,
            guarda([this] { finaliza(true); }));
    connect(DbGridPesquisaProd, &QWidget::customContextMenuRequested, this, [this](QPoint pPonto) {
        QMenu menu(this);
        QAction *configurar = menu.addAction(u"Configurar Pesquisa"_s);
        if (menu.exec(DbGridPesquisaProd->viewport()->mapToGlobal(pPonto)) == configurar)
            protegido(this, [this] { PesquisaClick(); });
    });
    connect(edAplicacao, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        const int linha = cbbMostraAplic->findData(funcoes::StrZero(pTexto, 6));
        if (linha >= 0)
            cbbMostraAplic->setCurrentIndex(linha);
    });
    connect(cbbMostraAplic, &QComboBox::activated, this,
            [this] { edAplicacao->setText(cbbMostraAplic->currentData().toString()); });
    connect(vGrupoProcura, &QButtonGroup::idClicked, this, [this](int pModo) {
        // Choosing "No&me" or "&Referência" by its accelerator starts a new search.
        if (vAceleradorProcura && (pModo == mpNome || pModo == mpReferencia))
            protegido(this, [this] { BtNovaConsultaClick(); });
        vAceleradorProcura = false;
    });
    DbGridPesquisaProd->OnDrawColumnCell = [this](TDBGrid &pGrade, const QRect &pRect, int pColuna,
                                                  TColumn &pColumn, TGridDrawState pEstado) {
        TCanvas &canvas = pGrade.Canvas();
        if (!pEstado.testFlag(TGridDrawStateItem::gdSelected)) {
            const bool promocao = valorAtual(u"PR"_s) == u"1"_s;
            const QString codigo = valorAtual(u"CODPROD"_s).trimmed();
            const bool similar = MProdsComSim.value(codigo) == u"S"_s;
            if (valorAtual(u"ATIVO"_s).trimmed() == u"N"_s
                || valorAtual(u"PRODBLOQUEADO"_s).trimmed() == u"S"_s)
                canvas.BrushColor = QColor(211, 211, 211);
            else if (similar)
                canvas.BrushColor = promocao ? QColor(174, 255, 255) : QColor(Qt::yellow);
            else if (promocao)
                canvas.BrushColor = QColor(184, 235, 204);
        }
        if (pColumn.FieldName.toUpper() == u"PR"_s) {
            canvas.FillRect(pRect);
            if (valorAtual(u"PR"_s) == u"1"_s && canvas.Painter()) {
                canvas.Painter()->setBrush(QColor(0, 160, 0));
                canvas.Painter()->drawEllipse(pRect.left() + 4, pRect.top() + 1, 8, 8);
            }
            return;
        }
        pGrade.DefaultDrawColumnCell(pRect, pColuna, pColumn, pEstado);
    };
}

// --- creation, activation, closing ---

QString TFPesqProduto::arquivoConfiguracao() const
{
    return PastaAplicacao::Caminho() + u"/Brevanotis.ini"_s;
}

void TFPesqProduto::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    if (vCriado)
        return;
    vCriado = true;
    protegido(this, [this] {
        FormCreate();
        TThreadDataAnalyticsRest::EnviaRotina(u"PesqProd"_s, windowTitle());
        FormActivate();
    });
}

void TFPesqProduto::changeEvent(QEvent *pEvento)
{
    QDialog::changeEvent(pEvento);
    if (pEvento->type() == QEvent::ActivationChange && isActiveWindow() && vCriado && !vFechado)
        protegido(this, [this] { FormActivate(); });
}

void TFPesqProduto::FormCreate()
{
    const TIniFile ini(arquivoConfiguracao());
    TParametrosBO &parametros = vParametros;
    const TParacad paracad = parametros.ParaCad();
    const QString letra = ini.ReadString(secao, u"ProcurarProdutoPor"_s, u"N"_s);
    const qsizetype modo = letra.length() == 1 ? letrasModo.indexOf(letra) : -1;
    DefineModoPesquisa(modo < 0 ? mpNome : static_cast<int>(modo));
    resize(ini.ReadInteger(secao, u"Width"_s, 930), ini.ReadInteger(secao, u"Height"_s, 476));
    if (!paracad.Campolivreprod1.trimmed().isEmpty())
        Ordenar->addItem(primeiraMaiuscula(paracad.Campolivreprod1));
    const int ordem = ini.ReadString(secao, u"Ordenar"_s, u"0"_s).toInt();
    Ordenar->setCurrentIndex(ordem >= 0 && ordem < Ordenar->count() ? ordem : 0);
    DefineIndiceGrupo(rdgProdComEstoque, ini.ReadInteger(secao, u"Estoque"_s, 0));
    DefineIndiceGrupo(rdgProdBloqueados,
                      indiceSimNao(ini.ReadString(secao, u"ProdutosBloqueados"_s, u"2"_s)));
    DefineIndiceGrupo(rdgProdDesativados,
                      indiceSimNao(ini.ReadString(secao, u"ProdutosAtivos"_s, u"2"_s)));

    EdtDescProd->setText(vTextoPesquisa);
    const QString codEmpresaProd = paracad.Codempresaprod.trimmed();
    MCodEmpresaProd = codEmpresaProd == u"S"_s   ? 1
                      : codEmpresaProd == u"M"_s ? 2
                      : codEmpresaProd == u"E"_s ? 3
                                                 : 0;
    cbbMostraAplic->clear();
    cbbMostraAplic->addItem(u"<TODOS>"_s, u"000000"_s);
    TQueryBdeDbExpress aplicacoes(vConexao);
    aplicacoes.SQL(u"SELECT *  FROM APLICACOES ORDER BY APLICACOES.APLICACAO"_s);
    aplicacoes.Open();
    for (; !aplicacoes.Eof(); aplicacoes.Next())
        cbbMostraAplic->addItem(aplicacoes.FieldByName(u"APLICACAO"_s).AsString().trimmed(),
                                aplicacoes.FieldByName(u"CODAPLIC"_s).AsString().trimmed());
    edAplicacao->setText(u"000000"_s);
}

void TFPesqProduto::normalizaTabela()
{
    if (TSessao::get().Sistema() == u"CMP"_s) {
        vTabelaPesquisa = u"PRODUTO"_s;
        return;
    }
    const QString tabela = vTabelaPesquisa.trimmed().toUpper();
    if (tabela != u"COMBOPRODUTO"_s && tabela != u"COMBOPRODUTOPDV"_s
        && tabela != u"CONSULTAPRODUTO"_s)
        vTabelaPesquisa = u"COMBOPRODUTO"_s;
    else
        vTabelaPesquisa = tabela;
}

void TFPesqProduto::FormActivate()
{
    normalizaTabela();
    PAcertaCampoLocalizacao();
    TQueryBdeDbExpress configuracao(vConexao);
    ConfPesq::ConfiguraColunasPesquisa(configuracao, vTabelaPesquisa, *DbGridPesquisaProd);
    garanteColunas();
    TQueryBdeDbExpress paracad(vConexao);
    paracad.SQL(u"SELECT FIRST 1 * FROM PARACAD"_s);
    paracad.Open();
    ConfPesq::AjustaTitulosCamposLivres(*DbGridPesquisaProd, paracad, u"Prod"_s);
    EdtDescProd->setFocus();
    const TIniFile ini(arquivoConfiguracao());
    for (int c = 0; c < DbGridPesquisaProd->ColumnCount(); ++c)
        DbGridPesquisaProd->setColumnWidth(
            c,
            ini.ReadInteger(u"DbGridPesquisaProd"_s, u"DbPesqProdCol"_s + QString::number(c), 80));
    PTitulosColunasPreco();

    TParametrosBO &parametros = vParametros;
    const std::optional<TParapdv> parapdv = parametros.Parapdv();
    vEstoqueFiliais = (parapdv && parapdv->Estoquetodasfiliais.trimmed() == u"S"_s)
                      || parametros.ParaPesq().Estoquefiliais.trimmed() == u"S"_s;
    vControleLote = parametros.ParaFat().Controlelote.trimmed() == u"S"_s;
    dbgEstoqueFiliais->setVisible(vEstoqueFiliais);
    dbgLotes->setVisible(vControleLote);

    vSomenteCodBarra =
        parapdv && parapdv->Vendersomentecodbarra.trimmed() == u"S"_s && !vPesquisaCompleta;
    for (QAbstractButton *botao : vGrupoProcura->buttons()) {
        const int modo = vGrupoProcura->id(botao);
        botao->setEnabled(!vSomenteCodBarra || modo == mpReferencia || modo == mpNcm);
    }
    if (vSomenteCodBarra)
        DefineModoPesquisa(mpReferencia);
    lbLegendaBloqueado->setVisible(MMostrarProdutosDesativados);
    const bool radios = MMostrarProdutosDesativados && vMostrarProdutosBloqueados;
    rdgProdDesativados->setVisible(radios);
    rdgProdBloqueados->setVisible(radios);
}

void TFPesqProduto::PAcertaCampoLocalizacao()
{
    try {
        TFConfPesq::PAcertaCampoLocalizacao(vConexao, vTabelaPesquisa,
                                            vParametros.ParaTlm().Contestoquelocal);
    } catch (const EBase &e) {
        TMessageUtil::Erro(u"Erro ao atualizar os campos da tabela "_s + vTabelaPesquisa
                           + u"!\r\n"_s + e.Message());
    }
}

void TFPesqProduto::PTitulosColunasPreco()
{
    const std::optional<TParapdv> parapdv = vParametros.Parapdv();
    if (!parapdv)
        return;
    const QHash<QString, QString> titulos = {{u"PRECO"_s, parapdv->Titulopesqprodpreco},
                                             {u"PRECO2"_s, parapdv->Titulopesqprodpreco2},
                                             {u"PRECO3"_s, parapdv->Titulopesqprodpreco3},
                                             {u"PRECO4"_s, parapdv->Titulopesqprodpreco4}};
    for (int c = 0; c < DbGridPesquisaProd->ColumnCount(); ++c) {
        TColumn &coluna = DbGridPesquisaProd->Columns(c);
        const QString titulo = titulos.value(coluna.FieldName.toUpper()).trimmed();
        if (!titulo.isEmpty())
            coluna.Title = titulo;
    }
}

void TFPesqProduto::finaliza(bool pEscolha)
{
    vTextoPesquisa = EdtDescProd->text();
    if (!pEscolha)
        vUltimaTecla = Qt::Key_Escape;
    pEscolha ? accept() : reject();
}

void TFPesqProduto::done(int pResultado)
{
    if (!vFechado) {
        vFechado = true;
        protegido(this, [this] { FormClose(); });
    }
    QDialog::done(pResultado);
}

void TFPesqProduto::FormClose()
{
    if (vUltimaTecla != Qt::Key_Escape && vProdutos.Active() && !vProdutos.IsEmpty()) {
        vPesqCodProd = valorAtual(u"CODPROD"_s).trimmed();
        vPesqDescricao = valorAtual(u"DESCRICAO"_s);
        vPesqDescricao2 = valorAtual(u"DESCRICAO2"_s);
        vPesqUnidadeSaida = valorAtual(u"UNIDADESAIDA"_s);
        vPesqReferencia = valorAtual(u"REFERENCIA"_s);
        const std::optional<TField> preco = vProdutos.FindField(u"PRECO"_s);
        vPesqPreco = preco ? preco->AsFloat() : 0.0;
        if (vTextoSql.contains(u"COMPPROD."_s, Qt::CaseInsensitive)
            && vProdutos.FindField(u"CODGRADE"_s))
            vPesqCodGrade = valorAtual(u"CODGRADE"_s).trimmed();
    }
    gravaConfiguracao();
    TParametrosBO::DestroyInstancia();
    if (FPesqProduto == this)
        FPesqProduto = nullptr;
}

void TFPesqProduto::gravaConfiguracao()
{
    TIniFile ini(arquivoConfiguracao());
    if (ModoPesquisa() >= 0 && ModoPesquisa() < letrasModo.size())
        ini.WriteString(secao, u"ProcurarProdutoPor"_s, QString(letrasModo.at(ModoPesquisa())));
    ini.WriteString(secao, u"Ordenar"_s, QString::number(Ordenar->currentIndex()));
    ini.WriteString(secao, u"Estoque"_s, QString::number(IndiceGrupo(rdgProdComEstoque)));
    ini.WriteString(secao, u"ProdutosBloqueados"_s,
                    QString::number(IndiceGrupo(rdgProdBloqueados)));
    ini.WriteString(secao, u"ProdutosAtivos"_s, QString::number(IndiceGrupo(rdgProdDesativados)));
    ini.WriteString(secao, u"Width"_s, QString::number(width()));
    ini.WriteString(secao, u"Height"_s, QString::number(height()));
    for (int c = 0; c < DbGridPesquisaProd->ColumnCount(); ++c)
        ini.WriteString(u"DbGridPesquisaProd"_s, u"DbPesqProdCol"_s + QString::number(c),
                        QString::number(DbGridPesquisaProd->columnWidth(c)));
}

// --- keys ---

void TFPesqProduto::keyPressEvent(QKeyEvent *pEvento)
{
    vUltimaTecla = pEvento->key();
    if (pEvento->key() == Qt::Key_Escape) {
        protegido(this, [this] { finaliza(false); });
        return;
    }
    if (pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    if (pEvento->key() == Qt::Key_Up) {
        focusPreviousChild();
        return;
    }
    if (pEvento->modifiers().testFlag(Qt::AltModifier))
        vAceleradorProcura = true;
    QDialog::keyPressEvent(pEvento);
}

void TFPesqProduto::keyReleaseEvent(QKeyEvent *pEvento)
{
    vUltimaTecla = 0;
    QDialog::keyReleaseEvent(pEvento);
}

bool TFPesqProduto::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyRelease && pObjeto == DbGridPesquisaProd) {
        vUltimaTecla = 0;
        protegido(this, [this] { decideSimilares(); });
        return false;
    }
    if (pEvento->type() == QEvent::FocusIn && pObjeto == DbGridPesquisaProd) {
        LbEstoque->show();
        LbGrade->show();
        btnMultiplasLocalizacoes->setVisible(vParametros.ParaTlm().MultiplasLocalizacoesProduto
                                             == 1);
        return false;
    }
    if (pEvento->type() == QEvent::FocusOut && pObjeto == DbGridPesquisaProd) {
        LbEstoque->hide();
        LbGrade->hide();
        return false;
    }
    if (pEvento->type() == QEvent::KeyPress && pObjeto == edAplicacao) {
        const auto *tecla = static_cast<QKeyEvent *>(pEvento);
        const QString texto = tecla->text();
        if (!texto.isEmpty() && !texto.at(0).isDigit() && tecla->key() != Qt::Key_Backspace
            && tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter
            && tecla->key() != Qt::Key_Escape && texto.at(0).isPrint()) {
            QApplication::beep();
            return true;
        }
    }
    if (pEvento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(pObjeto, pEvento);
    const auto *tecla = static_cast<QKeyEvent *>(pEvento);
    vUltimaTecla = tecla->key();
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (tecla->key() == Qt::Key_Escape) {
        protegido(this, [this] { finaliza(false); });
        return true;
    }
    if (pObjeto == DbGridPesquisaProd) {
        if (enter) {
            protegido(this, [this] { finaliza(true); });
            return true;
        }
        return false;
    }
    if (tecla->key() == Qt::Key_Up && pObjeto != cbbMostraAplic) {
        focusPreviousChild();
        return true;
    }
    if (!enter)
        return QDialog::eventFilter(pObjeto, pEvento);
    if (pObjeto == EdtDescProd) {
        protegido(this, [this] { EdtDescProdExit(); });
        return true;
    }
    if (pObjeto == edAplicacao) {
        if (edAplicacao->text().isEmpty()) {
            cbbMostraAplic->setFocus();
            cbbMostraAplic->showPopup();
        } else {
            edAplicacao->setText(cbbMostraAplic->currentData().toString());
            cbbMostraAplic->setFocus();
        }
        return true;
    }
    if (pObjeto == cbbMostraAplic) {
        edAplicacao->setText(cbbMostraAplic->currentData().toString());
        protegido(this, [this] { PPesquisaProd(false); });
        return true;
    }
    if (pObjeto->parent() == rdgProdComEstoque) {
        if (EdtDescProd->text().isEmpty())
            EdtDescProd->setFocus();
        else
            protegido(this, [this] { PPesquisaProd(false); });
        return true;
    }
    focusNextChild();
    return true;
}

// --- searching ---

void TFPesqProduto::EdtDescProdExit()
{
    Imagem1->setPicture(QImage());
    PPesquisaProd(false);
}

void TFPesqProduto::PPesquisaProd(bool pSimilar)
{
    TEntradaPesquisa e;
    if (!pSimilar && vSomenteCodBarra && ModoPesquisa() == mpReferencia) {
        const ClassProdutoDAO::TClassProdutoBaseComGrade resolvido =
            ClassProdutoDAO::TClassProdutoDAO::FPreencheObjProdutoBase(
                vConexao, EdtDescProd->text(), true, false);
        if (!resolvido.validaReferencia) {
            limpaResultado();
            avisoSemProdutos(true);
            return;
        }
        e.CodProdResolvido = resolvido.CodProd();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaura = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    normalizaTabela();
    TParametrosBO &parametros = vParametros;
    TQueryBdeDbExpress configuracao(vConexao);
    configuracao.SQL(u"Select * From ConfPesquisa Where Tabela = :Tabela"_s);
    configuracao.ParamByName(u"Tabela"_s)
        .AsString(TSessao::get().Sistema() == u"CMP"_s ? u"PRODUTO"_s : vTabelaPesquisa);
    configuracao.Open();
    if (!configuracao.Eof()) {
        e.Campos = configuracao.FieldByName(u"CAMPOS"_s).AsString();
        if (const auto decimais = configuracao.FindField(u"DECIMAIS"_s))
            e.Decimais = decimais->AsInteger();
        if (const auto somente = configuracao.FindField(u"SOMENTEFILIALATIVA"_s))
            e.SomenteFilialAtiva = somente->AsString().trimmed() == u"S"_s;
    }
    vDecimais = e.Decimais;
    if (vColunasProduto.isEmpty())
        vColunasProduto = ColunasProduto(vConexao);
    e.ColunasProduto = vColunasProduto;
    e.CodEmpresa = TSessao::get().Filial().Codempresa;
    e.DataMov = TSessao::get().DataMov();
    e.PrecoPorFilial = parametros.ParaFat().Precoporfilial.trimmed() == u"S"_s;
    e.LocalizaProdutoPorEmpresa = parametros.ParaCad().Localizaprodutoporempresa;
    e.ContEstoqueLocal = parametros.ParaTlm().Contestoquelocal;
    const TParapesq parapesq = parametros.ParaPesq();
    e.EstoqueTotalFiliais = parapesq.EstoqueTotalFiliais;
    e.ExibeProdBloqDesativado = parapesq.ExibeProdBloqDesativado;
    e.MostrarProdBloqueadoPdv = FExibeProdutoBloqueado();
    e.ConsiderarCSOSNPerfil = parametros.ConfigPerfilImposto().ConsiderarCSOSNPerfil;
    e.CodEmpresaProd = MCodEmpresaProd;
    e.ContendoTambemDescricao2 =
        TIniFile(arquivoConfiguracao()).ReadString(secao, u"ContendoTambemDescricao2"_s, u"N"_s)
        == u"S"_s;
    e.Modo = ModoPesquisa();
    e.Texto = EdtDescProd->text();
    e.SomenteCodBarra = vSomenteCodBarra && !pSimilar;
    e.Ordem = Ordenar->currentIndex();
    e.FiltroEstoque = IndiceGrupo(rdgProdComEstoque);
    e.MostrarProdutosDesativados = MMostrarProdutosDesativados;
    e.RadiosVisiveis = MMostrarProdutosDesativados && vMostrarProdutosBloqueados;
    e.Ativos = IndiceGrupo(rdgProdDesativados);
    e.Bloqueados = IndiceGrupo(rdgProdBloqueados);
    e.ValidaProdutoAcabado = vValidaProdutoAcabado;
    e.ValidaUsoConsumoeBloqueado = MValidaUsoConsumoeBloqueado;
    e.ExcluiServicoNaConsulta = vExcluiServicoNaConsulta;
    e.ValidaProdBloqueadoSomentePDV = MValidaProdBloqueadoSomentePDV;
    e.CodAplicacao = edAplicacao->text();
    e.Similar = pSimilar;
    if (pSimilar)
        e.Similares = similares(MCodProdSimilar);

    const TCondicao consulta = MontaConsulta(e);
    vTextoSql = consulta.Fragmento();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(consulta.Fragmento());
    consulta.Aplica(qry);
    qry.Open();
    CarregaDataSet(vProdutos, qry);
    garanteColunas();
    ConfPesq::AplicaDecimaisColunas(*DbGridPesquisaProd, e.Decimais);
    ConfPesq::AjustaLarguraColunasData(*DbGridPesquisaProd);
    TQueryBdeDbExpress paracad(vConexao);
    paracad.SQL(u"SELECT FIRST 1 * FROM PARACAD"_s);
    paracad.Open();
    ConfPesq::AjustaTitulosCamposLivres(*DbGridPesquisaProd, paracad, u"Prod"_s);
    PTitulosColunasPreco();
    vUltimaTecla = 0;
    if (vProdutos.IsEmpty()) {
        Imagem1->setPicture(QImage());
        avisoSemProdutos(false);
        BtNovaConsultaClick();
        EdtDescProd->setFocus();
        return;
    }
    vProdutos.First();
    DbGridPesquisaProd->setFocus();
    PMostraDadosProduto();
    decideSimilares();
}

void TFPesqProduto::garanteColunas()
{
    // Without configured columns the grid shows every column of the result.
    if (DbGridPesquisaProd->ColumnCount() == 0 && vProdutos.Active())
        for (const QString &campo : vProdutos.FieldNames())
            DbGridPesquisaProd->AddColumn(campo);
}

void TFPesqProduto::avisoSemProdutos(bool pComoErro)
{
    const QString texto =
        vParametros.ParaPesq().ExibeProdBloqDesativado == 1
            ? u"Não existem produtos cadastrados com estas iniciais."_s
            : (pComoErro ? u"Não existem produtos cadastrados com estas iniciais.\r\n"
                           "O produto procurado pode estar desativado/bloqueado."_s
                         : u"Não existem produtos cadastrados com essas iniciais.\r\n"
                           "O produto procurado pode estar desativado/bloqueado."_s);
    pComoErro ? TMessageUtil::Erro(texto, EdtDescProd) : TMessageUtil::Alerta(texto, EdtDescProd);
}

void TFPesqProduto::limpaResultado()
{
    vProdutos.Close();
    vTextoSql.clear();
}

bool TFPesqProduto::FExibeProdutoBloqueado()
{
    const std::optional<TParapdv> parapdv = vParametros.Parapdv();
    return parapdv && parapdv->Mostrarprodbloqueado.trimmed() == u"S"_s;
}

QString TFPesqProduto::valorAtual(const QString &pCampo) const
{
    auto &dados = const_cast<TClientDataSet &>(vProdutos);
    if (!dados.Active() || dados.IsEmpty())
        return QString();
    const std::optional<TField> campo = dados.FindField(pCampo);
    return campo ? campo->AsString() : QString();
}

// --- the current row ---

void TFPesqProduto::PMostraDadosProduto()
{
    if (!vProdutos.Active() || vProdutos.IsEmpty())
        return;
    vMostrouDetalhes = true;
    const QString codigo = valorAtual(u"CODPROD"_s).trimmed();
    const QString filial = TSessao::get().Filial().Codempresa;
    const auto estoqueEm = [&](const QString &pFilial) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT SUM(ESTOQUE) FROM COMPPROD WHERE CODPROD = :PCODPROD AND CODEMPRESA = "
                ":PCODEMPRESA"_s);
        qry.ParamByName(u"PCODPROD"_s).AsString(codigo);
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(pFilial);
        qry.Open();
        return qry.Fields(0).AsFloat();
    };
    LbEstoque->setText(u"Estoque: "_s + formata(estoqueEm(filial), u"####0.00"_s));
    const TIniFile ini(arquivoConfiguracao());
    if (ini.ReadString(secao, u"EstoqueSegundaFilial"_s, u"N"_s) == u"S"_s) {
        QString outra = u"00"_s;
        if (filial == u"00"_s) {
            TQueryBdeDbExpress filiais(vConexao);
            filiais.SQL(u"SELECT FIRST 1 CODEMPRESA FROM FILIAIS WHERE CODEMPRESA <> '00'"_s);
            filiais.Open();
            outra = filiais.Eof() ? QString() : filiais.Fields(0).AsString().trimmed();
        }
        LbEstSegundaFilial->setText(u"Estoque "_s + outra + u": "_s
                                    + formata(estoqueEm(outra), u"####0.00"_s));
        LbEstSegundaFilial->show();
    }
    QString grade = u"0000 - Grade Padrão"_s;
    const QString codGrade = valorAtual(u"CODGRADE"_s).trimmed();
    if (vProdutos.FindField(u"CODGRADE"_s) && vProdutos.FindField(u"GRADE"_s)
        && !codGrade.isEmpty()) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT PRODUTO.GRADE AS TIPO, PRODGRADE.CODGRADE, GRADE.DESCRICAO, "
                "S1.CODSUBGRADE AS COD1, S1.DESCSUBGRADE AS DESC1, S2.CODSUBGRADE AS COD2, "
                "S2.DESCSUBGRADE AS DESC2 FROM PRODGRADE INNER JOIN PRODUTO ON PRODUTO.CODPROD = "
                "PRODGRADE.CODPROD LEFT JOIN GRADE ON GRADE.CODGRADE = PRODGRADE.CODGRADE "
                "LEFT JOIN SUBGRADE S1 ON S1.TIPODIVISAO = 1 AND S1.CODSUBGRADE = "
                "SUBSTRING(PRODGRADE.CODGRADE FROM 1 FOR 2) LEFT JOIN SUBGRADE S2 ON "
                "S2.TIPODIVISAO = 2 AND S2.CODSUBGRADE = SUBSTRING(PRODGRADE.CODGRADE FROM 3 FOR "
                "2) WHERE PRODGRADE.CODPROD = :PCODPROD AND PRODGRADE.CODGRADE = :PCODGRADE"_s);
        qry.ParamByName(u"PCODPROD"_s).AsString(codigo);
        qry.ParamByName(u"PCODGRADE"_s).AsString(codGrade);
        qry.Open();
        if (!qry.Eof()) {
            grade = qry.FieldByName(u"TIPO"_s).AsInteger() == 3
                        ? qry.FieldByName(u"COD1"_s).AsString().trimmed()
                              + qry.FieldByName(u"COD2"_s).AsString().trimmed() + u" - "_s
                              + qry.FieldByName(u"DESC1"_s).AsString().trimmed() + u"  "_s
                              + qry.FieldByName(u"DESC2"_s).AsString().trimmed()
                        : qry.FieldByName(u"CODGRADE"_s).AsString().trimmed() + u" - "_s
                              + qry.FieldByName(u"DESCRICAO"_s).AsString().trimmed();
        }
    }
    LbGrade->setText(u"Grade: "_s + grade);
    ClassProdutoDAO::TClassCarregaImagem::PCarregaImagem(vConexao, codigo, *Imagem1,
                                                         valorAtual(u"DESCRICAO"_s));
    PCompoeGridAplic();
    PMostraQtdComprada(codigo);
    if (vEstoqueFiliais)
        PMostraEstoqueFiliais(codigo, grade.left(4));
    if (vControleLote)
        PMostraLotes(codigo);
}

void TFPesqProduto::PCompoeGridAplic()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT DISTINCT APLICACOES.APLICACAO FROM APLICACOES INNER JOIN PRODAPLIC ON "
            "PRODAPLIC.CODAPLIC = APLICACOES.CODAPLIC WHERE PRODAPLIC.CODPROD = :PCODPROD"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(valorAtual(u"CODPROD"_s).trimmed());
    qry.Open();
    GridAplic->setRowCount(0);
    for (; !qry.Eof(); qry.Next())
        linha(GridAplic, {qry.Fields(0).AsString().trimmed()});
    GridAplic->setVisible(GridAplic->rowCount() > 0);
}

void TFPesqProduto::PMostraQtdComprada(const QString &pCodProd)
{
    pnlQtdComprada->hide();
    if (!vExiteColunaQtdComprada) {
        bool existe = false;
        for (int c = 0; c < DbGridPesquisaProd->ColumnCount(); ++c)
            existe =
                existe
                || DbGridPesquisaProd->Columns(c).FieldName.toUpper() == u"QUANTIDADECOMPRADA"_s;
        vExiteColunaQtdComprada = existe;
    }
    if (!*vExiteColunaQtdComprada)
        return;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT OCITENS.NUMEROOC, OCITENS.DT_ENTREGA, SUM(OCITENS.QUANTIDADE - "
            "OCITENS.QUANTENTREGUE) AS QUANTIDADE FROM OCITENS INNER JOIN OCCABEC ON "
            "OCCABEC.NUMEROOC = OCITENS.NUMEROOC AND OCCABEC.CODEMPRESA = OCITENS.CODEMPRESA "
            "WHERE COALESCE(OCCABEC.FECHADO, 'N') <> 'S' AND OCITENS.CODITEM = :PCODPROD AND "
            "OCITENS.CODEMPRESA = :PCODEMPRESA AND OCITENS.QUANTIDADE - OCITENS.QUANTENTREGUE > 0 "
            "GROUP BY OCITENS.NUMEROOC, OCITENS.DT_ENTREGA"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(TSessao::get().Filial().Codempresa);
    qry.Open();
    grdQtdComprada->setRowCount(0);
    for (; !qry.Eof(); qry.Next())
        linha(grdQtdComprada,
              {qry.Fields(0).AsString().trimmed(), qry.Fields(1).AsDate().toString(u"dd/MM/yyyy"_s),
               formata(qry.Fields(2).AsFloat(), u"##,##0.00"_s)});
    pnlQtdComprada->setVisible(grdQtdComprada->rowCount() > 0);
}

void TFPesqProduto::PMostraEstoqueFiliais(const QString &pCodProd, const QString &pCodGrade)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COMPPROD.ESTOQUE, FILIAIS.NOMEEMPRESA, COMPPROD.CODEMPRESA, "
            "COMPPROD.CODPROD, COMPPROD.CODGRADE FROM COMPPROD INNER JOIN FILIAIS ON "
            "FILIAIS.CODEMPRESA = COMPPROD.CODEMPRESA WHERE COMPPROD.CODPROD = :PCODPROD AND "
            "COMPPROD.CODGRADE = :PCODGRADE AND FILIAIS.FILIALATIVA = 'S' ORDER BY "
            "COMPPROD.CODEMPRESA"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"PCODGRADE"_s).AsString(pCodGrade);
    qry.Open();
    dbgEstoqueFiliais->setRowCount(0);
    for (; !qry.Eof(); qry.Next())
        linha(dbgEstoqueFiliais,
              {qry.Fields(2).AsString().trimmed(), qry.Fields(1).AsString().trimmed(),
               formata(qry.Fields(0).AsFloat(), u"##,##0.00"_s), qry.Fields(4).AsString().trimmed(),
               qry.Fields(3).AsString().trimmed()});
}

void TFPesqProduto::PMostraLotes(const QString &pCodProd)
{
    const bool todas = vParametros.ParaPesq().Estoquefiliais.trimmed() == u"S"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODEMPRESA, CODLOTE, DT_FABRICACAO, DT_VALIDADE, SUM(QUANTIDADE - "
            "QTDEBAIXADA) AS ESTOQUE, SUM(QTDERESERVADA) AS BLOQUEADA, SUM(QUANTIDADE - "
            "QTDEBAIXADA - QTDERESERVADA) AS DISPONIVEL FROM LOTES WHERE CODPROD = :PCODPROD AND "
            "QUANTIDADE <> QTDEBAIXADA"_s
            + (todas ? QString() : u" AND CODEMPRESA = :PCODEMPRESA"_s)
            + u" GROUP BY CODEMPRESA, CODLOTE, DT_FABRICACAO, DT_VALIDADE ORDER BY CODLOTE"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
    if (!todas)
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(TSessao::get().Filial().Codempresa);
    qry.Open();
    dbgLotes->setRowCount(0);
    for (; !qry.Eof(); qry.Next())
        linha(dbgLotes, {qry.Fields(0).AsString().trimmed(), qry.Fields(1).AsString().trimmed(),
                         qry.Fields(2).AsDate().toString(u"dd/MM/yyyy"_s),
                         qry.Fields(3).AsDate().toString(u"dd/MM/yyyy"_s),
                         formata(qry.Fields(4).AsFloat(), u"##,##0.00"_s),
                         formata(qry.Fields(5).AsFloat(), u"##,##0.00"_s),
                         formata(qry.Fields(6).AsFloat(), u"##,##0.00"_s)});
}

// --- similar products ---

QStringList TFPesqProduto::similares(const QString &pCodProd)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODPROD2 AS CODIGO FROM CADSIMILAR WHERE CODPROD = :P "
            "UNION SELECT CODPROD FROM CADSIMILAR WHERE CODPROD2 = :P "
            "UNION SELECT C2.CODPROD2 FROM CADSIMILAR C1 INNER JOIN CADSIMILAR C2 ON C2.CODPROD = "
            "C1.CODPROD WHERE C1.CODPROD2 = :P AND C2.CODPROD2 <> :P"_s);
    qry.ParamByName(u"P"_s).AsString(pCodProd.trimmed());
    qry.Open();
    QStringList codigos;
    for (; !qry.Eof(); qry.Next())
        codigos << qry.Fields(0).AsString().trimmed();
    return codigos;
}

bool TFPesqProduto::FTemSimilar(const QString &VFCodProd)
{
    const QString codigo = VFCodProd.trimmed();
    if (!MProdsComSim.contains(codigo))
        MProdsComSim.insert(codigo, similares(codigo).isEmpty() ? u"N"_s : u"S"_s);
    return MProdsComSim.value(codigo) == u"S"_s;
}

void TFPesqProduto::decideSimilares()
{
    const bool tem =
        vProdutos.Active() && !vProdutos.IsEmpty() && FTemSimilar(valorAtual(u"CODPROD"_s));
    BtProdSim->setVisible(tem && BtVoltar->isHidden());
}

void TFPesqProduto::BtProdSimClick()
{
    const QString codigo = valorAtual(u"CODPROD"_s).trimmed();
    if (codigo.isEmpty() || !FTemSimilar(codigo))
        return;
    MPesquisaAnt = EdtDescProd->text();
    MCodProdSimilar = codigo;
    EdtDescProd->setEnabled(false);
    ProcuraPor->setEnabled(false);
    EdtDescProd->setText(u"Similares do produto "_s + codigo + u" "_s
                         + valorAtual(u"DESCRICAO"_s).trimmed());
    BtVoltar->show();
    BtProdSim->hide();
    PPesquisaProd(true);
}

void TFPesqProduto::BtVoltarClick()
{
    EdtDescProd->setEnabled(true);
    ProcuraPor->setEnabled(true);
    EdtDescProd->setText(MPesquisaAnt);
    BtVoltar->hide();
    PPesquisaProd(false);
    for (int i = 0; i < vProdutos.RecordCount(); ++i) {
        vProdutos.setRecNo(i + 1);
        if (valorAtual(u"CODPROD"_s).trimmed() == MCodProdSimilar)
            break;
    }
    MCodProdSimilar.clear();
    decideSimilares();
}

// --- buttons ---

void TFPesqProduto::BtNovaConsultaClick()
{
    if (vMostrouDetalhes) {
        EdtDescProd->setEnabled(true);
        ProcuraPor->setEnabled(true);
        BtProdSim->hide();
        BtVoltar->hide();
        Imagem1->setPicture(QImage());
        GridAplic->setRowCount(0);
        limpaResultado();
        DefineIndiceGrupo(rdgProdDesativados, osAmbos);
        DefineIndiceGrupo(rdgProdBloqueados, osAmbos);
        DefineIndiceGrupo(rdgProdComEstoque, feTodos);
        EdtDescProd->clear();
        EdtDescProd->setFocus();
        btnMultiplasLocalizacoes->hide();
    }
    if (vEstoqueFiliais)
        dbgEstoqueFiliais->setRowCount(0);
    if (vControleLote)
        dbgLotes->setRowCount(0);
    GridAplic->hide();
}

void TFPesqProduto::btnMultiplasLocalizacoesClick()
{
    const QString codigo = valorAtual(u"CODPROD"_s).trimmed();
    if (codigo.isEmpty())
        return;
    TFrmLocalProduto::MostraLocalizacoes(vConexao, TSessao::get().Filial().Codempresa, codigo,
                                         this);
    for (int i = 0; i < vProdutos.RecordCount(); ++i) {
        vProdutos.setRecNo(i + 1);
        if (valorAtual(u"CODPROD"_s).trimmed() == codigo)
            break;
    }
}

void TFPesqProduto::PesquisaClick()
{
    const QString usuario = TSessao::get().Usuario().Usuario.trimmed().toUpper();
    if (usuario != u"MESTRE"_s && usuario != u"ADMIN"_s) {
        TMessageUtil::Alerta(u"Você não tem acesso a configuração dos campos de pesquisa."_s);
        return;
    }
    normalizaTabela();
    vExiteColunaQtdComprada.reset();
    {
        TFConfPesq configuracao(vConexao, vTabelaPesquisa, this);
        configuracao.exec();
    }
    limpaResultado();
    TQueryBdeDbExpress leitor(vConexao);
    ConfPesq::ConfiguraColunasPesquisa(leitor, vTabelaPesquisa, *DbGridPesquisaProd);
    if (EdtDescProd->isEnabled())
        EdtDescProd->setFocus();
}

// --- for other screens ---

std::optional<TProduto> TFPesqProduto::RetornaProduto()
{
    try {
        TFbConexao &conexao = TConexao::get().getConn();
        {
            TFPesqProduto janela(conexao);
            janela.exec();
        }
        if (vPesqCodProd.isEmpty())
            return std::nullopt;
        return TProdutoBO(conexao).RetornaProduto(vPesqCodProd, true);
    } catch (const EBase &e) {
        // Callers take "none" as nothing chosen; the cause goes to the log.
        Util::LogArquivo::Log().AlertaExcecao(nullptr, e);
        FPesqProduto = nullptr;
        return std::nullopt;
    }
}
