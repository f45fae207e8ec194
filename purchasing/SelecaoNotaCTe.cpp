#include "purchasing/SelecaoNotaCTe.h"

#include "core/util/Util.FormatoNumero.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFSelecaoNotaCTe::TFSelecaoNotaCTe(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FSelecaoNotaCTe"_s);
    setWindowTitle(u"Seleção de CT-e"_s);
    grdCTe = new QTableWidget(0, 4, this);
    grdCTe->setObjectName(u"grdCTe"_s);
    grdCTe->setHorizontalHeaderLabels({QString(), u"Número"_s, u"Fornecedor"_s, u"Total"_s});
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdCTe);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    // a double click marks the row, as the one CT-e chosen
    connect(grdCTe, &QTableWidget::cellDoubleClicked, this, [this](int pLinha, int) {
        for (int i = 0; i < grdCTe->rowCount(); ++i)
            grdCTe->item(i, 0)->setText(i == pLinha ? u"*"_s : QString());
    });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFSelecaoNotaCTe::FCarregaDados(const QList<TPrecoCusto::TOpcaoCTe> &pCTe)
{
    grdCTe->setRowCount(static_cast<int>(pCTe.size()));
    for (int i = 0; i < pCTe.size(); ++i) {
        const TPrecoCusto::TOpcaoCTe &cte = pCTe.at(i);
        const QStringList textos{QString(), cte.NumeroNf, cte.CodFornec + u" - "_s + cte.Nome,
                                 TFormatoNumero::FormatFloat(u"####0.00"_s, cte.TotalNF)};
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos.at(c));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grdCTe->setItem(i, c, item);
        }
    }
}

QString TFSelecaoNotaCTe::FRetornaCTe()
{
    if (exec() != QDialog::Accepted)
        return QString();
    for (int i = 0; i < grdCTe->rowCount(); ++i)
        if (grdCTe->item(i, 0)->text() == u"*"_s)
            return grdCTe->item(i, 1)->text();
    return QString();
}
