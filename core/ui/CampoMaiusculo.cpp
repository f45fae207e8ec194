#include "core/ui/CampoMaiusculo.h"

#include <QLineEdit>

void maiusculasAoDigitar(QLineEdit *pCampo)
{
    QObject::connect(pCampo, &QLineEdit::textEdited, pCampo, [pCampo](const QString &pTexto) {
        const int cursor = pCampo->cursorPosition();
        pCampo->setText(pTexto.toUpper());
        pCampo->setCursorPosition(cursor);
    });
}

QLineEdit *campoMaiusculo(QWidget *pPai, const QString &pNome, int pTamanho)
{
    auto *campo = new QLineEdit(pPai);
    campo->setObjectName(pNome);
    campo->setMaxLength(pTamanho);
    maiusculasAoDigitar(campo);
    return campo;
}
