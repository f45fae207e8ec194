#pragma once
// The daily version report's decision: whether this machine reports the running version now,
// recorded in VERSAO_SISTEMA before anything is sent.

#include <QDate>
#include <QString>

class TVersaoSistemaModelController
{
public:
    static TVersaoSistemaModelController &getInstancia();
    static TVersaoSistemaModelController &get() { return getInstancia(); }

    /// True when the version is to be reported now: no row yet for this machine and module, a
    /// row of an earlier day, or a version not yet reported today. The row is written first.
    bool ValidaVersaoEnviada(const QString &pVersao, const QString &pSistema);
    /// Whether pVersao is one of the items of pVersaoEnviada (commas or blanks separate them,
    /// double quotes group one; case ignored).
    static bool ValidaVersao(const QString &pVersaoEnviada, const QString &pVersao);
};
