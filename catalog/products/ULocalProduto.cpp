#include "catalog/products/ULocalProduto.h"

#include "catalog/products/UInformacaoDetalhada.h"
#include "catalog/products/ULocalizacaoestoquefilialDao.h"
#include "catalog/products/URelacaoLocalizacaoProdutoDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/ui/Protegido.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"

#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum Coluna {
    cFilial,
    cCodProduto,
    cDescProduto,
    cLocalizacoes,
    cCodGrade,
    cDescGrade,
    cCodLote,
    cUsuario,
    cData,
};

// Kept on each row: the location's number, for the full address.
constexpr int papelLocalizacao = Qt::UserRole + 1;

} // namespace

TFrmLocalProduto::TFrmLocalProduto(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FrmLocalProduto"_s);
    setWindowTitle(u"Localizações do produto"_s);
    auto *layout = new QVBoxLayout(this);
    lbProduto = new QLabel(this);
    lbProduto->setObjectName(u"lbProduto"_s);
    layout->addWidget(lbProduto);
    grdLocalizacoes = new QTableWidget(0, 9, this);
    grdLocalizacoes->setObjectName(u"grdLocalizacoes"_s);
    grdLocalizacoes->setHorizontalHeaderLabels(
        {u"Filial"_s, u"Cód. Produto"_s, u"Desc. Produto"_s, u"Localizações"_s, u"Cód. Grade"_s,
         u"Desc. Grade"_s, u"Cód. Lote"_s, u"Usuário"_s, u"Data Relacionamento"_s});
    grdLocalizacoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLocalizacoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLocalizacoes->setSortingEnabled(true);
    grdLocalizacoes->installEventFilter(this);
    layout->addWidget(grdLocalizacoes);
    lbDica = new QLabel(
        u"Dê um duplo clique em cima da localização para visualizar a informação completa."_s,
        this);
    lbDica->setObjectName(u"lbDica"_s);
    layout->addWidget(lbDica);
    lbLegenda = new QLabel(u"Localização desativada"_s, this);
    lbLegenda->setObjectName(u"lbLegenda"_s);
    lbLegenda->setStyleSheet(u"color: rgb(233, 64, 54)"_s);
    layout->addWidget(lbLegenda);
    btnVoltar = new QPushButton(u"&Voltar"_s, this);
    btnVoltar->setObjectName(u"btnVoltar"_s);
    btnVoltar->setAutoDefault(false);
    layout->addWidget(btnVoltar);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    layout->addWidget(StatusBar);
    connect(btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdLocalizacoes, &QTableWidget::cellDoubleClicked, this, [this](int pLinha, int) {
        protegido(this, [this, pLinha] { mostraEnderecoCompleto(pLinha); });
    });
}

QString TFrmLocalProduto::EnderecoCurto(const QString &pEndereco)
{
    return pEndereco.length() >= 50 ? pEndereco.left(47) + u"..."_s : pEndereco;
}

void TFrmLocalProduto::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    const TParafat parafat = TParametrosBO(vConexao).ParaFat();
    const bool grade = parafat.Controlegrade.trimmed() == u"S"_s;
    grdLocalizacoes->setColumnHidden(cCodGrade, !grade);
    grdLocalizacoes->setColumnHidden(cDescGrade, !grade);
    grdLocalizacoes->setColumnHidden(cCodLote, parafat.Controlelote.trimmed() != u"S"_s);
}

void TFrmLocalProduto::carrega(const QString &pCodempresa, const QString &pCodprod,
                               const QString &pCodlote, const QString &pCodgrade,
                               bool pPorGradeELote)
{
    TQueryBdeDbExpress qry(vConexao);
    QString sql = u"SELECT RELACAOLOCALIZACAOPRODUTO.*, LOCALIZACAOESTOQUEFILIAL.ATIVO AS "
                  "ATIVOLOCAL, PRODUTO.DESCRICAO AS DESCPROD, "_s
                  + TRelacaoLocalizacaoProdutoDao::DescricaoGradeSql()
                  + u" AS DESCGRADE FROM RELACAOLOCALIZACAOPRODUTO "
                    "INNER JOIN LOCALIZACAOESTOQUEFILIAL ON LOCALIZACAOESTOQUEFILIAL.CODEMPRESA = "
                    "RELACAOLOCALIZACAOPRODUTO.CODEMPRESA AND "
                    "LOCALIZACAOESTOQUEFILIAL.ID_LOCALIZACAO = "
                    "RELACAOLOCALIZACAOPRODUTO.ID_LOCALIZACAO "
                    "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = RELACAOLOCALIZACAOPRODUTO.CODPROD "
                    "LEFT JOIN PRODGRADE ON PRODGRADE.CODPROD = RELACAOLOCALIZACAOPRODUTO.CODPROD "
                    "AND PRODGRADE.CODGRADE = RELACAOLOCALIZACAOPRODUTO.CODGRADE AND "
                    "PRODGRADE.ATIVA = 'S' "
                    "WHERE RELACAOLOCALIZACAOPRODUTO.CODEMPRESA = :PCODEMPRESA AND "
                    "RELACAOLOCALIZACAOPRODUTO.CODPROD = :PCODPROD"_s;
    if (pPorGradeELote)
        sql += u" AND RELACAOLOCALIZACAOPRODUTO.CODGRADE = :PCODGRADE AND "
               "RELACAOLOCALIZACAOPRODUTO.CODLOTE = :PCODLOTE"_s;
    else
        sql += u" ORDER BY RELACAOLOCALIZACAOPRODUTO.CODPROD, RELACAOLOCALIZACAOPRODUTO.CODGRADE"_s;
    qry.SQL(sql);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodempresa.trimmed());
    qry.ParamByName(u"PCODPROD"_s).AsString(pCodprod.trimmed());
    if (pPorGradeELote) {
        qry.ParamByName(u"PCODGRADE"_s).AsString(pCodgrade.trimmed());
        qry.ParamByName(u"PCODLOTE"_s).AsString(pCodlote.trimmed());
    }
    qry.Open();
    grdLocalizacoes->setSortingEnabled(false);
    grdLocalizacoes->setRowCount(0);
    if (qry.Eof()) {
        lbProduto->setText(u"Não existe localização(ões) para o produto selecionado"_s);
        lbDica->clear();
        return;
    }
    lbProduto->setText(u"Produto: "_s + pCodprod.trimmed() + u" -  "_s
                       + qry.FieldByName(u"DESCPROD"_s).AsString().trimmed());
    TLocalizacaoestoquefilialDao enderecos(vConexao);
    for (; !qry.Eof(); qry.Next()) {
        const int linha = grdLocalizacoes->rowCount();
        grdLocalizacoes->insertRow(linha);
        const int id = qry.FieldByName(u"ID_LOCALIZACAO"_s).AsInteger();
        const QString codEmpresa = qry.FieldByName(u"CODEMPRESA"_s).AsString().trimmed();
        QString localizacao = qry.FieldByName(u"LOCALIZACAO"_s).AsString();
        if (!pPorGradeELote) {
            try {
                const QString endereco = enderecos.RetornaEnderecoFormatado(id, codEmpresa);
                if (!endereco.isEmpty())
                    localizacao = EnderecoCurto(endereco);
            } catch (const EBase &e) {
                throw EBase(u"Houve um problema ao consultar a localização.\r\n"_s + e.Message());
            }
        }
        const QString valores[] = {
            codEmpresa,
            qry.FieldByName(u"CODPROD"_s).AsString().trimmed(),
            qry.FieldByName(u"DESCPROD"_s).AsString().trimmed(),
            localizacao,
            qry.FieldByName(u"CODGRADE"_s).AsString().trimmed(),
            qry.FieldByName(u"DESCGRADE"_s).AsString().trimmed(),
            qry.FieldByName(u"CODLOTE"_s).AsString().trimmed(),
            qry.FieldByName(u"USUARIO"_s).AsString().trimmed(),
            qry.FieldByName(u"DT_RELACIONAMENTO"_s).AsDateTime().toString(u"dd/MM/yyyy HH:mm:ss"_s),
        };
        const bool desativada = qry.FieldByName(u"ATIVOLOCAL"_s).AsInteger() == 0
                                && !qry.FieldByName(u"ATIVOLOCAL"_s).IsNull();
        for (int c = 0; c < 9; ++c) {
            auto *item = new QTableWidgetItem(valores[c]);
            item->setData(papelLocalizacao, QStringList{codEmpresa, QString::number(id)});
            if (desativada)
                item->setForeground(QColor(233, 64, 54));
            grdLocalizacoes->setItem(linha, c, item);
        }
    }
    const int total = grdLocalizacoes->rowCount();
    StatusBar->showMessage(u"Produto em "_s + QString::number(total)
                           + (total == 1 ? u" localização"_s : u" localizações"_s));
    grdLocalizacoes->setSortingEnabled(true);
}

void TFrmLocalProduto::mostraEnderecoCompleto(int pLinha)
{
    const QTableWidgetItem *item = grdLocalizacoes->item(pLinha, cLocalizacoes);
    if (!item)
        return;
    const QStringList chave = item->data(papelLocalizacao).toStringList();
    QString endereco;
    try {
        endereco = TLocalizacaoestoquefilialDao(vConexao).RetornaEnderecoFormatado(
            chave.value(1).toInt(), chave.value(0));
    } catch (const EBase &e) {
        throw EBase(u"Houve um problema ao consultar a localização.\r\n"_s + e.Message());
    }
    if (endereco.isEmpty())
        endereco = item->text();
    TInformacaoDetalhada detalhe(this);
    detalhe.AdicionaInformacao(u"Localização"_s, endereco);
    detalhe.exec();
    grdLocalizacoes->setFocus();
}

bool TFrmLocalProduto::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == grdLocalizacoes && pEvento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(pEvento);
        if (tecla->key() == Qt::Key_Delete && tecla->modifiers().testFlag(Qt::ControlModifier))
            return true; // nothing is deleted here
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFrmLocalProduto::MostraLocalizacoes(TFbConexao &pConexao, const QString &pCodempresa,
                                          const QString &pCodprod, QWidget *pDono)
{
    try {
        TFrmLocalProduto janela(pConexao, pDono);
        janela.carrega(pCodempresa, pCodprod, QString(), QString(), false);
        janela.exec();
    } catch (const EBase &e) {
        throw EBase(u"Houve um problema ao exibir as localizações.\r\n"_s + e.Message());
    }
}

void TFrmLocalProduto::MostraLocalizacoes(TFbConexao &pConexao, const QString &pCodempresa,
                                          const QString &pCodprod, const QString &pCodlote,
                                          const QString &pCodgrade, QWidget *pDono)
{
    try {
        TFrmLocalProduto janela(pConexao, pDono);
        janela.carrega(pCodempresa, pCodprod, pCodlote, pCodgrade, true);
        janela.exec();
    } catch (const EBase &e) {
        throw EBase(u"Houve um problema ao exibir as localizações.\r\n"_s + e.Message());
    }
}
