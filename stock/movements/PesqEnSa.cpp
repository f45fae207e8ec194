#include "stock/movements/PesqEnSa.h"

#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "stock/movements/MovEnSai.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

bool vaziaPesqEnSa(const QString &pTexto)
{
    QString t = pTexto;
    return t.remove(u'/').trimmed().isEmpty();
}

} // namespace

TFPesEnSa::TFPesEnSa(TFMovEnSai &pTela, bool pControleSerie, QWidget *pParent)
    : QDialog(pParent)
    , vTela(pTela)
{
    setObjectName(u"FPesEnSa"_s);
    setWindowTitle(u"Pesquisa Entradas/Saídas"_s);
    auto *grade = new QGridLayout(this);
    DataIni = new QLineEdit(this);
    DataFim = new QLineEdit(this);
    for (QLineEdit *e : {DataIni, DataFim})
        e->setInputMask(u"99/99/9999"_s);
    TipoMov = new QLineEdit(this);
    TipoMov->setMaxLength(1);
    MostraMovimento = new QComboBox(this);
    MostraMovimento->addItems({u"Entrada"_s, u"Saída"_s});
    if (pControleSerie)
        MostraMovimento->addItem(u"Compra"_s);
    MostraMovimento->addItem(u"Todos"_s);
    BtOk = new QPushButton(u"&Ok"_s, this);
    btLimpar = new QPushButton(u"&Limpar"_s, this);
    btSair = new QPushButton(u"&Sair"_s, this);
    grade->addWidget(new QLabel(u"Período"_s, this), 0, 0);
    grade->addWidget(DataIni, 0, 1);
    grade->addWidget(new QLabel(u" a "_s, this), 0, 2);
    grade->addWidget(DataFim, 0, 3);
    grade->addWidget(new QLabel(u"Movimento"_s, this), 1, 0);
    grade->addWidget(TipoMov, 1, 1);
    grade->addWidget(MostraMovimento, 1, 3);
    grade->addWidget(BtOk, 2, 1);
    grade->addWidget(btLimpar, 2, 2);
    grade->addWidget(btSair, 2, 3);
    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(btLimpar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btLimparClick(); }); });
    connect(btSair, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btSairClick(); }); });
    connect(MostraMovimento, &QComboBox::currentTextChanged, this, [this](const QString &pTexto) {
        const QString letra = pTexto == u"Entrada"  ? u"E"_s
                              : pTexto == u"Saída"  ? u"S"_s
                              : pTexto == u"Compra" ? u"C"_s
                              : pTexto == u"Todos"  ? u"T"_s
                                                    : QString();
        if (!letra.isEmpty())
            TipoMov->setText(letra);
    });
}

bool TFPesEnSa::DataIniExit2()
{
    if (vaziaPesqEnSa(DataIni->text())) {
        DataIni->setText(u"01/01/1950"_s);
        return true;
    }
    return funcoes::ValidaPeriodoDatas(DataIni, DataFim, u"Data Inicial"_s, u"Data Final"_s,
                                       u"Ini"_s, true);
}

bool TFPesEnSa::DataFimExit2()
{
    if (vaziaPesqEnSa(DataFim->text())) {
        DataFim->setText(u"01/01/2999"_s);
        return true;
    }
    return funcoes::ValidaPeriodoDatas(DataIni, DataFim, u"Data Inicial"_s, u"Data Final"_s,
                                       u"Fim"_s, true);
}

bool TFPesEnSa::TipoMovExit2()
{
    if (!TipoMov->isEnabled())
        return true;
    const QString tipo = TipoMov->text().trimmed().toUpper();
    if (!tipo.isEmpty() && tipo != u"E" && tipo != u"S" && tipo != u"C" && tipo != u"T") {
        TMessageUtil::Alerta(u"Tipo inválido!"_s, TipoMov);
        TipoMov->clear();
        return false;
    }
    TipoMov->setText(tipo);
    const int indice = MostraMovimento->findText(tipo == u"E"   ? u"Entrada"_s
                                                 : tipo == u"S" ? u"Saída"_s
                                                 : tipo == u"C" ? u"Compra"_s
                                                                : u"Todos"_s);
    if (!tipo.isEmpty())
        MostraMovimento->setCurrentIndex(indice);
    return true;
}

void TFPesEnSa::BtOkClick()
{
    if (!DataIniExit2() || !DataFimExit2() || !TipoMovExit2())
        return;
    vTela.MPesqCancelou = false;
    vTela.MPesqDtIni = DataIni->text().left(10);
    vTela.MPesqDtFim = DataFim->text().left(10);
    vTela.MPesqMov = TipoMov->text().left(1);
    accept();
}

void TFPesEnSa::btLimparClick()
{
    for (QLineEdit *e : {DataIni, DataFim, TipoMov})
        e->clear();
    DataIni->setFocus();
}

void TFPesEnSa::btSairClick()
{
    vTela.MPesqDtIni.clear();
    vTela.MPesqDtFim.clear();
    vTela.MPesqMov.clear();
    vTela.MPesqCancelou = true;
    reject();
}
