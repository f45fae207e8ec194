#include "stock/lots/InfLoteImpOrc.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QTableWidget *gradeInfLoteImpOrc(const QStringList &pTitulos, const QList<int> &pLarguras,
                                 QWidget *pDono, const QString &pNome)
{
    auto *grade = new QTableWidget(0, static_cast<int>(pTitulos.size()), pDono);
    grade->setObjectName(pNome);
    grade->setHorizontalHeaderLabels(pTitulos);
    for (int i = 0; i < pLarguras.size(); ++i)
        grade->setColumnWidth(i, pLarguras[i]);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->hide();
    grade->verticalHeader()->setDefaultSectionSize(17);
    return grade;
}

void celulaInfLoteImpOrc(QTableWidget *pGrade, int pLinha, int pColuna, const QString &pTexto,
                         bool pDireita = false)
{
    auto *item = new QTableWidgetItem(pTexto);
    if (pDireita)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pGrade->setItem(pLinha, pColuna, item);
}

QString textoInfLoteImpOrc(const QTableWidget *pGrade, int pLinha, int pColuna)
{
    const QTableWidgetItem *item = pGrade->item(pLinha, pColuna);
    return item ? item->text() : QString();
}

} // namespace

TFInfLoteImpOrc::TFInfLoteImpOrc(TFbConexao &pConexao, IDigEmNfLotes &pDigEmNf,
                                 const QString &pCodEmpresa, QWidget *pParent)
    : QDialog(pParent)
    , MConexao(pConexao)
    , MDigEmNf(pDigEmNf)
    , MCodEmpresa(pCodEmpresa)
    , ObjColProdsLotes(std::make_unique<ClassLote::TColProdsLotes>())
{
    setObjectName(u"FInfLoteImpOrc"_s);
    setWindowTitle(u"Controle de Lote"_s);
    setFixedSize(825, 240);

    auto *grupoProd = new QGroupBox(u" Produtos com Controle de Lote "_s, this);
    GridProd = gradeInfLoteImpOrc({u"Código"_s, u"Descrição"_s, u"Qtde."_s}, {47, 305, 77},
                                  grupoProd, u"GridProd"_s);
    (new QVBoxLayout(grupoProd))->addWidget(GridProd);
    auto *grupoLotes = new QGroupBox(u" Lotes "_s, this);
    GridLotes = gradeInfLoteImpOrc({u"Lote"_s, u"Qtde."_s}, {192, 78}, grupoLotes,
                                   u"GridLotes"_s);
    (new QVBoxLayout(grupoLotes))->addWidget(GridLotes);

    BtLotes = new QPushButton(u"&Lotes"_s, this);
    BtLotes->setObjectName(u"BtLotes"_s);
    BtOk = new QPushButton(u"&OK"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);

    auto *grades = new QHBoxLayout;
    grades->addWidget(grupoProd, 3);
    grades->addWidget(grupoLotes, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtLotes);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grades);
    layout->addLayout(botoes);
    layout->addWidget(StatusBar1);

    connect(BtLotes, &QPushButton::clicked, this, [this] { BtLotesClick(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(GridProd, &QTableWidget::currentCellChanged, this, [this](int pLinha) {
        if (pLinha >= 0)
            PMostraLotesDoProduto(textoInfLoteImpOrc(GridProd, pLinha, 0));
    });

    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 MASCQUANT, CONFLOTESAIDA FROM PARAFAT"_s);
    qry.Open();
    if (!qry.Eof()) {
        MMascQuant = qry.FieldByName(u"MASCQUANT"_s).AsString().trimmed();
        MConfLoteSaida = qry.FieldByName(u"CONFLOTESAIDA"_s).AsInteger();
    }
    if (MMascQuant.isEmpty())
        MMascQuant = u"###,##0.00"_s;
}

QString TFInfLoteImpOrc::FormataQuantidade(double pValor) const
{
    return TFormatoNumero::FormatFloat(MMascQuant, pValor);
}

double TFInfLoteImpOrc::ValorDoTexto(const QString &pTexto)
{
    QString texto = pTexto.trimmed();
    texto.remove(TFormatoNumero::separadorMilhar());
    texto.replace(TFormatoNumero::separadorDecimal(), u'.');
    bool ok = false;
    const double valor = QLocale::c().toDouble(texto, &ok);
    return ok ? valor : 0;
}

std::unique_ptr<ClassLote::TColProdsLotes> TFInfLoteImpOrc::FInformaLotes()
{
    PCarregaProdutos();
    if (MConfLoteSaida == 0) {
        PDistribuiLotes();
        if (GridProd->rowCount() > 0)
            PMostraLotesDoProduto(textoInfLoteImpOrc(GridProd, GridProd->currentRow() < 0
                                                                   ? 0
                                                                   : GridProd->currentRow(),
                                                     0));
    }
    if (exec() != QDialog::Accepted)
        return nullptr;
    auto resultado = std::move(ObjColProdsLotes);
    ObjColProdsLotes = std::make_unique<ClassLote::TColProdsLotes>();
    return resultado;
}

QString TFInfLoteImpOrc::FDescricaoDoProduto(const QString &pCodProd)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCODPROD"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
    qry.Open();
    return qry.Eof() ? QString() : qry.FieldByName(u"DESCRICAO"_s).AsString().trimmed();
}

void TFInfLoteImpOrc::PCarregaProdutos()
{
    const std::vector<TLinhaMvLotesTmp> linhas = MDigEmNf.MvLotesTmp();
    GridProd->setRowCount(static_cast<int>(linhas.size()));
    int linha = 0;
    for (const TLinhaMvLotesTmp &item : linhas) {
        celulaInfLoteImpOrc(GridProd, linha, 0, item.CodProd);
        celulaInfLoteImpOrc(GridProd, linha, 1, FDescricaoDoProduto(item.CodProd));
        celulaInfLoteImpOrc(GridProd, linha, 2, FormataQuantidade(item.Quantidade), true);
        auto produto = std::make_unique<ClassLote::TProdColLotes>();
        produto->CodProd = item.CodProd;
        ObjColProdsLotes->Add(std::move(produto));
        ++linha;
    }
    if (linha > 0)
        GridProd->setCurrentCell(0, 0);
}

void TFInfLoteImpOrc::PDistribuiLotes()
{
    for (int linha = 0; linha < GridProd->rowCount(); ++linha) {
        const QString codProd = textoInfLoteImpOrc(GridProd, linha, 0);
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"SELECT CODLOTE, DT_FABRICACAO, DT_VALIDADE, CODFORNEC, QUANTIDADE, "
                "QTDEBAIXADA FROM LOTES WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD "
                "AND TIPOMOV < '50' ORDER BY DT_VALIDADE, CODLOTE"_s);
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(MCodEmpresa);
        qry.ParamByName(u"PCODPROD"_s).AsString(codProd);
        qry.Open();

        double distribuido = 0;
        const double alvo =
            funcoes::ArredondaMascara(2, ValorDoTexto(textoInfLoteImpOrc(GridProd, linha, 2)));
        auto lotes = std::make_unique<ClassLote::TColLotes>();
        for (; !qry.Eof(); qry.Next()) {
            if (funcoes::ArredondaMascara(2, distribuido) == alvo)
                break;
            const double restante = alvo - distribuido;
            const double saldo =
                funcoes::ArredondaMascara(2, qry.FieldByName(u"QUANTIDADE"_s).AsFloat() -
                                                 qry.FieldByName(u"QTDEBAIXADA"_s).AsFloat());
            // A row written off beyond its quantity has nothing to give.
            if (saldo <= 0)
                continue;
            auto lote = std::make_unique<ClassLote::TLotes>();
            lote->setCodLote(qry.FieldByName(u"CODLOTE"_s).AsString().trimmed());
            lote->setDt_Fabricacao(qry.FieldByName(u"DT_FABRICACAO"_s).AsDateTime());
            lote->setDt_Validade(qry.FieldByName(u"DT_VALIDADE"_s).AsDateTime());
            lote->setCodFornec(qry.FieldByName(u"CODFORNEC"_s).AsString().trimmed());
            if (saldo >= restante) {
                lote->setQuantidade(restante);
                lotes->Add(std::move(lote));
                break;
            }
            lote->setQuantidade(saldo);
            lotes->Add(std::move(lote));
            distribuido += saldo;
        }
        const int indice = ObjColProdsLotes->IndexOf(codProd);
        if (indice >= 0)
            ObjColProdsLotes->getItems(indice)->setColLotes(std::move(lotes));
    }
}

void TFInfLoteImpOrc::PMostraLotesDoProduto(const QString &pCodProd)
{
    GridLotes->setRowCount(0);
    const int indice = ObjColProdsLotes->IndexOf(pCodProd);
    const ClassLote::TColLotes *lotes =
        indice >= 0 ? ObjColProdsLotes->getItems(indice)->getColLotes() : nullptr;
    if (!lotes)
        return;
    GridLotes->setRowCount(lotes->Count());
    for (int i = 0; i < lotes->Count(); ++i) {
        celulaInfLoteImpOrc(GridLotes, i, 0, lotes->getLotes(i)->getCodLote());
        celulaInfLoteImpOrc(GridLotes, i, 1, FormataQuantidade(lotes->getLotes(i)->getQuantidade()),
                            true);
    }
}

void TFInfLoteImpOrc::PCarregaLotesInformados(const QString &pCodProd)
{
    const std::vector<TLinhaMvLotesTmp> linhas = MDigEmNf.MvLotesTmp();
    if (linhas.empty())
        return;
    auto lotes = std::make_unique<ClassLote::TColLotes>();
    for (const TLinhaMvLotesTmp &linha : linhas) {
        auto lote = std::make_unique<ClassLote::TLotes>();
        lote->setCodLote(linha.CodLote);
        lote->setDt_Fabricacao(linha.Dt_Fabricacao.startOfDay());
        lote->setDt_Validade(linha.Dt_Validade.startOfDay());
        lote->setCodFornec(linha.CodFornec);
        lote->setDoctoOrig(linha.DoctoOrig);
        lote->setQuantidade(linha.Quantidade);
        lotes->Add(std::move(lote));
    }
    const int indice = ObjColProdsLotes->IndexOf(pCodProd);
    if (indice >= 0)
        ObjColProdsLotes->getItems(indice)->setColLotes(std::move(lotes));
}

void TFInfLoteImpOrc::BtLotesClick()
{
    const int linha = GridProd->currentRow();
    if (linha < 0)
        return;
    const QString codProd = textoInfLoteImpOrc(GridProd, linha, 0);
    MDigEmNf.EsvaziaMvLotesTmp();
    MDigEmNf.LancaLote(codProd + u" - "_s + textoInfLoteImpOrc(GridProd, linha, 1),
                       textoInfLoteImpOrc(GridProd, linha, 2));
    PCarregaLotesInformados(codProd);
    PMostraLotesDoProduto(codProd);
}

bool TFInfLoteImpOrc::FValidaQuantidades()
{
    for (int linha = 0; linha < GridProd->rowCount(); ++linha) {
        const QString codProd = textoInfLoteImpOrc(GridProd, linha, 0);
        GridProd->setCurrentCell(linha, 0);
        PMostraLotesDoProduto(codProd);
        double soma = 0;
        for (int i = 0; i < GridLotes->rowCount(); ++i)
            soma += ValorDoTexto(textoInfLoteImpOrc(GridLotes, i, 1));
        if (funcoes::ArredondaMascara(2, soma) !=
            funcoes::ArredondaMascara(2, ValorDoTexto(textoInfLoteImpOrc(GridProd, linha, 2)))) {
            TMessageUtil::Informacao(u"A quantidade total do Lote do Produto "_s + codProd +
                                     u" - "_s + textoInfLoteImpOrc(GridProd, linha, 1) +
                                     u"\rnão confere com a quantidade do Pedido."_s);
            return false;
        }
    }
    return true;
}

void TFInfLoteImpOrc::BtOkClick()
{
    if (FValidaQuantidades())
        accept();
}

void TFInfLoteImpOrc::BtCancelarClick()
{
    if (TMessageUtil::Pergunta(
            u"Se você Cancelar, os Lotes informados não serão Gravados e você terá que alterar a "
            "Nota Fiscal para que os mesmos sejam informados. Deseja cancelar?"_s))
        reject();
}

void TFInfLoteImpOrc::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"InfLoteImpOrc"_s, windowTitle());
}
