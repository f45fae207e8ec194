#include "core/ui/TCaixaMensagensQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QStyle>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::Icon iconeDo(TTipoCaixa pTipo)
{
    switch (pTipo) {
    case TTipoCaixa::Alerta:
        return QMessageBox::Warning;
    case TTipoCaixa::Erro:
        return QMessageBox::Critical;
    case TTipoCaixa::Informacao:
        return QMessageBox::Information;
    case TTipoCaixa::Pergunta:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

bool mostraNaTela(TTipoCaixa pTipo, const QString &pTitulo, const QString &pTexto)
{
    QMessageBox caixa(iconeDo(pTipo), pTitulo, pTexto, QMessageBox::NoButton,
                      QApplication::activeWindow());
    if (pTipo != TTipoCaixa::Pergunta) {
        caixa.setDefaultButton(caixa.addButton(u"OK"_s, QMessageBox::AcceptRole));
        caixa.exec();
        return true;
    }
    // The system's own question mark, put into the box explicitly.
    const QIcon interrogacao = caixa.style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    caixa.setIconPixmap(interrogacao.pixmap(32, 32));
    QPushButton *sim = caixa.addButton(u"&Sim"_s, QMessageBox::YesRole);
    QPushButton *nao = caixa.addButton(u"&Não"_s, QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.setEscapeButton(nao); // closing without choosing answers "&Não"
    caixa.exec();
    return caixa.clickedButton() == sim;
}

} // namespace

bool TCaixaMensagensQt::Mostra(TTipoCaixa pTipo, const QString &pTitulo, const QString &pTexto)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return true;
    if (QThread::currentThread() == app->thread())
        return mostraNaTela(pTipo, pTitulo, pTexto);
    bool resposta = false;
    QMetaObject::invokeMethod(
        app, [&] { resposta = mostraNaTela(pTipo, pTitulo, pTexto); },
        Qt::BlockingQueuedConnection);
    return resposta;
}
