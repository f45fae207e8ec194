#include "core/ui/DigitaData.h"

#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/CampoData.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace DigitaData {
QString DataInicial;
QString DataFinal;
} // namespace DigitaData

TFDigitaData::TFDigitaData(QWidget *pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , DataIni(new QLineEdit(this))
    , DataFim(new QLineEdit(this))
    , BtOK(new QPushButton(u"&OK"_s, this))
    , BtCancelar(new QPushButton(u"&Cancelar"_s, this))
{
    setObjectName(u"FDigitaData"_s);
    setWindowTitle(u"Digite um período"_s);
    DigitaData::DataInicial.clear();
    DigitaData::DataFinal.clear();

    DataIni->setObjectName(u"DataIni"_s);
    DataFim->setObjectName(u"DataFim"_s);
    BtOK->setObjectName(u"BtOK"_s);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    for (QLineEdit *campo : {DataIni, DataFim}) {
        aplicaMascaraData(campo);
        campo->installEventFilter(this);
    }
    // Enter moves between the controls, so no button may take it as "default".
    for (QPushButton *botao : {BtOK, BtCancelar}) {
        botao->setAutoDefault(false);
        botao->installEventFilter(this);
    }

    auto *grade = new QGridLayout(this);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(u"Período de "_s, this));
    periodo->addWidget(DataIni);
    periodo->addWidget(new QLabel(u"a"_s, this));
    periodo->addWidget(DataFim);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOK);
    botoes->addWidget(BtCancelar);
    grade->addLayout(periodo, 0, 0);
    grade->addLayout(botoes, 1, 0);
    grade->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtOK, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOKClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
}

void TFDigitaData::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"DigitaData"_s, windowTitle());
}

bool TFDigitaData::ValidaDataIni()
{
    if (!DataIni->isEnabled())
        return true;
    if (textoCampoData(DataIni) == QStringView(DataVazia))
        defineTextoCampoData(DataIni, u"01/01/1950"_s);
    return funcoes::ValidaCampoData(DataIni, u"Data Inicial"_s, false);
}

bool TFDigitaData::ValidaDataFim()
{
    if (!ValidaDataIni())
        return false;
    if (!DataFim->isEnabled())
        return true;
    if (textoCampoData(DataFim) == QStringView(DataVazia))
        defineTextoCampoData(DataFim, u"31/12/2099"_s);
    if (!funcoes::ValidaCampoData(DataFim, u"Data Final"_s, false))
        return false;
    const QDate inicio = QDate::fromString(textoCampoData(DataIni), u"dd/MM/yyyy"_s);
    const QDate fim = QDate::fromString(textoCampoData(DataFim), u"dd/MM/yyyy"_s);
    if (inicio.isValid() && inicio > fim) {
        DataFim->clear();
        TMessageUtil::Alerta(u"A Data Final não pode ser menor que a Data Inicial!"_s, DataFim);
        return false;
    }
    return true;
}

void TFDigitaData::BtOKClick()
{
    if (!ValidaDataFim())
        return;
    DigitaData::DataInicial = textoCampoData(DataIni);
    DigitaData::DataFinal = textoCampoData(DataFim);
    accept();
}

void TFDigitaData::BtCancelarClick()
{
    DigitaData::DataInicial.clear();
    DigitaData::DataFinal.clear();
    reject();
}

bool TFDigitaData::trataTecla(QObject *pObjeto, int pTecla)
{
    switch (pTecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        if (pObjeto == DataIni)
            protegido(this, [this] { ValidaDataIni(); });
        else if (pObjeto == DataFim)
            protegido(this, [this] { ValidaDataFim(); });
        return true;
    case Qt::Key_Up:
        focusPreviousChild();
        return true;
    case Qt::Key_Escape:
        if (textoCampoData(DataIni) == QStringView(DataVazia)
            && textoCampoData(DataFim) == QStringView(DataVazia)) {
            reject();
        } else {
            DataIni->clear();
            DataFim->clear();
        }
        return true;
    default:
        return false;
    }
}

bool TFDigitaData::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress
        && trataTecla(pObjeto, static_cast<QKeyEvent *>(pEvento)->key()))
        return true;
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFDigitaData::keyPressEvent(QKeyEvent *pEvento)
{
    if (!trataTecla(this, pEvento->key()))
        QDialog::keyPressEvent(pEvento);
}
