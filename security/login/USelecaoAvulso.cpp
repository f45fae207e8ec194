#include "security/login/USelecaoAvulso.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QCheckBox *caixa(QWidget *pPai, const QString &pTexto, const QString &pNome)
{
    auto *ck = new QCheckBox(pTexto, pPai);
    ck->setObjectName(pNome);
    return ck;
}

QPushButton *botaoSelecaoAvulso(QWidget *pPai, const QString &pTexto, const QString &pNome)
{
    auto *bt = new QPushButton(pTexto, pPai);
    bt->setObjectName(pNome);
    bt->setAutoDefault(false);
    return bt;
}

} // namespace

TFSelecaoAvulso::TFSelecaoAvulso(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FSelecaoAvulso"_s);
    setWindowTitle(u"Seleção de Preços (PDV)"_s);
    auto *layout = new QVBoxLayout(this);
    CkPreco1 = caixa(this, u"Preço 1"_s, u"CkPreco1"_s);
    CkPreco2 = caixa(this, u"Preço 2"_s, u"CkPreco2"_s);
    CkPreco3 = caixa(this, u"Preço 3"_s, u"CkPreco3"_s);
    CkPreco4 = caixa(this, u"Preço 4"_s, u"CkPreco4"_s);
    CkPrecoCusto = caixa(this, u"Preço Custo"_s, u"CkPrecoCusto"_s);
    for (QCheckBox *ck : {CkPreco1, CkPreco2, CkPreco3, CkPreco4, CkPrecoCusto})
        layout->addWidget(ck);
    auto *marcas = new QHBoxLayout;
    BtMarcaTodos = botaoSelecaoAvulso(this, u"&Marca Todos"_s, u"BtMarcaTodos"_s);
    BtDesmarcaTodos = botaoSelecaoAvulso(this, u"&Desmarca Todos"_s, u"BtDesmarcaTodos"_s);
    marcas->addWidget(BtMarcaTodos);
    marcas->addWidget(BtDesmarcaTodos);
    layout->addLayout(marcas);
    auto *botoes = new QHBoxLayout;
    BtOk = botaoSelecaoAvulso(this, u"&Ok"_s, u"BtOk"_s);
    BtCancela = botaoSelecaoAvulso(this, u"&Cancela"_s, u"BtCancela"_s);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancela);
    layout->addLayout(botoes);
    connect(BtMarcaTodos, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(BtDesmarcaTodos, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancela, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFSelecaoAvulso::FRetornaPrecos(const QString &PDefault)
{
    CkPreco1->setChecked(PDefault.contains(u'1'));
    CkPreco2->setChecked(PDefault.contains(u'2'));
    CkPreco3->setChecked(PDefault.contains(u'3'));
    CkPreco4->setChecked(PDefault.contains(u'4'));
    CkPrecoCusto->setChecked(PDefault.contains(u'C'));
    QString resultado = montaLista();
    if (exec() == QDialog::Accepted)
        resultado = montaLista();
    return resultado;
}

QString TFSelecaoAvulso::montaLista() const
{
    QString lista;
    const QCheckBox *precos[] = {CkPreco1, CkPreco2, CkPreco3, CkPreco4};
    for (int i = 0; i < 4; ++i) {
        if (precos[i]->isChecked())
            lista += QString::number(i + 1) + u'/';
    }
    if (CkPrecoCusto->isChecked())
        lista += u'C';
    return lista;
}

void TFSelecaoAvulso::marcaTodos(bool pMarca)
{
    for (QCheckBox *ck : {CkPreco1, CkPreco2, CkPreco3, CkPreco4, CkPrecoCusto})
        ck->setChecked(pMarca);
}

void TFSelecaoAvulso::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BtOk->click();
        return;
    case Qt::Key_Escape:
        BtCancela->click();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}
