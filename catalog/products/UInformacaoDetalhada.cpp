#include "catalog/products/UInformacaoDetalhada.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TInformacaoDetalhada::TInformacaoDetalhada(QWidget *pParent)
    : QDialog(pParent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(u"InformacaoDetalhada"_s);
    auto *layout = new QVBoxLayout(this);
    auto *painel = new QFrame(this);
    painel->setFrameShape(QFrame::Panel);
    auto *painelLayout = new QVBoxLayout(painel);
    memDadosAdic = new QPlainTextEdit(painel);
    memDadosAdic->setObjectName(u"memDadosAdic"_s);
    memDadosAdic->setReadOnly(true);
    memDadosAdic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    painelLayout->addWidget(memDadosAdic);
    layout->addWidget(painel);
    btnVoltarDadosAdic = new QPushButton(u"&Voltar"_s, this);
    btnVoltarDadosAdic->setObjectName(u"btnVoltarDadosAdic"_s);
    layout->addWidget(btnVoltarDadosAdic);
    connect(btnVoltarDadosAdic, &QPushButton::clicked, this, &QDialog::reject);
    // Scrolling a grid behind would change the row this window describes.
    qApp->installEventFilter(this);
}

TInformacaoDetalhada::~TInformacaoDetalhada()
{
    qApp->removeEventFilter(this);
}

void TInformacaoDetalhada::AdicionaInformacao(const QString &pNomeCampo, const QString &pDescricao)
{
    memDadosAdic->appendPlainText(pNomeCampo + u": "_s + pDescricao);
}

bool TInformacaoDetalhada::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::Wheel)
        return true;
    return QDialog::eventFilter(pObjeto, pEvento);
}
