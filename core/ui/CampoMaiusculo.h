#pragma once
// Text fields that turn what is typed into capitals, as users, passwords and codes are stored.
#include <QString>

class QLineEdit;
class QWidget;

/// Upper-cases each edit of pCampo, keeping the cursor where the user left it.
void maiusculasAoDigitar(QLineEdit *pCampo);
/// A new field of pPai named pNome, at most pTamanho characters, in capitals as typed.
QLineEdit *campoMaiusculo(QWidget *pPai, const QString &pNome, int pTamanho);
