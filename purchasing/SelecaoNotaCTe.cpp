#include "purchasing/SelecaoNotaCTe.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/util/Util.FormatoNumero.h"
#include "purchasing/ConhecimentoFreteBO.h"
#include "purchasing/FornecedorBO.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFSelecaoNotaCTe::TFSelecaoNotaCTe(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FSelecaoNotaCTe"_s);
    setWindowTitle(u"Escolha qual nota CT-e deseja utilizar"_s);
    auto *aviso = new QLabel(u"Foi identificado mais de uma nota CT-e vinculada a esta nota NF-e.\n"
                             "Selecione uma nota CT-e para incidir no cálculo do preço de custo "
                             "dos produtos vinculados."_s,
                             this);
    grdCTe = new QTableWidget(0, 4, this);
    grdCTe->setObjectName(u"grdCTe"_s);
    grdCTe->setHorizontalHeaderLabels(
        {QString(), u"Nota CT-e"_s, u"Fornecedor"_s, u"Valor da Nota"_s});
    const int larguras[] = {21, 126, 271, 97};
    for (int c = 0; c < 4; ++c)
        grdCTe->setColumnWidth(c, larguras[c]);
    grdCTe->verticalHeader()->hide();
    grdCTe->setSelectionBehavior(QAbstractItemView::SelectRows);
    btnOk = new QPushButton(u"Confirmar"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(aviso);
    layout->addWidget(grdCTe);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    layout->addWidget(new QStatusBar(this));
    resize(542, 280);
    connect(grdCTe, &QTableWidget::cellClicked, this,
            [this](int pLinha, int) { gridCTeClick(pLinha); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < grdCTe->rowCount(); ++i)
            grdCTe->item(i, 0)->setText(QString());
        reject();
    });
}

void TFSelecaoNotaCTe::PreencheLinha(int pLinha, const QStringList &pTextos)
{
    for (int c = 0; c < pTextos.size(); ++c) {
        auto *item = new QTableWidgetItem(pTextos.at(c));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grdCTe->setItem(pLinha, c, item);
    }
}

void TFSelecaoNotaCTe::FCarregaDados(const QList<TPrecoCusto::TOpcaoCTe> &pCTe)
{
    grdCTe->setRowCount(static_cast<int>(pCTe.size()));
    for (int i = 0; i < pCTe.size(); ++i) {
        const TPrecoCusto::TOpcaoCTe &cte = pCTe.at(i);
        PreencheLinha(i, {QString(), cte.NumeroNf, cte.CodFornec + u" - "_s + cte.Nome,
                          TFormatoNumero::FormatFloat(u"####0.00"_s, cte.TotalNF)});
    }
}

void TFSelecaoNotaCTe::FCarregaDados(TFbConexao &pConexao,
                                     const TColChavenfevinculadacte_nfentrcmat &pColCTe)
{
    const TFornecedorBO fornecedores(pConexao);
    const TConhecimentoFreteBO fretes(pConexao);
    grdCTe->setRowCount(static_cast<int>(pColCTe.size()));
    for (int i = 0; i < pColCTe.size(); ++i) {
        const TChavenfevinculadacte_nfentrcmat &vinculo = pColCTe.at(i);
        const std::optional<TFornecedor> fornecedor =
            fornecedores.RetornaFornecedor(vinculo.Codfornec);
        const std::optional<TNfentrcmat> cte =
            fretes.RetornaNfEntrcCTE(vinculo.Codempresa, vinculo.Numeronf, vinculo.Codfornec);
        PreencheLinha(i,
                      {QString(), vinculo.Numeronf,
                       fornecedor ? fornecedor->Codfornec + u" - "_s + fornecedor->Nome : QString(),
                       cte ? TFormatoNumero::FormatFloat(u"####0.00"_s, cte->Totalnf) : QString()});
    }
}

void TFSelecaoNotaCTe::gridCTeClick(int pLinha)
{
    if (pLinha < 0 || pLinha >= grdCTe->rowCount())
        return;
    const bool marcada = grdCTe->item(pLinha, 0)->text() == u"*"_s;
    for (int i = 0; i < grdCTe->rowCount(); ++i) {
        const bool marca = i == pLinha && !marcada;
        grdCTe->item(i, 0)->setText(marca ? u"*"_s : QString());
        grdCTe->item(i, 0)->setIcon(marca ? style()->standardIcon(QStyle::SP_DialogApplyButton)
                                          : QIcon());
    }
}

int TFSelecaoNotaCTe::LinhaMarcada() const
{
    for (int i = 0; i < grdCTe->rowCount(); ++i)
        if (grdCTe->item(i, 0)->text() == u"*"_s)
            return i;
    return -1;
}

QString TFSelecaoNotaCTe::FRetornaCTe()
{
    TThreadDataAnalyticsRest::EnviaRotina(u"USelecaoNotaCTe"_s, windowTitle());
    if (exec() != QDialog::Accepted)
        return QString();
    const int linha = LinhaMarcada();
    return linha < 0 ? QString() : grdCTe->item(linha, 1)->text();
}

int TFSelecaoNotaCTe::RetornaIndiceCTe()
{
    TThreadDataAnalyticsRest::EnviaRotina(u"USelecaoNotaCTe"_s, windowTitle());
    if (exec() != QDialog::Accepted)
        return -1;
    return LinhaMarcada();
}
