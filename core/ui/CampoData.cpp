#include "core/ui/CampoData.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

using namespace Qt::StringLiterals;

void aplicaMascaraData(QLineEdit *pCampo)
{
    pCampo->setInputMask(u"00/00/0000;_"_s);
}

QString textoCampoData(const QLineEdit *pCampo)
{
    if (pCampo->inputMask().isEmpty())
        return pCampo->text();
    QString texto = pCampo->displayText();
    return texto.replace(u'_', u' ');
}

void defineTextoCampoData(QLineEdit *pCampo, const QString &pTexto)
{
    if (pCampo->inputMask().isEmpty())
        return pCampo->setText(pTexto);
    QString texto = pTexto;
    pCampo->setText(texto.replace(u' ', u'_'));
}

void mostraPaginaDoCampo(QWidget *pCampo)
{
    // A tab page's parent is the tab widget's stack; every enclosing tab is brought forward.
    for (QWidget *filho = pCampo; filho && filho->parentWidget(); filho = filho->parentWidget()) {
        auto *pilha = qobject_cast<QStackedWidget *>(filho->parentWidget());
        if (pilha && qobject_cast<QTabWidget *>(pilha->parentWidget()))
            qobject_cast<QTabWidget *>(pilha->parentWidget())->setCurrentWidget(filho);
    }
}
