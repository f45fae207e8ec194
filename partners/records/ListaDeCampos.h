#pragma once
// The select lists that screens hand to the listing DAOs: every item is checked against the
// catalogue before it is pasted into a statement.
#include <QString>
#include <QStringList>

class TFbConexao;

/// pCampos with each comma-separated item checked: "*", "TABELA.*" or a column, optionally
/// qualified by its table, of one of pTabelas as the catalogue has it. Anything else raises
/// EBase "Nome inválido para o banco de dados: " + the item.
QString listaDeCamposDoCatalogo(TFbConexao &pConexao, const QString &pCampos,
                                const QStringList &pTabelas);
