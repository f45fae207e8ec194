#include "partners/customers/UFuncoesFormulario.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QVariant>
#include <QWidget>

namespace {

bool ignoradoFormulario(const QWidget *pControle)
{
    const QVariant tag = pControle->property("Tag");
    return tag.isValid() && tag.toInt() == -1;
}

bool preenchidoFormulario(const QWidget *pControle)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(pControle)) {
        if (edit->inputMask().isEmpty())
            return !edit->text().isEmpty();
        // a masked field counts only with something typed beyond its separators
        QString digitado = edit->text();
        digitado.remove(u'/').remove(u'.').remove(u'-').remove(u':');
        return !digitado.trimmed().isEmpty();
    }
    if (const auto *caixa = qobject_cast<const QComboBox *>(pControle))
        return caixa->isEditable() && !caixa->currentText().isEmpty();
    return false;
}

} // namespace

namespace UFuncoesFormulario {

void LimpaOuFechaFormulario(QWidget *pForm, const std::function<void()> &pLimpa)
{
    pForm->setProperty("Tag", 1);
    for (const QProgressBar *barra : pForm->findChildren<QProgressBar *>())
        if (barra->value() > barra->minimum())
            return; // a process is running
    for (QWidget *controle : pForm->findChildren<QWidget *>()) {
        if (ignoradoFormulario(controle) || !preenchidoFormulario(controle))
            continue;
        if (pLimpa) {
            pLimpa();
        } else {
            for (QLineEdit *edit : pForm->findChildren<QLineEdit *>())
                if (!ignoradoFormulario(edit))
                    edit->clear();
        }
        return;
    }
    pForm->close();
}

int TrataTeclaAcima(QWidget *pForm, int pKey)
{
    for (const QComboBox *caixa : pForm->findChildren<QComboBox *>())
        if (caixa->view() && caixa->view()->isVisible())
            return pKey;
    const QWidget *foco = pForm->focusWidget();
    if (qobject_cast<const QAbstractItemView *>(foco))
        return pKey;
    for (QWidget *anterior = foco ? foco->previousInFocusChain() : nullptr;
         anterior && anterior != foco; anterior = anterior->previousInFocusChain())
        if (pForm->isAncestorOf(anterior) && anterior->isEnabled() && anterior->isVisible()
            && (anterior->focusPolicy() & Qt::TabFocus)) {
            anterior->setFocus(Qt::BacktabFocusReason);
            break;
        }
    return 12;
}

} // namespace UFuncoesFormulario
