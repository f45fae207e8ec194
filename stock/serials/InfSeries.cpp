#include "stock/serials/InfSeries.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "stock/serials/ReservaSeriais.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int g_tamanhoSerialInfSeries = 20;
const QString g_serieVaziaInfSeries = u"O número de Série não pode ficar vazio."_s;

} // namespace

TFInfSeries::TFInfSeries(TFbConexao &pConexao, const QString &pCodEmpresa, QWidget *pParent)
    : QDialog(pParent)
    , MConexao(pConexao)
    , MCodEmpresa(pCodEmpresa)
{
    setObjectName(u"FInfSeries"_s);
    setWindowTitle(u"Controle de Série"_s);

    CodProd = new QLineEdit(this);
    CodProd->setObjectName(u"CodProd"_s);
    CodProd->setReadOnly(true);
    CodProd->setMaxLength(6);
    MostraProd = new QLineEdit(this);
    MostraProd->setObjectName(u"MostraProd"_s);
    MostraProd->setReadOnly(true);
    Quantidade = new QLineEdit(this);
    Quantidade->setObjectName(u"Quantidade"_s);
    Quantidade->setReadOnly(true);
    Quantidade->setAlignment(Qt::AlignRight);
    GridSeries = new QTableWidget(1, 1, this);
    GridSeries->setObjectName(u"GridSeries"_s);
    GridSeries->setHorizontalHeaderLabels({u"Séries"_s});
    QFont negrito = GridSeries->horizontalHeader()->font();
    negrito.setBold(true);
    GridSeries->horizontalHeader()->setFont(negrito);
    GridSeries->horizontalHeader()->setStretchLastSection(true);
    GridSeries->verticalHeader()->hide();
    GridSeries->installEventFilter(this);
    auto *delegado = new QStyledItemDelegate(GridSeries);
    GridSeries->setItemDelegate(delegado);
    // Enter in a cell being typed takes the serial, as on a cell at rest.
    connect(delegado, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint pDica) {
                if (pDica == QAbstractItemDelegate::SubmitModelCache)
                    QTimer::singleShot(0, this,
                                       [this] { protegido(this, [this] { PEnterNaGrade(); }); });
            });
    auto *aviso = new QLabel(u"Para sair do Grid, pressione a tecla TAB"_s, this);
    aviso->setStyleSheet(u"color: red; font-weight: bold"_s);
    BtOk = new QPushButton(u"&OK"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    for (QPushButton *b : {BtOk, BtCancelar})
        b->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);

    auto *produto = new QHBoxLayout;
    produto->addWidget(new QLabel(u"Produto"_s, this));
    produto->addWidget(CodProd);
    produto->addWidget(MostraProd, 1);
    auto *quant = new QHBoxLayout;
    quant->addWidget(new QLabel(u"Quantidade"_s, this));
    quant->addWidget(Quantidade);
    quant->addStretch();
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(produto);
    layout->addLayout(quant);
    layout->addWidget(GridSeries, 1);
    layout->addWidget(aviso);
    layout->addLayout(botoes);
    layout->addWidget(StatusBar1);
    resize(360, 330);

    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFInfSeries::Celula(int pLinha) const
{
    const QTableWidgetItem *item = GridSeries->item(pLinha, 0);
    return item ? item->text() : QString();
}

void TFInfSeries::DefineCelula(int pLinha, const QString &pTexto)
{
    if (QTableWidgetItem *item = GridSeries->item(pLinha, 0))
        item->setText(pTexto);
    else
        GridSeries->setItem(pLinha, 0, new QTableWidgetItem(pTexto));
}

int TFInfSeries::QuantidadeInteira() const
{
    QString texto = Quantidade->text().trimmed();
    texto.remove(TFormatoNumero::separadorMilhar());
    texto.replace(TFormatoNumero::separadorDecimal(), u'.');
    return static_cast<int>(std::trunc(texto.toDouble()));
}

int TFInfSeries::CelulasPreenchidas() const
{
    int n = 0;
    for (int linha = 0; linha < GridSeries->rowCount(); ++linha)
        if (!Celula(linha).trimmed().isEmpty())
            ++n;
    return n;
}

std::unique_ptr<TColSerial>
TFInfSeries::FRetornaSeriaisComponente(std::unique_ptr<TColSerial> VpColSeriais,
                                       const QString &VpCodPedido)
{
    GridSeries->clearContents();
    GridSeries->setRowCount(1);
    GridSeries->setCurrentCell(0, 0);
    MCodPedido = VpCodPedido;
    if (VpColSeriais && VpColSeriais->Count() > 0) {
        GridSeries->setRowCount(VpColSeriais->Count());
        for (int i = 0; i < VpColSeriais->Count(); ++i)
            DefineCelula(i, VpColSeriais->getSerie(i)->Serial);
        GridSeries->setCurrentCell(VpColSeriais->Count() - 1, 0);
    }
    if (exec() != QDialog::Accepted)
        return VpColSeriais;
    auto lista = std::make_unique<TColSerial>();
    for (int linha = 0; linha < GridSeries->rowCount(); ++linha) {
        auto serie = std::make_unique<TSeries>();
        serie->Serial = Celula(linha);
        lista->Add(std::move(serie));
    }
    return lista;
}

bool TFInfSeries::ValidaSerialDigitado(const QString &pSerial)
{
    int iguais = 0;
    for (int linha = 0; linha < GridSeries->rowCount(); ++linha) {
        if (Celula(linha).trimmed() != pSerial)
            continue;
        if (++iguais == 2) {
            TMessageUtil::Informacao(u"O Serial "_s + pSerial
                                     + u" já foi informado para o Produto."_s);
            DefineCelula(linha, {});
            GridSeries->setCurrentCell(linha, 0);
            return false;
        }
    }
    if (pSerial.size() > g_tamanhoSerialInfSeries) {
        TMessageUtil::Alerta(u"O Serial informado é Inválido. O tamanho máximo do Serial deve ser "
                             "20."_s);
        DefineCelula(GridSeries->currentRow(), {});
        GridSeries->setFocus();
        return false;
    }
    return true;
}

bool TFInfSeries::SerialDisponivel(const QString &pSerial)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT CONTSER.NUMSERIE, CONTSER.DT_MOVIMENTO FROM CONTSER WHERE MOTIVOBLOQUEIO IS "
            "NULL AND TIPOMOV < '50' AND MOVATUAL = 'S' AND CODEMPRESA = :PCODEMPRESA AND "
            "CODPROD = :PCODPRODUTO AND (TIPODOCRESERVA IS NULL OR TIPODOCRESERVA = "
            ":PCODTIPOPEDIDO) AND (DOCTORESERVA IS NULL OR DOCTORESERVA = :PCODPEDIDO) AND "
            "NUMSERIE = :PNUMSERIE"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(MCodEmpresa);
    qry.ParamByName(u"PCODPRODUTO"_s).AsString(CodProd->text());
    qry.ParamByName(u"PCODTIPOPEDIDO"_s).AsString(u"51"_s);
    qry.ParamByName(u"PCODPEDIDO"_s).AsString(MCodPedido);
    qry.ParamByName(u"PNUMSERIE"_s).AsString(pSerial);
    qry.Open();
    return !qry.Eof();
}

void TFInfSeries::AvancaLinha()
{
    GridSeries->setRowCount(GridSeries->rowCount() + 1);
    GridSeries->setCurrentCell(GridSeries->currentRow() + 1, 0);
}

void TFInfSeries::FocaUltimaLinha()
{
    if (GridSeries->currentRow() == GridSeries->rowCount() - 1) {
        GridSeries->setFocus();
        GridSeries->setCurrentCell(GridSeries->rowCount() - 1, 0);
    }
}

void TFInfSeries::PEnterNaGrade()
{
    const int linha = GridSeries->currentRow();
    if (linha < 0)
        return;
    const QString texto = Celula(linha).trimmed();
    if (texto.isEmpty()) {
        PBuscaSeriais();
        return;
    }
    if (ValidaSerialDigitado(texto) && !SerialDisponivel(texto)) {
        TMessageUtil::Alerta(u"O Serial "_s + texto + u" não está disponível para este Produto."_s);
        DefineCelula(linha, {});
        return;
    }
    if (GridSeries->rowCount() < QuantidadeInteira())
        AvancaLinha();
}

void TFInfSeries::PBuscaSeriais()
{
    MRestante = CelulasPreenchidas();
    ReservaSeriais::TSeriaisSelecionados CDSSeriais;
    {
        TFReservaSeriais busca(MConexao, this);
        busca.setWindowTitle(u"Seriais"_s);
        busca.fBuscaSeriais(CDSSeriais, MCodEmpresa, u"51"_s, MCodPedido, CodProd->text(), 0,
                            QuantidadeInteira() - MRestante);
    }
    if (CDSSeriais.empty()) {
        TMessageUtil::Informacao(g_serieVaziaInfSeries);
        FocaUltimaLinha();
        return;
    }
    for (const ReservaSeriais::TSerialSelecionado &serial : CDSSeriais) {
        const int linha = GridSeries->currentRow();
        DefineCelula(linha, serial.serial);
        if (ValidaSerialDigitado(serial.serial.trimmed()))
            AvancaLinha();
        else
            DefineCelula(linha, {});
    }
    // The row left empty after the last serial goes.
    const int ultima = GridSeries->rowCount() - 1;
    if (ultima > 0 && Celula(ultima).trimmed().isEmpty())
        GridSeries->setRowCount(ultima);
    if (CelulasPreenchidas() < QuantidadeInteira()) {
        GridSeries->setRowCount(GridSeries->rowCount() + 1);
        GridSeries->setCurrentCell(GridSeries->rowCount() - 1, 0);
    }
}

bool TFInfSeries::PSetaNaGrade()
{
    if (!Celula(GridSeries->currentRow()).trimmed().isEmpty())
        return false;
    TMessageUtil::Informacao(g_serieVaziaInfSeries);
    FocaUltimaLinha();
    return true;
}

bool TFInfSeries::ValidaSeriais()
{
    for (int linha = 0; linha < GridSeries->rowCount(); ++linha) {
        GridSeries->setCurrentCell(linha, 0);
        const QString texto = Celula(linha).trimmed();
        if (texto.isEmpty()) {
            TMessageUtil::Informacao(g_serieVaziaInfSeries);
            DefineCelula(linha, {});
            GridSeries->setFocus();
            return false;
        }
        if (ValidaSerialDigitado(texto) && !SerialDisponivel(texto)) {
            TMessageUtil::Alerta(u"O Serial "_s + Celula(linha)
                                 + u" não está disponível para este Produto."_s);
            DefineCelula(linha, {});
            GridSeries->setFocus();
            return false;
        }
    }
    const int informados = CelulasPreenchidas();
    if (informados >= QuantidadeInteira())
        return true;
    TMessageUtil::Informacao(u"Não foram informados todos os Seriais para o Produto "_s
                             + MostraProd->text() + u"\rTotal de Seriais: "_s
                             + TFormatoNumero::FormatFloat(u"###,##0"_s, QuantidadeInteira())
                             + u"\rTotal informado: "_s + QString::number(informados));
    GridSeries->setFocus();
    GridSeries->setCurrentCell(GridSeries->rowCount() - 1, 0);
    return false;
}

void TFInfSeries::BtOkClick()
{
    if (ValidaSeriais())
        accept();
}

void TFInfSeries::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"InfSeries"_s, windowTitle());
}

void TFInfSeries::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Up && !GridSeries->hasFocus()) {
        focusPreviousChild();
        return;
    }
    if (pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter)
        return; // Enter belongs to the grid, never to a default button
    QDialog::keyPressEvent(pEvento);
}

bool TFInfSeries::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == GridSeries && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            protegido(this, [this] { PEnterNaGrade(); });
            return true;
        }
        if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && PSetaNaGrade())
            return true;
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
