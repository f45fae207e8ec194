#include "stock/serials/ReservaSeriais.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace ReservaSeriais {

void TColecaoInformacoesPedido::Delete(int vfIndice)
{
    if (vfIndice >= 0 && vfIndice < Count())
        FListaPedidos.erase(FListaPedidos.begin() + vfIndice);
}

const TInformacoesPedido &TColecaoInformacoesPedido::Pedido(int vfIndice) const
{
    if (vfIndice < 0 || vfIndice >= Count())
        throw std::out_of_range("Índice fora da lista de pedidos.");
    return FListaPedidos[static_cast<size_t>(vfIndice)];
}

QStringList TColecaoInformacoesPedido::FRetornaCodEmpresas() const
{
    QStringList empresas;
    for (const TInformacoesPedido &pedido : FListaPedidos)
        if (!empresas.contains(pedido.FCodEmpresa))
            empresas << pedido.FCodEmpresa;
    return empresas;
}

QStringList TColecaoInformacoesPedido::FRetornaTiposDePedido(const QString &vfCodEmpresa) const
{
    QStringList tipos;
    for (const TInformacoesPedido &pedido : FListaPedidos)
        if (pedido.FCodEmpresa == vfCodEmpresa && !tipos.contains(pedido.FTipoPedido))
            tipos << pedido.FTipoPedido;
    return tipos;
}

QStringList TColecaoInformacoesPedido::FRetornaCodigosDePedido(
    const QString &vfCodEmpresa, const QString &vfTiposDePedido) const
{
    QStringList codigos;
    for (const TInformacoesPedido &pedido : FListaPedidos)
        if (pedido.FCodEmpresa == vfCodEmpresa && pedido.FTipoPedido == vfTiposDePedido &&
            !codigos.contains(pedido.FCodPedido))
            codigos << pedido.FCodPedido;
    return codigos;
}

QString TColecaoInformacoesPedido::FRetornaStringParaInDaQuery(const QStringList &Lista)
{
    QStringList literais;
    for (QString valor : Lista)
        literais << u"'"_s + valor.replace(u"'"_s, u"''"_s) + u"'"_s;
    return literais.join(u","_s);
}

} // namespace ReservaSeriais

using ReservaSeriais::TEstadoTela;
using ReservaSeriais::TSeriaisSelecionados;
using ReservaSeriais::TSerialSelecionado;

namespace {

enum ColunaReservaSeriais {
    g_colMarcaReservaSeriais,
    g_colSerialReservaSeriais,
    g_colDataReservaSeriais
};

// The cell of the serial keeps at most this many characters.
constexpr int g_tamanhoSerialReservaSeriais = 20;

/// The condition groups of the orders: one per branch and order type, joined by OR, every value
/// bound. pVinculados picks the serials already linked to the orders; otherwise those the item
/// may take.
QString gruposReservaSeriais(const ReservaSeriais::TColecaoInformacoesPedido &pPedidos,
                             bool pVinculados, QList<QPair<QString, QString>> &pParametros)
{
    QStringList grupos;
    int n = 0;
    for (const QString &empresa : pPedidos.FRetornaCodEmpresas()) {
        for (const QString &tipo : pPedidos.FRetornaTiposDePedido(empresa)) {
            const QString sufixo = QString::number(n++);
            const QString pEmp = u"PEMP"_s + sufixo;
            const QString pTipo = u"PTIPO"_s + sufixo;
            pParametros << qMakePair(pEmp, empresa) << qMakePair(pTipo, tipo);
            QStringList codigos;
            int c = 0;
            for (const QString &codigo : pPedidos.FRetornaCodigosDePedido(empresa, tipo)) {
                const QString nome = u"PCOD"_s + sufixo + u"_"_s + QString::number(c++);
                codigos << u":"_s + nome;
                pParametros << qMakePair(nome, codigo);
            }
            const QString emCodigos = codigos.join(u", "_s);
            if (pVinculados)
                grupos << u"(CODEMPRESA = :%1 AND ((DOCUMENTO IN (%3) AND TIPOMOV = :%2 AND "
                          "COALESCE(ID_ITEM, 0) IN (:PID_ITEM, 0)) OR (DOCTORESERVA IN (%3) AND "
                          "TIPODOCRESERVA = :%2 AND COALESCE(ID_ITEM_RESERVA, 0) IN (:PID_ITEM, "
                          "0))))"_s.arg(pEmp, pTipo, emCodigos);
            else
                grupos << u"((DOCUMENTO IN (%3) AND TIPOMOV = :%2 AND COALESCE(ID_ITEM, 0) = "
                          ":PID_ITEM) OR (TIPOMOV < '50' AND CODEMPRESA = :%1 AND "
                          "(TIPODOCRESERVA IS NULL OR TIPODOCRESERVA = '' OR TIPODOCRESERVA = :%2) "
                          "AND (DOCTORESERVA IS NULL OR DOCTORESERVA = '' OR DOCTORESERVA IN (%3)) "
                          "AND (ID_ITEM_RESERVA IS NULL OR ID_ITEM_RESERVA IN (0, :PID_ITEM))))"_s
                              .arg(pEmp, pTipo, emCodigos);
        }
    }
    return grupos.join(u" OR "_s);
}

// The serial cell keeps 20 characters (the register holds more).
class TDelegadoSerialReservaSeriais : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pPai, const QStyleOptionViewItem &pOpcao,
                          const QModelIndex &pIndice) const override
    {
        auto *editor =
            qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(pPai, pOpcao, pIndice));
        if (editor)
            editor->setMaxLength(g_tamanhoSerialReservaSeriais);
        return editor;
    }
};

} // namespace

TFReservaSeriais::TFReservaSeriais(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , MConexao(pConexao)
{
    setObjectName(u"FReservaSeriais"_s);
    setWindowTitle(u"Reserva de Seriais"_s);
    setFixedSize(418, 303);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto edicao = [this](const QString &pNome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(pNome);
        e->setEnabled(false);
        return e;
    };
    EPedido = edicao(u"EPedido"_s);
    EProduto = edicao(u"EProduto"_s);
    EQuant = edicao(u"EQuant"_s);

    SgSeriais = new QTableWidget(1, 3, this);
    SgSeriais->setObjectName(u"SgSeriais"_s);
    SgSeriais->setColumnWidth(g_colMarcaReservaSeriais, 42);
    SgSeriais->setColumnWidth(g_colSerialReservaSeriais, 129);
    SgSeriais->setColumnWidth(g_colDataReservaSeriais, 89);
    SgSeriais->verticalHeader()->hide();
    SgSeriais->verticalHeader()->setDefaultSectionSize(20);
    SgSeriais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SgSeriais->installEventFilter(this);
    auto *delegado = new TDelegadoSerialReservaSeriais(SgSeriais);
    SgSeriais->setItemDelegateForColumn(g_colSerialReservaSeriais, delegado);
    // Enter in the serial cell of the optical reader takes the serial read.
    connect(delegado, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint pDica) {
                if (pDica == QAbstractItemDelegate::SubmitModelCache && RbLeitor->isChecked()) {
                    const int linha = SgSeriais->currentRow();
                    // After the editor has gone: the reading may add a row and move on.
                    QTimer::singleShot(0, this, [this, linha] {
                        protegido(this, [this, linha] { PLeituraSerial(linha); });
                    });
                }
            });

    auto *grupo = new QGroupBox(u"Selecionar"_s, this);
    RbManual = new QRadioButton(u"Manual"_s, grupo);
    RbAutomatico = new QRadioButton(u"Automático"_s, grupo);
    RbLeitor = new QRadioButton(u"Leitor óptico"_s, grupo);
    RbManual->setObjectName(u"RbManual"_s);
    RbAutomatico->setObjectName(u"RbAutomatico"_s);
    RbLeitor->setObjectName(u"RbLeitor"_s);
    RbManual->setChecked(true);
    RdSelecionar = new QButtonGroup(this);
    RdSelecionar->addButton(RbManual, 0);
    RdSelecionar->addButton(RbAutomatico, 1);
    RdSelecionar->addButton(RbLeitor, 2);
    auto *radios = new QVBoxLayout(grupo);
    radios->addWidget(RbManual);
    radios->addWidget(RbAutomatico);
    radios->addWidget(RbLeitor);

    auto botao = [this](const QString &pTexto, const QString &pNome) {
        auto *b = new QPushButton(pTexto, this);
        b->setObjectName(pNome);
        b->setAutoDefault(false);
        return b;
    };
    BtProcessar = botao(u"Processar"_s, u"BtProcessar"_s);
    BtProcessar->setEnabled(false);
    BtDesmarcar = botao(u"Desmarcar"_s, u"BtDesmarcar"_s);
    BtOk = botao(u"&Ok"_s, u"BtOk"_s);
    BtCancel = botao(u"Cancelar"_s, u"BtCancel"_s);

    auto *topo = new QHBoxLayout;
    const std::pair<QString, QLineEdit *> campos[] = {
        {u"Pedido"_s, EPedido}, {u"Produto"_s, EProduto}, {u"Quantidade"_s, EQuant}};
    for (const auto &[rotulo, edit] : campos) {
        auto *coluna = new QVBoxLayout;
        coluna->addWidget(new QLabel(rotulo, this));
        coluna->addWidget(edit);
        topo->addLayout(coluna, edit == EProduto ? 3 : 1);
    }
    auto *lado = new QVBoxLayout;
    lado->addWidget(grupo);
    lado->addWidget(BtProcessar);
    lado->addWidget(BtDesmarcar);
    lado->addStretch();
    lado->addWidget(BtOk);
    lado->addWidget(BtCancel);
    auto *meio = new QHBoxLayout;
    meio->addWidget(SgSeriais, 1);
    meio->addLayout(lado);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(meio, 1);

    connect(BtProcessar, &QPushButton::clicked, this, [this] { BtProcessarClick(); });
    connect(BtDesmarcar, &QPushButton::clicked, this, [this] { BtDesmarcarClick(); });
    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(RdSelecionar, &QButtonGroup::idClicked, this,
            [this] { protegido(this, [this] { RdSelecionarClick(); }); });
    connect(SgSeriais, &QTableWidget::cellDoubleClicked, this, [this](int pLinha) {
        if (!RbLeitor->isChecked())
            AlternaMarca(pLinha);
    });

    TQueryBdeDbExpress qry(MConexao);
    MTemSerialBloq = qry.TabelaExiste(u"SERIALBLOQ"_s);
    qry.SQL(u"SELECT FIRST 1 CONTROLESERIE FROM PARAFAT"_s);
    qry.Open();
    if (!qry.Eof())
        MControleSerieParafat = qry.FieldByName(u"CONTROLESERIE"_s).AsString().trimmed();
}

bool TFReservaSeriais::fBuscaSeriais(TSeriaisSelecionados &VFSeriaisSel,
                                     const ReservaSeriais::TInformacoesProduto &VfInformacaoProduto,
                                     TEstadoTela VfEstadoTela)
{
    MOpcao = VfEstadoTela;
    MInfoProd = VfInformacaoProduto;
    return fBuscaSeriais(VFSeriaisSel, MInfoProd.CodEmpresa, MInfoProd.TipoPedido,
                         MInfoProd.CodPedido, MInfoProd.CodProduto, MInfoProd.Id_Item,
                         MInfoProd.Quantidade);
}

bool TFReservaSeriais::fBuscaSeriais(
    TSeriaisSelecionados &VFSeriaisSel,
    const ReservaSeriais::TInformacoesProduto &VfInformacaoProduto, TEstadoTela VfEstadoTela,
    const ReservaSeriais::TColecaoInformacoesPedido *VfColecaoPedidos)
{
    objColecaoPedidos = VfColecaoPedidos;
    const bool resultado = fBuscaSeriais(VFSeriaisSel, VfInformacaoProduto, VfEstadoTela);
    objColecaoPedidos = nullptr;
    return resultado;
}

bool TFReservaSeriais::fBuscaSeriais(TSeriaisSelecionados &VFSeriaisSel,
                                     const QString &VFCodEmpresa, const QString &VFTipoPedido,
                                     const QString &VFCodPedido, const QString &VFCodProduto,
                                     int VfId_Item, int VFQuant)
{
    // Without a collection from the caller: this order and the one it was imported from.
    ReservaSeriais::TColecaoInformacoesPedido propria;
    const bool usaPropria = objColecaoPedidos == nullptr;
    if (usaPropria) {
        propria.Add({VFCodEmpresa, VFTipoPedido, VFCodPedido});
        if (!MInfoProd.CodPedidoOri.isEmpty())
            propria.Add({VFCodEmpresa, MInfoProd.TipoPedidoOri, MInfoProd.CodPedidoOri});
        objColecaoPedidos = &propria;
    }
    struct TDevolveColecao
    {
        const ReservaSeriais::TColecaoInformacoesPedido *&ref;
        bool usaPropria;
        ~TDevolveColecao()
        {
            if (usaPropria)
                ref = nullptr;
        }
    } devolve{objColecaoPedidos, usaPropria};

    if (VFQuant == 0) {
        TMessageUtil::Alerta(u"Informe a quantidade de itens do produto!"_s);
        return false;
    }
    MCodPedido = VFCodPedido;
    MCodEmpresa = VFCodEmpresa;
    MTipoPedido = VFTipoPedido;
    MCodProd = VFCodProduto;
    MID_Item = VfId_Item;
    MQuant = VFQuant;
    OpSeriaisRel = &VFSeriaisSel;

    if (MOpcao == TEstadoTela::tpConsulta
        || MOpcao == TEstadoTela::tpConsultaQuePermiteIncluirFaltante) {
        PHabilitaControles(false);
        SgSeriais->setEnabled(true);
        SgSeriais->setEditTriggers(QAbstractItemView::NoEditTriggers);
        BtProcessar->setEnabled(false);
        if (!FProdutoControlaSerie())
            return false;
        if (MOpcao == TEstadoTela::tpConsultaQuePermiteIncluirFaltante
            && !FCarregaSeriaisVinculados())
            return false;
    } else {
        PHabilitaControles(true);
        if (!FCarregaSeriaisDisponiveis())
            return false;
    }

    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCODPROD"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(MCodProd);
    qry.Open();
    EProduto->setText(
        MCodProd + u" - "_s
        + (qry.Eof() ? QString() : qry.FieldByName(u"DESCRICAO"_s).AsString().trimmed()));
    EPedido->setText(MCodPedido);
    EQuant->setText(QString::number(MQuant));
    SgSeriais->setHorizontalHeaderLabels({u"Sel."_s, u"Número Serial"_s, u"Dt Entrada"_s});
    if (MOpcao == TEstadoTela::tpConsulta)
        PPreencheGradeSelecionados();
    else
        PPreencheGradeDisponiveis();
    for (int linha = SgSeriais->rowCount() - 1; linha >= 0 && FQuantidadeMarcada() > MQuant;
         --linha)
        if (Marcado(linha))
            PMarca(linha, false);

    if (exec() != QDialog::Accepted)
        return result() == QDialog::Rejected;

    if (VFTipoPedido == u"91"_s && FQuantidadeMarcada() != MQuant) {
        TMessageUtil::Informacao(u"É necessário reservar todas as seriais do produto "_s
                                 + EProduto->text() + u"."_s);
        return false;
    }
    if (MTipoPedido != u"55"_s) {
        VFSeriaisSel.clear();
        for (int linha = 0; linha < SgSeriais->rowCount(); ++linha)
            if (Marcado(linha))
                VFSeriaisSel.push_back({TextoSerial(linha), {}, {}});
    } else {
        // The selection of a sale holds other products' serials too: only this product's go.
        std::erase_if(VFSeriaisSel,
                      [this](const TSerialSelecionado &s) { return SelecaoDoProduto(s); });
        for (int linha = 0; linha < SgSeriais->rowCount(); ++linha)
            if (Marcado(linha))
                VFSeriaisSel.push_back({TextoSerial(linha), MCodProd, {}});
    }
    return true;
}

bool TFReservaSeriais::SelecaoDoProduto(const TSerialSelecionado &pSerial) const
{
    return MTipoPedido != u"55"_s || pSerial.CodProd == MCodProd;
}

void TFReservaSeriais::PHabilitaControles(bool pHabilita)
{
    for (QWidget *w : std::initializer_list<QWidget *>{SgSeriais, RbManual, RbAutomatico, RbLeitor,
                                                       BtOk, BtDesmarcar})
        w->setEnabled(pHabilita);
}

int TFReservaSeriais::FQuantidadeMarcada() const
{
    int n = 0;
    for (int linha = 0; linha < SgSeriais->rowCount(); ++linha)
        if (Marcado(linha))
            ++n;
    return n;
}

bool TFReservaSeriais::Marcado(int pLinha) const
{
    const QTableWidgetItem *item = SgSeriais->item(pLinha, g_colMarcaReservaSeriais);
    return item && item->data(Qt::UserRole).toString() == u"*"_s;
}

void TFReservaSeriais::PMarca(int pLinha, bool pMarca)
{
    QTableWidgetItem *item = SgSeriais->item(pLinha, g_colMarcaReservaSeriais);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        SgSeriais->setItem(pLinha, g_colMarcaReservaSeriais, item);
    }
    item->setData(Qt::UserRole, pMarca ? u"*"_s : QString());
    item->setIcon(pMarca ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
}

QString TFReservaSeriais::TextoSerial(int pLinha) const
{
    const QTableWidgetItem *item = SgSeriais->item(pLinha, g_colSerialReservaSeriais);
    return item ? item->text().trimmed() : QString();
}

void TFReservaSeriais::PPreencheLinha(int pLinha, bool pMarca, const QString &pSerial,
                                      const QDateTime &pData)
{
    PMarca(pLinha, pMarca);
    SgSeriais->setItem(pLinha, g_colSerialReservaSeriais, new QTableWidgetItem(pSerial));
    auto *data =
        new QTableWidgetItem(pData.isValid() ? pData.date().toString(u"dd/MM/yyyy"_s) : QString());
    data->setFlags(data->flags() & ~Qt::ItemIsEditable);
    SgSeriais->setItem(pLinha, g_colDataReservaSeriais, data);
}

void TFReservaSeriais::PLimpaGrade()
{
    SgSeriais->clearContents();
    SgSeriais->setRowCount(1);
    PPreencheLinha(0, false, {}, {});
}

bool TFReservaSeriais::FSerialJaMarcado(const QString &pSerial, int pLinhaAtual) const
{
    for (int linha = 0; linha < SgSeriais->rowCount(); ++linha)
        if (linha != pLinhaAtual && Marcado(linha) && TextoSerial(linha) == pSerial)
            return true;
    return false;
}

bool TFReservaSeriais::FProdutoControlaSerie()
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT DESCRICAO, CONTROLESERIE FROM PRODUTO WHERE CODPROD = :PCODPROD"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(MCodProd);
    qry.Open();
    if (!qry.Eof() && qry.FieldByName(u"CONTROLESERIE"_s).AsString().trimmed() == u"S"_s)
        return true;
    TMessageUtil::Alerta(
        u"O produto "_s
        + (qry.Eof() ? MCodProd : qry.FieldByName(u"DESCRICAO"_s).AsString().trimmed())
        + u" não possui controle de serie!"_s);
    return false;
}

void TFReservaSeriais::FConsultaSeriais(bool pVinculados)
{
    QList<QPair<QString, QString>> parametros;
    const QString grupos = gruposReservaSeriais(*objColecaoPedidos, pVinculados, parametros);
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT TRIM(NUMSERIE) AS NUMSERIE, DT_MOVIMENTO FROM CONTSER WHERE CODPROD = "
            ":PCODPROD AND MOTIVOBLOQUEIO IS NULL AND MOVATUAL = 'S' AND ("_s
            + (grupos.isEmpty() ? u"1 = 0"_s : grupos) + u") ORDER BY DT_MOVIMENTO, NUMSERIE"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(MCodProd);
    if (!grupos.isEmpty())
        qry.ParamByName(u"PID_ITEM"_s).AsInteger(MID_Item);
    for (const auto &[nome, valor] : parametros)
        qry.ParamByName(nome).AsString(valor);
    qry.Open();
    MDisponiveis.clear();
    for (; !qry.Eof(); qry.Next())
        MDisponiveis.push_back({qry.FieldByName(u"NUMSERIE"_s).AsString(),
                                qry.FieldByName(u"DT_MOVIMENTO"_s).AsDateTime()});
}

bool TFReservaSeriais::FCarregaSeriaisDisponiveis()
{
    if (!FProdutoControlaSerie())
        return false;
    FConsultaSeriais(false);
    if (MDisponiveis.empty()) {
        TMessageUtil::Alerta(u"Não existe nenhum serial disponível para esse produto!"_s);
        return false;
    }
    if (static_cast<int>(MDisponiveis.size()) < MQuant) {
        TMessageUtil::Alerta(u"Existe(m) apenas "_s + QString::number(MDisponiveis.size())
                             + u" serial(is) disponível(is)!"_s);
        return false;
    }
    return true;
}

bool TFReservaSeriais::FCarregaSeriaisVinculados()
{
    MExiteContSer = false;
    if (!FProdutoControlaSerie())
        return false;
    FConsultaSeriais(true);
    if (!MDisponiveis.empty()) {
        MExiteContSer = true;
        MOpcao = TEstadoTela::tpinclusaoParcial;
        return true;
    }
    if (OpSeriaisRel->empty())
        TMessageUtil::Alerta(u"Não existe nenhum serial do produto "_s + MCodProd
                             + u" vinculado a esse pedido!\rO sistema permitirá vincular seriais "
                               "para este produto, porem não permitirá alterar após feito o "
                               "vinculo."_s);
    MOpcao = TEstadoTela::tpinclusaoParcial;
    PHabilitaControles(true);
    return FCarregaSeriaisDisponiveis();
}

bool TFReservaSeriais::FSerialBloqueado(const QString &pSerial)
{
    // Serials blocked by hand live in a table not every database has.
    if (!MTemSerialBloq)
        return false;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT 1 FROM SERIALBLOQ WHERE CODPROD = :PCODPROD AND NUMSERIE = :PNUMSERIE"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(MCodProd);
    qry.ParamByName(u"PNUMSERIE"_s).AsString(pSerial);
    qry.Open();
    return !qry.Eof();
}

void TFReservaSeriais::PPreencheGradeDisponiveis()
{
    if (MInfoProd.TipoPedidoOri == u"51"_s)
        MTipoPedido = MInfoProd.TipoPedidoOri;
    QStringList escolhidos;
    for (const TSerialSelecionado &s : *OpSeriaisRel)
        if (SelecaoDoProduto(s))
            escolhidos << s.serial.trimmed();
    SgSeriais->clearContents();
    SgSeriais->setRowCount(0);
    for (const TSerialDisponivel &serial : MDisponiveis) {
        if (FSerialBloqueado(serial.numSerie))
            continue;
        const int linha = SgSeriais->rowCount();
        SgSeriais->setRowCount(linha + 1);
        PPreencheLinha(linha, escolhidos.contains(serial.numSerie), serial.numSerie,
                       serial.dtMovimento);
    }
    if (SgSeriais->rowCount() == 0)
        PLimpaGrade();
}

void TFReservaSeriais::PPreencheGradeSelecionados()
{
    SgSeriais->clearContents();
    SgSeriais->setRowCount(0);
    for (const TSerialSelecionado &s : *OpSeriaisRel) {
        if (!SelecaoDoProduto(s))
            continue;
        const int linha = SgSeriais->rowCount();
        SgSeriais->setRowCount(linha + 1);
        PPreencheLinha(linha, true, s.serial.trimmed(), s.dt_movimento);
    }
    if (SgSeriais->rowCount() == 0)
        PLimpaGrade();
}

void TFReservaSeriais::AlternaMarca(int pLinha)
{
    if (MOpcao == TEstadoTela::tpConsulta || pLinha < 0 || pLinha >= SgSeriais->rowCount()
        || TextoSerial(pLinha).isEmpty())
        return;
    if (Marcado(pLinha))
        PMarca(pLinha, false);
    else if (FQuantidadeMarcada() < MQuant)
        PMarca(pLinha, true);
}

void TFReservaSeriais::BtDesmarcarClick()
{
    for (int linha = 0; linha < SgSeriais->rowCount(); ++linha)
        PMarca(linha, false);
}

void TFReservaSeriais::BtProcessarClick()
{
    BtDesmarcarClick();
    for (int linha = 0; linha < SgSeriais->rowCount() && FQuantidadeMarcada() < MQuant; ++linha)
        if (!TextoSerial(linha).isEmpty())
            PMarca(linha, true);
}

void TFReservaSeriais::RdSelecionarClick()
{
    PLimpaGrade();
    BtProcessar->setEnabled(false);
    SgSeriais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (RbLeitor->isChecked()) {
        SgSeriais->setEditTriggers(QAbstractItemView::AllEditTriggers);
        SgSeriais->setFocus();
        SgSeriais->setCurrentCell(0, g_colSerialReservaSeriais);
        return;
    }
    if (RbAutomatico->isChecked())
        BtProcessar->setEnabled(true);
    PPreencheGradeDisponiveis();
    BtDesmarcarClick();
}

void TFReservaSeriais::PLeituraSerial(int pLinha)
{
    auto *celula = SgSeriais->item(pLinha, g_colSerialReservaSeriais);
    const QString serial = TextoSerial(pLinha);
    auto voltaAoSerial = [&] { SgSeriais->setCurrentCell(pLinha, g_colSerialReservaSeriais); };
    if (serial.isEmpty()) {
        TMessageUtil::Alerta(u"Número serial não pode ficar em branco."_s);
        voltaAoSerial();
        return;
    }
    const bool disponivel =
        std::any_of(MDisponiveis.begin(), MDisponiveis.end(),
                    [&](const TSerialDisponivel &d) { return d.numSerie == serial; });
    if (!disponivel) {
        TMessageUtil::Alerta(u"Serial informado não cadastrado!"_s);
        if (celula)
            celula->setText({});
        voltaAoSerial();
        return;
    }
    if (FSerialJaMarcado(serial, pLinha)) {
        TMessageUtil::Alerta(u"Número serial "_s + serial + u" já foi informado!"_s);
        PPreencheLinha(pLinha, false, {}, {});
        voltaAoSerial();
        return;
    }
    if (!Marcado(pLinha) && FQuantidadeMarcada() >= MQuant) {
        SgSeriais->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    for (const TSerialDisponivel &d : MDisponiveis)
        if (d.numSerie == serial)
            PPreencheLinha(pLinha, true, serial, d.dtMovimento);
    if (!FValidaLinhaSerial(pLinha)) {
        // A refused reading marks nothing.
        PMarca(pLinha, false);
        voltaAoSerial();
        return;
    }
    if (!FCarregaSeriaisDisponiveis()) {
        voltaAoSerial();
        return;
    }
    if (FQuantidadeMarcada() >= MQuant) {
        SgSeriais->setEditTriggers(QAbstractItemView::NoEditTriggers);
        BtOk->setFocus();
        return;
    }
    const int nova = SgSeriais->rowCount();
    SgSeriais->setRowCount(nova + 1);
    PPreencheLinha(nova, false, {}, {});
    SgSeriais->setCurrentCell(nova, g_colSerialReservaSeriais);
}

bool TFReservaSeriais::FValidaLinhaSerial(int pLinha)
{
    auto *celula = SgSeriais->item(pLinha, g_colSerialReservaSeriais);
    auto limpa = [&] {
        if (celula)
            celula->setText({});
    };
    const QString serial = TextoSerial(pLinha);
    if (serial.isEmpty()) {
        TMessageUtil::Alerta(u"Número de serial não pode ficar em branco.\rFavor informar um "
                             "número de serial válido!"_s);
        limpa();
        return false;
    }
    if (MValidandoOk) {
        const int marcados = std::min(FQuantidadeMarcada(), MQuant);
        if (marcados > 0 && marcados != MQuant) {
            MFalhaContagem = true;
            TMessageUtil::Alerta(u"O número de seriais selecionados está diferente da quantidade "
                                 "informada para o produto!"_s);
            return false;
        }
    }
    for (int linha = 0; linha < SgSeriais->rowCount(); ++linha)
        if (linha != pLinha && TextoSerial(linha) == serial) {
            TMessageUtil::Alerta(u"A serie "_s + serial + u" já foi informada!"_s);
            return false;
        }
    if (MControleSerieParafat != u"S"_s)
        return true;
    TQueryBdeDbExpress produto(MConexao);
    produto.SQL(u"SELECT CONTROLESERIE FROM PRODUTO WHERE CODPROD = :PCODPROD"_s);
    produto.ParamByName(u"PCODPROD"_s).AsString(MCodProd);
    produto.Open();
    if (produto.Eof() || produto.FieldByName(u"CONTROLESERIE"_s).AsString().trimmed() != u"S"_s)
        return true;

    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT TIPOMOV, DOCUMENTO, MOVATUAL, MOTIVOBLOQUEIO, DOCTORESERVA, DT_MOVIMENTO "
            "FROM CONTSER WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD AND NUMSERIE = "
            ":PNUMSERIE ORDER BY DT_MOVIMENTO, NUMSERIE"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(MCodEmpresa);
    qry.ParamByName(u"PCODPROD"_s).AsString(MCodProd);
    qry.ParamByName(u"PNUMSERIE"_s).AsString(serial);
    qry.Open();
    if (qry.Eof()) {
        TMessageUtil::Alerta(u"Número de serial informado não encontrado!"_s);
        limpa();
        return false;
    }
    for (; !qry.Eof(); qry.Next()) {
        if (qry.FieldByName(u"MOVATUAL"_s).AsString().trimmed() != u"S"_s)
            continue;
        if (!FValidaMovimentoSerial(serial, qry.FieldByName(u"TIPOMOV"_s).AsString().trimmed(),
                                    qry.FieldByName(u"DOCUMENTO"_s).AsString().trimmed(),
                                    qry.FieldByName(u"MOTIVOBLOQUEIO"_s).AsString().trimmed(),
                                    qry.FieldByName(u"MOTIVOBLOQUEIO"_s).IsNull(),
                                    qry.FieldByName(u"DOCTORESERVA"_s).AsString().trimmed())) {
            limpa();
            return false;
        }
        const QDateTime data = qry.FieldByName(u"DT_MOVIMENTO"_s).AsDateTime();
        auto *item = SgSeriais->item(pLinha, g_colDataReservaSeriais);
        if (item)
            item->setText(data.isValid() ? data.date().toString(u"dd/MM/yyyy"_s) : QString());
        break;
    }
    return true;
}

bool TFReservaSeriais::FValidaMovimentoSerial(const QString &pSerial, const QString &pTipoMov,
                                              const QString &pDocumento, const QString &pMotivo,
                                              bool pMotivoNulo, const QString &pDoctoReserva)
{
    const QString pedido = EPedido->text().trimmed();
    if (pTipoMov > u"50"_s && pDocumento != pedido && pTipoMov != u"55"_s) {
        TMessageUtil::Alerta(u"O serial "_s + pSerial + u" foi vendido pelo documento "_s
                             + pDocumento
                             + u".\rPara entrar com ele novamente use NF de devolução!"_s);
        return false;
    }
    if (!pMotivoNulo) {
        TMessageUtil::Alerta(u"O serial "_s + pSerial + u" está bloqueado. \rMotivo: "_s + pMotivo
                             + u"."_s);
        return false;
    }
    if (FSerialBloqueado(pSerial)) {
        TMessageUtil::Alerta(u"O serial "_s + pSerial + u" está bloqueado. "_s);
        return false;
    }
    // A serial reserved for the order it was imported from goes with the order too.
    if (!pDoctoReserva.isEmpty() && pDoctoReserva != pedido && !FPedidoDaColecao(pDoctoReserva)) {
        TMessageUtil::Alerta(u"O serial "_s + pSerial + u" está reservado para o documento "_s
                             + pDoctoReserva + u"."_s);
        return false;
    }
    return true;
}

bool TFReservaSeriais::FPedidoDaColecao(const QString &pCodPedido) const
{
    if (!objColecaoPedidos)
        return false;
    for (int i = 0; i < objColecaoPedidos->Count(); ++i)
        if (objColecaoPedidos->Pedido(i).FCodEmpresa == MCodEmpresa
            && objColecaoPedidos->Pedido(i).FCodPedido.trimmed() == pCodPedido)
            return true;
    return false;
}

void TFReservaSeriais::BtOkClick()
{
    MValidandoOk = true;
    struct TFim
    {
        bool &flag;
        ~TFim() { flag = false; }
    } fim{MValidandoOk};
    for (int linha = 0; linha < SgSeriais->rowCount(); ++linha) {
        MFalhaContagem = false;
        if (!FValidaLinhaSerial(linha)) {
            SgSeriais->setCurrentCell(linha, g_colSerialReservaSeriais);
            if (!MFalhaContagem)
                if (auto *item = SgSeriais->item(linha, g_colSerialReservaSeriais))
                    item->setText({});
            return;
        }
    }
    accept();
}

void TFReservaSeriais::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"ReservaSeriais"_s, windowTitle());
}

void TFReservaSeriais::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Up:
        if (!SgSeriais->hasFocus()) {
            focusPreviousChild();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(pEvento);
}

bool TFReservaSeriais::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == SgSeriais && pEvento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(pEvento);
        const int linha = SgSeriais->currentRow();
        if (tecla->key() == Qt::Key_Space && !RbLeitor->isChecked()) {
            AlternaMarca(linha);
            return true;
        }
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            && RbLeitor->isChecked() && linha >= 0) {
            protegido(this, [this, linha] { PLeituraSerial(linha); });
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
