#pragma once
// Helpers the steps 14.07 to 17.08 share: columns and keys written from tables of data.
#include "database/upgrade/UUtilsAtualizaBD.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace Passos1407 {
/// One column as a step asks for it; an empty default is none.
struct TCampo
{
    const char16_t *tabela;
    const char16_t *campo;
    const char16_t *dominio;
    const char16_t *padrao = u"";
    bool notNull = false;
};

/// Each column through fbGaranteCampo, in order; the first failure raises.
void campos(TUtilsAtualizaBD &pUtils, std::initializer_list<TCampo> pCampos);

/// The same for tables that steps of other modules create: a database without the table (the
/// module was never installed) gets no table of one column from here.
void camposSeExistir(TUtilsAtualizaBD &pUtils, std::initializer_list<TCampo> pCampos);

/// The columns of the table's primary key, whatever its name; empty without one.
QStringList camposDaChavePrimaria(TUtilsAtualizaBD &pUtils, const QString &pTabela);

/// Runs pSql in a transaction of its own. A failure is rolled back and reported under pContexto
/// as pPrefixo and the message, and not raised; false then.
bool executaRelatando(TUtilsAtualizaBD &pUtils, const QString &pSql, const QString &pContexto,
                      const QString &pPrefixo = QStringLiteral("Exceção: "));

/// Runs pSql in a transaction of its own; a refusal is rolled back and only logged, for a change
/// the calling step goes on without.
void executaSemRelatar(TUtilsAtualizaBD &pUtils, const QString &pSql);

/// The first column of every row of pSql, as trimmed text (NULL as empty).
QStringList lista(TUtilsAtualizaBD &pUtils, const QString &pSql, const TCondicao &pValores = {});
/// The quotation guard of PEDIDOC: a quotation becomes at most one order; pMesmoPedido, a
/// condition beginning " AND ", narrows the orders counted.
QString corpoImportaOrcamento(const QString &pMesmoPedido);
} // namespace Passos1407
