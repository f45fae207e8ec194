#include "stock/lots/LancaLote.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

enum ColunaLancaLote {
    g_colLoteLancaLote,
    g_colQuantLancaLote,
    g_colFabLancaLote,
    g_colValLancaLote
};

const QString g_fatorZeradoLancaLote =
    u"Este produto possui fator de conversão e o mesmo encontra-se zerado.\rEsta movimentação "
    "não pode ser feita para este produto."_s;

QString dataLancaLote(const QDate &pData)
{
    return pData.isValid() ? pData.toString(u"dd/MM/yyyy"_s) : QString();
}

QDate dataDoTextoLancaLote(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    QDate data = QDate::fromString(t, u"dd/MM/yyyy"_s);
    return data.isValid() ? data : QDate::fromString(t, u"d/M/yyyy"_s);
}

// Only digits and the decimal comma in the quantity column.
// The dates of an exit come with the lot and are not typed.
class TDelegadoQuantLancaLote : public QStyledItemDelegate
{
public:
    TDelegadoQuantLancaLote(const bool &pDatasFixas, QObject *pPai)
        : QStyledItemDelegate(pPai)
        , m_datasFixas(pDatasFixas)
    {}
    QWidget *createEditor(QWidget *pPai, const QStyleOptionViewItem &pOpcao,
                          const QModelIndex &pIndice) const override
    {
        if (m_datasFixas && pIndice.column() >= g_colFabLancaLote)
            return nullptr;
        auto *editor =
            qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(pPai, pOpcao, pIndice));
        if (editor && pIndice.column() == g_colQuantLancaLote)
            editor->setValidator(
                new QRegularExpressionValidator(QRegularExpression(u"[0-9,.]*"_s), editor));
        return editor;
    }

private:
    const bool &m_datasFixas;
};

} // namespace

TFLancaLote::TFLancaLote(TFbConexao &pConexao, IDigEmNfLancaLote &pDigEmNf,
                         IDevolucaoLotes *pDevolucao, QWidget *pParent)
    : QDialog(pParent)
    , MConexao(pConexao)
    , MDigEmNf(pDigEmNf)
    , MDevolucao(pDevolucao)
{
    setObjectName(u"FLancaLote"_s);
    setWindowTitle(u"Lançar lote"_s);

    lbProduto = new QLabel(this);
    lbProduto->setObjectName(u"lbProduto"_s);
    GridLote = new QTableWidget(1, 4, this);
    GridLote->setObjectName(u"GridLote"_s);
    const int larguras[] = {162, 83, 97, 85};
    for (int c = 0; c < 4; ++c)
        GridLote->setColumnWidth(c, larguras[c]);
    GridLote->verticalHeader()->hide();
    GridLote->setItemDelegate(new TDelegadoQuantLancaLote(MDatasFixas, GridLote));
    GridLote->installEventFilter(this);

    PGridPesq = new QWidget(this);
    PGridPesq->setObjectName(u"PGridPesq"_s);
    GridPesq = new QTableWidget(0, 5, PGridPesq);
    GridPesq->setObjectName(u"GridPesq"_s);
    GridPesq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesq->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesq->verticalHeader()->hide();
    GridPesq->installEventFilter(this);
    (new QVBoxLayout(PGridPesq))->addWidget(GridPesq);
    PGridPesq->hide();

    SubTotal = new QLabel(this);
    SubTotal->setObjectName(u"SubTotal"_s);
    TotalLancar = new QLabel(this);
    TotalLancar->setObjectName(u"TotalLancar"_s);
    QtdeDisponivel = new QLabel(u"0"_s, this);
    QtdeDisponivel->setObjectName(u"QtdeDisponivel"_s);
    QtdeDisponivel->hide();
    lbObs = new QLabel(u"Para sair da lista de Lote tecle <TAB>."_s, this);
    lbObs->hide();

    PBarraOp = new QWidget(this);
    PBarraOp->setObjectName(u"PBarraOp"_s);
    btOk = new QPushButton(u"&Ok"_s, PBarraOp);
    btOk->setObjectName(u"btOk"_s);
    btOk->setToolTip(u"OK"_s);
    btLimpar = new QPushButton(u"&Limpar"_s, PBarraOp);
    btLimpar->setObjectName(u"btLimpar"_s);
    btLimpar->setToolTip(u"Limpar"_s);
    btSair = new QPushButton(u"&Sair"_s, PBarraOp);
    btSair->setObjectName(u"btSair"_s);
    btSair->setToolTip(u"<ESC> Sair"_s);
    auto *barra = new QHBoxLayout(PBarraOp);
    barra->addStretch();
    for (QPushButton *b : {btOk, btLimpar, btSair}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }

    auto *totais = new QHBoxLayout;
    totais->addWidget(new QLabel(u"Total Lote"_s, this));
    totais->addWidget(SubTotal);
    totais->addWidget(new QLabel(u"Total a lançar"_s, this));
    totais->addWidget(TotalLancar);
    totais->addWidget(new QLabel(u"Qtde Disponível"_s, this));
    totais->addWidget(QtdeDisponivel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbProduto);
    layout->addWidget(GridLote, 1);
    layout->addWidget(PGridPesq, 1);
    layout->addWidget(lbObs);
    layout->addLayout(totais);
    layout->addWidget(PBarraOp);
    resize(470, 320);

    connect(btOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btOkClick(); }); });
    connect(btLimpar, &QPushButton::clicked, this, [this] { PLimpaGradeLote(); });
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridPesq, &QTableWidget::cellDoubleClicked, this,
            [this](int pLinha) { protegido(this, [this, pLinha] { PEscolheLote(pLinha); }); });
    connect(GridLote, &QTableWidget::currentCellChanged, this, [this](int pLinha) {
        if (pLinha >= 0)
            protegido(this, [this, pLinha] { PSelecionaCelula(pLinha); });
    });
}

// ---- values ---------------------------------------------------------------------------------

QString TFLancaLote::Texto(int pLinha, int pColuna) const
{
    const QTableWidgetItem *item = GridLote->item(pLinha, pColuna);
    return item ? item->text() : QString();
}

void TFLancaLote::DefineTexto(int pLinha, int pColuna, const QString &pTexto)
{
    if (QTableWidgetItem *item = GridLote->item(pLinha, pColuna)) {
        item->setText(pTexto);
        return;
    }
    auto *item = new QTableWidgetItem(pTexto);
    if (pColuna == g_colQuantLancaLote)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GridLote->setItem(pLinha, pColuna, item);
}

bool TFLancaLote::PesquisaVisivel() const
{
    return PGridPesq->isVisibleTo(this);
}

QString TFLancaLote::CodProduto() const
{
    return lbProduto->text().left(6);
}

QString TFLancaLote::Formata(double pValor) const
{
    return TFormatoNumero::FormatFloat(vMascaraQtd.isEmpty() ? u"0.00"_s : vMascaraQtd, pValor);
}

std::optional<double> TFLancaLote::ValorDoTexto(const QString &pTexto)
{
    QString texto = pTexto.trimmed();
    texto.remove(u'.');
    texto.replace(u',', u'.');
    bool ok = false;
    const double valor = QLocale::c().toDouble(texto, &ok);
    if (!ok)
        return std::nullopt;
    return valor;
}

double TFLancaLote::ValorTotalLancar() const
{
    return ValorDoTexto(TotalLancar->text()).value_or(0);
}

void TFLancaLote::LeParametros()
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 CONFLOTESAIDA, AVISANAOEXISTELOTE, CONTROLELOTE FROM PARAFAT"_s);
    qry.Open();
    if (qry.Eof())
        return;
    MConfLoteSaida = qry.FieldByName(u"CONFLOTESAIDA"_s).AsInteger();
    MAvisaNaoExisteLote = qry.FieldByName(u"AVISANAOEXISTELOTE"_s).AsInteger();
    MControleLote = qry.FieldByName(u"CONTROLELOTE"_s).AsString().trimmed();
}

// ---- balances -------------------------------------------------------------------------------

std::vector<TFLancaLote::TSaldoLote>
TFLancaLote::FConsultaSaldos(const QString &pCodLote, bool pComDatas, const QString &pDtFab,
                             const QString &pDtVal, bool pApenasLivres, bool pPorDocOrig)
{
    const QDate fab = dataDoTextoLancaLote(pDtFab);
    const QDate val = dataDoTextoLancaLote(pDtVal);
    QString sql =
        u"SELECT CODLOTE, DT_FABRICACAO, DT_VALIDADE, "_s
        + (pPorDocOrig ? u"NUMDOCORIG, "_s : u"CAST(NULL AS VARCHAR(20)) AS NUMDOCORIG, "_s)
        + u"SUM(COALESCE(QUANTIDADE, 0)) AS QUANTIDADE, SUM(COALESCE(QTDEBAIXADA, 0)) AS "
          "QTDEBAIXADA, SUM(COALESCE(QTDERESERVADA, 0)) AS QTDERESERVADA FROM LOTES WHERE "
          "CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD"_s;
    if (!pCodLote.isNull())
        sql += u" AND CODLOTE = :PCODLOTE"_s;
    if (pComDatas) {
        // A lot without dates is matched by its missing dates.
        sql += fab.isValid() ? u" AND DT_FABRICACAO = :PDTFAB"_s : u" AND DT_FABRICACAO IS NULL"_s;
        sql += val.isValid() ? u" AND DT_VALIDADE = :PDTVAL"_s : u" AND DT_VALIDADE IS NULL"_s;
    }
    sql += u" GROUP BY CODLOTE, DT_FABRICACAO, DT_VALIDADE"_s;
    if (pPorDocOrig)
        sql += u", NUMDOCORIG"_s;
    if (pApenasLivres)
        sql += u" HAVING SUM(COALESCE(QUANTIDADE, 0)) - SUM(COALESCE(QTDEBAIXADA, 0)) - "
               "SUM(COALESCE(QTDERESERVADA, 0)) > 0"_s;
    sql += u" ORDER BY DT_VALIDADE, CODLOTE"_s;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(sql);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(MNota.CodEmpresa);
    qry.ParamByName(u"PCODPROD"_s).AsString(CodProduto());
    if (!pCodLote.isNull())
        qry.ParamByName(u"PCODLOTE"_s).AsString(pCodLote);
    if (pComDatas && fab.isValid())
        qry.ParamByName(u"PDTFAB"_s).AsDate(fab);
    if (pComDatas && val.isValid())
        qry.ParamByName(u"PDTVAL"_s).AsDate(val);
    qry.Open();
    std::vector<TSaldoLote> linhas;
    for (; !qry.Eof(); qry.Next())
        linhas.push_back({qry.FieldByName(u"CODLOTE"_s).AsString().trimmed(),
                          qry.FieldByName(u"DT_FABRICACAO"_s).AsDate(),
                          qry.FieldByName(u"DT_VALIDADE"_s).AsDate(),
                          qry.FieldByName(u"NUMDOCORIG"_s).AsString().trimmed(),
                          qry.FieldByName(u"QUANTIDADE"_s).AsFloat(),
                          qry.FieldByName(u"QTDEBAIXADA"_s).AsFloat(),
                          qry.FieldByName(u"QTDERESERVADA"_s).AsFloat()});
    return linhas;
}

double TFLancaLote::FQuantidadeLoteOutrosItens(const QString &pCodLote)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT SUM(QUANTIDADE) AS QUANTIDADE FROM MVLOTES WHERE CODEMPRESA = :PCODEMPRESA "
            "AND DOCUMENTO = :PDOCUMENTO AND TIPOMOV = '51' AND CODPROD = :PCODPROD AND CODLOTE "
            "= :PCODLOTE AND COALESCE(ID_ITEM, 0) <> :PID_ITEM"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(MNota.CodEmpresa);
    qry.ParamByName(u"PDOCUMENTO"_s).AsString(MNota.CodPedido);
    qry.ParamByName(u"PCODPROD"_s).AsString(CodProduto());
    qry.ParamByName(u"PCODLOTE"_s).AsString(pCodLote);
    qry.ParamByName(u"PID_ITEM"_s).AsInteger(vID_ItemAtual);
    qry.Open();
    return qry.Eof() ? 0 : qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
}

double TFLancaLote::FSaldoDisponivelLote()
{
    if (MQryLote.empty())
        return 0;
    return MQryLote.front().Livre() - FQuantidadeLoteOutrosItens(MQryLote.front().CodLote);
}

double TFLancaLote::FSaldoDisponivelTotal()
{
    if (MQryLote.empty())
        return 0;
    double livre = 0;
    for (const TSaldoLote &linha : MQryLote)
        livre += linha.Livre();
    return livre - FQuantidadeLoteOutrosItens(MQryLote.front().CodLote);
}

void TFLancaLote::MostraSaldoDisponivel(double pSaldo)
{
    QtdeDisponivel->setText(Formata(pSaldo));
    QtdeDisponivel->setVisible(!EhEntrada());
}

// ---- units ----------------------------------------------------------------------------------

std::optional<double> TFLancaLote::FFatorConversao(bool &pMultiplica)
{
    pMultiplica = true;
    if (MNota.UnidadeTela.isEmpty())
        return 1.0;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT UNIDADESAIDA FROM PRODUTO WHERE CODPROD = :PCODPROD"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(CodProduto());
    qry.Open();
    if (qry.Eof() || qry.FieldByName(u"UNIDADESAIDA"_s).AsString().trimmed() == MNota.UnidadeTela)
        return 1.0;
    TQueryBdeDbExpress unidade(MConexao);
    unidade.SQL(u"SELECT FATORCONVERSAO, MULTDIVIDE FROM UNIDADES WHERE UNIDADE = :PUNIDADE"_s);
    unidade.ParamByName(u"PUNIDADE"_s).AsString(MNota.UnidadeTela);
    unidade.Open();
    const double fator = unidade.Eof() ? 0 : unidade.FieldByName(u"FATORCONVERSAO"_s).AsFloat();
    pMultiplica =
        !unidade.Eof() && unidade.FieldByName(u"MULTDIVIDE"_s).AsString().trimmed() == u"M"_s;
    // A unit without its factor cannot be converted either way.
    if (fator == 0)
        return std::nullopt;
    return fator;
}

std::optional<double> TFLancaLote::FConverteParaUnidadeEstoque(double pQuantidade)
{
    bool multiplica = true;
    const std::optional<double> fator = FFatorConversao(multiplica);
    if (!fator)
        return std::nullopt;
    return multiplica ? pQuantidade * *fator : pQuantidade / *fator;
}

std::optional<double> TFLancaLote::FConverteParaUnidadeTela(double pQuantidade)
{
    bool multiplica = true;
    const std::optional<double> fator = FFatorConversao(multiplica);
    if (!fator)
        return std::nullopt;
    return multiplica ? pQuantidade / *fator : pQuantidade * *fator;
}

// ---- opening --------------------------------------------------------------------------------

void TFLancaLote::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"LancaLote"_s, windowTitle());
    protegido(this, [this] { PAbreTela(); });
}

void TFLancaLote::PAbreTela()
{
    MNota = MDigEmNf.NotaLancaLote();
    MDatasFixas = !EhEntrada();
    LeParametros();
    if (vMascaraQtd.isEmpty())
        vMascaraQtd = u"0.00"_s;
    GridLote->setHorizontalHeaderLabels(
        {u"Lote"_s, u"Quantidade"_s, u"Dt. Fabricação"_s, u"Dt. Validade"_s});
    GridPesq->setHorizontalHeaderLabels(
        {u"Lote"_s, u"Dt. Fabricação"_s, u"Dt. Validade"_s, u"Quantidade"_s, QString()});
    PFechaPesquisa();
    PLimpaGradeLote();
    PCarregaLotesItem();
    const bool acaoQueAltera = MAcao == u"I"_s || MAcao == u"A"_s;
    bool habilita = !vModoConsulta && acaoQueAltera;
    if (vModoConsulta && vModoTela == TEstadoTelaLote::teConsultaQuePermiteIncluirFaltante)
        habilita = MAcao == u"I"_s;
    for (QWidget *w : std::initializer_list<QWidget *>{btOk, btLimpar, GridLote})
        w->setEnabled(habilita);
    MDoctoLote = MNota.TipoPedido + MNota.CodPedido;
    GridLote->setFocus();
    GridLote->setCurrentCell(0, g_colLoteLancaLote);
    FValidaCelulaSaida(g_colLoteLancaLote, 0);
}

void TFLancaLote::PLimpaGradeLote()
{
    GridLote->clearContents();
    GridLote->setRowCount(1);
    DefineTexto(0, g_colLoteLancaLote, {});
    DefineTexto(0, g_colQuantLancaLote, ZeroFormatado());
    DefineTexto(0, g_colFabLancaLote, {});
    DefineTexto(0, g_colValLancaLote, {});
    MQtde = 0;
    SubTotal->setText(ZeroFormatado());
    GridLote->setCurrentCell(0, g_colLoteLancaLote);
}

void TFLancaLote::PCarregaLotesItem()
{
    const std::vector<TLinhaMvLotesTmp> temporaria = MDigEmNf.MvLotesTmp();
    if (vModoTela == TEstadoTelaLote::teConsultaQuePermiteIncluirFaltante && temporaria.empty()) {
        TMessageUtil::Alerta(u"Não existe nenhum lote do produto "_s + CodProduto()
                             + u" vinculado a esse pedido!\rO sistema permitirá vincular lote para "
                               "este produto, porém não permitirá alterar após feito o vinculo."_s);
        FPreencheGradeLote(MDigEmNf.LotesCandidatos(), true);
        return;
    }
    if (FPreencheGradeLote(temporaria, false) > 0) {
        GridLote->setCurrentCell(0, g_colValLancaLote);
        PEnterNaCelula(0, g_colValLancaLote);
        GridLote->setFocus();
        return;
    }
    FPreencheGradeLote(MDigEmNf.LotesCandidatos(), true);
}

int TFLancaLote::FPreencheGradeLote(const std::vector<TLinhaMvLotesTmp> &pTabela, bool pSugere)
{
    int linhas = 0;
    for (const TLinhaMvLotesTmp &registro : pTabela) {
        double quantidade = 0;
        if (pSugere) {
            quantidade = PSugereQuantidadeLote(registro);
        } else {
            const std::optional<double> convertida = FConverteParaUnidadeTela(registro.Quantidade);
            if (!convertida) {
                TMessageUtil::Alerta(g_fatorZeradoLancaLote);
                return linhas;
            }
            quantidade = *convertida;
        }
        if (quantidade <= 0)
            continue;
        GridLote->setRowCount(std::max(linhas + 1, 1));
        DefineTexto(linhas, g_colLoteLancaLote, registro.CodLote.trimmed());
        DefineTexto(linhas, g_colQuantLancaLote, Formata(quantidade));
        DefineTexto(linhas, g_colFabLancaLote, dataLancaLote(registro.Dt_Fabricacao));
        DefineTexto(linhas, g_colValLancaLote, dataLancaLote(registro.Dt_Validade));
        ++linhas;
    }
    return linhas;
}

double TFLancaLote::PSugereQuantidadeLote(const TLinhaMvLotesTmp &pCandidato)
{
    // With lots confirmed by hand nothing is proposed.
    if (MConfLoteSaida != 0)
        return 0;
    MQryLote = FConsultaSaldos(pCandidato.CodLote.trimmed(), false, {}, {}, !EhEntrada());
    const double restante = ValorTotalLancar() - ValorDoTexto(SubTotal->text()).value_or(0);
    const double disponivel = FSaldoDisponivelLote();
    const double proposta =
        funcoes::ArredondaMascara(2, restante) <= funcoes::ArredondaMascara(2, disponivel)
            ? restante
            : disponivel;
    if (proposta > 0)
        SubTotal->setText(Formata(ValorDoTexto(SubTotal->text()).value_or(0) + proposta));
    return proposta;
}

// ---- search list ----------------------------------------------------------------------------

void TFLancaLote::PAbrePesquisaLotes()
{
    MLinhaGridLote = GridLote->currentRow() < 0 ? 0 : GridLote->currentRow();
    GridPesq->setRowCount(0);
    MLinhasPesq.clear();
    const bool acaoQueAltera = MAcao == u"I"_s || MAcao == u"A"_s;
    auto acrescenta = [this](const TSaldoLote &pLinha, const QString &pQuant,
                             const QString &pOrigem) {
        const int linha = GridPesq->rowCount();
        GridPesq->setRowCount(linha + 1);
        const QStringList celulas{pLinha.CodLote, dataLancaLote(pLinha.DtFabricacao),
                                  dataLancaLote(pLinha.DtValidade), pQuant, pOrigem};
        for (int c = 0; c < celulas.size(); ++c)
            GridPesq->setItem(linha, c, new QTableWidgetItem(celulas[c]));
        MLinhasPesq.push_back(pLinha);
    };

    if (!EhEntrada()) {
        const std::vector<TSaldoLote> saldos =
            FConsultaSaldos(QString(), false, {}, {}, acaoQueAltera);
        if (acaoQueAltera && saldos.empty()) {
            TMessageUtil::Informacao(u"Não há lote disponível para o produto informado!"_s);
            return;
        }
        QString loteAnterior;
        double usado = 0;
        for (const TSaldoLote &saldo : saldos) {
            if (saldo.CodLote != loteAnterior) {
                usado = FQuantidadeLoteOutrosItens(saldo.CodLote);
                loteAnterior = saldo.CodLote;
            }
            double livre = saldo.Livre();
            // What other items took beyond one row comes off the next row of the same lot.
            if (livre > usado) {
                livre -= usado;
                usado = 0;
            } else {
                usado -= livre;
                livre = 0;
            }
            if (livre == 0)
                continue;
            acrescenta(saldo, TFormatoNumero::FormatFloat(u"###,###,##0.00"_s, livre), {});
        }
    } else if (!MNota.DevolucaoVariosPedidos) {
        if (MNota.TipoPedidoDevolvido.isEmpty() || MNota.CodPedidoDevolvido.isEmpty())
            return;
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"SELECT DISTINCT L.CODLOTE, L.DT_FABRICACAO, L.DT_VALIDADE, B.QUANTIDADE, "
                "L.NUMDOCORIG FROM LOTEMOVBAIXA B JOIN LOTES L ON L.CODEMPRESA = B.CODEMPRESA AND "
                "L.CODPROD = B.CODPROD AND L.CODLOTE = B.CODLOTE AND L.QTDEBAIXADA > 0 WHERE "
                "B.CODEMPRESA = :PCODEMPRESA AND B.CODPROD = :PCODPROD AND B.TIPOMOV = :PTIPOMOV "
                "AND B.DOCUMENTO = :PDOCUMENTO ORDER BY L.DT_VALIDADE, L.CODLOTE"_s);
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(MNota.CodEmpresa);
        qry.ParamByName(u"PCODPROD"_s).AsString(CodProduto());
        qry.ParamByName(u"PTIPOMOV"_s).AsString(MNota.TipoPedidoDevolvido);
        qry.ParamByName(u"PDOCUMENTO"_s).AsString(MNota.CodPedidoDevolvido);
        qry.Open();
        for (; !qry.Eof(); qry.Next()) {
            TSaldoLote saldo{qry.FieldByName(u"CODLOTE"_s).AsString().trimmed(),
                             qry.FieldByName(u"DT_FABRICACAO"_s).AsDate(),
                             qry.FieldByName(u"DT_VALIDADE"_s).AsDate(),
                             qry.FieldByName(u"NUMDOCORIG"_s).AsString().trimmed(),
                             qry.FieldByName(u"QUANTIDADE"_s).AsFloat(),
                             0,
                             0};
            const double valor = saldo.Livre() - FQuantidadeLoteOutrosItens(saldo.CodLote);
            if (acaoQueAltera && valor <= 0)
                continue;
            acrescenta(saldo, TFormatoNumero::FormatFloat(u"###,###,##0.00"_s, valor), {});
        }
    } else {
        if (MNota.CodPedidoDevolvido.isEmpty() || !MDevolucao)
            return;
        xColLoteMovBaixa = MDevolucao->buscaLotesNotaOriginal(CodProduto());
        for (const TLotemovbaixa &baixa : xColLoteMovBaixa) {
            TSaldoLote saldo{baixa.Codlote.trimmed(),
                             baixa.Lote ? baixa.Lote->Dt_fabricacao : baixa.Dt_Fabricacao,
                             baixa.Lote ? baixa.Lote->Dt_validade : baixa.Dt_Validade,
                             baixa.Lote ? baixa.Lote->Numdocorig : QString(),
                             baixa.Quantidade,
                             0,
                             0};
            acrescenta(saldo, TFormatoNumero::FormatFloat(u"###,###,##0."_s, baixa.Quantidade),
                       saldo.NumDocOrig);
        }
    }
    if (GridPesq->rowCount() == 0)
        return;
    GridLote->hide();
    PBarraOp->hide();
    PGridPesq->show();
    GridPesq->setFocus();
    GridPesq->setCurrentCell(0, 0);
}

void TFLancaLote::PFechaPesquisa()
{
    PGridPesq->hide();
    GridLote->show();
    PBarraOp->show();
}

void TFLancaLote::PEscolheLote(int pLinhaPesq)
{
    if (pLinhaPesq < 0 || pLinhaPesq >= static_cast<int>(MLinhasPesq.size()))
        return;
    const TSaldoLote escolhido = MLinhasPesq[static_cast<size_t>(pLinhaPesq)];
    MQryLote = FConsultaSaldos(escolhido.CodLote, true, dataLancaLote(escolhido.DtFabricacao),
                               dataLancaLote(escolhido.DtValidade),
                               !(EhEntrada() || DevolucaoCompra()), true);
    const TSaldoLote &lote = MQryLote.empty() ? escolhido : MQryLote.front();
    DefineTexto(MLinhaGridLote, g_colLoteLancaLote, lote.CodLote);
    DefineTexto(MLinhaGridLote, g_colFabLancaLote, dataLancaLote(lote.DtFabricacao));
    DefineTexto(MLinhaGridLote, g_colValLancaLote, dataLancaLote(lote.DtValidade));
    PFechaPesquisa();
    GridLote->setFocus();
    GridLote->setCurrentCell(MLinhaGridLote, g_colQuantLancaLote);
}

// ---- rows -----------------------------------------------------------------------------------

bool TFLancaLote::FLoteRepetido(int pLinha) const
{
    const QString lote = Texto(pLinha, g_colLoteLancaLote).trimmed();
    if (lote.isEmpty())
        return false;
    for (int linha = 0; linha < GridLote->rowCount(); ++linha)
        if (linha != pLinha && Texto(linha, g_colLoteLancaLote).trimmed() == lote
            && Texto(linha, g_colFabLancaLote) == Texto(pLinha, g_colFabLancaLote)
            && Texto(linha, g_colValLancaLote) == Texto(pLinha, g_colValLancaLote))
            return true;
    return false;
}

void TFLancaLote::PAgrupaLotesRepetidos()
{
    struct TAgrupado
    {
        QString lote, fab, val;
        double quantidade = 0;
    };
    std::vector<TAgrupado> lotes;
    for (int linha = 0; linha < GridLote->rowCount(); ++linha) {
        const QString lote = Texto(linha, g_colLoteLancaLote).trimmed();
        const QString fab = Texto(linha, g_colFabLancaLote);
        const QString val = Texto(linha, g_colValLancaLote);
        const double quant = ValorDoTexto(Texto(linha, g_colQuantLancaLote)).value_or(0);
        auto igual = std::find_if(lotes.begin(), lotes.end(), [&](const TAgrupado &a) {
            return a.lote == lote && a.fab == fab && a.val == val;
        });
        if (igual != lotes.end())
            igual->quantidade += quant;
        else
            lotes.push_back({lote, fab, val, quant});
    }
    GridLote->clearContents();
    GridLote->setRowCount(static_cast<int>(lotes.size()));
    for (int linha = 0; linha < static_cast<int>(lotes.size()); ++linha) {
        const TAgrupado &a = lotes[static_cast<size_t>(linha)];
        DefineTexto(linha, g_colLoteLancaLote, a.lote);
        DefineTexto(linha, g_colQuantLancaLote, Formata(a.quantidade));
        DefineTexto(linha, g_colFabLancaLote, a.fab);
        DefineTexto(linha, g_colValLancaLote, a.val);
    }
}

void TFLancaLote::PSomaGrade()
{
    MQtde = 0;
    for (int linha = 0; linha < GridLote->rowCount(); ++linha)
        MQtde += ValorDoTexto(Texto(linha, g_colQuantLancaLote)).value_or(0);
    SubTotal->setText(Formata(MQtde));
}

bool TFLancaLote::LinhaCompleta(int pLinha) const
{
    const QString quant = Texto(pLinha, g_colQuantLancaLote).trimmed();
    bool completa = !Texto(pLinha, g_colLoteLancaLote).trimmed().isEmpty() && !quant.isEmpty()
                    && quant != ZeroFormatado();
    if (EhEntrada())
        completa = completa && !Texto(pLinha, g_colFabLancaLote).trimmed().isEmpty()
                   && !Texto(pLinha, g_colValLancaLote).trimmed().isEmpty();
    return completa;
}

void TFLancaLote::PIncluiLinha()
{
    const int ultima = GridLote->rowCount() - 1;
    const QString quant = Texto(ultima, g_colQuantLancaLote).trimmed();
    if (!Texto(ultima, g_colLoteLancaLote).trimmed().isEmpty() && !quant.isEmpty()
        && quant != ZeroFormatado()) {
        GridLote->setRowCount(ultima + 2);
        DefineTexto(ultima + 1, g_colQuantLancaLote, ZeroFormatado());
    }
    GridLote->setCurrentCell(GridLote->rowCount() - 1, g_colLoteLancaLote);
}

void TFLancaLote::PExcluiLinhaLote()
{
    const int linha = GridLote->currentRow();
    if (linha < 0)
        return;
    const QString quant = Texto(linha, g_colQuantLancaLote).trimmed();
    const bool emBranco = Texto(linha, g_colLoteLancaLote).trimmed().isEmpty()
                          && (quant.isEmpty() || quant == ZeroFormatado())
                          && Texto(linha, g_colFabLancaLote).trimmed().isEmpty()
                          && Texto(linha, g_colValLancaLote).trimmed().isEmpty();
    if (linha == GridLote->rowCount() - 1 && emBranco)
        return;
    if (!TMessageUtil::Pergunta(u"Deseja excluir o lançamento do lote '"_s
                                + Texto(linha, g_colLoteLancaLote).trimmed() + u"'do produto '"_s
                                + CodProduto() + u"'?"_s))
        return;
    if (GridLote->rowCount() > 1) {
        GridLote->removeRow(linha);
    } else {
        for (int c : {g_colLoteLancaLote, g_colFabLancaLote, g_colValLancaLote})
            DefineTexto(0, c, {});
        DefineTexto(0, g_colQuantLancaLote, ZeroFormatado());
    }
    for (int l = 0; l < GridLote->rowCount(); ++l) {
        const std::optional<double> v = ValorDoTexto(Texto(l, g_colQuantLancaLote));
        DefineTexto(l, g_colQuantLancaLote, Formata(v.value_or(0)));
    }
    PSomaGrade();
}

// ---- Enter and checks -----------------------------------------------------------------------

void TFLancaLote::PEnterNaCelula(int pLinha, int pColuna)
{
    GridLote->setCurrentCell(pLinha, pColuna);
    const QString lote = Texto(pLinha, g_colLoteLancaLote).trimmed();
    if (pColuna == g_colLoteLancaLote && !lote.isEmpty() && FLoteRepetido(pLinha)) {
        TMessageUtil::Alerta(u"Lote ("_s + lote + u") já foi digitado."_s);
        DefineTexto(pLinha, g_colLoteLancaLote, {});
        GridLote->setFocus();
        return;
    }
    if (!EhEntrada()) {
        if (pColuna == g_colQuantLancaLote) {
            if (lote.isEmpty()) {
                TMessageUtil::Informacao(u"O Lote não pode ficar Vazio."_s);
                DefineTexto(pLinha, g_colQuantLancaLote, {});
                GridLote->setCurrentCell(pLinha, g_colLoteLancaLote);
                return;
            }
            if (!ValorDoTexto(Texto(pLinha, g_colQuantLancaLote))) {
                TMessageUtil::Informacao(u"A Quantidade informada é inválida."_s);
                DefineTexto(pLinha, g_colQuantLancaLote, u"0"_s);
                return;
            }
        }
        // A lot of an exit comes from the search list, which brings its dates.
        if (pColuna == g_colLoteLancaLote && !lote.isEmpty()
            && Texto(pLinha, g_colFabLancaLote).trimmed().isEmpty()
            && Texto(pLinha, g_colValLancaLote).trimmed().isEmpty() && !PesquisaVisivel())
            DefineTexto(pLinha, g_colLoteLancaLote, {});
        if (FValidaCelulaSaida(pColuna, pLinha))
            PAvanca(pLinha, pColuna);
        return;
    }
    if (!EhDevolucaoVenda()) {
        if (pColuna == g_colLoteLancaLote && !lote.isEmpty() && !FLoteBaixado(pLinha, false))
            return;
    } else {
        if (MNota.DevolucaoVariosPedidos && pColuna == g_colQuantLancaLote && MDevolucao) {
            const double quant = ValorDoTexto(Texto(pLinha, g_colQuantLancaLote)).value_or(0);
            if (quant > 0 && !MDevolucao->validaTotalLoteInformado(CodProduto(), lote, quant)) {
                TMessageUtil::Alerta(MDevolucao->MensagemValidacao());
                return;
            }
        }
        if (pColuna == g_colLoteLancaLote && !lote.isEmpty()) {
            if (!MNota.DevolucaoVariosPedidos) {
                if (!FLoteBaixado(pLinha, true))
                    return;
            } else if (MDevolucao) {
                QDate fab, val;
                if (!MDevolucao->validaLotesNFePedi(CodProduto(), lote, fab, val)) {
                    TMessageUtil::Alerta(u"Não é possível devolver esse lote, pois não faz parte "
                                         "dos pedidos pertencentes à nota de vários pedidos."_s);
                    return;
                }
                DefineTexto(pLinha, g_colFabLancaLote, dataLancaLote(fab));
                DefineTexto(pLinha, g_colValLancaLote, dataLancaLote(val));
            }
        }
    }
    if (FValidaCelulaEntrada(pColuna, pLinha))
        PAvanca(pLinha, pColuna);
}

bool TFLancaLote::FLoteBaixado(int pLinha, bool pDoPedidoDevolvido)
{
    const QString lote = Texto(pLinha, g_colLoteLancaLote).trimmed();
    const bool comPedido = pDoPedidoDevolvido && !MNota.TipoPedidoDevolvido.isEmpty()
                           && !MNota.CodPedidoDevolvido.isEmpty();
    QString sql = u"SELECT FIRST 1 L.DT_FABRICACAO, L.DT_VALIDADE FROM LOTES L WHERE "
                  "L.CODEMPRESA = :PCODEMPRESA AND L.CODPROD = :PCODPROD AND L.CODLOTE = "
                  ":PCODLOTE AND L.QTDEBAIXADA > 0"_s;
    if (comPedido)
        sql += u" AND EXISTS (SELECT 1 FROM LOTEMOVBAIXA B WHERE B.CODEMPRESA = L.CODEMPRESA AND "
               "B.CODPROD = L.CODPROD AND B.CODLOTE = L.CODLOTE AND B.TIPOMOV = :PTIPOMOV AND "
               "B.DOCUMENTO = :PDOCUMENTO)"_s;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(sql);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(MNota.CodEmpresa);
    qry.ParamByName(u"PCODPROD"_s).AsString(CodProduto());
    qry.ParamByName(u"PCODLOTE"_s).AsString(lote);
    if (comPedido) {
        qry.ParamByName(u"PTIPOMOV"_s).AsString(MNota.TipoPedidoDevolvido);
        qry.ParamByName(u"PDOCUMENTO"_s).AsString(MNota.CodPedidoDevolvido);
    }
    qry.Open();
    if (qry.Eof()) {
        if (comPedido)
            TMessageUtil::Alerta(u"Não é possível devolver esse lote, pois não faz parte do "
                                 "pedido que esta sendo devolvido.\r(Pedido: "_s
                                 + MNota.CodPedidoDevolvido + u");\r(Tipo do Pedido: "_s
                                 + MNota.TipoPedidoDevolvido + u");"_s);
        else
            TMessageUtil::Alerta(u"Não é possível devolver esse lote, pois não há quantidades "
                                 "baixadas desse lote."_s);
        return false;
    }
    DefineTexto(pLinha, g_colFabLancaLote,
                dataLancaLote(qry.FieldByName(u"DT_FABRICACAO"_s).AsDate()));
    DefineTexto(pLinha, g_colValLancaLote,
                dataLancaLote(qry.FieldByName(u"DT_VALIDADE"_s).AsDate()));
    return true;
}

void TFLancaLote::PAvanca(int pLinha, int pColuna)
{
    if (pColuna < g_colValLancaLote) {
        GridLote->setCurrentCell(pLinha, pColuna + 1);
        return;
    }
    PSomaGrade();
    const int ultima = GridLote->rowCount() - 1;
    if (LinhaCompleta(ultima)) {
        GridLote->setRowCount(ultima + 2);
        DefineTexto(ultima + 1, g_colQuantLancaLote, ZeroFormatado());
    }
    GridLote->setCurrentCell(GridLote->rowCount() - 1, g_colLoteLancaLote);
    if (!EhEntrada() && TotalLancar->text().trimmed().isEmpty())
        TotalLancar->setText(u"0"_s);
    if (ValorTotalLancar() <= MQtde) {
        const int fim = GridLote->rowCount() - 1;
        if (fim >= 1 && Texto(fim, g_colLoteLancaLote).trimmed().isEmpty())
            GridLote->setRowCount(fim);
        btOk->setFocus();
    }
}

void TFLancaLote::PSelecionaCelula(int pLinha)
{
    const QString lote = Texto(pLinha, g_colLoteLancaLote).trimmed();
    if (lote.isEmpty()) {
        QtdeDisponivel->hide();
        return;
    }
    if (MQryLote.empty() || MQryLote.front().CodLote != lote)
        MQryLote = FConsultaSaldos(lote, true, Texto(pLinha, g_colFabLancaLote),
                                   Texto(pLinha, g_colValLancaLote), !EhEntrada());
    MostraSaldoDisponivel(FSaldoDisponivelTotal());
}

bool TFLancaLote::FProdutoAceitaFracao()
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FRACIONADO FROM PRODUTO WHERE CODPROD = :PCODPROD"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(CodProduto());
    qry.Open();
    return !qry.Eof() && qry.FieldByName(u"FRACIONADO"_s).AsString().trimmed() == u"S"_s;
}

bool TFLancaLote::FValidaCelulaSaida(int pColuna, int pLinha)
{
    const bool livreSoSaida = !(EhEntrada() || DevolucaoCompra());
    if (pColuna == g_colLoteLancaLote) {
        const QString lote = Texto(pLinha, g_colLoteLancaLote).trimmed();
        if (lote.isEmpty()) {
            if (PesquisaVisivel()) {
                TMessageUtil::Alerta(u"Nº do lote não pode ficar em branco."_s);
                GridLote->setCurrentCell(pLinha, pColuna);
            } else {
                PAbrePesquisaLotes();
            }
            return false;
        }
        MQryLote = FConsultaSaldos(lote, true, Texto(pLinha, g_colFabLancaLote),
                                   Texto(pLinha, g_colValLancaLote), livreSoSaida);
        if (MQryLote.empty() && !vModoConsulta) {
            if (MAvisaNaoExisteLote == 0) {
                TMessageUtil::Alerta(u"Lote "_s + lote
                                     + u" não cadastrado ou sem estoque disponível!"_s);
                return false;
            }
            if (MAvisaNaoExisteLote == 1)
                TMessageUtil::Alerta(u"Atenção! Lote "_s + lote
                                     + u" não cadastrado ou sem estoque disponível!"_s);
        }
        if (FSaldoDisponivelLote() <= 0 && livreSoSaida && !vModoConsulta
            && MAvisaNaoExisteLote == 0) {
            TMessageUtil::Alerta(u"Não há quantidade disponível do lote "_s + lote
                                 + u" para venda!"_s);
            for (int c : {g_colLoteLancaLote, g_colFabLancaLote, g_colValLancaLote})
                DefineTexto(pLinha, c, {});
            DefineTexto(pLinha, g_colQuantLancaLote, {});
            GridLote->setCurrentCell(pLinha, g_colLoteLancaLote);
            return false;
        }
        if (!MQryLote.empty()) {
            DefineTexto(pLinha, g_colFabLancaLote, dataLancaLote(MQryLote.front().DtFabricacao));
            DefineTexto(pLinha, g_colValLancaLote, dataLancaLote(MQryLote.front().DtValidade));
        }
        MostraSaldoDisponivel(FSaldoDisponivelTotal());
        return true;
    }
    if (pColuna == g_colQuantLancaLote) {
        auto invalida = [&] {
            TMessageUtil::Alerta(u"Valor inválido para quantidade."_s);
            DefineTexto(pLinha, pColuna, ZeroFormatado());
            GridLote->setCurrentCell(pLinha, pColuna);
            return false;
        };
        const std::optional<double> quant = ValorDoTexto(Texto(pLinha, pColuna));
        if (!quant)
            return invalida();
        if (!FProdutoAceitaFracao()) {
            if (*quant != std::trunc(*quant)) {
                TMessageUtil::Alerta(
                    u"Não é permitido informar uma quantidade fracionada para o lote."_s);
                DefineTexto(pLinha, pColuna, ZeroFormatado());
                GridLote->setCurrentCell(pLinha, pColuna);
                return false;
            }
            DefineTexto(pLinha, pColuna, Formata(*quant));
        }
        const std::optional<double> disponivel = ValorDoTexto(QtdeDisponivel->text());
        if (!EhEntrada() && disponivel && *quant > *disponivel && MAvisaNaoExisteLote <= 1
            && MAvisaNaoExisteLote >= 0) {
            TMessageUtil::Alerta(u"Quantidade não disponível para venda."_s);
            if (MAvisaNaoExisteLote == 0) {
                GridLote->setCurrentCell(pLinha, pColuna);
                return false;
            }
        }
        if (!EhEntrada() && *quant > ValorTotalLancar()) {
            TMessageUtil::Alerta(u"Quantidade do lote maior que quantidade total do item."_s);
            DefineTexto(pLinha, pColuna, ZeroFormatado());
            GridLote->setCurrentCell(pLinha, pColuna);
            return false;
        }
    }
    return true;
}

double TFLancaLote::FQuantidadeBaixadaPedidoDevolvido(const QString &pCodLote)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 B.QUANTIDADE FROM LOTEMOVBAIXA B WHERE B.CODEMPRESA = :PCODEMPRESA "
            "AND B.CODPROD = :PCODPROD AND B.TIPOMOV = :PTIPOMOV AND B.DOCUMENTO = :PDOCUMENTO "
            "AND B.CODLOTE = :PCODLOTE AND EXISTS (SELECT 1 FROM LOTES L WHERE L.CODEMPRESA = "
            "B.CODEMPRESA AND L.CODPROD = B.CODPROD AND L.CODLOTE = B.CODLOTE AND L.QTDEBAIXADA "
            "> 0)"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(MNota.CodEmpresa);
    qry.ParamByName(u"PCODPROD"_s).AsString(CodProduto());
    qry.ParamByName(u"PTIPOMOV"_s).AsString(MNota.TipoPedidoDevolvido);
    qry.ParamByName(u"PDOCUMENTO"_s).AsString(MNota.CodPedidoDevolvido);
    qry.ParamByName(u"PCODLOTE"_s).AsString(pCodLote);
    qry.Open();
    return qry.Eof() ? 0 : qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
}

bool TFLancaLote::FValidaData(int pLinha, int pColuna, const QString &pVazia,
                              const QString &pInvalida)
{
    QString texto = Texto(pLinha, pColuna).trimmed();
    if (texto.isEmpty()) {
        if (MValidandoOk) {
            TMessageUtil::Alerta(pVazia);
            return false;
        }
        texto = dataLancaLote(MNota.DataMovimento);
    }
    if (texto.size() == 6 || texto.size() == 8)
        texto = texto.left(2) + u"/"_s + texto.mid(2, 2) + u"/"_s + texto.mid(4);
    const QString completa = funcoes::CompletaDataDigitada(texto);
    if (!dataDoTextoLancaLote(completa).isValid()) {
        TMessageUtil::Alerta(pInvalida);
        DefineTexto(pLinha, pColuna, {});
        return false;
    }
    DefineTexto(pLinha, pColuna, dataDoTextoLancaLote(completa).toString(u"dd/MM/yyyy"_s));
    return true;
}

bool TFLancaLote::FValidaCelulaEntrada(int pColuna, int pLinha)
{
    const QString lote = Texto(pLinha, g_colLoteLancaLote).trimmed();
    if (pColuna == g_colLoteLancaLote) {
        if (lote.isEmpty()) {
            TMessageUtil::Alerta(u"Nº do lote não pode ficar em branco."_s);
            return false;
        }
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"SELECT FIRST 1 1 FROM LOTES WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = "
                ":PCODPROD AND CODLOTE = :PCODLOTE AND DOCUMENTO = :PDOCUMENTO"_s);
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(MNota.CodEmpresa);
        qry.ParamByName(u"PCODPROD"_s).AsString(CodProduto());
        qry.ParamByName(u"PCODLOTE"_s).AsString(lote);
        qry.ParamByName(u"PDOCUMENTO"_s).AsString(MDoctoLote);
        qry.Open();
        if (!qry.Eof()) {
            TMessageUtil::Alerta(u"Lote já cadastrado!"_s);
            DefineTexto(pLinha, pColuna, {});
            return false;
        }
        return true;
    }
    if (pColuna == g_colQuantLancaLote) {
        const QString texto = Texto(pLinha, pColuna).trimmed();
        if (texto.isEmpty() || texto == ZeroFormatado()) {
            TMessageUtil::Alerta(u"Quantidade não pode ficar em branco."_s);
            DefineTexto(pLinha, pColuna, ZeroFormatado());
            return false;
        }
        const std::optional<double> quant = ValorDoTexto(texto);
        if (!quant) {
            TMessageUtil::Alerta(u"Valor inválido para quantidade."_s);
            DefineTexto(pLinha, pColuna, u"0"_s);
            return false;
        }
        DefineTexto(pLinha, pColuna, Formata(*quant));
        if (*quant <= 0) {
            TMessageUtil::Alerta(u"Quantidade do lote tem que ser maior 0(zero)."_s);
            DefineTexto(pLinha, pColuna, ZeroFormatado());
            return false;
        }
        if (*quant > ValorTotalLancar()) {
            TMessageUtil::Alerta(u"Quantidade do lote maior que quantidade total do item."_s);
            DefineTexto(pLinha, pColuna, ZeroFormatado());
            return false;
        }
        if (EhEntrada() && !MNota.TipoPedidoDevolvido.isEmpty()
            && !MNota.CodPedidoDevolvido.isEmpty()) {
            const double baixada = FQuantidadeBaixadaPedidoDevolvido(lote);
            if (*quant > baixada) {
                TMessageUtil::Alerta(u"Quantidade digitada para este lote ("_s + Formata(*quant)
                                     + u") é maior que a quantidade ("_s + Formata(baixada)
                                     + u") lançada para este lote no pedido a ser devolvido."_s);
                DefineTexto(pLinha, pColuna, ZeroFormatado());
                return false;
            }
        }
        return true;
    }
    if (pColuna == g_colFabLancaLote)
        return FValidaData(pLinha, pColuna, u"A data de fabricação não pode ficar em branco."_s,
                           u"Data inválida para a data de fabricação."_s);
    if (pColuna == g_colValLancaLote) {
        if (!FValidaData(pLinha, pColuna, u"A data de validade não pode ficar em branco."_s,
                         u"Data inválida para a data de validade."_s))
            return false;
        const QDate fab = dataDoTextoLancaLote(Texto(pLinha, g_colFabLancaLote));
        if (fab.isValid() && fab > dataDoTextoLancaLote(Texto(pLinha, g_colValLancaLote))) {
            TMessageUtil::Alerta(
                u"A data da fabricação não pode ser maior que a data da validade."_s);
            DefineTexto(pLinha, pColuna, {});
            return false;
        }
    }
    return true;
}

// ---- OK -------------------------------------------------------------------------------------

void TFLancaLote::btOkClick()
{
    MValidandoOk = true;
    struct TFim
    {
        bool &flag;
        ~TFim() { flag = false; }
    } fim{MValidandoOk};
    if (GridLote->rowCount() >= 2
        && Texto(GridLote->rowCount() - 1, g_colLoteLancaLote).trimmed().isEmpty())
        GridLote->setRowCount(GridLote->rowCount() - 1);
    if (EhEntrada())
        PAgrupaLotesRepetidos();
    MQtde = 0;
    for (int linha = 0; linha < GridLote->rowCount(); ++linha) {
        const QString lote = Texto(linha, g_colLoteLancaLote).trimmed();
        if (FLoteRepetido(linha)) {
            TMessageUtil::Alerta(u"O lote "_s + lote
                                 + u" foi digitado mais de uma vez.\rNão será possível lançar "
                                   "estes lotes."_s);
            GridLote->setFocus();
            return;
        }
        const double quant = ValorDoTexto(Texto(linha, g_colQuantLancaLote)).value_or(0);
        if (MNota.DevolucaoVariosPedidos && MDevolucao
            && !MDevolucao->validaTotalLoteInformado(CodProduto(), lote, quant)) {
            TMessageUtil::Alerta(MDevolucao->MensagemValidacao());
            return;
        }
        for (int coluna = g_colLoteLancaLote; coluna <= g_colValLancaLote; ++coluna) {
            GridLote->setCurrentCell(linha, coluna);
            const bool passou = EhEntrada() ? FValidaCelulaEntrada(coluna, linha)
                                            : FValidaCelulaSaida(coluna, linha);
            if (!passou) {
                PFechaPesquisa();
                GridLote->setFocus();
                return;
            }
        }
        MQtde += ValorDoTexto(Texto(linha, g_colQuantLancaLote)).value_or(0);
    }
    SubTotal->setText(Formata(MQtde));
    if (funcoes::ArredondaMascara(6, ValorTotalLancar()) != funcoes::ArredondaMascara(6, MQtde)) {
        TMessageUtil::Alerta(u"A quantidade lançada em lotes está diferente da quantidade lançada "
                             "no produto."_s);
        GridLote->setCurrentCell(0, g_colLoteLancaLote);
        return;
    }
    bool multiplica = true;
    if (!FFatorConversao(multiplica)) {
        TMessageUtil::Alerta(g_fatorZeradoLancaLote);
        return;
    }
    PGravaLotesTemporarios();
    accept();
}

void TFLancaLote::PGravaLotesTemporarios()
{
    TQueryBdeDbExpress produto(MConexao);
    produto.SQL(u"SELECT CONTROLELOTE, TIPOPROD FROM PRODUTO WHERE CODPROD = :PCODPROD"_s);
    produto.ParamByName(u"PCODPROD"_s).AsString(CodProduto());
    produto.Open();
    const bool converte = MNota.AtualEst == u"S"_s && MControleLote == u"S"_s && !produto.Eof()
                          && produto.FieldByName(u"CONTROLELOTE"_s).AsString().trimmed() == u"S"_s
                          && produto.FieldByName(u"TIPOPROD"_s).AsString().trimmed() != u"S"_s;
    std::vector<TLinhaMvLotesTmp> linhas;
    for (int linha = 0; linha < GridLote->rowCount(); ++linha) {
        const double quant = ValorDoTexto(Texto(linha, g_colQuantLancaLote)).value_or(0);
        if (quant == 0)
            continue;
        TLinhaMvLotesTmp registro;
        registro.CodEmpresa = MNota.CodEmpresa;
        registro.TipoMov = EhEntrada() ? u"06"_s : MNota.TipoPedido;
        registro.Documento = MNota.CodPedido.trimmed();
        registro.CodProd = CodProduto();
        registro.CodLote = Texto(linha, g_colLoteLancaLote).trimmed();
        registro.Quantidade = converte ? FConverteParaUnidadeEstoque(quant).value_or(quant) : quant;
        registro.Dt_Fabricacao = dataDoTextoLancaLote(Texto(linha, g_colFabLancaLote));
        registro.Dt_Validade = dataDoTextoLancaLote(Texto(linha, g_colValLancaLote));
        registro.DoctoOrig = MNota.CodPedido;
        registro.CodFornec = MNota.CodFornec.isEmpty() ? u"000000"_s : MNota.CodFornec;
        linhas.push_back(registro);
    }
    MDigEmNf.GravaMvLotesTmp(linhas);
}

// ---- keys -----------------------------------------------------------------------------------

void TFLancaLote::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Escape:
        if (PesquisaVisivel()) {
            PFechaPesquisa();
            GridLote->setFocus();
        } else if (btSair->isEnabled()) {
            reject();
        }
        return;
    case Qt::Key_F2:
        if (!PesquisaVisivel() && btLimpar->isEnabled())
            PLimpaGradeLote();
        return;
    case Qt::Key_F12:
        if (!PesquisaVisivel() && btOk->isEnabled())
            protegido(this, [this] { btOkClick(); });
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}

bool TFLancaLote::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::FocusIn && pObjeto == GridLote) {
        lbObs->show();
    } else if (pEvento->type() == QEvent::FocusOut && pObjeto == GridLote) {
        lbObs->hide();
        QtdeDisponivel->hide();
    } else if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (pObjeto == GridPesq && enter) {
            protegido(this, [this] { PEscolheLote(GridPesq->currentRow()); });
            return true;
        }
        if (pObjeto == GridLote) {
            if (enter) {
                protegido(this, [this] {
                    PEnterNaCelula(GridLote->currentRow(), GridLote->currentColumn());
                });
                return true;
            }
            if (tecla == Qt::Key_Insert) {
                PIncluiLinha();
                return true;
            }
            // A cell being typed keeps its own keys: this is the grid at rest.
            if (tecla == Qt::Key_Delete) {
                PExcluiLinhaLote();
                return true;
            }
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
