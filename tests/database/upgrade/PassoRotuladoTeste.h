#pragma once
// Fixture of the labelled-step tests: a copy of the upgraded template of its own, where one step
// of the newer upgrader runs again on rows written in their pre-step shape.
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class TPassoRotuladoTeste : public ::testing::Test
{
public:
    using TMetodoPasso = void (TAtualizacaoBaseDados::*)(const QString &, bool);

protected:

    /// Runs the step once more, as the runner does for a pending key; the failures it reported,
    /// each as "context | text".
    QStringList roda(const QString &pChave, TMetodoPasso pMetodo)
    {
        banco.Executa(QStringLiteral("DELETE FROM SCRIPTS WHERE SCRIPT = '%1'").arg(pChave));
        QStringList erros;
        TAtualizacaoBaseDados atualizacao(
            banco.Conexao(), {},
            [&erros](const QString &f, const QString &e) {
                erros << f + QStringLiteral(" | ") + e;
            },
            false);
        (atualizacao.*pMetodo)(pChave, true);
        return erros;
    }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    /// Whether SCRIPTS holds pChave.
    bool gravado(const QString &pChave)
    {
        return consulta(
                   QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '%1'").arg(pChave))
               == QStringList{QStringLiteral("1")};
    }

    TBancoModelo banco;
};
