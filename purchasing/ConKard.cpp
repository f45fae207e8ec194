#include "purchasing/ConKard.h"

#include "catalog/products/ClassProdutoDAO.h"
#include "core/data/CarregaDataSet.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TDBGrid.h"
#include "purchasing/ConfigKardex.h"
#include "sales/model/UPedidocDaoImpl.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString g_dataMinimaConKard = u"01/01/1901"_s;
const QString g_dataMaximaConKard = u"01/01/2999"_s;
const QString g_formatoDataConKard = u"dd/MM/yyyy"_s;
const QString g_mascaraQuantidadeConKard = u"###,###,##0.000"_s;
const QString g_mascaraValorConKard = u"###,###,##0.00"_s;

struct TColunaConKard
{
    const char16_t *campo;
    const char16_t *titulo;
    bool quantidade; // else a price or value (or text)
};

// The grid's columns by position; the settings remove some of them.
const std::array<TColunaConKard, 14> g_colunasConKard = {{
    {u"DT_MOVIMENTO", u"Data", false},
    {u"DOCUMENTO", u"Documento", false},
    {u"TIPO", u"Tipo", false},
    {u"ENTRADA", u"Entrada", true},
    {u"SAIDA", u"Saída", true},
    {u"PRECOMEDIO", u"Preço Médio", false},
    {u"PRECONF", u"Preço Entrada", false},
    {u"PRECOCUSTO", u"Preço Custo", false},
    {u"PRECOVENDA", u"Preço Venda", false},
    {u"ESTOQUE", u"Estoque", true},
    {u"VLRESTOQUE", u"Vlr. Estoque", false},
    {u"AGENTE", u"Código/Descrição", false},
    {u"NUMRECEITUARIO", u"Receituário", false},
    {u"CIDADE", u"Cidade do Cliente", false},
}};

QLineEdit *campoConKard(const QString &pNome, QWidget *pPai, bool pSomenteLeitura = false)
{
    auto *campo = new QLineEdit(pPai);
    campo->setObjectName(pNome);
    campo->setReadOnly(pSomenteLeitura);
    return campo;
}

QPushButton *botaoConKard(const QString &pNome, const QString &pTexto, QWidget *pPai)
{
    auto *botao = new QPushButton(pTexto, pPai);
    botao->setObjectName(pNome);
    botao->setAutoDefault(false);
    return botao;
}

QString duasCasasConKard(double pValor)
{
    return TFormatoNumero::FormatFloat(u"0.00"_s, pValor);
}

double somaConKard(TFbConexao &pConexao, const QString &pComparacao, const QString &pCodEmpresa,
                   const QString &pCodProd, const QString &pCodGrade, const QDate &pIni,
                   const QDate &pFim)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT SUM(QUANTIDADE) FROM MVGERAL WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = "
            ":CODPROD AND CODGRADE = :CODGRADE AND DT_MOVIMENTO BETWEEN :DATAINI AND :DATAFIM "
            "AND QUANTIDADE IS NOT NULL AND QUANTIDADE > 0 AND TIPOMOV "_s
            + pComparacao + u" '50'"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    qry.ParamByName(u"DATAINI"_s).AsDate(pIni);
    qry.ParamByName(u"DATAFIM"_s).AsDate(pFim);
    qry.Open();
    return qry.Eof() ? 0 : qry.Fields(0).AsFloat();
}

bool ehEnterConKard(QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

} // namespace

TFCoKardex::TFCoKardex(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FCoKardex"_s);
    setWindowTitle(u"Movimento por Produto"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    CodProd = campoConKard(u"CodProd"_s, this);
    Descricao = campoConKard(u"Descricao"_s, this, true);
    lbGrade = new QLabel(u"Grade"_s, this);
    lbGrade->setObjectName(u"lbGrade"_s);
    cbGrade = new QComboBox(this);
    cbGrade->setObjectName(u"cbGrade"_s);
    CodFilial = campoConKard(u"CodFilial"_s, this);
    CodFilial->setMaxLength(2);
    cbFilial = new QComboBox(this);
    cbFilial->setObjectName(u"cbFilial"_s);
    DataIni = campoConKard(u"DataIni"_s, this);
    DataFim = campoConKard(u"DataFim"_s, this);
    BtOk = botaoConKard(u"BtOk"_s, u"&Ok"_s, this);
    BtAnterior = botaoConKard(u"BtAnterior"_s, u"&Anterior"_s, this);
    BtProximo = botaoConKard(u"BtProximo"_s, u"&Próximo"_s, this);
    NovaConsulta = botaoConKard(u"NovaConsulta"_s, u"&Limpar"_s, this);
    BtConfig = botaoConKard(u"BtConfig"_s, u"&Configurar"_s, this);
    cdsKardex = new TClientDataSet(this);
    cdsKardex->setObjectName(u"cdsKardex"_s);
    GridKardex = new TDBGrid(this);
    GridKardex->setObjectName(u"GridKardex"_s);
    GridKardex->setDataSet(cdsKardex);
    GridKardex->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const TColunaConKard &coluna : g_colunasConKard)
        GridKardex->AddColumn(QString::fromUtf16(coluna.campo), QString::fromUtf16(coluna.titulo));
    PrecoMedioAnterior = campoConKard(u"PrecoMedioAnterior"_s, this, true);
    EstoqueAnterior = campoConKard(u"EstoqueAnterior"_s, this, true);
    VlrEstoqueAnterior = campoConKard(u"VlrEstoqueAnterior"_s, this, true);
    Fabricante = campoConKard(u"Fabricante"_s, this, true);
    TotalEntradas = campoConKard(u"TotalEntradas"_s, this, true);
    TotalSaidas = campoConKard(u"TotalSaidas"_s, this, true);

    pnlDadosAdicionais = new QFrame(this);
    pnlDadosAdicionais->setObjectName(u"pnlDadosAdicionais"_s);
    pnlDadosAdicionais->setFrameShape(QFrame::Panel);
    pnlDadosAdicionais->setAutoFillBackground(true);
    MemoDados = new QPlainTextEdit(pnlDadosAdicionais);
    MemoDados->setObjectName(u"MemoDados"_s);
    MemoDados->setReadOnly(true);
    BtVoltar = botaoConKard(u"BtVoltar"_s, u"&Voltar"_s, pnlDadosAdicionais);
    auto *painel = new QVBoxLayout(pnlDadosAdicionais);
    painel->addWidget(MemoDados);
    painel->addWidget(BtVoltar);
    pnlDadosAdicionais->resize(520, 220);
    pnlDadosAdicionais->hide();

    auto *layout = new QVBoxLayout(this);
    auto *criterios = new QGridLayout;
    criterios->addWidget(new QLabel(u"Produto"_s, this), 0, 0);
    criterios->addWidget(CodProd, 0, 1);
    criterios->addWidget(Descricao, 0, 2, 1, 3);
    criterios->addWidget(lbGrade, 1, 0);
    criterios->addWidget(cbGrade, 1, 1, 1, 2);
    criterios->addWidget(new QLabel(u"Filial"_s, this), 2, 0);
    criterios->addWidget(CodFilial, 2, 1);
    criterios->addWidget(cbFilial, 2, 2, 1, 3);
    criterios->addWidget(new QLabel(u"Período"_s, this), 3, 0);
    criterios->addWidget(DataIni, 3, 1);
    criterios->addWidget(DataFim, 3, 2);
    layout->addLayout(criterios);
    auto *anterior = new QFormLayout;
    anterior->addRow(u"Preço Médio Anterior: "_s, PrecoMedioAnterior);
    anterior->addRow(u"Estoque Anterior: "_s, EstoqueAnterior);
    anterior->addRow(u"Vlr. Estoque Anterior: "_s, VlrEstoqueAnterior);
    anterior->addRow(u"Fabricante:"_s, Fabricante);
    layout->addLayout(anterior);
    layout->addWidget(GridKardex, 1);
    auto *totais = new QFormLayout;
    totais->addRow(u"Total de Entradas: "_s, TotalEntradas);
    totais->addRow(u"Total de Saídas: "_s, TotalSaidas);
    layout->addLayout(totais);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtOk, BtAnterior, BtProximo, NovaConsulta, BtConfig})
        botoes->addWidget(b);
    layout->addLayout(botoes);

    for (QWidget *campo : {static_cast<QWidget *>(CodProd), static_cast<QWidget *>(CodFilial),
                           static_cast<QWidget *>(DataIni), static_cast<QWidget *>(DataFim)})
        campo->installEventFilter(this);
    connect(CodFilial, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        cbFilial->setCurrentIndex(cbFilial->findData(pTexto));
    });
    connect(cbFilial, &QComboBox::activated, this,
            [this] { CodFilial->setText(cbFilial->currentData().toString()); });
    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtProximo, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtProximoClick(); }); });
    connect(BtAnterior, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtAnteriorClick(); }); });
    connect(NovaConsulta, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { NovaConsultaClick(); }); });
    connect(BtVoltar, &QPushButton::clicked, this, [this] {
        pnlDadosAdicionais->hide();
        GridKardex->setFocus();
    });
    connect(GridKardex, &QAbstractItemView::doubleClicked, this,
            [this] { protegido(this, [this] { GridKardexDblClick(); }); });
    GridKardex->installEventFilter(this);
    connect(BtConfig, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtConfigClick(); }); });
    GridKardex->OnDrawColumnCell = [this](TDBGrid &pGrid, const QRect &pRect, int pColuna,
                                          TColumn &pColumn, TGridDrawState pEstado) {
        pGrid.DefaultDrawColumnCell(pRect, pColuna, pColumn, pEstado);
        if (pColumn.FieldName != u"TIPO"_s || cdsKardex->IsEmpty())
            return;
        const QString tipo = cdsKardex->FieldByName(u"TIPO"_s).AsString();
        const QString texto =
            TextoTipo(cdsKardex->FieldByName(u"TIPOMOV"_s).AsString(), tipo,
                      cdsKardex->FieldByName(u"DOCUMENTO"_s).AsString(), vUtilizaDav);
        if (texto == tipo)
            return;
        TCanvas &canvas = pGrid.Canvas();
        canvas.BrushColor = pEstado.testFlag(TGridDrawStateItem::gdSelected) ? QColor(153, 209, 255)
                                                                             : QColor(Qt::white);
        canvas.FillRect(pRect);
        canvas.TextRect(pRect.adjusted(3, 3, 0, 0), texto);
    };
}

TFCoKardex::~TFCoKardex() = default;

QString TFCoKardex::TextoTipo(const QString &pTipoMov, const QString &pTipo,
                              const QString &pDocumento, bool pUtilizaDav)
{
    QString texto = pTipo;
    if (pUtilizaDav && pTipoMov == u"55"_s)
        texto = u"Saída Pré-venda"_s;
    if (pDocumento.startsWith(u"OS"_s))
        texto = u"Saída OS"_s;
    if (pTipoMov == u"56"_s)
        texto = u"Saída NFC-e"_s;
    return texto;
}

TConfiguracaoKardex TFCoKardex::LeConfiguracao(TFbConexao &pConexao)
{
    TConfiguracaoKardex configuracao;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FIRST 1 NUMERODIASEXIBICAOKARDEX, ORDEMKARDEXALFABETICA, "
            "KARDEXMOSTRAPRECOVENDA, KARDEXMOSTRAPRECOCUSTO FROM PARAPDV"_s);
    qry.Open();
    if (qry.Eof())
        return configuracao;
    configuracao.NumeroDias = qry.Fields(0).IsNull() ? 0 : qry.Fields(0).AsInteger();
    configuracao.OrdemAlfabetica = qry.Fields(1).AsString().trimmed() == u"S"_s;
    configuracao.MostraPrecoVenda = qry.Fields(2).IsNull() || qry.Fields(2).AsInteger() != 0;
    configuracao.MostraPrecoCusto = qry.Fields(3).IsNull() || qry.Fields(3).AsInteger() != 0;
    return configuracao;
}

void TFCoKardex::FormCreate()
{
    if (vCriada)
        return;
    vCriada = true;
    cbFilial->clear();
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS WHERE FILIALATIVA = 'S' ORDER BY "
                "CODEMPRESA"_s);
        for (qry.Open(); !qry.Eof(); qry.Next()) {
            const QString codigo = qry.Fields(0).AsString().trimmed();
            cbFilial->addItem(codigo + u" - "_s + qry.Fields(1).AsString().trimmed(), codigo);
        }
    }
    PConfiguraFilial();
    PCarregaPeriodoPadrao();
    try {
        vConfiguracao = LeConfiguracao(vConexao);
    } catch (const std::exception &) {
        vConfiguracao = TConfiguracaoKardex();
    }
    bool receituario = false;
    try {
        receituario = TParametrosBO::get().ParaFat().Controlereceituario.trimmed() == u"S"_s;
    } catch (const std::exception &) {
    }
    // Removed by position, highest first, as the columns were made.
    QList<int> fora;
    if (!receituario)
        fora << 13 << 12;
    if (!vConfiguracao.MostraPrecoVenda)
        fora << 8;
    if (!vConfiguracao.MostraPrecoCusto)
        fora << 7;
    GridKardex->ClearColumns();
    for (int i = 0; i < int(g_colunasConKard.size()); ++i)
        if (!fora.contains(i))
            GridKardex->AddColumn(QString::fromUtf16(g_colunasConKard.at(i).campo),
                                  QString::fromUtf16(g_colunasConKard.at(i).titulo));
    vUtilizaDav = false;
    try {
        if (TSessao::get().VerificaFilialLogada()) {
            const std::optional<TParaDivEmp> parametro = TParametrosBO::get().getParaDivEmp(
                TSessao::get().Filial().Codempresa, u"UTILIZADAV"_s);
            vUtilizaDav =
                parametro
                && (parametro->CampoInteger == 1 || parametro->CampoString.trimmed() == u"1"_s);
        }
    } catch (const std::exception &) {
        // Without the branch parameter the branch issues no pre-sale documents.
    }
    GridKardex->setColumnWidth(2, vUtilizaDav ? 88 : 59);
}

void TFCoKardex::PConfiguraFilial()
{
    const bool uma = cbFilial->count() == 1;
    if (uma && TSessao::get().VerificaFilialLogada()) {
        const QString filial = TSessao::get().Filial().Codempresa;
        CodFilial->setText(filial);
        cbFilial->setCurrentIndex(cbFilial->findData(filial));
    } else {
        CodFilial->clear();
        cbFilial->setCurrentIndex(-1);
    }
    CodFilial->setEnabled(!uma);
    cbFilial->setEnabled(!uma);
}

void TFCoKardex::PCarregaPeriodoPadrao()
{
    try {
        const int dias = LeConfiguracao(vConexao).NumeroDias;
        if (dias > 0) {
            const QDate hoje = QDate::currentDate();
            DataIni->setText(hoje.addDays(-dias).toString(g_formatoDataConKard));
            DataFim->setText(hoje.toString(g_formatoDataConKard));
            return;
        }
    } catch (const std::exception &) {
    }
    DataIni->setText(g_dataMinimaConKard);
    DataFim->setText(g_dataMaximaConKard);
}

bool TFCoKardex::FLocalizaMvGeral(const QString &pCodEmpresa, const QString &pCodProd,
                                  const QString &pCodGrade, const QString &pDataIni,
                                  const QString &pDataFim)
{
    vTotalEntradas = 0;
    vTotalSaidas = 0;
    try {
        cdsKardex->Close();
        const QDate ini = QDate::fromString(pDataIni, g_formatoDataConKard);
        const QDate fim = QDate::fromString(pDataFim, g_formatoDataConKard);
        vTotalEntradas = somaConKard(vConexao, u"<="_s, pCodEmpresa, pCodProd, pCodGrade, ini, fim);
        vTotalSaidas = somaConKard(vConexao, u">"_s, pCodEmpresa, pCodProd, pCodGrade, ini, fim);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT * FROM PKARDEX(:CODEMPRESA, :CODPROD, :CODGRADE, :DATAINI, :DATAFIM)"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
        qry.ParamByName(u"DATAINI"_s).AsDate(ini);
        qry.ParamByName(u"DATAFIM"_s).AsDate(fim);
        qry.Open();
        CarregaDataSet(*cdsKardex, qry);
        const auto formata = [](const QVariant &pValor, const QString &pMascara) {
            return pValor.isNull() ? QString()
                                   : TFormatoNumero::FormatFloat(pMascara, pValor.toDouble());
        };
        for (const TColunaConKard &coluna : g_colunasConKard) {
            const std::optional<TField> campo =
                cdsKardex->FindField(QString::fromUtf16(coluna.campo));
            if (!campo || cdsKardex->FieldType(campo->Index()) == QMetaType::QString
                || cdsKardex->FieldType(campo->Index()) == QMetaType::QDateTime
                || cdsKardex->FieldType(campo->Index()) == QMetaType::QDate)
                continue;
            campo->setEditMask(coluna.quantidade ? g_mascaraQuantidadeConKard
                                                 : g_mascaraValorConKard);
            campo->setOnGetText(formata);
        }
        if (const std::optional<TField> data = cdsKardex->FindField(u"DT_MOVIMENTO"_s))
            data->setOnGetText([](const QVariant &pValor, const QString &) {
                return pValor.toDate().toString(g_formatoDataConKard);
            });
        cdsKardex->First();
        return !cdsKardex->IsEmpty();
    } catch (const std::exception &) {
        cdsKardex->Close();
        return false;
    }
}

void TFCoKardex::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    if (!vCriada)
        protegido(this, [this] { FormCreate(); });
    FormShow();
}

void TFCoKardex::FormShow()
{
    TThreadDataAnalyticsRest::EnviaRotina(u"ConKard"_s, windowTitle());
    BtAnterior->hide();
    BtProximo->hide();
}

bool TFCoKardex::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == GridKardex) {
        if (ehEnterConKard(pEvento)) {
            protegido(this, [this] { GridKardexDblClick(); });
            return true;
        }
        return QWidget::eventFilter(pObjeto, pEvento);
    }
    if (ehEnterConKard(pEvento)) {
        bool segue = true;
        protegido(this, [&] {
            if (pObjeto == CodProd)
                segue = CodProdExit2();
            else if (pObjeto == CodFilial)
                segue = CodFilialExit2();
            else if (pObjeto == DataIni)
                segue = DataIniExit2();
            else if (pObjeto == DataFim)
                segue = DataFimExit2();
        });
        if (segue && pObjeto != CodProd)
            focusNextChild();
        return true;
    }
    if (pObjeto == CodProd && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete) {
            Descricao->clear();
            cbGrade->clear();
            cbGrade->setEnabled(false);
            lbGrade->setEnabled(false);
        }
    }
    return QWidget::eventFilter(pObjeto, pEvento);
}

bool TFCoKardex::mostraProduto(const QString &pCodigo, bool pPeloCodigo)
{
    const ClassProdutoDAO::TClassProdutoBaseComGrade produto =
        pPeloCodigo ? ClassProdutoDAO::TClassProdutoDAO::FPreencheObjProdutoBasePeloCodProd(
            vConexao, pCodigo)
                    : ClassProdutoDAO::TClassProdutoDAO::FPreencheObjProdutoBase(vConexao, pCodigo,
                                                                                 false, false);
    if (produto.CodProd().isEmpty()) {
        TMessageUtil::Alerta(u"Código não cadastrado!"_s, CodProd);
        CodProd->clear();
        Descricao->clear();
        return false;
    }
    CodProd->setText(produto.CodProd());
    Descricao->setText(produto.DescricaoProduto);
    cbGrade->clear();
    const ClassProdutoDAO::TColGrade grades =
        ClassProdutoDAO::TClassProdutoDAO(vConexao).FPreencheObjGrade(produto.CodProd(), false);
    const int tipo = grades.Count() > 0 ? grades.FGrade(0).TipoGrade : 2;
    if (grades.Count() == 0 || tipo == 2) {
        cbGrade->addItem(u"0000 - GRADE PADRÃO"_s);
        cbGrade->setCurrentIndex(0);
        cbGrade->setEnabled(false);
        lbGrade->setEnabled(false);
        return true;
    }
    for (int i = 0; i < grades.Count(); ++i)
        cbGrade->addItem(grades.FGrade(i).CodGrade() + u" - "_s + grades.FGrade(i).Grade);
    const bool escolhe = tipo != 0;
    cbGrade->setCurrentIndex(escolhe ? -1 : 0);
    cbGrade->setEnabled(escolhe);
    lbGrade->setEnabled(escolhe);
    BtOk->setEnabled(true);
    return true;
}

bool TFCoKardex::CodProdExit2()
{
    cbGrade->clear();
    if (CodProd->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Codigo não pode ficar em branco!"_s, CodProd);
        CodProd->setFocus();
        return false;
    }
    if (!mostraProduto(CodProd->text().trimmed(), false)) {
        CodProd->setFocus();
        return false;
    }
    if (cbGrade->isEnabled())
        cbGrade->setFocus();
    else if (CodFilial->isEnabled())
        CodFilial->setFocus();
    else
        DataIni->setFocus();
    return true;
}

bool TFCoKardex::CodFilialExit2()
{
    QString codigo = CodFilial->text().trimmed();
    if (codigo.isEmpty())
        return true;
    codigo = funcoes::StrZero(codigo, 2);
    CodFilial->setText(codigo);
    const int indice = cbFilial->findData(codigo);
    if (indice < 0) {
        TMessageUtil::Alerta(u"Filial não cadastrada!"_s, CodFilial);
        CodFilial->clear();
        CodFilial->setFocus();
        return false;
    }
    cbFilial->setCurrentIndex(indice);
    return true;
}

bool TFCoKardex::DataIniExit2()
{
    if (!DataIni->isEnabled())
        return true;
    const QString texto = funcoes::CompletaDataDigitada(DataIni->text().trimmed());
    DataIni->setText(texto);
    if (texto.isEmpty()) {
        DataIni->setText(g_dataMinimaConKard);
        return true;
    }
    const QDate inicio = QDate::fromString(texto, g_formatoDataConKard);
    if (!inicio.isValid()) {
        TMessageUtil::Alerta(u"Data inválida!"_s, DataIni);
        DataIni->clear();
        DataIni->setFocus();
        return false;
    }
    const QDate fim = QDate::fromString(DataFim->text().trimmed(), g_formatoDataConKard);
    if (fim.isValid() && inicio > fim) {
        TMessageUtil::Alerta(u"A data Inicial não pode ser maior que a final!"_s, DataIni);
        DataIni->clear();
        DataIni->setFocus();
        return false;
    }
    return true;
}

bool TFCoKardex::DataFimExit2()
{
    if (!DataFim->isEnabled())
        return true;
    const QString texto = funcoes::CompletaDataDigitada(DataFim->text().trimmed());
    DataFim->setText(texto);
    if (texto.isEmpty()) {
        DataFim->setText(g_dataMaximaConKard);
        return true;
    }
    const QDate fim = QDate::fromString(texto, g_formatoDataConKard);
    if (!fim.isValid()) {
        TMessageUtil::Alerta(u"Data inválida!"_s, DataFim);
        DataFim->clear();
        DataFim->setFocus();
        return false;
    }
    const QDate inicio = QDate::fromString(DataIni->text().trimmed(), g_formatoDataConKard);
    if (inicio.isValid() && fim < inicio) {
        TMessageUtil::Alerta(u"Data final não pode ser menor que a inicial!"_s, DataFim);
        DataFim->clear();
        DataFim->setFocus();
        return false;
    }
    return true;
}

void TFCoKardex::zeraCabecalho()
{
    for (QLineEdit *campo :
         {PrecoMedioAnterior, EstoqueAnterior, VlrEstoqueAnterior, TotalEntradas, TotalSaidas})
        campo->setText(duasCasasConKard(0));
    Fabricante->clear();
}

void TFCoKardex::habilitaCriterios(bool pHabilita)
{
    for (QWidget *w : {static_cast<QWidget *>(CodProd), static_cast<QWidget *>(Descricao),
                       static_cast<QWidget *>(DataIni), static_cast<QWidget *>(DataFim),
                       static_cast<QWidget *>(BtOk), static_cast<QWidget *>(cbGrade)})
        w->setEnabled(pHabilita);
    const bool variasFiliais = cbFilial->count() != 1;
    CodFilial->setEnabled(pHabilita && variasFiliais);
    cbFilial->setEnabled(pHabilita && variasFiliais);
    BtAnterior->setVisible(!pHabilita);
    BtProximo->setVisible(!pHabilita);
}

void TFCoKardex::consulta()
{
    habilitaCriterios(false);
    const QString grade = funcoes::StrZero(cbGrade->currentText().left(4).trimmed(), 4);
    const bool temLinhas =
        FLocalizaMvGeral(CodFilial->text().trimmed(), CodProd->text().trimmed(), grade,
                         DataIni->text().trimmed(), DataFim->text().trimmed());
    zeraCabecalho();
    if (temLinhas) {
        cdsKardex->First();
        const double precoMedio = cdsKardex->FieldByName(u"PRECMEDANT"_s).AsFloat();
        const double estoque = cdsKardex->FieldByName(u"ESTOQANT"_s).AsFloat();
        PrecoMedioAnterior->setText(duasCasasConKard(precoMedio));
        EstoqueAnterior->setText(duasCasasConKard(estoque));
        VlrEstoqueAnterior->setText(duasCasasConKard(precoMedio * estoque));
        Fabricante->setText(cdsKardex->FieldByName(u"FABRICANTE"_s).AsString().trimmed());
    }
    TotalEntradas->setText(duasCasasConKard(vTotalEntradas));
    TotalSaidas->setText(duasCasasConKard(vTotalSaidas));
    GridKardex->setFocus();
}

void TFCoKardex::BtOkClick()
{
    if (!DataIniExit2() || !DataFimExit2())
        return;
    if (cbGrade->isEnabled() && cbGrade->currentText().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Selecione uma grade!"_s, cbGrade);
        cbGrade->setFocus();
        return;
    }
    if (CodFilial->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"A filial não pode ficar em branco!"_s, CodFilial);
        return;
    }
    if (CodProd->text().trimmed().isEmpty()) {
        TMessageUtil::Informacao(u"Selecione um produto para a consulta."_s, CodProd);
        return;
    }
    consulta();
}

QString TFCoKardex::vizinho(bool pProximo) const
{
    TQueryBdeDbExpress qry(vConexao);
    if (vConfiguracao.OrdemAlfabetica) {
        qry.SQL(pProximo ? u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE DESCRICAO = (SELECT "
                           "MIN(DESCRICAO) FROM PRODUTO WHERE DESCRICAO > (SELECT DESCRICAO FROM "
                           "PRODUTO WHERE CODPROD = :CODPROD))"_s
                         : u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE DESCRICAO = (SELECT "
                           "MAX(DESCRICAO) FROM PRODUTO WHERE DESCRICAO < (SELECT DESCRICAO FROM "
                           "PRODUTO WHERE CODPROD = :CODPROD))"_s);
    } else {
        qry.SQL(pProximo ? u"SELECT MIN(CODPROD) FROM PRODUTO WHERE CODPROD > :CODPROD"_s
                         : u"SELECT MAX(CODPROD) FROM PRODUTO WHERE CODPROD < :CODPROD"_s);
    }
    qry.ParamByName(u"CODPROD"_s).AsString(CodProd->text().trimmed());
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
}

void TFCoKardex::BtProximoClick()
{
    const QString codigo = vizinho(true);
    if (codigo.isEmpty() || !mostraProduto(codigo, true))
        return;
    consulta();
    if (cbGrade->isEnabled())
        cbGrade->setFocus();
}

void TFCoKardex::BtAnteriorClick()
{
    const QString codigo = vizinho(false);
    if (codigo.isEmpty() || !mostraProduto(codigo, true))
        return;
    consulta();
}

void TFCoKardex::NovaConsultaClick()
{
    cdsKardex->Close();
    for (QLineEdit *campo : {CodProd, Descricao, CodFilial, DataIni, DataFim})
        campo->clear();
    cbFilial->setCurrentIndex(-1);
    cbGrade->clear();
    zeraCabecalho();
    habilitaCriterios(true);
    lbGrade->setEnabled(false);
    PConfiguraFilial();
    PCarregaPeriodoPadrao();
    CodProd->setFocus();
}

void TFCoKardex::BtConfigClick()
{
    TFConfigKardex configuracao(vConexao, this);
    configuracao.exec();
    vConfiguracao = LeConfiguracao(vConexao);
    PCarregaPeriodoPadrao();
}

namespace {

QString valorNotaConKard(const TQueryBdeDbExpress &pQry, const QString &pCampo)
{
    return pQry.FieldByName(pCampo).AsString().trimmed();
}

void leNotaConKard(const TQueryBdeDbExpress &pQry, TNotaKardex &pNota)
{
    pNota.CodOperacao = valorNotaConKard(pQry, u"CODOPER"_s);
    pNota.DescOperacao = valorNotaConKard(pQry, u"DESCOPERACAO"_s);
    const QDate emissao = pQry.FieldByName(u"DT_EMISSAO"_s).AsDate();
    pNota.Emissao = emissao.isValid() ? emissao.toString(g_formatoDataConKard) : QString();
    pNota.Total = pQry.FieldByName(u"TOTALNF"_s).AsFloat();
    pNota.Transportadora = valorNotaConKard(pQry, u"NOMETRANSPORTADORA"_s);
}

} // namespace

bool TFCoKardex::FLocalizaNfEntrC(const QString &pCodEmpresa, const QString &pCodFornec,
                                  const QString &pNumeroNf, TNotaKardex &pNota)
{
    pNota = TNotaKardex();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 N.DT_EMISSAO, N.TOTALNF, N.CODTRANSPT, T.NOME AS NOMETRANSPORTADORA, "
            "N.CODOPER, O.DESCRICAO AS DESCOPERACAO FROM NFENTRC N LEFT JOIN TRANSPT T ON "
            "T.CODTRANSPT = N.CODTRANSPT LEFT JOIN CDOPERC O ON O.CODOPER = N.CODOPER WHERE "
            "N.CODEMPRESA = :CODEMPRESA AND N.CODFORNEC = :CODFORNEC AND N.NUMERONF = :NUMERONF"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODFORNEC"_s).AsString(pCodFornec);
    qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroNf);
    qry.Open();
    if (qry.Eof())
        return false;
    leNotaConKard(qry, pNota);
    return true;
}

bool TFCoKardex::FLocalizaNfSaidC(const QString &pCodEmpresa, const QString &pTipoPedido,
                                  const QString &pCodPedido, const QString &pNumNf,
                                  const QString &pSerie, TNotaKardex &pNota)
{
    pNota = TNotaKardex();
    QString condicao = u"N.CODEMPRESA = :CODEMPRESA AND COALESCE(N.CANCELADO, 'N') <> 'S'"_s;
    const std::pair<QString, const QString *> filtros[] = {
        {u"TIPOPEDIDO"_s, &pTipoPedido},
        {u"CODPEDIDO"_s, &pCodPedido},
        {u"NUMNF"_s, &pNumNf},
        {u"SERIE"_s, &pSerie},
    };
    for (const auto &[coluna, valor] : filtros)
        if (!valor->isEmpty())
            condicao += u" AND N."_s + coluna + u" = :"_s + coluna;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 N.NUMNF, N.SERIE, N.DT_EMISSAO, N.TOTALNF, N.CODTRANSPT, T.NOME AS "
            "NOMETRANSPORTADORA, N.CODOPER, O.DESCRICAO AS DESCOPERACAO, N.CODVENDEDOR, V.NOME AS "
            "NOMEVENDEDOR FROM NFSAIDC N LEFT JOIN TRANSPT T ON T.CODTRANSPT = N.CODTRANSPT LEFT "
            "JOIN CDOPERC O ON O.CODOPER = N.CODOPER LEFT JOIN VENDEND V ON V.CODVENDEDOR = "
            "N.CODVENDEDOR WHERE "_s
            + condicao);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    for (const auto &[coluna, valor] : filtros)
        if (!valor->isEmpty())
            qry.ParamByName(coluna).AsString(*valor);
    qry.Open();
    if (qry.Eof())
        return false;
    leNotaConKard(qry, pNota);
    pNota.NumNf = valorNotaConKard(qry, u"NUMNF"_s);
    pNota.Serie = valorNotaConKard(qry, u"SERIE"_s);
    pNota.CodVendedor = valorNotaConKard(qry, u"CODVENDEDOR"_s);
    pNota.NomeVendedor = valorNotaConKard(qry, u"NOMEVENDEDOR"_s);
    return true;
}

void TFCoKardex::GridKardexDblClick()
{
    if (!cdsKardex->Active() || cdsKardex->IsEmpty())
        return;
    const QString tipo = cdsKardex->FieldByName(u"TIPOMOV"_s).AsString().trimmed();
    const QString documento = cdsKardex->FieldByName(u"DOCUMENTO"_s).AsString().trimmed();
    const QString agente = cdsKardex->FieldByName(u"AGENTE"_s).AsString().trimmed();
    const QString filial = CodFilial->text().trimmed();
    const auto total = [](const TNotaKardex &pNota) {
        return TFormatoNumero::FormatFloat(g_mascaraValorConKard, pNota.Total).left(15);
    };
    const auto mostra = [this](const QStringList &pLinhas, bool pCentraliza) {
        MemoDados->setPlainText(pLinhas.join(u'\n'));
        if (pCentraliza)
            pnlDadosAdicionais->move((width() - pnlDadosAdicionais->width()) / 2,
                                     (height() - pnlDadosAdicionais->height()) / 2);
        else
            pnlDadosAdicionais->move(88, 88);
        pnlDadosAdicionais->show();
        pnlDadosAdicionais->raise();
        BtVoltar->setFocus();
    };
    if (tipo == u"01"_s) {
        TNotaKardex nota;
        FLocalizaNfEntrC(filial,
                         cdsKardex->FieldByName(u"CODIGOAGENTE"_s).AsString().trimmed().left(6),
                         documento, nota);
        mostra(
            {u"Tipo Operacao.: "_s + nota.CodOperacao.left(3) + u' ' + nota.DescOperacao.left(25),
             u"Fornecedor....: "_s + agente, u"Emissao Nf....: "_s + nota.Emissao.left(10),
             u"Total Nf......: "_s + total(nota),
             u"Transportadora: "_s + nota.Transportadora.left(35)},
            false);
    } else if (tipo == u"51"_s) {
        const QString pedido = documento.left(8);
        TNotaKardex nota;
        bool agrupada = false;
        if (!FLocalizaNfSaidC(filial, u"51"_s, pedido, QString(), QString(), nota)) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT FIRST 1 NUMNF, SERIE FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA AND "
                    "TIPOPEDIDO = '51' AND CODPEDIDO = :CODPEDIDO"_s);
            qry.ParamByName(u"CODEMPRESA"_s).AsString(filial);
            qry.ParamByName(u"CODPEDIDO"_s).AsString(pedido);
            qry.Open();
            if (!qry.Eof())
                agrupada = FLocalizaNfSaidC(filial, QString(), QString(),
                                            qry.Fields(0).AsString().trimmed(),
                                            qry.Fields(1).AsString().trimmed(), nota);
        }
        QString numero = nota.NumNf.isEmpty() ? QString() : nota.NumNf + u'/' + nota.Serie;
        numero = numero.left(50);
        if (agrupada)
            numero += u" (vários pedidos agrupados)"_s;
        mostra(
            {u"Tipo Operacao.: "_s + nota.CodOperacao.left(3) + u' ' + nota.DescOperacao.left(25),
             u"Cliente.......: "_s + agente, u"Número Nf.....: "_s + numero,
             u"Emissao Nf....: "_s + nota.Emissao.left(10), u"Total Nf......: "_s + total(nota),
             u"Transportadora: "_s + nota.Transportadora.left(35),
             u"Vendedor......: "_s + nota.CodVendedor.left(4) + u' ' + nota.NomeVendedor.left(40)},
            false);
    } else if (tipo == u"55"_s) {
        const QString destino =
            TPedidocDaoImpl(vConexao).RetornaDocumentoDestino(documento, u"55"_s, filial);
        if (!destino.isEmpty())
            mostra({destino}, true);
    }
}
