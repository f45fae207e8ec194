#include "stock/movements/MovEnSai.h"

#include "catalog/products/ULotemovbaixa.h"
#include "catalog/products/ULotes.h"
#include "catalog/products/UProduto.h"
#include "catalog/products/UProdutoDaoImpl.h"
#include "catalog/registries/PesqReferencia.h"
#include "core/data/ConsultasPreparadas.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/data/TFuncoesBD.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Auditoria.h"
#include "core/funcoes/funcoes.Caixa.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Estoque.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"
#include "platform/db/EBancoDados.h"
#include "platform/db/FbConexao.h"
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TStringGrid.h"
#include "purchasing/EntradaProdutosBO.h"
#include "sales/deliveries/UFuncoesEntrega.h"
#include "stock/lots/DigLotes.h"
#include "stock/lots/ULotemovbaixaDaoImpl.h"
#include "stock/lots/ULotesDaoImpl.h"
#include "stock/movements/ConfMovEnSai.h"
#include "stock/movements/ImpEntSai.h"
#include "stock/movements/PesqEnSa.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString g_gradePadraoMovEnSai = u"0000 - GRADE PADRÃO"_s;
const QString g_agenteMovEnSai = u"0000000000"_s;

QDate dataMovEnSai(const QString &pTexto)
{
    return QDate::fromString(pTexto.trimmed(), u"dd/MM/yyyy"_s);
}

/// A grid number: every "." removed, "," as the decimal mark; nothing for no number.
bool valorMovEnSai(const QString &pTexto, double &pValor)
{
    QString texto = pTexto.trimmed();
    texto.remove(u'.');
    texto.replace(u',', u'.');
    if (texto.isEmpty()) {
        pValor = 0;
        return true;
    }
    bool ok = false;
    pValor = QLocale::c().toDouble(texto, &ok);
    return ok;
}

/// The grid's numbers are Brazilian ("." groups thousands, "," marks decimals) whatever the
/// process locale.
QString formataBrasilMovEnSai(const QString &pMascara, double pValor)
{
    const QString texto = TFormatoNumero::FormatFloat(pMascara, pValor);
    const QChar decimal = TFormatoNumero::separadorDecimal();
    const QChar milhar = TFormatoNumero::separadorMilhar();
    QString brasil;
    for (const QChar c : texto)
        brasil += c == decimal ? QChar(u',') : c == milhar ? QChar(u'.') : c;
    return brasil;
}

} // namespace

struct TFMovEnSai::TParametrosMovEnSai
{
    QString ControleSerie;
    QString ControleLote;
    QString InfPCustoEntSai;
    QString MudaDataES;
    QDate DtMovBloqueio;
    QString ValidarEstoque;
    QString EntSaiSoCompras;
    QString ChecaGrvEstEntSai;
    int DecimaisQtdeEnt = 0;
    int DecimaisVlrEnt = 0;
    int TamanhoSerial = 20;
    QString ContaCompraUsado;
};

struct TFMovEnSai::TProdutoMovEnSai
{
    bool Achou = false;
    QString CodProd;
    QString Descricao;
    QString Referencia;
    QString UnidadeSaida;
    QString UnidadeEnt;
    double FatorConversao = 0;
    QString MultDivide;
    int Grade = 0;
    QString TipoProd;
    QString ControleLote;
    QString ControleSerie;
    QString CodProdBaixa;
    double FatorConvBaixa = 0;
    QString MultDivBaixa;
    QString PrincipalFornec;
    QString Ativo;
    QString ProdBloqueado;
    bool Kit = false;
};

struct TFMovEnSai::TCacheGravacao
{
    explicit TCacheGravacao(TFbConexao &pConexao)
        : procMvGeral(pConexao)
        , preparadas(pConexao)
        , usaPreparadas(preparadas)
    {
        procMvGeral.StoredProcName(u"PGRAVA_MVGERAL"_s);
    }
    QHash<QString, TProdutoMovEnSai> produtos;
    std::optional<bool> integracao;
    std::optional<bool> log;
    std::optional<bool> unidadeSaida;
    TStoredProcBdeDbExpress procMvGeral;
    // Each row of a posting or deletion runs the same statements: each is prepared once.
    ColunasDao::TPreparadas preparadas;
    ColunasDao::TUsaPreparadas usaPreparadas;
};

TFMovEnSai::TFMovEnSai(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , cdsLotes(std::make_unique<TClientDataSet>())
    , cdsProdSer(std::make_unique<TClientDataSet>())
    , vConexao(pConexao)
    , m_parametros(std::make_unique<TParametrosMovEnSai>())
    , MvEntSai(std::make_unique<TQueryBdeDbExpress>(pConexao))
{
    setObjectName(u"FMovEnSai"_s);
    m_temKitPadrao = TFuncoesBD::ExisteTabela(vConexao, u"KITPADRAO"_s);
    setWindowTitle(u"Entradas/Saídas"_s);
    criaControles();
    leParametros();
    MMascInteger = u"###,###,###0"_s;
    MMascFloat = u"###,###,###0"_s;
    if (m_parametros->DecimaisQtdeEnt > 0)
        MMascInteger = u"#0."_s + QString(m_parametros->DecimaisQtdeEnt, u'0');
    if (m_parametros->DecimaisVlrEnt > 0)
        MMascFloat = u"#0."_s + QString(m_parametros->DecimaisVlrEnt, u'0');
    MostraMovimento->addItems({u"ENTRADA"_s, u"SAÍDA"_s});
    if (m_parametros->ControleSerie == u"S")
        MostraMovimento->addItem(u"COMPRA"_s);
    GridEntSai->setColWidths(2, m_parametros->ControleSerie == u"S" ? 185 : 291);
    GridEntSai->setCells(6, 0,
                         m_parametros->InfPCustoEntSai != u"N" ? u"Pr. Custo"_s : u"Pr. Médio"_s);

    cdsLotes->AddField(u"codProd"_s);
    cdsLotes->AddField(u"lote"_s);
    cdsLotes->AddField(u"dtFabricacao"_s, QMetaType::QDate);
    cdsLotes->AddField(u"dtValidade"_s, QMetaType::QDate);
    cdsLotes->AddField(u"quantidadeBaixada"_s, QMetaType::Double);
    cdsLotes->AddField(u"Fabricante"_s);
    cdsLotes->CreateDataSet();
    cdsProdSer->AddField(u"CodProd"_s);
    cdsProdSer->AddField(u"NumSerie"_s);
    cdsProdSer->CreateDataSet();

    TQueryBdeDbExpress tlm(vConexao);
    tlm.SQL(u"SELECT ESTOQUEEMTRANSITO FROM PARATLM"_s);
    tlm.Open();
    MEstoqueEmTransito =
        !tlm.IsEmpty() && tlm.FieldByName(u"ESTOQUEEMTRANSITO"_s).AsString() == u"S";
    PModoInicial();
}

TFMovEnSai::~TFMovEnSai()
{
    delete m_relatorio;
    // Whatever was left open by this screen goes back.
    if (vConexao.EmTransacao())
        vConexao.CancelaTransacao();
}

void TFMovEnSai::criaControles()
{
    auto *layout = new QVBoxLayout(this);
    auto *cabecalho = new QHBoxLayout;
    Dt_Movimento = new QLineEdit(this);
    Dt_Movimento->setObjectName(u"Dt_Movimento"_s);
    Dt_Movimento->setInputMask(u"99/99/9999"_s);
    TipoMov = new QLineEdit(this);
    TipoMov->setObjectName(u"TipoMov"_s);
    TipoMov->setMaxLength(1);
    MostraMovimento = new QComboBox(this);
    MostraMovimento->setObjectName(u"MostraMovimento"_s);
    Documento = new QLineEdit(this);
    Documento->setObjectName(u"Documento"_s);
    Documento->setMaxLength(10);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Dt_Movimento, TipoMov, MostraMovimento, Documento})
        cabecalho->addWidget(w);
    layout->addLayout(cabecalho);

    GridEntSai = new TStringGrid(this);
    GridEntSai->setObjectName(u"GridEntSai"_s);
    GridEntSai->setColCount(9);
    GridEntSai->setRowCount(2);
    GridEntSai->setFixedRows(1);
    const QStringList titulos{u"Sel"_s,       u"Código"_s,      u"Descrição"_s,
                              u"Und."_s,      u"Grade"_s,       u"Qtde"_s,
                              u"Pr. Custo"_s, u"Total Prod."_s, u"Referência"_s};
    const int larguras[] = {2, 50, 182, 27, 129, 59, 62, 65, 83};
    for (int c = 0; c < 9; ++c) {
        GridEntSai->setCells(c, 0, titulos.at(c));
        GridEntSai->setColWidths(c, larguras[c]);
    }
    GridNumSer = new TStringGrid(this);
    GridNumSer->setObjectName(u"GridNumSer"_s);
    GridNumSer->setColCount(2);
    GridNumSer->setRowCount(2);
    GridNumSer->setFixedRows(1);
    GridNumSer->setCells(1, 0, u"Nºs Série"_s);
    GridNumSer->hide();
    GridPesquisa = new TStringGrid(this);
    GridPesquisa->setObjectName(u"GridPesquisa"_s);
    GridPesquisa->setColCount(4);
    GridPesquisa->setRowCount(2);
    GridPesquisa->setFixedRows(1);
    GridPesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QStringList titulosPesquisa{u"Filial"_s, u"Data"_s, u"Tipo"_s, u"Documento"_s};
    for (int c = 0; c < 4; ++c)
        GridPesquisa->setCells(c, 0, titulosPesquisa.at(c));
    GridPesquisa->hide();
    connect(GridPesquisa, &QTableWidget::cellDoubleClicked, this, [this](int pLinha, int) {
        protegido(this, [this, pLinha] { GridPesquisaDblClick(pLinha); });
    });
    auto *grades = new QHBoxLayout;
    grades->addWidget(GridEntSai, 1);
    grades->addWidget(GridNumSer);
    grades->addWidget(GridPesquisa, 1);
    layout->addLayout(grades);

    auto *rodape = new QHBoxLayout;
    TotalGeral = new QLineEdit(this);
    TotalGeral->setObjectName(u"TotalGeral"_s);
    TotalGeral->setReadOnly(true);
    LbPrecoCusto = new QLabel(this);
    LbEstoqProd = new QLabel(this);
    LbEstoqAtProd = new QLabel(this);
    rodape->addWidget(new QLabel(u"Preço de Custo:"_s, this));
    rodape->addWidget(LbPrecoCusto);
    rodape->addWidget(new QLabel(u"Estoque Disponível: "_s, this));
    rodape->addWidget(LbEstoqProd);
    rodape->addWidget(new QLabel(u"Estoque Atual: "_s, this));
    rodape->addWidget(LbEstoqAtProd);
    rodape->addWidget(TotalGeral);
    layout->addLayout(rodape);

    auto *botoes = new QHBoxLayout;
    const auto botao = [&](QPushButton *&pBotao, const QString &pNome, const QString &pTexto) {
        pBotao = new QPushButton(pTexto, this);
        pBotao->setObjectName(pNome);
        botoes->addWidget(pBotao);
    };
    botao(BtInc, u"BtInc"_s, u"F2 - Inclusão"_s);
    botao(BtAlt, u"BtAlt"_s, u"F3 - Alteração"_s);
    botao(BtExc, u"BtExc"_s, u"F4 - Exclusão"_s);
    botao(BtCons, u"BtCons"_s, u"F5 - Consulta"_s);
    botao(BtPesq, u"BtPesq"_s, u"F8 - Pesquisa"_s);
    botao(BtImprime, u"BtImprime"_s, u"F6 - Lista"_s);
    botao(btConf, u"btConf"_s, u"Configura"_s);
    botao(BtOK, u"BtOK"_s, u"&Ok"_s);
    botao(BtCancelar, u"BtCancelar"_s, u"&Cancelar"_s);
    botao(BtSair, u"BtSair"_s, u"<ESC> - Sair"_s);
    layout->addLayout(botoes);

    connect(BtInc, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtIncClick(); }); });
    connect(BtAlt, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtAltClick(); }); });
    connect(BtExc, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtExcClick(); }); });
    connect(BtCons, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtConsClick(); }); });
    connect(BtOK, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtCancelarClick(); }); });
    connect(BtPesq, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtPesqClick(); }); });
    connect(btConf, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btConfClick(); }); });
    connect(BtImprime, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtImprimeClick(); }); });
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    GridEntSai->installEventFilter(this);
    // The type letter and the drop-down follow each other; only "E", "S" and "C" are typed.
    connect(TipoMov, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        const QString letra = pTexto.trimmed().toUpper().right(1);
        const QString aceita = u"ESC"_s.contains(letra) ? letra : QString();
        TipoMov->setText(aceita);
        MostraMovimento->setCurrentIndex(aceita == u"E"   ? 0
                                         : aceita == u"S" ? 1
                                         : aceita == u"C" ? 2
                                                          : -1);
    });
    connect(MostraMovimento, &QComboBox::activated, this, [this](int pIndice) {
        TipoMov->setText(pIndice == 0   ? u"E"_s
                         : pIndice == 1 ? u"S"_s
                         : pIndice == 2 ? u"C"_s
                                        : QString());
    });
    connect(Dt_Movimento, &QLineEdit::returnPressed, this,
            [this] { protegido(this, [this] { FValidaDataMovimento(); }); });
    connect(TipoMov, &QLineEdit::returnPressed, this,
            [this] { protegido(this, [this] { FValidaTipoMov(); }); });
    connect(Documento, &QLineEdit::returnPressed, this,
            [this] { protegido(this, [this] { FValidaDocumento(); }); });
    GridEntSai->OnDrawCell = [this](TStringGrid &pGrid, int pColuna, int pLinha, const QRect &pRect,
                                    TGridDrawState pEstado) {
        TCanvas &canvas = pGrid.Canvas();
        canvas.BrushColor = pEstado.testFlag(TGridDrawStateItem::gdFixed) ? QColor(Qt::lightGray)
                            : pEstado.testFlag(TGridDrawStateItem::gdSelected) ? QColor(Qt::cyan)
                                                                               : QColor(Qt::white);
        canvas.FillRect(pRect);
        const QString texto = TextoDesenhado(pColuna, pLinha);
        if (pLinha > 0 && pColuna >= 5 && pColuna <= 7)
            canvas.TextoAlinhado(pRect.adjusted(0, 2, -3, 0), texto, Qt::AlignRight | Qt::AlignTop);
        else
            canvas.TextRect(pRect, texto);
    };
    connect(GridEntSai, &QTableWidget::currentCellChanged, this,
            [this](int pLinha, int pColuna, int, int) {
                protegido(this, [this, pLinha, pColuna] {
                    if (!GridEntSaiSelectCell(pColuna, pLinha)) {
                        const QSignalBlocker bloqueio(GridEntSai);
                        GridEntSai->setCurrentCell(MRow, pColuna);
                    }
                });
            });
}

void TFMovEnSai::leParametros()
{
    TParametrosMovEnSai &p = *m_parametros;
    TQueryBdeDbExpress fat(vConexao);
    fat.SQL(u"SELECT * FROM PARAFAT"_s);
    fat.Open();
    if (!fat.IsEmpty()) {
        const auto texto = [&](const QString &pCampo) {
            return fat.FieldByName(pCampo).AsString().trimmed();
        };
        p.ControleSerie = texto(u"CONTROLESERIE"_s);
        p.ControleLote = texto(u"CONTROLELOTE"_s);
        p.InfPCustoEntSai = texto(u"INFPCUSTOENTSAI"_s);
        p.MudaDataES = texto(u"MUDADATAES"_s);
        p.DtMovBloqueio = fat.FieldByName(u"DT_MOVBLOQUEIO"_s).AsDate();
        p.ValidarEstoque = texto(u"VALIDARESTOQUE"_s);
        p.EntSaiSoCompras = texto(u"ENTSAISOCOMPRAS"_s);
        p.ChecaGrvEstEntSai = texto(u"CHECAGRVESTENTSAI"_s);
        p.DecimaisQtdeEnt = fat.FieldByName(u"DECIMAISQTDEENT"_s).AsInteger();
        p.DecimaisVlrEnt = fat.FieldByName(u"DECIMAISVLRENT"_s).AsInteger();
        if (!fat.FieldByName(u"TAMANHOSERIAL"_s).IsNull())
            p.TamanhoSerial = fat.FieldByName(u"TAMANHOSERIAL"_s).AsInteger();
        MBaixaEntradaProdBaixa = texto(u"BAIXAENTRADAPRODBAIXA"_s) == u"S";
    }
    TQueryBdeDbExpress cxa(vConexao);
    cxa.SQL(u"SELECT CONTACOMPRAUSADO FROM PARACXA"_s);
    cxa.Open();
    p.ContaCompraUsado =
        cxa.IsEmpty() ? QString() : cxa.FieldByName(u"CONTACOMPRAUSADO"_s).AsString().trimmed();
}

// ---------------------------------------------------------------------------------------------
// Options

void TFMovEnSai::PModoInicial()
{
    MOpcao.clear();
    PLimpaTela();
    for (QWidget *w :
         std::initializer_list<QWidget *>{Dt_Movimento, TipoMov, MostraMovimento, Documento})
        w->setEnabled(false);
    BtCons->setEnabled(true);
    BtPesq->setEnabled(true);
    BtImprime->setEnabled(true);
    BtInc->setEnabled(true);
    BtAlt->setEnabled(true);
    BtExc->setEnabled(true);
    btConf->setVisible(funcoes::UsuarioAtual == u"ADMIN" || funcoes::UsuarioAtual == u"MESTRE");
    BtOK->setEnabled(false);
    BtCancelar->setEnabled(false);
    GridEntSai->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TFMovEnSai::PPreparaOpcao()
{
    for (QPushButton *b : {BtAlt, BtExc, BtCons, BtPesq, BtImprime, BtInc})
        b->setEnabled(false);
    BtCancelar->setEnabled(true);
    PLimpaTela();
    cdsLotes->Close();
    cdsLotes->CreateDataSet();
    for (QWidget *w : std::initializer_list<QWidget *>{TipoMov, MostraMovimento, Documento})
        w->setEnabled(true);
    Dt_Movimento->setEnabled(MOpcao != u"I" || m_parametros->MudaDataES == u"S");
    GridEntSai->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TFMovEnSai::BtIncClick()
{
    MOpcao = u"I"_s;
    PPreparaOpcao();
}

void TFMovEnSai::BtAltClick()
{
    if (FSemMovimentos()) {
        TMessageUtil::Alerta(u"Não existem movimentos cadastrados!"_s);
        PModoInicial();
        return;
    }
    MOpcao = u"A"_s;
    PPreparaOpcao();
}

void TFMovEnSai::BtExcClick()
{
    if (FSemMovimentos()) {
        TMessageUtil::Alerta(u"Não existe nenhum movimento cadastrado!"_s);
        PModoInicial();
        return;
    }
    MOpcao = u"E"_s;
    PPreparaOpcao();
}

void TFMovEnSai::BtConsClick()
{
    if (FSemMovimentos()) {
        TMessageUtil::Alerta(u"Não existem movimentos cadastrados!"_s);
        PModoInicial();
        return;
    }
    MOpcao = u"C"_s;
    PPreparaOpcao();
}

void TFMovEnSai::BtCancelarClick()
{
    PCancelaOperacao();
}

void TFMovEnSai::PCancelaOperacao()
{
    if (vConexao.EmTransacao())
        vConexao.CancelaTransacao();
    PModoInicial();
    cdsLotes->Close();
    cdsLotes->CreateDataSet();
}

void TFMovEnSai::BtPesqClick()
{
    if (FSemMovimentos()) {
        TMessageUtil::Alerta(u"Não existem movimentos cadastrados!"_s);
        PModoInicial();
        return;
    }
    PPreparaOpcao();
    {
        TFPesEnSa dialogo(*this, m_parametros->ControleSerie == u"S", this);
        MPesqCancelou = true;
        dialogo.exec();
    }
    if (MPesqCancelou) {
        PCancelaOperacao();
        return;
    }
    if (PAbrePesquisa() == 0) {
        TMessageUtil::Alerta(
            u"Não existem movimentos cadastrados que satisfaçam aos filtros informados!"_s);
        return;
    }
    GridEntSai->hide();
    GridNumSer->hide();
    GridPesquisa->show();
    GridPesquisa->setFocus();
}

int TFMovEnSai::PAbrePesquisa()
{
    // Every filter is a parameter.
    QString sql = u"SELECT DISTINCT CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO\rFROM MVENTSAI"
                  "\rWHERE CODEMPRESA = :PCodEmpresa"_s;
    const QDate inicio = dataMovEnSai(MPesqDtIni);
    const QDate fim = dataMovEnSai(MPesqDtFim);
    const bool periodo = inicio.isValid() && fim.isValid();
    if (periodo)
        sql += u" AND (DT_MOVIMENTO BETWEEN :PDtIni AND :PDtFim)"_s;
    const QString tipo = MPesqMov.trimmed();
    const bool porTipo = tipo == u"E" || tipo == u"S" || tipo == u"C";
    if (porTipo)
        sql += u" AND (TIPOMOV = :PTipoMov)"_s;
    sql += u"\rORDER BY CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    qry.ParamByName(u"PCodEmpresa"_s).AsString(funcoes::CodEmpresaAtual);
    if (periodo) {
        qry.ParamByName(u"PDtIni"_s).AsDate(inicio);
        qry.ParamByName(u"PDtFim"_s).AsDate(fim);
    }
    if (porTipo)
        qry.ParamByName(u"PTipoMov"_s).AsString(tipo);
    GridPesquisa->setRowCount(2);
    int linha = 1;
    for (qry.Open(); !qry.Eof(); qry.Next(), ++linha) {
        GridPesquisa->setRowCount(std::max(2, linha + 1));
        GridPesquisa->setCells(0, linha, qry.Fields(0).AsString().trimmed());
        GridPesquisa->setCells(1, linha,
                               qry.Fields(1).AsDate().toString(funcoes::FormatoDataCurta));
        GridPesquisa->setCells(2, linha, qry.Fields(2).AsString().trimmed());
        GridPesquisa->setCells(3, linha, qry.Fields(3).AsString().trimmed());
    }
    return linha - 1;
}

void TFMovEnSai::GridPesquisaDblClick(int pLinha)
{
    if (pLinha < 1 || GridPesquisa->Cells(3, pLinha).isEmpty())
        return;
    PAbreMvEntSai(GridPesquisa->Cells(0, pLinha), GridPesquisa->Cells(1, pLinha), QString(),
                  QString(), GridPesquisa->Cells(3, pLinha), GridPesquisa->Cells(2, pLinha));
    cdsLotes->Close();
    cdsLotes->CreateDataSet();
    GridPesquisa->hide();
    GridEntSai->show();
    PCarregaMovimento();
    MOpcao = u"P"_s;
    for (QWidget *w :
         std::initializer_list<QWidget *>{Dt_Movimento, TipoMov, MostraMovimento, Documento})
        w->setEnabled(false);
    BtOK->setEnabled(false);
    BtCancelar->setEnabled(true);
    BtAlt->setEnabled(true);
    BtExc->setEnabled(true);
}

void TFMovEnSai::btConfClick()
{
    // The button is shown to these users only; a key or a script must not get past it either.
    if (!TFConfMovEnSai::UsuarioPodeConfigurar()) {
        TMessageUtil::Alerta(u"Somente os usuários ADMIN e MESTRE podem alterar estas "
                             "configurações."_s);
        return;
    }
    {
        TFConfMovEnSai dialogo(vConexao, this);
        dialogo.exec();
    }
    leParametros();
    GridEntSai->setCells(6, 0,
                         m_parametros->InfPCustoEntSai != u"N" ? u"Pr. Custo"_s : u"Pr. Médio"_s);
}

void TFMovEnSai::BtProximoClick()
{
    navega(1);
}

void TFMovEnSai::BtAnteriorClick()
{
    navega(-1);
}

void TFMovEnSai::navega(int pPasso)
{
    // The branch's movements in key order; the one shown is skipped, the ends wrap around.
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT DISTINCT DT_MOVIMENTO, TIPOMOV, DOCUMENTO FROM MVENTSAI WHERE CODEMPRESA = "
            ":E ORDER BY DT_MOVIMENTO, TIPOMOV, DOCUMENTO"_s);
    qry.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    QList<QStringList> movimentos;
    for (qry.Open(); !qry.Eof(); qry.Next())
        movimentos << QStringList{qry.Fields(0).AsDate().toString(funcoes::FormatoDataCurta),
                                  qry.Fields(1).AsString().trimmed(),
                                  qry.Fields(2).AsString().trimmed()};
    if (movimentos.isEmpty())
        return;
    const QStringList atual{Dt_Movimento->text(), TipoMov->text().trimmed(),
                            Documento->text().trimmed()};
    const qsizetype posicao = movimentos.indexOf(atual);
    const qsizetype total = movimentos.size();
    const qsizetype proximo =
        posicao < 0 ? (pPasso > 0 ? 0 : total - 1) : ((posicao + pPasso) % total + total) % total;
    const QStringList &m = movimentos.at(proximo);
    PLimpaSeries(u"*"_s);
    PAbreMvEntSai(funcoes::CodEmpresaAtual, m.at(0), QString(), QString(), m.at(2), m.at(1));
    PCarregaMovimento();
}

void TFMovEnSai::BtImprimeClick()
{
    if (!m_relatorio) {
        m_relatorio = new TFImpEntSai(vConexao, nullptr);
        m_relatorio->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_relatorio, &QObject::destroyed, this, [this] { m_relatorio = nullptr; });
    }
    m_relatorio->show();
}

void TFMovEnSai::keyPressEvent(QKeyEvent *pEvento)
{
    protegido(this, [this, pEvento] { trataTecla(pEvento); });
}

void TFMovEnSai::trataTecla(QKeyEvent *pEvento)
{
    const auto aperta = [](QPushButton *pBotao) {
        if (pBotao->isEnabled() && pBotao->isVisible())
            pBotao->click();
    };
    switch (pEvento->key()) {
    case Qt::Key_F2:
        aperta(BtInc);
        break;
    case Qt::Key_F3:
        aperta(BtAlt);
        break;
    case Qt::Key_F4:
        aperta(BtExc);
        break;
    case Qt::Key_F5: {
        const QString cod = GridEntSai->Cells(1, GridEntSai->currentRow()).trimmed();
        if (GridEntSai->hasFocus() && FProdutoControlaLote(cod))
            PDigitaLote(cod);
        else
            aperta(BtCons);
        break;
    }
    case Qt::Key_PageUp:
        if (MOpcao == u"C" || MOpcao == u"P")
            BtProximoClick();
        break;
    case Qt::Key_PageDown:
        if (MOpcao == u"C" || MOpcao == u"P")
            BtAnteriorClick();
        break;
    case Qt::Key_F6:
        aperta(BtImprime);
        break;
    case Qt::Key_F8:
        aperta(BtPesq);
        break;
    case Qt::Key_Escape:
        if (MOpcao.isEmpty())
            close();
        else
            PCancelaOperacao();
        break;
    default:
        QWidget::keyPressEvent(pEvento);
    }
}

// ---------------------------------------------------------------------------------------------
// Header

bool TFMovEnSai::FValidaDataMovimento()
{
    if (Dt_Movimento->text().remove(u'/').trimmed().isEmpty())
        Dt_Movimento->setText(funcoes::DataMovimentoAtual);
    if (!dataMovEnSai(Dt_Movimento->text()).isValid()) {
        TMessageUtil::Informacao(u"Data de movimento inválida."_s, Dt_Movimento);
        Dt_Movimento->clear();
        return false;
    }
    return true;
}

bool TFMovEnSai::FValidaTipoMov()
{
    if (!TipoMov->isEnabled())
        return true;
    const QString tipo = TipoMov->text().trimmed().toUpper();
    if (tipo.isEmpty()) {
        TMessageUtil::Alerta(u"O tipo do movimento não pode ficar em branco."_s, TipoMov);
        return false;
    }
    if (tipo != u"E" && tipo != u"S" && !(tipo == u"C" && m_parametros->ControleSerie == u"S")) {
        TMessageUtil::Alerta(u"Tipo inválido!"_s, TipoMov);
        TipoMov->clear();
        return false;
    }
    if (tipo != u"C" && m_parametros->EntSaiSoCompras == u"S") {
        TMessageUtil::Alerta(u"O sistema está configurado para permitir somente compras!"_s,
                             TipoMov);
        TipoMov->clear();
        return false;
    }
    TipoMov->setText(tipo);
    MostraMovimento->setCurrentIndex(tipo == u"E" ? 0 : tipo == u"S" ? 1 : 2);
    return true;
}

void TFMovEnSai::FValidaDocumento()
{
    if (!FValidaDataMovimento() || !FValidaTipoMov())
        return;
    if (Documento->isEnabled() && Documento->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Documento não pode ficar em branco!"_s, Documento);
        return;
    }
    // With serial control a document number is unique per branch and type, whatever the date.
    PAbreMvEntSai(funcoes::CodEmpresaAtual,
                  m_parametros->ControleSerie == u"S" ? QString() : Dt_Movimento->text(), QString(),
                  QString(), Documento->text(), TipoMov->text());
    if (!MvEntSai->IsEmpty()) {
        if (MOpcao == u"I") {
            TMessageUtil::Alerta(u"Documento já cadastrado!"_s, Documento);
            Documento->clear();
            Dt_Movimento->setText(funcoes::DataMovimentoAtual);
            return;
        }
        Dt_Movimento->setText(
            MvEntSai->FieldByName(u"DT_MOVIMENTO"_s).AsDate().toString(funcoes::FormatoDataCurta));
        PCarregaMovimento();
        if (MOpcao == u"A" && TipoMov->text() == u"C") {
            TMessageUtil::Alerta(u"Não é permitido alterar documentos de compra!"_s);
            PLimpaTela();
            return;
        }
        if (MOpcao == u"A") {
            const QString bloqueado = FProdutoBloqueadoMovimento();
            if (!bloqueado.isEmpty()) {
                TMessageUtil::Informacao(
                    u"Não é possível alterar movimentos com produtos bloqueados.\rProduto bloqueado: "_s
                    + bloqueado + u"."_s);
                PLimpaTela();
                return;
            }
        }
        if (MOpcao == u"E") {
            PExcluiMovimento();
            return;
        }
        if (MOpcao == u"C") {
            BtOK->setEnabled(false);
            for (QWidget *w : std::initializer_list<QWidget *>{Dt_Movimento, TipoMov,
                                                               MostraMovimento, Documento})
                w->setEnabled(false);
            return;
        }
    } else if (MOpcao != u"I") {
        TMessageUtil::Alerta(u"Documento não cadastrado!"_s, Documento);
        Documento->clear();
        return;
    }
    BtOK->setEnabled(true);
    GridEntSai->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Dt_Movimento, TipoMov, MostraMovimento, Documento})
        w->setEnabled(false);
}

void TFMovEnSai::PAbreMvEntSai(const QString &pCodEmpresa, const QString &pData,
                               const QString &pCodGrade, const QString &pCodProd,
                               const QString &pDocumento, const QString &pTipo)
{
    // Typed values reach the statement as parameters only.
    QStringList condicoes;
    QList<std::pair<QString, QString>> valores;
    const auto junta = [&](const QString &pColuna, const QString &pValor) {
        if (pValor.trimmed().isEmpty() || pValor.trimmed() == u"/  /")
            return;
        condicoes << u"(%1 = :P%1)"_s.arg(pColuna);
        valores << std::pair{pColuna, pValor.trimmed()};
    };
    junta(u"CODEMPRESA"_s, pCodEmpresa);
    const bool comData = dataMovEnSai(pData).isValid();
    if (comData)
        condicoes << u"(DT_MOVIMENTO = :PDT_MOVIMENTO)"_s;
    junta(u"TIPOMOV"_s, pTipo);
    junta(u"DOCUMENTO"_s, pDocumento);
    junta(u"CODPROD"_s, pCodProd);
    junta(u"CODGRADE"_s, pCodGrade);
    QString sql = u"SELECT * FROM MVENTSAI"_s;
    if (!condicoes.isEmpty())
        sql += u"\rWHERE "_s + condicoes.join(u"\rAND "_s);
    MvEntSai->SQL(sql);
    for (const auto &[coluna, valor] : valores)
        MvEntSai->ParamByName(u"P"_s + coluna).AsString(valor);
    if (comData)
        MvEntSai->ParamByName(u"PDT_MOVIMENTO"_s).AsDate(dataMovEnSai(pData));
    MvEntSai->Open();
}

bool TFMovEnSai::FSemMovimentos()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) AS NUMREGISTROS FROM MVENTSAI WHERE CODEMPRESA = :PCodEmpresa"_s);
    qry.ParamByName(u"PCodEmpresa"_s).AsString(funcoes::CodEmpresaAtual);
    qry.Open();
    return qry.FieldByName(u"NUMREGISTROS"_s).AsInteger() == 0;
}

QString TFMovEnSai::FProdutoBloqueadoMovimento()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT ATIVO, CODPROD, DESCRICAO FROM PRODUTO WHERE CODPROD = :PCodProd"_s);
    for (int r = 1; r < GridEntSai->RowCount(); ++r) {
        const QString cod = GridEntSai->Cells(1, r).trimmed();
        if (cod.isEmpty())
            continue;
        qry.ParamByName(u"PCodProd"_s).AsString(cod);
        qry.Open();
        if (!qry.IsEmpty() && qry.FieldByName(u"ATIVO"_s).AsString() == u"N")
            return qry.FieldByName(u"CODPROD"_s).AsString().trimmed() + u" - "_s
                   + qry.FieldByName(u"DESCRICAO"_s).AsString().trimmed();
    }
    return {};
}

void TFMovEnSai::PCarregaMovimento()
{
    if (MvEntSai->IsEmpty())
        return;
    MvEntSai->First();
    const QString codEmpresa = MvEntSai->FieldByName(u"CODEMPRESA"_s).AsString().trimmed();
    const QDate data = MvEntSai->FieldByName(u"DT_MOVIMENTO"_s).AsDate();
    const QString tipo = MvEntSai->FieldByName(u"TIPOMOV"_s).AsString().trimmed();
    const QString documento = MvEntSai->FieldByName(u"DOCUMENTO"_s).AsString().trimmed();
    Dt_Movimento->setText(data.toString(funcoes::FormatoDataCurta));
    TipoMov->setText(tipo);
    Documento->setText(documento);
    MostraMovimento->setCurrentIndex(tipo == u"E" ? 0 : tipo == u"C" ? 2 : 1);
    PLimpaGrid();
    PAbreMvEntSai(codEmpresa, Dt_Movimento->text(), QString(), QString(), documento, tipo);
    PLimpaSeries(u"*"_s);
    int linha = 1;
    TQueryBdeDbExpress mvGeral(vConexao);
    const QSignalBlocker bloqueio(GridEntSai);
    for (MvEntSai->First(); !MvEntSai->Eof(); MvEntSai->Next()) {
        const QString cod = MvEntSai->FieldByName(u"CODPROD"_s).AsString().trimmed();
        const QString codGrade = MvEntSai->FieldByName(u"CODGRADE"_s).AsString().trimmed();
        const double qtde = MvEntSai->FieldByName(u"QUANTIDADE"_s).AsFloat();
        const double valorUnit = MvEntSai->FieldByName(u"VALORUNIT"_s).AsFloat();
        GridEntSai->setRowCount(linha + 1);
        GridEntSai->setCells(1, linha, cod);
        const TProdutoMovEnSai produto = leProduto(cod);
        if (produto.Achou) {
            GridEntSai->setCells(2, linha, produto.Descricao);
            GridEntSai->setCells(3, linha,
                                 FUsaUnidadeSaida() || produto.FatorConversao == 0
                                     ? produto.UnidadeSaida
                                     : produto.UnidadeEnt);
            GridEntSai->setCells(8, linha, produto.Referencia);
        }
        GridEntSai->setCells(
            4, linha, produto.Grade == 0 || produto.Grade == 2 ? g_gradePadraoMovEnSai : codGrade);
        GridEntSai->setCells(5, linha, formata(MMascInteger, qtde));
        double preco = valorUnit;
        if (tipo != u"C" && m_parametros->InfPCustoEntSai != u"S") {
            double medio = 0, estoque = 0, custo = 0;
            funcoes::SaldoAnteriorMvGeral(mvGeral, codEmpresa, cod, codGrade,
                                          data.toString(funcoes::FormatoDataCurta), medio, estoque,
                                          custo);
            preco = medio;
        }
        GridEntSai->setCells(6, linha, formata(MMascFloat, preco));
        GridEntSai->setCells(7, linha, formata(MMascFloat, qtde * preco));
        if (produto.Achou && FProdutoControlaLote(cod)) {
            // The stored lot of the item, so that the posting can write it again.
            if (tipo == u"S") {
                TQueryBdeDbExpress lote(vConexao);
                lote.SQL(u"SELECT L.CODLOTE, L.DT_FABRICACAO, L.DT_VALIDADE, L.CODFABR, "
                         "B.QUANTIDADE AS QTDEBAIXADA FROM LOTEMOVBAIXA B LEFT JOIN LOTES L ON "
                         "L.CODEMPRESA = B.CODEMPRESA AND L.CODPROD = B.CODPROD AND "
                         "L.CODLOTE = B.CODLOTE WHERE B.CODEMPRESA = :E AND B.TIPOMOV = '54' AND "
                         "B.DOCUMENTO = :D AND B.CODPROD = :P AND B.DT_MOVIMENTO = :T"_s);
                lote.ParamByName(u"E"_s).AsString(codEmpresa);
                lote.ParamByName(u"D"_s).AsString(documento);
                lote.ParamByName(u"P"_s).AsString(cod);
                lote.ParamByName(u"T"_s).AsDate(data);
                lote.Open();
                if (!lote.IsEmpty())
                    PGuardaLote(cod, lote.FieldByName(u"CODLOTE"_s).AsString().trimmed(),
                                lote.FieldByName(u"DT_FABRICACAO"_s).AsDate(),
                                lote.FieldByName(u"DT_VALIDADE"_s).AsDate(), 0,
                                lote.FieldByName(u"CODFABR"_s).AsString().trimmed());
            } else {
                TQueryBdeDbExpress lote(vConexao);
                lote.SQL(u"SELECT CODLOTE, DT_FABRICACAO, DT_VALIDADE, QTDEBAIXADA, CODFABR "
                         "FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = :M AND DOCUMENTO = :D "
                         "AND CODPROD = :P AND DT_ENTRADA = :T"_s);
                lote.ParamByName(u"E"_s).AsString(codEmpresa);
                lote.ParamByName(u"M"_s).AsString(CodigoTipoMovGeral(tipo));
                lote.ParamByName(u"D"_s).AsString(documento);
                lote.ParamByName(u"P"_s).AsString(cod);
                lote.ParamByName(u"T"_s).AsDate(data);
                lote.Open();
                if (!lote.IsEmpty())
                    PGuardaLote(cod, lote.FieldByName(u"CODLOTE"_s).AsString().trimmed(),
                                lote.FieldByName(u"DT_FABRICACAO"_s).AsDate(),
                                lote.FieldByName(u"DT_VALIDADE"_s).AsDate(),
                                lote.FieldByName(u"QTDEBAIXADA"_s).AsFloat(),
                                lote.FieldByName(u"CODFABR"_s).AsString().trimmed());
            }
        }
        if (produto.Achou && FProdutoControlaSerie(cod)) {
            TQueryBdeDbExpress ser(vConexao);
            ser.SQL(u"SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :M AND "
                    "DOCUMENTO = :D AND CODPROD = :P AND DT_MOVIMENTO = :T ORDER BY NUMSERIE"_s);
            ser.ParamByName(u"E"_s).AsString(codEmpresa);
            ser.ParamByName(u"M"_s).AsString(CodigoTipoMovGeral(tipo));
            ser.ParamByName(u"D"_s).AsString(documento);
            ser.ParamByName(u"P"_s).AsString(cod);
            ser.ParamByName(u"T"_s).AsDate(data);
            for (ser.Open(); !ser.Eof(); ser.Next())
                PIncluiSerie(cod, ser.FieldByName(u"NUMSERIE"_s).AsString().trimmed());
        }
        ++linha;
    }
    m_linhasMovimento = linha - 1;
    GridEntSai->setRowCount(std::max(2, linha));
    PRecalculaTotal();
}

void TFMovEnSai::PLimpaTela()
{
    PLimpaSeries(u"*"_s);
    Dt_Movimento->setText(funcoes::DataMovimentoAtual);
    TipoMov->clear();
    Documento->clear();
    TotalGeral->clear();
    LbPrecoCusto->clear();
    LbEstoqProd->clear();
    LbEstoqAtProd->clear();
    MAutorizDevol.clear();
    MClicouOK = false;
    m_linhasMovimento = 0;
    PLimpaGrid();
}

void TFMovEnSai::PLimpaGrid()
{
    // The screen moves the cursor itself: no row is checked for it.
    const QSignalBlocker bloqueio(GridEntSai);
    MRow = 1;
    for (int r = 1; r < GridEntSai->RowCount(); ++r)
        for (int c = 0; c < GridEntSai->ColCount(); ++c)
            GridEntSai->setCells(c, r, QString());
    GridEntSai->setRowCount(2);
}

void TFMovEnSai::PRecalculaTotal()
{
    double total = 0;
    for (int r = 1; r < GridEntSai->RowCount(); ++r) {
        if (GridEntSai->Cells(1, r).trimmed().isEmpty())
            continue;
        double q = 0, p = 0;
        if (valorMovEnSai(GridEntSai->Cells(5, r), q) && valorMovEnSai(GridEntSai->Cells(6, r), p))
            total += q * p;
    }
    TotalGeral->setText(formataBrasilMovEnSai(u"###,###,##0.00"_s, total));
}

// ---------------------------------------------------------------------------------------------
// Grid

bool TFMovEnSai::GridEntSaiKeyPress(int pColuna, QChar pTecla)
{
    bool aceita = true;
    if (pColuna == 5 || pColuna == 6)
        aceita = pTecla.isDigit() || pTecla == u',' || pTecla == QChar(8);
    if (pColuna == 6 && m_parametros->InfPCustoEntSai == u"N")
        aceita = false;
    if (pColuna == 7 || pColuna == 8)
        aceita = false;
    if (MOpcao == u"E") {
        TMessageUtil::Alerta(u"Não é possível realizar alterações no modo de exclusão.\rSomente é "
                             "possível excluir os itens do movimento atual."_s);
        return false;
    }
    if (MOpcao == u"C" || MOpcao == u"P") {
        TMessageUtil::Alerta(u"Não é possível realizar alterações no modo de consulta.\rÉ possível "
                             "somente a visualização dos registros."_s);
        return false;
    }
    const QString cod = GridEntSai->Cells(1, GridEntSai->currentRow()).trimmed();
    if ((MOpcao == u"I" || MOpcao == u"A") && pColuna == 1 && !cod.isEmpty() && pTecla != QChar(13)
        && pTecla != u'#' && pTecla != QChar(27) && FQuantidadeSeries(cod) > 0) {
        TMessageUtil::Informacao(u"Não é possível modificar este produto, pois ele possui controle "
                                 "de série!"_s);
        return false;
    }
    return aceita;
}

QString TFMovEnSai::TextoDesenhado(int pColuna, int pLinha) const
{
    const QString texto = GridEntSai->Cells(pColuna, pLinha);
    if (pLinha < 1 || pColuna < 5 || pColuna > 7 || !texto.isEmpty())
        return texto;
    const int casas = pColuna == 5 ? m_parametros->DecimaisQtdeEnt : m_parametros->DecimaisVlrEnt;
    return u"0,"_s + QString(casas, u'0');
}

bool TFMovEnSai::GridEntSaiSelectCell(int pColuna, int pLinha)
{
    Q_UNUSED(pColuna);
    if (MValidando_Linha || (MOpcao != u"I" && MOpcao != u"A"))
        return true;
    if (pLinha != MRow && !GridEntSai->Cells(1, MRow).trimmed().isEmpty()) {
        if (!FValidaLinha(MRow))
            return false;
    }
    MRow = pLinha;
    const QString cod = GridEntSai->Cells(1, pLinha).trimmed();
    if (!cod.isEmpty() && cod.size() < 7) {
        TQueryBdeDbExpress comp(vConexao);
        comp.SQL(u"SELECT ESTOQUE, QUANTBLOQUEADA, PRECOCUSTO FROM COMPPROD WHERE CODPROD = :P "
                 "AND CODEMPRESA = :E AND CODGRADE = :G"_s);
        comp.ParamByName(u"P"_s).AsString(cod);
        comp.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
        comp.ParamByName(u"G"_s).AsString(grade(pLinha));
        comp.Open();
        if (!comp.IsEmpty()) {
            const double estoque = comp.FieldByName(u"ESTOQUE"_s).AsFloat();
            LbPrecoCusto->setText(formata(MMascFloat, comp.FieldByName(u"PRECOCUSTO"_s).AsFloat()));
            LbEstoqProd->setText(
                formata(MMascFloat, estoque - comp.FieldByName(u"QUANTBLOQUEADA"_s).AsFloat()));
            LbEstoqAtProd->setText(formata(MMascFloat, estoque));
        }
    } else {
        for (QLabel *l : {LbPrecoCusto, LbEstoqProd, LbEstoqAtProd})
            l->setText(formata(MMascFloat, 0));
    }
    return true;
}

bool TFMovEnSai::FGridEditavel() const
{
    return GridEntSai->editTriggers() != QAbstractItemView::NoEditTriggers;
}

void TFMovEnSai::PHabilitaEdicaoGrid(bool pLigada)
{
    GridEntSai->setEnabled(true);
    GridEntSai->setEditTriggers(pLigada ? QAbstractItemView::AllEditTriggers
                                        : QAbstractItemView::NoEditTriggers);
}

bool TFMovEnSai::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == GridEntSai && pEvento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(pEvento);
        if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint()) {
            bool aceita = true;
            protegido(this, [&] {
                aceita = GridEntSaiKeyPress(GridEntSai->currentColumn(), tecla->text().at(0));
            });
            if (!aceita)
                return true;
        }
    }
    return QWidget::eventFilter(pObjeto, pEvento);
}

// ---------------------------------------------------------------------------------------------
// Rows

QString TFMovEnSai::sqlProduto(const QString &pCondicao) const
{
    // Databases before the standard kits have no KITPADRAO: no product there is a kit.
    return u"SELECT P.CODPROD, P.DESCRICAO, P.REFERENCIA, P.UNIDADESAIDA, P.UNIDADEENT, "
           "P.FATORCONVERSAO, P.MULTDIVIDE, P.GRADE, P.TIPOPROD, P.CONTROLELOTE, "
           "P.CONTROLESERIE, P.CODPRODBAIXA, P.FATORCONVBAIXA, P.MULTDIVBAIXA, "
           "P.PRINCIPALFORNEC, P.ATIVO, P.PRODBLOQUEADO, "_s
           + (m_temKitPadrao ? u"(SELECT COUNT(*) FROM KITPADRAO K WHERE K.CODKIT = P.CODPROD)"_s
                             : u"0"_s)
           + u" AS EHKIT FROM PRODUTO P WHERE "_s + pCondicao;
}

TFMovEnSai::TProdutoMovEnSai TFMovEnSai::produtoDaConsulta(TQueryBdeDbExpress &pConsulta) const
{
    TProdutoMovEnSai p;
    const auto texto = [&](int pCampo) { return pConsulta.Fields(pCampo).AsString().trimmed(); };
    p.Achou = true;
    p.CodProd = texto(0);
    p.Descricao = texto(1);
    p.Referencia = texto(2);
    p.UnidadeSaida = texto(3);
    p.UnidadeEnt = texto(4);
    p.FatorConversao = pConsulta.Fields(5).AsFloat();
    p.MultDivide = texto(6);
    p.Grade = pConsulta.Fields(7).AsInteger();
    p.TipoProd = texto(8);
    p.ControleLote = texto(9);
    p.ControleSerie = texto(10);
    p.CodProdBaixa = texto(11);
    p.FatorConvBaixa = pConsulta.Fields(12).AsFloat();
    p.MultDivBaixa = texto(13);
    p.PrincipalFornec = texto(14);
    p.Ativo = texto(15);
    p.ProdBloqueado = texto(16);
    p.Kit = pConsulta.Fields(17).AsInteger() > 0;
    return p;
}

void TFMovEnSai::preCarregaProdutos()
{
    QStringList codigos;
    for (int r = 1; r < GridEntSai->RowCount(); ++r) {
        QString cod = GridEntSai->Cells(1, r).trimmed();
        if (cod.isEmpty())
            continue;
        if (cod.size() < 6)
            cod = funcoes::StrZero(cod, 6);
        if (!codigos.contains(cod))
            codigos << cod;
    }
    constexpr qsizetype lote = 100;
    for (qsizetype inicio = 0; inicio < codigos.size(); inicio += lote) {
        const QStringList parte = codigos.mid(inicio, lote);
        QStringList marcas;
        for (qsizetype k = 0; k < parte.size(); ++k)
            marcas << u":C%1"_s.arg(k);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(sqlProduto(u"P.CODPROD IN ("_s + marcas.join(u", "_s) + u")"_s));
        for (qsizetype k = 0; k < parte.size(); ++k)
            qry.ParamByName(u"C%1"_s.arg(k)).AsString(parte.at(k));
        for (qry.Open(); !qry.Eof(); qry.Next()) {
            const TProdutoMovEnSai p = produtoDaConsulta(qry);
            m_cache->produtos.insert(p.CodProd, p);
        }
    }
}

TFMovEnSai::TProdutoMovEnSai TFMovEnSai::leProduto(const QString &pCodProd)
{
    if (pCodProd.trimmed().isEmpty())
        return {};
    if (m_cache) {
        const auto achado = m_cache->produtos.constFind(pCodProd.trimmed());
        if (achado != m_cache->produtos.cend())
            return *achado;
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sqlProduto(u"(P.CODPROD = :PCODPROD)"_s));
    qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd.trimmed());
    qry.Open();
    if (qry.IsEmpty())
        return {};
    const TProdutoMovEnSai p = produtoDaConsulta(qry);
    if (m_cache)
        m_cache->produtos.insert(p.CodProd, p);
    return p;
}

QString TFMovEnSai::grade(int pLinha) const
{
    const QString g = GridEntSai->Cells(4, pLinha).left(4).trimmed();
    return g.isEmpty() ? u"0000"_s : funcoes::StrZero(g, 4);
}

QString TFMovEnSai::gradeEstoque(const TProdutoMovEnSai &pProduto, const QString &pCodGrade) const
{
    return pProduto.Grade < 1 || pProduto.Grade == 2 ? u"0000"_s : pCodGrade;
}

double TFMovEnSai::quantidade(int pLinha) const
{
    double v = 0;
    if (!valorMovEnSai(GridEntSai->Cells(5, pLinha), v))
        throw EBase(
            u"Erro de quantidade na linha %1: \"%2\" não é um valor numérico válido."_s.arg(pLinha)
                .arg(GridEntSai->Cells(5, pLinha)));
    return v;
}

double TFMovEnSai::preco(int pLinha) const
{
    double v = 0;
    return valorMovEnSai(GridEntSai->Cells(6, pLinha), v) ? v : 0;
}

QString TFMovEnSai::formata(const QString &pMascara, double pValor) const
{
    return formataBrasilMovEnSai(pMascara, pValor);
}

int TFMovEnSai::ultimaLinhaComCodigo() const
{
    int ultima = 0;
    for (int r = 1; r < GridEntSai->RowCount(); ++r)
        if (!GridEntSai->Cells(1, r).trimmed().isEmpty())
            ultima = r;
    return ultima;
}

void TFMovEnSai::removeLinha(int pLinha)
{
    const QSignalBlocker bloqueio(GridEntSai);
    for (int r = pLinha; r < GridEntSai->RowCount() - 1; ++r)
        for (int c = 0; c < GridEntSai->ColCount(); ++c)
            GridEntSai->setCells(c, r, GridEntSai->Cells(c, r + 1));
    if (GridEntSai->RowCount() > 2)
        GridEntSai->setRowCount(GridEntSai->RowCount() - 1);
    else
        for (int c = 0; c < GridEntSai->ColCount(); ++c)
            GridEntSai->setCells(c, 1, QString());
}

bool TFMovEnSai::FValidaProdutoDigitado(int pLinha, bool pMensagens)
{
    QString cod = GridEntSai->Cells(1, pLinha).trimmed();
    if (cod.isEmpty())
        return true;
    if (cod.size() < 6)
        cod = funcoes::StrZero(cod, 6);
    const auto recusa = [&](const QString &pMensagem) {
        if (pMensagens)
            TMessageUtil::Alerta(pMensagem);
        return false;
    };
    const QString digitado = GridEntSai->Cells(1, pLinha).trimmed();
    if (MClicouOK) {
        // At Ok the product must still exist, be active and move stock of its own.
        const TProdutoMovEnSai p = leProduto(cod);
        if (!p.Achou || p.Ativo == u"N")
            return recusa(u"Código não cadastrado!"_s);
        if (p.Kit)
            return recusa(u"O produto "_s + p.Descricao
                          + u" é um kit e não pode haver movimentação do estoque!"_s + u"\r"_s
                          + u"A movimentação deve ser feita apenas para seu(s) componente(s)."_s);
        if (p.TipoProd == u"S")
            return recusa(u"Não é possível movimentar estoque de produto do tipo serviço."_s);
        if ((p.MultDivide == u"M" || p.MultDivide == u"D") && p.FatorConversao == 0)
            return recusa(u"Este produto possui fator de conversão e o mesmo encontra-se zerado.\r"
                          "Esta movimentação não pode ser feita para este produto."_s);
        if (p.ProdBloqueado == u"S")
            return recusa(u"Produto bloqueado para movimentação!"_s);
        GridEntSai->setCells(1, pLinha, p.CodProd);
        if (GridEntSai->Cells(2, pLinha).isEmpty())
            GridEntSai->setCells(2, pLinha, p.Descricao);
        return true;
    }
    const TProdutoDaoImpl dao(vConexao);
    std::optional<TProduto> produto = dao.FRetorna(cod, funcoes::CodEmpresaAtual, false, true);
    QString descricaoDaLista;
    if (!produto && !MClicouOK && gridReferenciaRepetida()) {
        // A reference several products share: the user picks one of them.
        TFPesqReferencia lista(vConexao, this);
        if (lista.FReferenciaRepetida(funcoes::CodEmpresaAtual, digitado)) {
            QString referencia = digitado;
            lista.PLocalizadaRefRepetida(funcoes::CodEmpresaAtual, referencia);
            const QString escolhido = lista.RetornaProduto();
            if (escolhido.isEmpty())
                return false;
            produto = dao.FRetorna(escolhido, funcoes::CodEmpresaAtual, false, true);
            if (pLinha == GridEntSai->RowCount() - 1) {
                lista.MVerPreco = m_parametros->InfPCustoEntSai == u"S";
                lista.PGridReferencia(*GridEntSai);
            }
            descricaoDaLista = PesqReferencia::vDescricaoReferencia;
            PesqReferencia::vDescricaoReferencia.clear();
        }
    }
    if (!produto || produto->Codprod.trimmed().isEmpty())
        return recusa(u"Código não cadastrado!"_s);
    // The shared product check of stock movements (inactive, blocked, kit).
    QString motivo;
    if (!TEntradaProdutosBO(vConexao).ValidaProduto(
            &*produto, [&motivo](const QString &pMensagem) { motivo = pMensagem; }))
        return recusa(motivo);
    const TProdutoMovEnSai p = leProduto(produto->Codprod);
    if (p.Kit)
        return recusa(u"O produto "_s + p.Descricao
                      + u" é um Kit e não pode haver movimentação do estoque!"_s + u"\r"_s
                      + u"A movimentação deve ser feita apenas para seu(s) componente(s)."_s);
    if (p.TipoProd == u"S")
        return recusa(u"Não é possível movimentar estoque de produto do tipo serviço."_s);
    if ((p.MultDivide == u"M" || p.MultDivide == u"D") && p.FatorConversao == 0)
        return recusa(u"Este produto possui fator de conversão e o mesmo encontra-se zerado.\r"
                      "Esta movimentação não pode ser feita para este produto."_s);
    GridEntSai->setCells(1, pLinha, p.CodProd);
    if (!descricaoDaLista.isEmpty())
        GridEntSai->setCells(2, pLinha, descricaoDaLista);
    if (GridEntSai->Cells(2, pLinha).isEmpty()) {
        GridEntSai->setCells(2, pLinha, p.Descricao);
        GridEntSai->setCells(8, pLinha, p.Referencia);
        GridEntSai->setCells(
            3, pLinha, FUsaUnidadeSaida() || p.FatorConversao == 0 ? p.UnidadeSaida : p.UnidadeEnt);
    }
    return true;
}

bool TFMovEnSai::gridReferenciaRepetida()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT GRIDREFREP FROM PARAPESQ"_s);
    qry.Open();
    return !qry.IsEmpty() && qry.Fields(0).AsString() == u"S";
}

bool TFMovEnSai::FProdutoGradeRepetido(const QString &pCodProd, const QString &pCodGrade,
                                       int pLinha)
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    for (int r = 1; r < GridEntSai->RowCount(); ++r) {
        if (r == pLinha)
            continue;
        if (GridEntSai->Cells(1, r).trimmed() == pCodProd.trimmed() && grade(r) == pCodGrade) {
            TMessageUtil::Alerta(u"Produto já registrado com a grade "_s + pCodGrade
                                 + u" para esta movimentação!"_s);
            return true;
        }
    }
    return false;
}

bool TFMovEnSai::FProdutoRepetido(const QString &pCodProd, int pLinha)
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    const QString cod = funcoes::StrZero(pCodProd.trimmed(), 6);
    for (int r = 1; r < GridEntSai->RowCount(); ++r) {
        if (r == pLinha)
            continue;
        const QString codLinha = GridEntSai->Cells(1, r).trimmed();
        if (codLinha.isEmpty())
            continue;
        const bool baixaNele = MBaixaEntradaProdBaixa && leProduto(codLinha).CodProdBaixa == cod;
        if (codLinha != cod && !baixaNele)
            continue;
        if (baixaNele) {
            TMessageUtil::Alerta(
                u"Já existe produto que faz movimentação para o produto informado!"_s);
            return true;
        }
        if (leProduto(cod).Grade != 0)
            return false;
        TMessageUtil::Alerta(u"Produto já registrado para esta movimentação!"_s);
        return true;
    }
    return false;
}

bool TFMovEnSai::FValidaGrades()
{
    for (int r = 1; r < GridEntSai->RowCount(); ++r) {
        const QString cod = GridEntSai->Cells(1, r).trimmed();
        if (cod.isEmpty())
            continue;
        if (leProduto(cod).Grade != 0 && !GridEntSai->Cells(2, r).isEmpty()
            && GridEntSai->Cells(4, r).trimmed().isEmpty()) {
            TMessageUtil::Alerta(u"Produto "_s + cod + u" está sem Grade Selecionada!"_s);
            return false;
        }
    }
    return true;
}

bool TFMovEnSai::FValidaEstoque(const QString &pCodProd, int pLinha, double pQuantidade)
{
    if (m_parametros->ValidarEstoque != u"S")
        return true;
    const TProdutoMovEnSai p = leProduto(pCodProd);
    const QString operacao = MOpcao == u"E" ? u"exclusão"_s : u"movimentação"_s;
    QString codGrade = gradeEstoque(p, grade(pLinha));
    QString codEstoque = p.CodProd;
    double q = pQuantidade;
    if (!p.CodProdBaixa.isEmpty()) {
        if (p.FatorConvBaixa != 0) {
            codEstoque = p.CodProdBaixa;
            q = p.MultDivBaixa == u"D" ? q / p.FatorConvBaixa : q * p.FatorConvBaixa;
        } else {
            TMessageUtil::Erro(
                u"ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão informou o "
                "fator de conversão. O sistema dará a baixa no produto PRINCIPAL"_s);
        }
    }
    TQueryBdeDbExpress comp(vConexao);
    comp.SQL(u"SELECT ESTOQUE, QUANTBLOQUEADA, ESTOQUEDISPONIVEL FROM COMPPROD WHERE "
             "CODPROD = :PCodProd AND CODEMPRESA = :PCodEmpresa AND CODGRADE = :PCodGrade"_s);
    comp.ParamByName(u"PCodProd"_s).AsString(codEstoque);
    comp.ParamByName(u"PCodEmpresa"_s).AsString(funcoes::CodEmpresaAtual);
    comp.ParamByName(u"PCodGrade"_s).AsString(codGrade);
    comp.Open();
    double disponivel = 0;
    if (!comp.IsEmpty())
        disponivel = MEstoqueEmTransito ? comp.FieldByName(u"ESTOQUEDISPONIVEL"_s).AsFloat()
                                        : comp.FieldByName(u"ESTOQUE"_s).AsFloat()
                                              - comp.FieldByName(u"QUANTBLOQUEADA"_s).AsFloat();
    const auto r0 = [](double v) { return funcoes::ArredondaMascara(0, v); };
    const QString tipo = TipoMov->text();
    // What this very document already took out counts as available again.
    TQueryBdeDbExpress doc(vConexao);
    doc.SQL(u"SELECT TIPOMOV, QUANTIDADE FROM MVENTSAI WHERE CODEMPRESA = :E AND "
            "DT_MOVIMENTO = :D AND DOCUMENTO = :N AND CODPROD = :P AND CODGRADE = :G"_s);
    doc.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    doc.ParamByName(u"D"_s).AsDate(dataMovEnSai(Dt_Movimento->text()));
    doc.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
    doc.ParamByName(u"P"_s).AsString(codEstoque);
    doc.ParamByName(u"G"_s).AsString(codGrade);
    doc.Open();
    double saidaNoDoc = 0, entradaNoDoc = 0;
    bool temSaida = false, temEntrada = false;
    for (; !doc.Eof(); doc.Next()) {
        if (doc.FieldByName(u"TIPOMOV"_s).AsString().trimmed() == u"S") {
            temSaida = true;
            saidaNoDoc += doc.FieldByName(u"QUANTIDADE"_s).AsFloat();
        } else if (doc.FieldByName(u"TIPOMOV"_s).AsString().trimmed() == u"E") {
            temEntrada = true;
            entradaNoDoc += doc.FieldByName(u"QUANTIDADE"_s).AsFloat();
        }
    }
    const QString valor = u"###,###,##0.00"_s;
    if (temSaida && tipo == u"S") {
        if (r0(saidaNoDoc + disponivel) <= 0) {
            TMessageUtil::Informacao(u"Não há estoque para este produto!"_s);
            return false;
        }
        if (r0(q) <= r0(saidaNoDoc + disponivel))
            return true;
        TMessageUtil::Alerta(u"Estoque do produto "_s + codEstoque + u" insuficiente!"_s);
        return false;
    }
    if (temEntrada && tipo == u"E" && MOpcao != u"I") {
        if (disponivel - entradaNoDoc + q < 0) {
            TMessageUtil::Informacao(u"A quantidade máxima permitida para a alteração do produto "_s
                                     + codEstoque + u" - "_s + p.Descricao + u" é "_s
                                     + formata(valor, disponivel)
                                     + u" pois o mesmo já sofreu Movimentação."_s);
            return false;
        }
        return true;
    }
    if (tipo != u"S")
        return true;
    if (disponivel > 0) {
        if (r0(q) <= r0(disponivel))
            return true;
        TMessageUtil::Alerta(u"Estoque do produto "_s + codEstoque + u" - "_s + p.Descricao
                             + u" não é suficiente para "_s + operacao + u" do documento."_s
                             + u"\r"_s + u"Estoque disponível: "_s + formata(valor, disponivel)
                             + u"."_s + u"\r"_s + u"Quantidade informada na "_s + operacao
                             + u" do documento: "_s + formata(valor, pQuantidade) + u"."_s);
        return false;
    }
    TMessageUtil::Informacao(u"Não há estoque para este produto!"_s);
    return false;
}

bool TFMovEnSai::FValidaLinha(int pLinha)
{
    if (pLinha < 1 || pLinha >= GridEntSai->RowCount())
        return true;
    const QString tipo = TipoMov->text();
    QString cod = GridEntSai->Cells(1, pLinha).trimmed();
    if (cod.isEmpty())
        return true;
    MValidando_Linha = true;
    const auto fim = [this](bool pResultado) {
        MValidando_Linha = false;
        return pResultado;
    };
    // Code.
    if (!FValidaProdutoDigitado(pLinha, true))
        return fim(false);
    cod = GridEntSai->Cells(1, pLinha).trimmed();
    const TProdutoMovEnSai p = leProduto(cod);
    // Grade.
    if (p.Grade == 0 || p.Grade == 2) {
        GridEntSai->setCells(4, pLinha, g_gradePadraoMovEnSai);
    } else if (p.Grade == 1 || p.Grade == 3) {
        const QString g = GridEntSai->Cells(4, pLinha).left(4).trimmed();
        if (!g.isEmpty()) {
            TQueryBdeDbExpress pg(vConexao);
            pg.SQL(u"SELECT G.DESCRICAO FROM PRODGRADE P LEFT JOIN GRADE G ON G.CODGRADE = "
                   "P.CODGRADE WHERE P.CODPROD = :PCodProd AND P.CODGRADE = :PCodGrade AND "
                   "P.ATIVA = 'S'"_s);
            pg.ParamByName(u"PCodProd"_s).AsString(cod);
            pg.ParamByName(u"PCodGrade"_s).AsString(funcoes::StrZero(g, 4));
            pg.Open();
            if (pg.IsEmpty()) {
                TMessageUtil::Informacao(u"Grade não cadastrada para este produto!"_s);
                GridEntSai->setCells(4, pLinha, QString());
                return fim(false);
            }
        }
    }
    if (FProdutoGradeRepetido(cod, grade(pLinha), pLinha))
        return fim(false);
    if (p.Grade == 0 && FProdutoRepetido(cod, pLinha))
        return fim(false);
    // Quantity.
    const double q = quantidade(pLinha);
    if (tipo == u"S" && FProdutoControlaLote(cod)) {
        const std::optional<TField> lote = [&]() -> std::optional<TField> {
            for (cdsLotes->First(); !cdsLotes->Eof(); cdsLotes->Next())
                if (cdsLotes->FieldByName(u"codProd"_s).AsString() == cod)
                    return cdsLotes->FieldByName(u"lote"_s);
            return std::nullopt;
        }();
        if (lote) {
            const double saldo = FSaldoLote(funcoes::CodEmpresaAtual, cod, lote->AsString());
            if (q > saldo) {
                TMessageUtil::Alerta(
                    u"Quantidade lançada é maior que a quantidade disponível no Lote.\rTotal "
                    "disponível no lote: "_s
                    + formata(MMascInteger, saldo) + u"."_s + u"\r"_s
                    + u"Quantidade informada no documento: "_s + GridEntSai->Cells(5, pLinha)
                    + u"."_s);
                return fim(false);
            }
        }
    }
    if (FProdutoControlaSerie(cod)) {
        const int n = FQuantidadeSeries(cod);
        if (funcoes::ArredondaMascara(0, n) > funcoes::ArredondaMascara(0, q)) {
            TMessageUtil::Informacao(u"Este produto já possui "_s + QString::number(n)
                                     + u" nº(s) de série digitado(s)."_s + u"\r"_s
                                     + u"Sua quantidade mínima é : "_s + QString::number(n) + u"."_s
                                     + u"\r"_s
                                     + u"Para alterar a quantidade do produto, exclua primeiro "
                                       "a(s) série(s) digitada(s)."_s);
            return fim(false);
        }
    }
    if (tipo == u"S" || (tipo == u"E" && MOpcao == u"A")) {
        if (!FValidaEstoque(cod, pLinha, q))
            return fim(false);
    }
    if (std::abs(q) <= 0.001) {
        TMessageUtil::Alerta(u"Quantidade não pode ficar em branco!"_s);
        GridEntSai->setCells(5, pLinha, formata(MMascInteger, 0));
        return fim(false);
    }
    GridEntSai->setCells(5, pLinha, formata(MMascInteger, q));
    // Price.
    double pr = preco(pLinha);
    if (m_parametros->InfPCustoEntSai == u"S" || tipo == u"C") {
        if (pr <= 0) {
            TMessageUtil::Alerta(u"Preço não pode ficar em branco!"_s);
            return fim(false);
        }
    } else {
        // The average price after the product's last movement up to the movement date.
        double medio = 0, estoque = 0, custo = 0;
        TQueryBdeDbExpress mvGeral(vConexao);
        funcoes::SaldoAnteriorMvGeral(mvGeral, funcoes::CodEmpresaAtual, cod, grade(pLinha),
                                      Dt_Movimento->text(), medio, estoque, custo);
        pr = medio;
    }
    GridEntSai->setCells(6, pLinha, formata(MMascFloat, pr));
    GridEntSai->setCells(7, pLinha, formata(MMascFloat, pr * q));
    // Lot.
    if (!FConfereLote(cod, pLinha))
        return fim(false);
    return fim(true);
}

// ---------------------------------------------------------------------------------------------
// Posting

bool TFMovEnSai::dataBloqueada() const
{
    const QDate data = dataMovEnSai(Dt_Movimento->text());
    return data.isValid() && m_parametros->DtMovBloqueio.isValid()
           && m_parametros->DtMovBloqueio >= data;
}

QString TFMovEnSai::dataSql() const
{
    return Dt_Movimento->text().trimmed();
}

bool TFMovEnSai::usaIntegracao()
{
    if (m_cache && m_cache->integracao)
        return *m_cache->integracao;
    const bool usa = [this] {
        TQueryBdeDbExpress cad(vConexao);
        cad.SQL(u"SELECT USARINTEG FROM PARACAD"_s);
        cad.Open();
        if (cad.IsEmpty() || cad.FieldByName(u"USARINTEG"_s).AsString() != u"S")
            return false;
        if (!cad.CampoExiste(u"PARAINT"_s, u"IMPENTRADAS_SAIDAS"_s))
            return false;
        TQueryBdeDbExpress integ(vConexao);
        integ.SQL(u"SELECT IMPENTRADAS_SAIDAS FROM PARAINT"_s);
        integ.Open();
        return !integ.IsEmpty() && integ.FieldByName(u"IMPENTRADAS_SAIDAS"_s).AsString() == u"S";
    }();
    if (m_cache)
        m_cache->integracao = usa;
    return usa;
}

bool TFMovEnSai::usaLog()
{
    if (m_cache && m_cache->log)
        return *m_cache->log;
    const bool usa = funcoes::UsaLogMovimentacao(vConexao);
    if (m_cache)
        m_cache->log = usa;
    return usa;
}

QString TFMovEnSai::CodigoTipoMovGeral(const QString &pTipo)
{
    if (pTipo == u"E")
        return u"05"_s;
    if (pTipo == u"C")
        return u"13"_s;
    if (pTipo == u"S")
        return u"54"_s;
    return {};
}

QString TFMovEnSai::FCodigoTipoMovGeral() const
{
    return CodigoTipoMovGeral(TipoMov->text().trimmed());
}

bool TFMovEnSai::BtOkClick()
{
    m_cache = std::make_unique<TCacheGravacao>(vConexao);
    struct TFimCache
    {
        std::unique_ptr<TCacheGravacao> &cache;
        ~TFimCache() { cache.reset(); }
    } fimCache{m_cache};
    preCarregaProdutos();
    BtOK->setEnabled(false);
    // The last row without a code does not count.
    const int ultima = GridEntSai->RowCount() - 1;
    if (ultima > 1 && GridEntSai->Cells(1, ultima).trimmed().isEmpty()) {
        const QSignalBlocker bloqueio(GridEntSai);
        GridEntSai->setRowCount(ultima);
    }
    if (!FValidaGrades() || !FValidaTipoMov()) {
        BtOK->setEnabled(true);
        return false;
    }
    if (GridEntSai->Cells(2, 1).trimmed().isEmpty()) {
        TMessageUtil::Alerta(
            u"Atenção!\rÉ necessário ao menos um item selecionado para movimentação!"_s,
            GridEntSai);
        BtOK->setEnabled(true);
        return false;
    }
    MClicouOK = true;
    if (MOpcao != u"I" && MOpcao != u"A") {
        BtOK->setEnabled(true);
        return false;
    }

    for (int r = 1; r < GridEntSai->RowCount(); ++r) {
        if (!FValidaLinha(r)) {
            BtOK->setEnabled(true);
            return false;
        }
        const QString cod = GridEntSai->Cells(1, r).trimmed();
        if (!cod.isEmpty() && FProdutoControlaSerie(cod)
            && FQuantidadeSeries(cod) != funcoes::ArredondaMascara(0, quantidade(r))) {
            TMessageUtil::Alerta(u"Números de série do produto "_s + cod
                                 + u" não conferem com a quantidade informada."_s);
            BtOK->setEnabled(true);
            return false;
        }
    }
    if (dataBloqueada()) {
        TMessageUtil::Alerta(
            u"Atenção!\rA data da movimentação atual está inferior a data do "
            "fechamento de estoque.\rO sistema não irá gravar esta movimentação."_s);
        PCancelaOperacao();
        return false;
    }
    // Every write of the posting in one transaction; no question waits while it is open.
    QString erro;
    QStringList avisos;
    try {
        TEscopoTransacao transacao(vConexao);
        PRecalculaTotal();
        PGravaSeries();
        for (int r = 1; r < GridEntSai->RowCount(); ++r)
            if (!GridEntSai->Cells(1, r).trimmed().isEmpty())
                gravaItem(r, avisos);
        if (MOpcao == u"I" && TipoMov->text() == u"C") {
            double total = 0;
            valorMovEnSai(TotalGeral->text(), total);
            PGravaCaixaCompra(total, false);
        }
        PConfereGravacao();
        transacao.Confirma();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    for (const QString &aviso : avisos)
        TMessageUtil::Alerta(aviso);
    if (!erro.isEmpty()) {
        if (MOpcao == u"I")
            TMessageUtil::Alerta(u"Atenção: Ocorreu o seguinte erro no banco de dados durante a "
                                 "inclusão:\r"_s
                                 + erro + u"\r"_s + u"Toda gravação será cancelada!"_s);
        else
            TMessageUtil::Alerta(u"Atenção: Ocorreu o seguinte erro no banco de dados durante a "
                                 "alteração:\r"_s
                                 + erro + u"\r"_s + u"Toda gravação será cancelada"_s);
        BtOK->setEnabled(true);
        return false;
    }
    PLimpaSeries(u"*"_s);
    const QString opcao = MOpcao;
    PPreparaOpcao();
    MOpcao = opcao;
    MClicouOK = false;
    return true;
}

void TFMovEnSai::gravaItem(int pLinha, QStringList &pAvisos)
{
    const QString cod = GridEntSai->Cells(1, pLinha).trimmed();
    const QString codGrade = grade(pLinha);
    const QString tipo = TipoMov->text().trimmed();
    const double q = quantidade(pLinha);
    if (!(q > 0.001))
        throw EBase(u"Quantidade não pode ficar em branco!"_s);
    if (MOpcao == u"I" && FProdutoControlaLote(cod)) {
        bool achou = false;
        for (cdsLotes->First(); !cdsLotes->Eof(); cdsLotes->Next())
            achou = achou || cdsLotes->FieldByName(u"codProd"_s).AsString() == cod;
        if (!achou) {
            const TProdutoMovEnSai p = leProduto(cod);
            throw EBase(u"O lote do produto "_s + p.CodProd + u" - "_s + p.Descricao
                        + u" não foi informado!"_s);
        }
    }
    const QDate data = dataMovEnSai(Dt_Movimento->text());
    // An inclusion's document was found new when its header was accepted.
    QString opcaoI = u"I"_s;
    if (MOpcao != u"I") {
        const ColunasDao::TConsulta consulta(
            vConexao, u"SELECT QUANTIDADE, VALORUNIT FROM MVENTSAI WHERE CODEMPRESA = :E AND "
                      "DT_MOVIMENTO = :D AND TIPOMOV = :T AND DOCUMENTO = :N AND CODPROD = :P AND "
                      "CODGRADE = :G"_s);
        TQueryBdeDbExpress &existe = *consulta;
        existe.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
        existe.ParamByName(u"D"_s).AsDate(data);
        existe.ParamByName(u"T"_s).AsString(tipo);
        existe.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
        existe.ParamByName(u"P"_s).AsString(cod);
        existe.ParamByName(u"G"_s).AsString(codGrade);
        existe.Open();
        opcaoI = existe.IsEmpty() ? u"I"_s : u"A"_s;
        existe.Close();
    }
    const ColunasDao::TConsulta consulta(
        vConexao,
        opcaoI == u"I"
            ? u"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
              "CODGRADE, QUANTIDADE, VALORUNIT) VALUES (:E, :D, :T, :N, :P, :G, :Q, :V)"_s
            : u"UPDATE MVENTSAI SET QUANTIDADE = :Q, VALORUNIT = :V WHERE CODEMPRESA = :E AND "
              "DT_MOVIMENTO = :D AND TIPOMOV = :T AND DOCUMENTO = :N AND CODPROD = :P AND "
              "CODGRADE = :G"_s);
    TQueryBdeDbExpress &grava = *consulta;
    grava.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    grava.ParamByName(u"D"_s).AsDate(data);
    grava.ParamByName(u"T"_s).AsString(tipo);
    grava.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
    grava.ParamByName(u"P"_s).AsString(cod);
    grava.ParamByName(u"G"_s).AsString(codGrade);
    grava.ParamByName(u"Q"_s).AsFloat(q);
    grava.ParamByName(u"V"_s).AsFloat(preco(pLinha));
    grava.ExecSql();
    gravaLog(funcoes::CodEmpresaAtual + data.toString(funcoes::FormatoDataCurta) + tipo
                 + Documento->text().trimmed() + cod + codGrade,
             MOpcao);
    gravaIntegracaoMvEntSai(pLinha, MOpcao == u"I" ? u"MVENTSAI"_s : u"MvEntSai"_s, opcaoI);
    PGravaEstoqueItem(cod, codGrade, MOpcao == u"I" ? u"I"_s : opcaoI, preco(pLinha),
                      FConverteQuantidade(cod, tipo, q), pAvisos);
    PGravaLotesItem(pLinha);
}

void TFMovEnSai::gravaLog(const QString &pChave, const QString &pAcao)
{
    if (usaLog())
        funcoes::GravaMovLog(vConexao, u"MvEntSai"_s, pChave, pAcao, QString());
}

void TFMovEnSai::gravaIntegracao(const QString &pTabela, const QString &pChave,
                                 const QString &pAcao, TQueryBdeDbExpress &pOrigem)
{
    const ColunasDao::TConsulta destino(
        vConexao, u"INSERT INTO MVINTEG (DT_MOVIMENTO, ACAO, TABELA, ALIAS, CHAVE, CAMPO1, "
                  "CAMPO2, CAMPO3, CAMPO4) VALUES (:Data, :Acao, :Tabela, :Alias, :Chave, "
                  ":Campo1, :Campo2, :Campo3, :Campo4)"_s);
    funcoes::GravaMvIntegQuery(pTabela, pChave, pAcao, *destino, pOrigem);
}

void TFMovEnSai::gravaIntegracaoMvEntSai(int pLinha, const QString &pTabela, const QString &pAcao)
{
    if (!usaIntegracao())
        return;
    const QString chave = funcoes::CodEmpresaAtual + u";"_s + Dt_Movimento->text() + u";"_s
                          + TipoMov->text() + u";"_s + Documento->text().trimmed() + u";"_s
                          + GridEntSai->Cells(1, pLinha).trimmed() + u";"_s + grade(pLinha)
                          + u";"_s;
    const ColunasDao::TConsulta consulta(
        vConexao, u"SELECT * FROM MVENTSAI WHERE CODEMPRESA = :E AND DT_MOVIMENTO = :D AND "
                  "TIPOMOV = :T AND DOCUMENTO = :N AND CODPROD = :P AND CODGRADE = :G"_s);
    TQueryBdeDbExpress &origem = *consulta;
    origem.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    origem.ParamByName(u"D"_s).AsDate(dataMovEnSai(Dt_Movimento->text()));
    origem.ParamByName(u"T"_s).AsString(TipoMov->text());
    origem.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
    origem.ParamByName(u"P"_s).AsString(GridEntSai->Cells(1, pLinha).trimmed());
    origem.ParamByName(u"G"_s).AsString(grade(pLinha));
    origem.Open();
    gravaIntegracao(pTabela, chave, pAcao, origem);
}

void TFMovEnSai::PGravaEstoqueItem(const QString &pCodProd, const QString &pCodGrade,
                                   const QString &pAcao, double pPreco, double pQuantidade,
                                   QStringList &pAvisos)
{
    const TProdutoMovEnSai p = leProduto(pCodProd);
    const QString baixa = FBaixaOutroProduto(pCodProd) ? u"S"_s : u"N"_s;
    const QString codGrade = gradeEstoque(p, pCodGrade);
    const double custo = m_parametros->InfPCustoEntSai == u"S" ? pPreco : 0;
    std::optional<TStoredProcBdeDbExpress> procProprio;
    if (!m_cache) {
        procProprio.emplace(vConexao);
        procProprio->StoredProcName(u"PGRAVA_MVGERAL"_s);
    }
    TStoredProcBdeDbExpress &proc = m_cache ? m_cache->procMvGeral : *procProprio;
    bool gravou = false;
    try {
        gravou = funcoes::FGrava_MvGeral(
            proc, funcoes::CodEmpresaAtual, pCodProd, codGrade, Dt_Movimento->text(), u"A"_s,
            g_agenteMovEnSai, FCodigoTipoMovGeral(), Documento->text().trimmed(), pQuantidade,
            custo, 0, 0, QString(), QString(), u"N"_s, baixa, pAcao);
    } catch (const EBancoDados &e) {
        throw EBase(u"Não gravou o ítem \""_s + pCodProd
                    + u"\" no arquivo MvGeral, devido a ocorrência do seguinte erro:"_s + u"\r"_s
                    + QString::fromUtf8(e.what()));
    }
    if (!gravou)
        throw EBase(u"Não gravou o ítem \""_s + pCodProd
                    + u"\" no arquivo MvGeral, devido a ocorrência de um erro!"_s);
    if (!usaIntegracao())
        return;
    const ColunasDao::TConsulta consulta(
        vConexao,
        u"SELECT CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
        "DT_MOVIMENTO, TIPOMOV, ESTOQANT, PRECMEDANT, QUANTIDADE, PRECOCUSTO, PRECOMEDIO, NUMORD, "
        "TURNO FROM MVGERAL WHERE CODEMPRESA = :PCodEmpresa AND DOCUMENTO = :PDocumento AND "
        "CODPROD = :PCodProd AND CODGRADE = :PCodGrade AND DT_MOVIMENTO = :PMovimento AND TIPOMOV "
        "= :PTipoMov AND TIPOAGENTE = 'A' AND CODIGOAGENTE = '0000000000'"_s);
    TQueryBdeDbExpress &mv = *consulta;
    mv.ParamByName(u"PCodEmpresa"_s).AsString(funcoes::CodEmpresaAtual);
    mv.ParamByName(u"PDocumento"_s).AsString(Documento->text().trimmed());
    mv.ParamByName(u"PCodProd"_s).AsString(pCodProd);
    mv.ParamByName(u"PCodGrade"_s).AsString(codGrade);
    mv.ParamByName(u"PMovimento"_s).AsDate(dataMovEnSai(Dt_Movimento->text()));
    mv.ParamByName(u"PTipoMov"_s).AsString(FCodigoTipoMovGeral());
    mv.Open();
    if (!mv.IsEmpty() || pAcao == u"E") {
        const QString chave = QStringList{funcoes::CodEmpresaAtual,
                                          pCodProd,
                                          codGrade,
                                          Dt_Movimento->text(),
                                          u"A"_s,
                                          g_agenteMovEnSai,
                                          FCodigoTipoMovGeral(),
                                          Documento->text().trimmed()}
                                  .join(u';');
        gravaIntegracao(u"MVGERAL"_s, chave, pAcao, mv);
    } else {
        // Shown once the transaction has ended.
        pAvisos << u"Não achou o registro do MVGeral para o produto '"_s + pCodProd
                       + u"' desta entrada!"_s + u"\r"_s
                       + u"O sistema não irá gerar esta integração."_s;
    }
}

double TFMovEnSai::FConverteQuantidade(const QString &pCodProd, const QString &pTipo,
                                       double pQuantidade)
{
    if (pTipo == u"S" || FUsaUnidadeSaida())
        return pQuantidade;
    const TProdutoMovEnSai p = leProduto(pCodProd);
    if (!p.Achou || p.UnidadeSaida == p.UnidadeEnt || p.FatorConversao == 0)
        return pQuantidade;
    if (p.MultDivide == u"M")
        return pQuantidade * p.FatorConversao;
    if (p.MultDivide == u"D")
        return pQuantidade / p.FatorConversao;
    return pQuantidade;
}

bool TFMovEnSai::FUsaUnidadeSaida()
{
    if (m_cache && m_cache->unidadeSaida)
        return *m_cache->unidadeSaida;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT UN_SAIDA_PROD_FATOR_CONVERSAO FROM PARATLM"_s);
    qry.Open();
    const bool usa =
        !qry.IsEmpty() && qry.FieldByName(u"UN_SAIDA_PROD_FATOR_CONVERSAO"_s).AsString() == u"S";
    if (m_cache)
        m_cache->unidadeSaida = usa;
    return usa;
}

bool TFMovEnSai::FBaixaOutroProduto(const QString &pCodProd)
{
    const TProdutoMovEnSai p = leProduto(pCodProd);
    return !p.CodProdBaixa.isEmpty() && (TipoMov->text() != u"E" || MBaixaEntradaProdBaixa);
}

void TFMovEnSai::PGravaCaixaCompra(double pValor, bool pEstorno)
{
    const QString conta = m_parametros->ContaCompraUsado;
    if (conta.isEmpty())
        return;
    TQueryBdeDbExpress num(vConexao);
    num.SQL(u"EXECUTE PROCEDURE PGERANUMORD"_s);
    num.Open();
    const QString numOrd = funcoes::StrZero(num.FieldByName(u"NUM"_s).AsString().trimmed(), 12);
    const QString documento = Documento->text().trimmed();
    const QString historico = (pEstorno ? u"Ref. Estorno Compra: "_s : u"Ref. Compra Usado: "_s)
                              + documento + u" do dia "_s + Dt_Movimento->text();
    TQueryBdeDbExpress movimen(vConexao);
    movimen.SQL(u"SELECT * FROM MOVIMEN WHERE CODEMPRESA = :E AND NUMDOCORIG = :D"_s);
    movimen.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    movimen.ParamByName(u"D"_s).AsString(u"C"_s + documento);
    movimen.Open();
    TQueryBdeDbExpress saldos(vConexao);
    saldos.SQL(u"SELECT * FROM SALDOST"_s);
    saldos.Open();
    funcoes::LancaMovimentoCaixa(funcoes::CodEmpresaAtual, funcoes::DataMovimentoAtual, conta,
                                 historico, numOrd, pEstorno ? u"C"_s : u"D"_s, u"C"_s + documento,
                                 u"N"_s, pValor, movimen, saldos, funcoes::CodEmpresaAtual, u"N"_s,
                                 QString());
    if (usaIntegracao()) {
        TQueryBdeDbExpress origem(vConexao);
        origem.SQL(u"SELECT * FROM MOVIMEN WHERE NUMORD = :N"_s);
        origem.ParamByName(u"N"_s).AsString(numOrd);
        origem.Open();
        gravaIntegracao(u"MOVIMEN"_s, numOrd, u"I"_s, origem);
    }
}

void TFMovEnSai::PConfereGravacao()
{
    if (m_parametros->ChecaGrvEstEntSai != u"S")
        return;
    TQueryBdeDbExpress lista(vConexao);
    lista.SQL(u"SELECT CODPROD, QUANTIDADE FROM MVENTSAI WHERE CODEMPRESA = :E AND "
              "DT_MOVIMENTO = :D AND TIPOMOV = :T AND DOCUMENTO = :N"_s);
    lista.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    lista.ParamByName(u"D"_s).AsDate(dataMovEnSai(Dt_Movimento->text()));
    lista.ParamByName(u"T"_s).AsString(TipoMov->text());
    lista.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
    for (lista.Open(); !lista.Eof(); lista.Next()) {
        const QString cod = lista.FieldByName(u"CODPROD"_s).AsString().trimmed();
        // The stock row holds the quantity in stock units: compare it with the converted one.
        const double esperado =
            FConverteQuantidade(cod, TipoMov->text(), lista.FieldByName(u"QUANTIDADE"_s).AsFloat());
        UFuncoesEntrega::ValidaQuantidadeMovimentoEstoque(
            funcoes::CodEmpresaAtual, u"A"_s, g_agenteMovEnSai, cod, FCodigoTipoMovGeral(),
            Documento->text().trimmed(), esperado, FProdutoControlaSerie(cod), vConexao);
    }
}

bool TFMovEnSai::FExcluiItem(const QString &pCodProd, const QString &pCodGrade, bool pPergunta,
                             int pLinha)
{
    if (pPergunta && !TMessageUtil::Pergunta(u"Confirma exclusão deste item?"_s))
        return false;
    if (pLinha == 0 || GridEntSai->Cells(1, pLinha).trimmed().isEmpty())
        return false;
    if (MOpcao != u"I") {
        const QDate data = dataMovEnSai(Dt_Movimento->text());
        TQueryBdeDbExpress item(vConexao);
        item.SQL(u"SELECT QUANTIDADE, VALORUNIT FROM MVENTSAI WHERE CODEMPRESA = :E AND "
                 "DT_MOVIMENTO = :D AND TIPOMOV = :T AND DOCUMENTO = :N AND CODPROD = :P AND "
                 "CODGRADE = :G"_s);
        item.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
        item.ParamByName(u"D"_s).AsDate(data);
        item.ParamByName(u"T"_s).AsString(TipoMov->text());
        item.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
        item.ParamByName(u"P"_s).AsString(pCodProd);
        item.ParamByName(u"G"_s).AsString(pCodGrade);
        item.Open();
        if (!item.IsEmpty()) {
            const TProdutoMovEnSai p = leProduto(pCodProd);
            const QString codEstoque = p.CodProdBaixa.isEmpty() ? pCodProd : p.CodProdBaixa;
            TQueryBdeDbExpress mv(vConexao);
            mv.SQL(u"SELECT COUNT(*) FROM MVGERAL WHERE CODEMPRESA = :E AND DOCUMENTO = :N AND "
                   "CODPROD = :P AND CODGRADE = :G AND DT_MOVIMENTO = :D AND TIPOMOV = :M"_s);
            mv.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
            mv.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
            mv.ParamByName(u"P"_s).AsString(codEstoque);
            mv.ParamByName(u"G"_s).AsString(gradeEstoque(p, pCodGrade));
            mv.ParamByName(u"D"_s).AsDate(data);
            mv.ParamByName(u"M"_s).AsString(FCodigoTipoMovGeral());
            mv.Open();
            if (mv.Fields(0).AsInteger() == 0) {
                TMessageUtil::Informacao(
                    u"Atenção!!!\rA Exclusão deste ítem foi cancelada, pois o registro do mesmo "
                    "não foi localizado no MvGeral."_s);
                return false;
            }
            TQueryBdeDbExpress ser(vConexao);
            ser.SQL(u"SELECT COUNT(*) FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :M AND "
                    "DOCUMENTO = :N AND CODPROD = :P AND MOVATUAL = 'N'"_s);
            ser.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
            ser.ParamByName(u"M"_s).AsString(FCodigoTipoMovGeral());
            ser.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
            ser.ParamByName(u"P"_s).AsString(pCodProd);
            ser.Open();
            if (ser.Fields(0).AsInteger() > 0) {
                TMessageUtil::Informacao(u"Atenção!!!\rEste Produto não pode ser excluído, pois um "
                                         "ou mais de seus nºs de série já foram movimentados."_s);
                return false;
            }
            const double q = item.FieldByName(u"QUANTIDADE"_s).AsFloat();
            const double v = item.FieldByName(u"VALORUNIT"_s).AsFloat();
            QString erro;
            QStringList avisos;
            try {
                TEscopoTransacao transacao(vConexao);
                gravaIntegracaoMvEntSai(pLinha, u"MVENTSAI"_s, u"E"_s);
                TQueryBdeDbExpress apaga(vConexao);
                apaga.SQL(u"DELETE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :M AND "
                          "DOCUMENTO = :N AND CODPROD = :P"_s);
                apaga.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
                apaga.ParamByName(u"M"_s).AsString(FCodigoTipoMovGeral());
                apaga.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
                apaga.ParamByName(u"P"_s).AsString(pCodProd);
                apaga.ExecSql();
                PGravaEstoqueItem(pCodProd, pCodGrade, u"E"_s, v,
                                  FConverteQuantidade(pCodProd, TipoMov->text(), q), avisos);
                gravaLog(funcoes::CodEmpresaAtual + data.toString(funcoes::FormatoDataCurta)
                             + TipoMov->text() + Documento->text().trimmed() + pCodProd + pCodGrade,
                         u"E"_s);
                PExcluiLotes(funcoes::CodEmpresaAtual, pCodProd, QString());
                TQueryBdeDbExpress del(vConexao);
                del.SQL(u"DELETE FROM MVENTSAI WHERE CODEMPRESA = :E AND DT_MOVIMENTO = :D AND "
                        "TIPOMOV = :T AND DOCUMENTO = :N AND CODPROD = :P AND CODGRADE = :G"_s);
                del.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
                del.ParamByName(u"D"_s).AsDate(data);
                del.ParamByName(u"T"_s).AsString(TipoMov->text());
                del.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
                del.ParamByName(u"P"_s).AsString(pCodProd);
                del.ParamByName(u"G"_s).AsString(pCodGrade);
                del.ExecSql();
                transacao.Confirma();
            } catch (const std::exception &e) {
                erro = QString::fromUtf8(e.what());
            }
            if (!erro.isEmpty()) {
                TMessageUtil::Informacao(u"Atenção! Ocorreu o seguinte erro no banco de dados "
                                         "durante esta exclusão:\r"_s
                                         + erro + u"\r"_s + u"e, por isso, ela será Cancelada!"_s);
                PCancelaOperacao();
                return false;
            }
            for (const QString &aviso : avisos)
                TMessageUtil::Alerta(aviso);
        }
    }
    for (cdsLotes->First(); !cdsLotes->Eof();) {
        if (cdsLotes->FieldByName(u"codProd"_s).AsString() == pCodProd)
            cdsLotes->Delete();
        else
            cdsLotes->Next();
    }
    PLimpaSeries(pCodProd);
    removeLinha(pLinha);
    PRecalculaTotal();
    return true;
}

void TFMovEnSai::PExcluiMovimento()
{
    if (dataBloqueada()) {
        TMessageUtil::Alerta(
            u"Atenção!\rA data da movimentação atual está inferior a data do "
            "fechamento de estoque.\rO sistema não irá excluir esta movimentação."_s);
        PCancelaOperacao();
        return;
    }
    if (TipoMov->text() == u"E")
        for (int r = 1; r < GridEntSai->RowCount(); ++r)
            if (!GridEntSai->Cells(1, r).trimmed().isEmpty() && quantidade(r) != 0
                && !FValidaEstoque(GridEntSai->Cells(1, r).trimmed(), r, quantidade(r)))
                return;
    BtOK->setEnabled(false);
    BtImprime->setEnabled(false);
    if (!TMessageUtil::Pergunta(
            u"Confirma a exclusão deste movimento e de todos os seus itens?"_s)) {
        TMessageUtil::Alerta(u"Para excluir um item pressione <DEL> sobre o mesmo."_s);
        BtCancelar->setEnabled(true);
        GridEntSai->setEditTriggers(QAbstractItemView::AllEditTriggers);
        return;
    }
    const QDate data = dataMovEnSai(Dt_Movimento->text());
    const QString documento = Documento->text().trimmed();
    const QString tipo = TipoMov->text().trimmed();
    PAbreMvEntSai(funcoes::CodEmpresaAtual, Dt_Movimento->text(), QString(), QString(), documento,
                  tipo);
    if (MvEntSai->IsEmpty())
        return;
    // The rows' statements and settings are kept for the whole deletion.
    std::unique_ptr<TCacheGravacao> cacheProprio;
    if (!m_cache)
        cacheProprio = std::make_unique<TCacheGravacao>(vConexao);
    struct TFimCache
    {
        std::unique_ptr<TCacheGravacao> &cache;
        bool proprio;
        ~TFimCache()
        {
            if (proprio)
                cache.reset();
        }
    } fimCache{m_cache, cacheProprio != nullptr};
    if (cacheProprio)
        m_cache = std::move(cacheProprio);
    QString erro;
    try {
        TEscopoTransacao transacao(vConexao);
        TQueryBdeDbExpress movida(vConexao);
        movida.SQL(u"SELECT COUNT(*) FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :M AND "
                   "DOCUMENTO = :N AND DT_MOVIMENTO = :D AND MOVATUAL = 'N'"_s);
        movida.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
        movida.ParamByName(u"M"_s).AsString(FCodigoTipoMovGeral());
        movida.ParamByName(u"N"_s).AsString(documento);
        movida.ParamByName(u"D"_s).AsDate(data);
        movida.Open();
        if (movida.Fields(0).AsInteger() > 0)
            throw EBase(u"Não será possível excluir este movimento, pois um ou mais de seus "
                        "seriais já foi(ram) movimentado(s)."_s);
        const bool integracao = usaIntegracao();
        for (const QString &tabela : {u"CONTSER"_s, u"MVGERAL"_s}) {
            TQueryBdeDbExpress apaga(vConexao);
            apaga.SQL(
                u"DELETE FROM %1 WHERE CODEMPRESA = :PCodEmpresa AND TIPOMOV = :PTipoMov "
                "AND DOCUMENTO = :PDocumento AND DT_MOVIMENTO = :PDt_Movimento"_s.arg(tabela));
            apaga.ParamByName(u"PCodEmpresa"_s).AsString(funcoes::CodEmpresaAtual);
            apaga.ParamByName(u"PTipoMov"_s).AsString(FCodigoTipoMovGeral());
            apaga.ParamByName(u"PDocumento"_s).AsString(documento);
            apaga.ParamByName(u"PDt_Movimento"_s).AsDate(data);
            apaga.ExecSql();
        }
        for (MvEntSai->First(); !MvEntSai->Eof(); MvEntSai->Next()) {
            const QString cod = MvEntSai->FieldByName(u"CODPROD"_s).AsString().trimmed();
            const QString codGrade = MvEntSai->FieldByName(u"CODGRADE"_s).AsString().trimmed();
            gravaLog(funcoes::CodEmpresaAtual + data.toString(funcoes::FormatoDataCurta) + tipo
                         + documento + cod + codGrade,
                     MOpcao);
            // The other installation must learn of every row that goes.
            if (integracao) {
                const QString chave = funcoes::CodEmpresaAtual + u";"_s + Dt_Movimento->text()
                                      + u";"_s + tipo + u";"_s + documento + u";"_s + cod + u";"_s
                                      + codGrade + u";"_s;
                gravaIntegracao(u"MVENTSAI"_s, chave, u"E"_s, *MvEntSai);
            }
        }
        TQueryBdeDbExpress del(vConexao);
        del.SQL(u"DELETE FROM MVENTSAI WHERE CODEMPRESA = :E AND DT_MOVIMENTO = :D AND "
                "TIPOMOV = :T AND DOCUMENTO = :N"_s);
        del.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
        del.ParamByName(u"D"_s).AsDate(data);
        del.ParamByName(u"T"_s).AsString(tipo);
        del.ParamByName(u"N"_s).AsString(documento);
        del.ExecSql();
        PExcluiLotes(funcoes::CodEmpresaAtual, QString(), QString());
        if (tipo == u"C") {
            PRecalculaTotal();
            double total = 0;
            valorMovEnSai(TotalGeral->text(), total);
            PGravaCaixaCompra(total, true);
        }
        transacao.Confirma();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    if (!erro.isEmpty()) {
        TMessageUtil::Alerta(u"Atenção! Ocorreu o seguinte erro no banco de dados durante esta "
                             "exclusão:\r"_s
                             + erro + u"\r"_s + u"Toda gravação será cancelada!"_s);
        PCancelaOperacao();
        return;
    }
    PLimpaSeries(u"*"_s);
    PPreparaOpcao();
}

// ---------------------------------------------------------------------------------------------
// Lots

bool TFMovEnSai::FProdutoControlaLote(const QString &pCodProd)
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    return m_parametros->ControleLote == u"S" && leProduto(pCodProd).ControleLote == u"S";
}

void TFMovEnSai::PDigitaLote(const QString &pCodProd)
{
    if (MValidando_Linha)
        return;
    TFDigLotes dialogo(vConexao, this);
    QString lote, fabricante;
    QDate fabricacao, validade;
    double baixada = 0;
    for (cdsLotes->First(); !cdsLotes->Eof(); cdsLotes->Next())
        if (cdsLotes->FieldByName(u"codProd"_s).AsString() == pCodProd) {
            lote = cdsLotes->FieldByName(u"lote"_s).AsString();
            fabricacao = cdsLotes->FieldByName(u"dtFabricacao"_s).Value().toDate();
            validade = cdsLotes->FieldByName(u"dtValidade"_s).Value().toDate();
            baixada = cdsLotes->FieldByName(u"quantidadeBaixada"_s).AsFloat();
            fabricante = cdsLotes->FieldByName(u"Fabricante"_s).AsString();
        }
    const std::optional<TLote> digitado = dialogo.FPreencheLote(
        TipoMov->text(), MOpcao.left(1), pCodProd, MMascInteger, Documento->text().trimmed(), lote,
        baixada, fabricacao, validade, fabricante);
    if (digitado)
        PGuardaLote(pCodProd, digitado->getLote(), digitado->getDtFabricacao(),
                    digitado->getDtValidade(), digitado->getQuantidadeBaixada(),
                    digitado->getFabricante());
}

void TFMovEnSai::PGuardaLote(const QString &pCodProd, const QString &pLote,
                             const QDate &pFabricacao, const QDate &pValidade,
                             double pQuantidadeBaixada, const QString &pFabricante)
{
    bool achou = false;
    for (cdsLotes->First(); !cdsLotes->Eof(); cdsLotes->Next())
        if (cdsLotes->FieldByName(u"codProd"_s).AsString() == pCodProd) {
            achou = true;
            break;
        }
    if (achou)
        cdsLotes->Edit();
    else
        cdsLotes->Append();
    cdsLotes->FieldByName(u"codProd"_s).setValue(pCodProd);
    cdsLotes->FieldByName(u"lote"_s).setValue(pLote);
    cdsLotes->FieldByName(u"dtFabricacao"_s).setValue(pFabricacao);
    cdsLotes->FieldByName(u"dtValidade"_s).setValue(pValidade);
    cdsLotes->FieldByName(u"quantidadeBaixada"_s).setValue(pQuantidadeBaixada);
    cdsLotes->FieldByName(u"Fabricante"_s).setValue(pFabricante);
    cdsLotes->Post();
}

bool TFMovEnSai::FConfereLote(const QString &pCodProd, int pLinha)
{
    if (!FProdutoControlaLote(pCodProd))
        return true;
    QString lote;
    for (cdsLotes->First(); !cdsLotes->Eof(); cdsLotes->Next())
        if (cdsLotes->FieldByName(u"codProd"_s).AsString() == pCodProd)
            lote = cdsLotes->FieldByName(u"lote"_s).AsString();
    if (lote.isEmpty()) {
        const TProdutoMovEnSai p = leProduto(pCodProd);
        TMessageUtil::Alerta(u"O lote do produto "_s + p.CodProd + u" - "_s + p.Descricao
                             + u" não foi informado!"_s);
        PDigitaLote(pCodProd);
        return false;
    }
    if (TipoMov->text() == u"S") {
        const double saldo = FSaldoLote(funcoes::CodEmpresaAtual, pCodProd, lote);
        double q = 0;
        valorMovEnSai(GridEntSai->Cells(5, pLinha), q);
        if (q > saldo) {
            TMessageUtil::Alerta(u"Quantidade lançada é maior que quantidade disponível em "
                                 "Lote.\rTotal disponível em lote: "_s
                                 + QString::number(saldo));
            GridEntSai->setCells(5, pLinha, u"0,00"_s);
            return false;
        }
    }
    return true;
}

double TFMovEnSai::FSaldoLote(const QString &pCodEmpresa, const QString &pCodProd,
                              const QString &pCodLote)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COALESCE(SUM(QUANTIDADE - COALESCE(QTDEBAIXADA, 0)), 0) FROM LOTES WHERE "
            "CODEMPRESA = :E AND CODPROD = :P AND CODLOTE = :L"_s);
    qry.ParamByName(u"E"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"P"_s).AsString(pCodProd);
    qry.ParamByName(u"L"_s).AsString(pCodLote);
    qry.Open();
    double saldo = qry.Fields(0).AsFloat();
    // What this exit already wrote off counts as available again.
    TQueryBdeDbExpress baixa(vConexao);
    baixa.SQL(u"SELECT COALESCE(SUM(QUANTIDADE), 0) FROM LOTEMOVBAIXA WHERE CODEMPRESA = :E AND "
              "TIPOMOV = '54' AND DOCUMENTO = :N AND CODPROD = :P AND CODLOTE = :L"_s);
    baixa.ParamByName(u"E"_s).AsString(pCodEmpresa);
    baixa.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
    baixa.ParamByName(u"P"_s).AsString(pCodProd);
    baixa.ParamByName(u"L"_s).AsString(pCodLote);
    baixa.Open();
    return saldo + baixa.Fields(0).AsFloat();
}

bool TFMovEnSai::FLoteMovimentado(const QString &pCodEmpresa, const QString &pCodProd)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT QTDEBAIXADA FROM LOTES WHERE CODEMPRESA = :E AND CODPROD = :P AND "
            "DOCUMENTO = :N AND TIPOMOV = :M"_s);
    qry.ParamByName(u"E"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"P"_s).AsString(pCodProd);
    qry.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
    qry.ParamByName(u"M"_s).AsString(FCodigoTipoMovGeral());
    qry.Open();
    return !qry.IsEmpty() && qry.Fields(0).AsFloat() > 0;
}

void TFMovEnSai::PGravaLotesItem(int pLinha)
{
    if (pLinha == 1)
        PExcluiLotes(funcoes::CodEmpresaAtual, QString(), QString());
    if (MOpcao != u"I" && MOpcao != u"A")
        return;
    const QString cod = GridEntSai->Cells(1, pLinha).trimmed();
    if (!FProdutoControlaLote(cod))
        return;
    bool achou = false;
    for (cdsLotes->First(); !cdsLotes->Eof(); cdsLotes->Next())
        if (cdsLotes->FieldByName(u"codProd"_s).AsString() == cod) {
            achou = true;
            break;
        }
    if (!achou)
        return;
    const TProdutoMovEnSai p = leProduto(cod);
    const QString tipo = TipoMov->text();
    const QDate data = dataMovEnSai(Dt_Movimento->text());
    if (tipo == u"E" || tipo == u"C") {
        TLotes lote;
        lote.CodEmpresa = funcoes::CodEmpresaAtual;
        lote.Tipomov = FCodigoTipoMovGeral();
        lote.CodFornec = p.PrincipalFornec;
        lote.Documento = Documento->text().trimmed();
        lote.CodProd = cod;
        lote.Codlote = cdsLotes->FieldByName(u"lote"_s).AsString();
        lote.Dt_fabricacao = cdsLotes->FieldByName(u"dtFabricacao"_s).Value().toDate();
        lote.Dt_validade = cdsLotes->FieldByName(u"dtValidade"_s).Value().toDate();
        lote.Dt_entrada = data;
        lote.Quantidade = quantidade(pLinha);
        lote.Preco = preco(pLinha);
        lote.Qtdebaixada = cdsLotes->FieldByName(u"quantidadeBaixada"_s).AsFloat();
        lote.Codfabr = cdsLotes->FieldByName(u"Fabricante"_s).AsString();
        lote.Numdocorig = Documento->text().trimmed();
        if (!lote.CodFornec.isEmpty()) {
            TLotesDaoImpl(vConexao).FInsere(lote);
            return;
        }
        // A product without a principal supplier: the lot keeps an empty supplier code, which
        // the DAO would write as NULL.
        TQueryBdeDbExpress insere(vConexao);
        insere.SQL(u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                   "CODLOTE, DT_FABRICACAO, DT_VALIDADE, DT_ENTRADA, QUANTIDADE, PRECO, "
                   "QTDEBAIXADA, CODFABR, NUMDOCORIG) VALUES (:E, :T, '', :D, :P, :L, :F, :V, "
                   ":N, :Q, :R, :B, :C, :O)"_s);
        insere.ParamByName(u"E"_s).AsString(lote.CodEmpresa);
        insere.ParamByName(u"T"_s).AsString(lote.Tipomov);
        insere.ParamByName(u"D"_s).AsString(lote.Documento);
        insere.ParamByName(u"P"_s).AsString(lote.CodProd);
        insere.ParamByName(u"L"_s).AsString(lote.Codlote);
        if (lote.Dt_fabricacao.isValid())
            insere.ParamByName(u"F"_s).AsDate(lote.Dt_fabricacao);
        else
            insere.ParamByName(u"F"_s).Clear();
        if (lote.Dt_validade.isValid())
            insere.ParamByName(u"V"_s).AsDate(lote.Dt_validade);
        else
            insere.ParamByName(u"V"_s).Clear();
        insere.ParamByName(u"N"_s).AsDate(lote.Dt_entrada);
        insere.ParamByName(u"Q"_s).AsFloat(lote.Quantidade);
        insere.ParamByName(u"R"_s).AsFloat(lote.Preco);
        insere.ParamByName(u"B"_s).AsFloat(lote.Qtdebaixada);
        insere.ParamByName(u"C"_s).AsString(lote.Codfabr);
        insere.ParamByName(u"O"_s).AsString(lote.Numdocorig);
        insere.ExecSql();
    } else if (tipo == u"S") {
        TLotemovbaixa baixa;
        baixa.CodEmpresa = funcoes::CodEmpresaAtual;
        baixa.Tipomov = u"54"_s;
        baixa.Documento = Documento->text().trimmed();
        baixa.CodProd = cod;
        baixa.Codlote = cdsLotes->FieldByName(u"lote"_s).AsString();
        baixa.CodCliente = u"00000000"_s;
        baixa.Dt_movimento = data;
        baixa.Quantidade = quantidade(pLinha);
        baixa.Doctoorig = Documento->text().trimmed();
        TLotemovbaixaDaoImpl(vConexao).FInsere(baixa);
    }
}

void TFMovEnSai::PExcluiLotes(const QString &pCodEmpresa, const QString &pCodProd,
                              const QString &pCodLote)
{
    const QString tipo = TipoMov->text();
    const bool entrada = tipo == u"E" || tipo == u"C";
    QString sql = entrada ? u"DELETE FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = :M AND "
                            "DOCUMENTO = :N AND DT_ENTRADA = :D"_s
                          : u"DELETE FROM LOTEMOVBAIXA WHERE CODEMPRESA = :E AND TIPOMOV = :M "
                            "AND DOCUMENTO = :N AND DT_MOVIMENTO = :D"_s;
    if (!pCodProd.isEmpty())
        sql += u" AND CODPROD = :P"_s;
    if (!pCodLote.isEmpty())
        sql += u" AND CODLOTE = :L"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    qry.ParamByName(u"E"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"M"_s).AsString(entrada ? FCodigoTipoMovGeral() : u"54"_s);
    qry.ParamByName(u"N"_s).AsString(Documento->text().trimmed());
    qry.ParamByName(u"D"_s).AsDate(dataMovEnSai(Dt_Movimento->text()));
    if (!pCodProd.isEmpty())
        qry.ParamByName(u"P"_s).AsString(pCodProd);
    if (!pCodLote.isEmpty())
        qry.ParamByName(u"L"_s).AsString(pCodLote);
    qry.ExecSql();
}

// ---------------------------------------------------------------------------------------------
// Serial numbers

bool TFMovEnSai::FProdutoControlaSerie(const QString &pCodProd)
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    return m_parametros->ControleSerie == u"S" && leProduto(pCodProd).ControleSerie == u"S";
}

int TFMovEnSai::FQuantidadeSeries(const QString &pCodProd)
{
    int n = 0;
    for (cdsProdSer->First(); !cdsProdSer->Eof(); cdsProdSer->Next())
        if (cdsProdSer->FieldByName(u"CodProd"_s).AsString() == pCodProd)
            ++n;
    return n;
}

void TFMovEnSai::PIncluiSerie(const QString &pCodProd, const QString &pSerie)
{
    cdsProdSer->Append();
    cdsProdSer->FieldByName(u"CodProd"_s).setValue(pCodProd);
    cdsProdSer->FieldByName(u"NumSerie"_s).setValue(pSerie);
    cdsProdSer->Post();
}

void TFMovEnSai::PLimpaSeries(const QString &pCodProd)
{
    if (!cdsProdSer || !cdsProdSer->Active())
        return;
    for (cdsProdSer->First(); !cdsProdSer->Eof();) {
        if (pCodProd == u"*" || cdsProdSer->FieldByName(u"CodProd"_s).AsString() == pCodProd)
            cdsProdSer->Delete();
        else
            cdsProdSer->Next();
    }
    if (GridNumSer)
        GridNumSer->setRowCount(2);
}

bool TFMovEnSai::PNumeraSeries(int pLinha, const QString &pPrimeiro, const QString &pUltimo)
{
    const QString cod = GridEntSai->Cells(1, pLinha).trimmed();
    const QString primeiro = pPrimeiro.trimmed();
    const QString ultimo = pUltimo.trimmed();
    const int tamanho = m_parametros->TamanhoSerial;
    if (primeiro.size() > tamanho || ultimo.size() > tamanho) {
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Operação Abortada"_s,
                            u"Impossível continuar, a quantidade de caracteres do número "
                            "informado exede o máximo de "_s
                                + QString::number(tamanho) + u"!"_s);
        return false;
    }
    const auto inteiro = [](const QString &pTexto) {
        if (pTexto.isEmpty())
            return false;
        for (const QChar c : pTexto)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    if (!inteiro(primeiro) || !inteiro(ultimo)) {
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Dados Inválidos"_s,
                            u"O valor digitado não é um número inteiro válido!"_s);
        return false;
    }
    const qlonglong f = primeiro.toLongLong();
    const qlonglong l = ultimo.toLongLong();
    const double q = quantidade(pLinha);
    // A last number below the first numbers nothing.
    if (l < f)
        return false;
    if (l - f + 1 > std::llround(q)) {
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Alerta"_s,
                            u"O número de série final é maior que a quantidade de itens "
                            "informados!"_s);
        return false;
    }
    for (qlonglong x = f; x <= l; ++x) {
        const QString serie = QString::number(x);
        if (FValidaSerie(cod, serie))
            PIncluiSerie(cod, serie);
    }
    return true;
}

bool TFMovEnSai::FSerieBloqueada(const QString &pCodProd, const QString &pSerie)
{
    if (m_parametros->ControleSerie != u"S" || TipoMov->text() != u"S")
        return false;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM CONTSER WHERE CODPROD = :pCodProd AND NUMSERIE = :pNumSerie"_s);
    qry.ParamByName(u"pCodProd"_s).AsString(pCodProd);
    qry.ParamByName(u"pNumSerie"_s).AsString(pSerie);
    bool bloqueada = false;
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        if (!qry.FieldByName(u"DATABLOQUEIO"_s).IsNull()) {
            TMessageUtil::Erro(u"O nº de série "_s + pSerie + u" do produto está bloqueado!"_s);
            bloqueada = true;
        }
        if (!qry.FieldByName(u"TIPODOCRESERVA"_s).AsString().trimmed().isEmpty()
            && qry.FieldByName(u"MOVATUAL"_s).AsString() == u"S") {
            TMessageUtil::Erro(u"O nº de série "_s + pSerie
                               + u" do produto está reservado para o documento "_s
                               + qry.FieldByName(u"DOCTORESERVA"_s).AsString().trimmed() + u"!"_s);
            bloqueada = true;
        }
    }
    return bloqueada;
}

bool TFMovEnSai::FValidaSerie(const QString &pCodProd, const QString &pSerie)
{
    const QString s = pSerie.trimmed();
    if (s.size() > m_parametros->TamanhoSerial) {
        TMessageUtil::Alerta(u"Número de série inválido!\rO tamanho máximo deste campo é "_s
                             + QString::number(m_parametros->TamanhoSerial) + u" caracteres!"_s);
        return false;
    }
    for (const QChar c : s) {
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
                        || (c >= u'0' && c <= u'9') || c == u'-';
        if (!ok) {
            TMessageUtil::Alerta(
                u"A série informada possui caracteres não permitidos.\rPara o número de série é "
                "permitido informar apenas letras (maiúsculas e minúsculas), números e traços."_s);
            return false;
        }
    }
    if (s.isEmpty())
        return true;
    if (FSerieBloqueada(pCodProd, s))
        return false;
    bool naLista = false;
    for (cdsProdSer->First(); !cdsProdSer->Eof(); cdsProdSer->Next())
        if (cdsProdSer->FieldByName(u"NumSerie"_s).AsString() == s
            && cdsProdSer->FieldByName(u"CodProd"_s).AsString() == pCodProd)
            naLista = true;
    if (naLista) {
        TMessageUtil::Informacao(u"Este número de série já foi digitado na lista!"_s);
        return false;
    }
    const QString tipo = TipoMov->text();
    TQueryBdeDbExpress q(vConexao);
    q.SQL(u"SELECT * FROM CONTSER WHERE NUMSERIE = :S AND CODPROD = :P AND CODEMPRESA = :E AND "
          "MOVATUAL = 'S'"_s);
    q.ParamByName(u"S"_s).AsString(s);
    q.ParamByName(u"P"_s).AsString(pCodProd);
    q.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    q.Open();
    const auto documento = [&] { return q.FieldByName(u"DOCUMENTO"_s).AsString().trimmed(); };
    const int tipoMov = q.IsEmpty() ? 0 : q.FieldByName(u"TIPOMOV"_s).AsString().toInt();
    const auto autoriza = [&]() {
        const QString item = pCodProd + u";"_s + s;
        if (MAutorizDevol.contains(item))
            return true;
        if (!TMessageUtil::Pergunta(
                u"Este Nº de Série já foi vendido, para o Produto corrente, na saída \""_s
                + documento() + u"\"."_s + u"\n"_s + u"Deseja entrar novamente com o mesmo?"_s))
            return false;
        MAutorizDevol << item;
        return true;
    };
    if (tipo == u"E") {
        if (q.IsEmpty())
            return true;
        if (q.FieldByName(u"TIPOMOV"_s).AsString().trimmed() == FCodigoTipoMovGeral()
            && documento() == Documento->text().trimmed())
            return true;
        if (tipoMov > 50)
            return autoriza();
        TMessageUtil::Informacao(
            u"O Produto corrente já está utilizando este nº de série na entrada \""_s + documento()
            + u"\"!"_s);
        return false;
    }
    if (tipo == u"S") {
        if (q.IsEmpty()) {
            TMessageUtil::Informacao(u"Número de série não cadastrado para o produto corrente!"_s);
            return false;
        }
        if (tipoMov > 50) {
            if (q.FieldByName(u"CODEMPRESA"_s).AsString().trimmed() == funcoes::CodEmpresaAtual
                && tipoMov == 54 && documento() == Documento->text().trimmed()
                && q.FieldByName(u"DT_MOVIMENTO"_s).AsDate() == dataMovEnSai(Dt_Movimento->text()))
                return true;
            TMessageUtil::Informacao(
                u"O Produto corrente já foi vendido com este nº de série na saída \""_s
                + documento() + u"\"!"_s);
            return false;
        }
        return true;
    }
    if (tipo == u"C") {
        if (q.IsEmpty())
            return true;
        if (tipoMov <= 50) {
            TMessageUtil::Alerta(
                (tipoMov == 7
                     ? u"O Produto corrente já foi permutado com este Nº de Série no Pedido "_s
                     : u"O Produto corrente já está utilizando este Nº de Série na entrada "_s)
                + u"\""_s + documento() + u"\"!"_s);
            return false;
        }
        return autoriza();
    }
    return true;
}

void TFMovEnSai::confereSerieNoRegistro(const QString &pCodProd, const QString &pSerie)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL(u"SELECT TIPOMOV, DOCUMENTO FROM CONTSER WHERE NUMSERIE = :S AND CODPROD = :P AND "
          "CODEMPRESA = :E AND MOVATUAL = 'S'"_s);
    q.ParamByName(u"S"_s).AsString(pSerie);
    q.ParamByName(u"P"_s).AsString(pCodProd);
    q.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    q.Open();
    const bool emEstoque = !q.IsEmpty() && q.Fields(0).AsString().toInt() <= 50;
    if (TipoMov->text() == u"S") {
        if (!emEstoque)
            throw EBase(u"O nº de série %1 do produto %2 não está mais em estoque."_s.arg(
                pSerie, pCodProd));
    } else if (emEstoque) {
        throw EBase(u"O Produto corrente já está utilizando este nº de série na entrada \""_s
                    + q.Fields(1).AsString().trimmed() + u"\"!"_s);
    }
}

void TFMovEnSai::PGravaSeries()
{
    if (m_parametros->ControleSerie != u"S")
        return;
    const QDate data = dataMovEnSai(Dt_Movimento->text());
    const QString documento = Documento->text().trimmed();
    // The stored serials of the document that are no longer on the screen go.
    TQueryBdeDbExpress guardadas(vConexao);
    guardadas.SQL(u"SELECT NUMSERIE, CODPROD, MOVATUAL FROM CONTSER WHERE CODEMPRESA = :E AND "
                  "TIPOMOV = :M AND DOCUMENTO = :N AND DT_MOVIMENTO = :D"_s);
    guardadas.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    guardadas.ParamByName(u"M"_s).AsString(FCodigoTipoMovGeral());
    guardadas.ParamByName(u"N"_s).AsString(documento);
    guardadas.ParamByName(u"D"_s).AsDate(data);
    QStringList existentes;
    for (guardadas.Open(); !guardadas.Eof(); guardadas.Next()) {
        const QString serie = guardadas.FieldByName(u"NUMSERIE"_s).AsString().trimmed();
        const QString cod = guardadas.FieldByName(u"CODPROD"_s).AsString().trimmed();
        bool naTela = false;
        for (cdsProdSer->First(); !cdsProdSer->Eof(); cdsProdSer->Next())
            naTela = naTela
                     || (cdsProdSer->FieldByName(u"CodProd"_s).AsString() == cod
                         && cdsProdSer->FieldByName(u"NumSerie"_s).AsString() == serie);
        if (naTela) {
            existentes << cod + u";"_s + serie;
            continue;
        }
        if (guardadas.FieldByName(u"MOVATUAL"_s).AsString() == u"N")
            throw EBase(u"Não será possível excluir a série %1 do produto %2, pois ela já foi "
                        "movimentada."_s.arg(serie, cod));
        TQueryBdeDbExpress apaga(vConexao);
        apaga.SQL(u"DELETE FROM CONTSER WHERE NUMSERIE = :S AND CODPROD = :P AND CODEMPRESA = :E "
                  "AND TIPOMOV = :M AND DOCUMENTO = :N"_s);
        apaga.ParamByName(u"S"_s).AsString(serie);
        apaga.ParamByName(u"P"_s).AsString(cod);
        apaga.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
        apaga.ParamByName(u"M"_s).AsString(FCodigoTipoMovGeral());
        apaga.ParamByName(u"N"_s).AsString(documento);
        apaga.ExecSql();
    }
    const bool integracao = usaIntegracao();
    for (cdsProdSer->First(); !cdsProdSer->Eof(); cdsProdSer->Next()) {
        const QString cod = cdsProdSer->FieldByName(u"CodProd"_s).AsString();
        const QString serie = cdsProdSer->FieldByName(u"NumSerie"_s).AsString();
        if (existentes.contains(cod + u";"_s + serie))
            continue;
        confereSerieNoRegistro(cod, serie);
        TQueryBdeDbExpress insere(vConexao);
        insere.SQL(u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                   "CODIGOAGENTE, DT_MOVIMENTO, MOVATUAL) VALUES (:S, :P, :E, :M, :N, :A, :D, "
                   "'S')"_s);
        insere.ParamByName(u"S"_s).AsString(serie);
        insere.ParamByName(u"P"_s).AsString(cod);
        insere.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
        insere.ParamByName(u"M"_s).AsString(FCodigoTipoMovGeral());
        insere.ParamByName(u"N"_s).AsString(documento);
        insere.ParamByName(u"A"_s).AsString(g_agenteMovEnSai);
        insere.ParamByName(u"D"_s).AsDate(data);
        insere.ExecSql();
        if (integracao) {
            TQueryBdeDbExpress origem(vConexao);
            origem.SQL(u"SELECT * FROM CONTSER WHERE NUMSERIE = :S AND CODPROD = :P AND "
                       "CODEMPRESA = :E AND TIPOMOV = :M AND DOCUMENTO = :N"_s);
            origem.ParamByName(u"S"_s).AsString(serie);
            origem.ParamByName(u"P"_s).AsString(cod);
            origem.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
            origem.ParamByName(u"M"_s).AsString(FCodigoTipoMovGeral());
            origem.ParamByName(u"N"_s).AsString(documento);
            origem.Open();
            gravaIntegracao(
                u"CONTSER"_s,
                QStringList{serie, cod, funcoes::CodEmpresaAtual, FCodigoTipoMovGeral()}.join(u';'),
                u"I"_s, origem);
        }
    }
}
