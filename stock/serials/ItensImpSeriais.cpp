#include "stock/serials/ItensImpSeriais.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "stock/serials/InfSeries.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum ColunaItensImpSeriais {
    g_colCodigoItensImpSeriais,
    g_colDescricaoItensImpSeriais,
    g_colQuantItensImpSeriais,
    g_colMarcaItensImpSeriais = 4
};

QTableWidget *gradeItensImpSeriais(int pColunas, QWidget *pDono, const QString &pNome)
{
    auto *grade = new QTableWidget(0, pColunas, pDono);
    grade->setObjectName(pNome);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    QFont negrito = grade->horizontalHeader()->font();
    negrito.setBold(true);
    grade->horizontalHeader()->setFont(negrito);
    return grade;
}

} // namespace

TFItensInfSeriais::TFItensInfSeriais(TFbConexao &pConexao, const QString &pCodEmpresa,
                                     QWidget *pParent)
    : QDialog(pParent)
    , MConexao(pConexao)
    , MCodEmpresa(pCodEmpresa)
{
    setObjectName(u"FItensInfSeriais"_s);
    setWindowTitle(u"Controle de Série"_s);

    auto *grupoComp = new QGroupBox(u" Itens da importação com Controle de Série "_s, this);
    GridComp = gradeItensImpSeriais(5, grupoComp, u"GridComp"_s);
    GridComp->setHorizontalHeaderLabels({u"Código"_s, u"Descrição"_s, u"Quantidade"_s});
    GridComp->setColumnWidth(g_colCodigoItensImpSeriais, 49);
    GridComp->setColumnWidth(g_colDescricaoItensImpSeriais, 293);
    GridComp->setColumnWidth(g_colQuantItensImpSeriais, 80);
    GridComp->setColumnHidden(3, true);
    GridComp->setColumnHidden(g_colMarcaItensImpSeriais, true);
    GridComp->setSelectionBehavior(QAbstractItemView::SelectRows);
    (new QVBoxLayout(grupoComp))->addWidget(GridComp);
    auto *grupoSeriais = new QGroupBox(u" Números de Série"_s, this);
    GridSeriais = gradeItensImpSeriais(1, grupoSeriais, u"GridSeriais"_s);
    GridSeriais->setHorizontalHeaderLabels({u"Seriais"_s});
    GridSeriais->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(grupoSeriais))->addWidget(GridSeriais);

    BtSeries = new QPushButton(u"Sé&ries"_s, this);
    BtSeries->setObjectName(u"BtSeries"_s);
    BtOK = new QPushButton(u"&OK"_s, this);
    BtOK->setObjectName(u"BtOK"_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    for (QPushButton *b : {BtSeries, BtOK, BtCancelar})
        b->setAutoDefault(false);

    auto *grades = new QHBoxLayout;
    grades->addWidget(grupoComp, 3);
    grades->addWidget(grupoSeriais, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtSeries);
    botoes->addWidget(BtOK);
    botoes->addWidget(BtCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grades, 1);
    layout->addLayout(botoes);
    resize(700, 260);

    connect(BtSeries, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { InformaSeriaisComponente(); }); });
    connect(BtOK, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOKClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridComp, &QTableWidget::currentCellChanged, this, [this](int pLinha) {
        if (pLinha >= 0)
            GridCompSelectCell(pLinha);
    });
}

QString TFItensInfSeriais::Texto(const QTableWidget *pGrade, int pLinha, int pColuna) const
{
    const QTableWidgetItem *item = pGrade->item(pLinha, pColuna);
    return item ? item->text() : QString();
}

double TFItensInfSeriais::ValorDaCelula(const QString &pTexto)
{
    QString texto = pTexto.trimmed();
    texto.remove(u'.');
    texto.replace(TFormatoNumero::separadorDecimal(), u'.');
    return texto.toDouble();
}

void TFItensInfSeriais::CarregaMascaraQuantidade()
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 MASCQUANT FROM PARAFAT"_s);
    qry.Open();
    MMascQuant = qry.Eof() ? QString() : qry.FieldByName(u"MASCQUANT"_s).AsString().trimmed();
    if (MMascQuant.isEmpty())
        MMascQuant = u"###,##0.00"_s;
}

TComponentesKit &
TFItensInfSeriais::FInformaSeriaisProdImp(TComponentesKit &VfObjCompKit, const QString &VfCodPedido,
                                          std::vector<std::unique_ptr<TColSerial>> &VfListas)
{
    ObjComponentesKit = &VfObjCompKit;
    MListas = &VfListas;
    MCodPedido = VfCodPedido;
    CarregaMascaraQuantidade();
    GridComp->setRowCount(0);
    GridSeriais->setRowCount(1);
    GridSeriais->clearContents();
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCODPROD"_s);
    for (int i = 0; i < VfObjCompKit.Count(); ++i) {
        const TComponenteKit *componente = VfObjCompKit.getComponenteKit(i);
        qry.ParamByName(u"PCODPROD"_s).AsString(componente->CodigoProduto);
        qry.Open();
        const QString descricao =
            qry.Eof() ? QString() : qry.FieldByName(u"DESCRICAO"_s).AsString().trimmed();
        GridComp->setRowCount(i + 1);
        GridComp->setItem(i, g_colCodigoItensImpSeriais,
                          new QTableWidgetItem(componente->CodigoProduto));
        GridComp->setItem(i, g_colDescricaoItensImpSeriais, new QTableWidgetItem(descricao));
        auto *quant =
            new QTableWidgetItem(TFormatoNumero::FormatFloat(MMascQuant, componente->Quantidade));
        quant->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridComp->setItem(i, g_colQuantItensImpSeriais, quant);
        GridComp->setItem(i, g_colMarcaItensImpSeriais, new QTableWidgetItem);
    }
    if (GridComp->rowCount() > 0) {
        GridComp->setCurrentCell(0, g_colCodigoItensImpSeriais);
        GridCompSelectCell(0);
    }
    if (exec() != QDialog::Accepted)
        for (int i = 0; i < VfObjCompKit.Count(); ++i)
            VfObjCompKit.getComponenteKit(i)->ListaSerial = nullptr;
    return VfObjCompKit;
}

void TFItensInfSeriais::GridCompSelectCell(int pLinha)
{
    const QString codigo = Texto(GridComp, pLinha, g_colCodigoItensImpSeriais);
    for (int linha = 0; linha < GridComp->rowCount(); ++linha) {
        const bool marca = Texto(GridComp, linha, g_colCodigoItensImpSeriais) == codigo;
        if (QTableWidgetItem *item = GridComp->item(linha, g_colMarcaItensImpSeriais))
            item->setText(marca ? u"*"_s : QString());
        if (marca)
            CarregaGridSeriais(codigo);
    }
}

void TFItensInfSeriais::CarregaGridSeriais(const QString &pCodProd)
{
    GridSeriais->clearContents();
    GridSeriais->setRowCount(1);
    const TColSerial *lista = nullptr;
    for (int i = 0; i < ObjComponentesKit->Count() && !lista; ++i)
        if (ObjComponentesKit->getComponenteKit(i)->CodigoProduto == pCodProd)
            lista = ObjComponentesKit->getComponenteKit(i)->ListaSerial;
    if (!lista)
        return;
    GridSeriais->setRowCount(std::max(1, lista->Count()));
    for (int i = 0; i < lista->Count(); ++i)
        GridSeriais->setItem(i, 0, new QTableWidgetItem(lista->getSerie(i)->Serial));
    OrdenaGridSeriais();
}

void TFItensInfSeriais::OrdenaGridSeriais()
{
    // Ascending by the trimmed text, blank rows last.
    for (int i = 0; i < GridSeriais->rowCount(); ++i)
        for (int j = i + 1; j < GridSeriais->rowCount(); ++j) {
            const QString a = Texto(GridSeriais, i, 0).trimmed();
            const QString b = Texto(GridSeriais, j, 0).trimmed();
            if (!b.isEmpty() && (a.isEmpty() || a.compare(b) > 0)) {
                QTableWidgetItem *itemI = GridSeriais->takeItem(i, 0);
                QTableWidgetItem *itemJ = GridSeriais->takeItem(j, 0);
                GridSeriais->setItem(i, 0, itemJ);
                GridSeriais->setItem(j, 0, itemI);
            }
        }
}

QStringList TFItensInfSeriais::SeriaisMostrados() const
{
    QStringList seriais;
    for (int i = 0; i < GridSeriais->rowCount(); ++i)
        if (!Texto(GridSeriais, i, 0).trimmed().isEmpty())
            seriais << Texto(GridSeriais, i, 0);
    return seriais;
}

void TFItensInfSeriais::AtribuiSeriaisComponente(const QString &pCodProd, TColSerial *pLista)
{
    for (int i = 0; i < ObjComponentesKit->Count(); ++i)
        if (ObjComponentesKit->getComponenteKit(i)->CodigoProduto == pCodProd) {
            ObjComponentesKit->getComponenteKit(i)->ListaSerial = pLista;
            return;
        }
}

void TFItensInfSeriais::InformaSeriaisComponente()
{
    int marcada = -1;
    for (int linha = 0; linha < GridComp->rowCount() && marcada < 0; ++linha)
        if (Texto(GridComp, linha, g_colMarcaItensImpSeriais) == u"*"_s)
            marcada = linha;
    if (marcada < 0)
        return;
    const QString codigo = Texto(GridComp, marcada, g_colCodigoItensImpSeriais);
    TFInfSeries dialogo(MConexao, MCodEmpresa, this);
    dialogo.CodProd->setText(codigo);
    dialogo.MostraProd->setText(Texto(GridComp, marcada, g_colDescricaoItensImpSeriais).toUpper());
    dialogo.Quantidade->setText(QString::number(
        ValorDaCelula(Texto(GridComp, marcada, g_colQuantItensImpSeriais)), 'f', 0));
    std::unique_ptr<TColSerial> lista =
        dialogo.FRetornaSeriaisComponente(std::make_unique<TColSerial>(), MCodPedido);
    if (!lista || lista->Count() == 0)
        return;
    GridSeriais->clearContents();
    AtribuiSeriaisComponente(codigo, lista.get());
    MListas->push_back(std::move(lista));
    CarregaGridSeriais(codigo);
}

bool TFItensInfSeriais::SeriaisCompletos(const QString &pCodProd, double pQuantidade,
                                         int &pInformados) const
{
    pInformados = 0;
    bool completos = true;
    bool primeiro = true;
    for (int i = 0; i < ObjComponentesKit->Count(); ++i) {
        const TComponenteKit *componente = ObjComponentesKit->getComponenteKit(i);
        if (componente->CodigoProduto != pCodProd)
            continue;
        const int informados = componente->ListaSerial ? componente->ListaSerial->Count() : 0;
        if (primeiro)
            pInformados = informados;
        primeiro = false;
        if (!componente->ListaSerial || informados != pQuantidade)
            completos = false;
    }
    return completos;
}

void TFItensInfSeriais::BtOKClick()
{
    for (int linha = 0; linha < GridComp->rowCount(); ++linha) {
        GridComp->setCurrentCell(linha, g_colCodigoItensImpSeriais);
        const QString codigo = Texto(GridComp, linha, g_colCodigoItensImpSeriais);
        const double quantidade = ValorDaCelula(Texto(GridComp, linha, g_colQuantItensImpSeriais));
        int informados = 0;
        if (!SeriaisCompletos(codigo, quantidade, informados)) {
            TMessageUtil::Informacao(u"Não foram informados todos os Seriais para o Produto "_s
                                     + codigo + u".\rTotal de Seriais solicitados: "_s
                                     + TFormatoNumero::FormatFloat(MMascQuant, quantidade)
                                     + u"\rTotal de Seriais informados: "_s
                                     + TFormatoNumero::FormatFloat(MMascQuant, informados));
            return;
        }
    }
    accept();
}

void TFItensInfSeriais::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"ItensImpSeriais"_s, windowTitle());
}

void TFItensInfSeriais::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Up && !GridComp->hasFocus() && !GridSeriais->hasFocus()) {
        focusPreviousChild();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}
