#pragma once
// The logged user's level per screen: the in-memory rights table the login fills, and what a
// screen asks of it when it opens. Levels are the texts "0" (none), "1" (consult), "2" (insert
// and change) and "3" (full).
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class TClientDataSet;
class TFbConexao;

namespace funcoes {

/// The rights table: FORM (form name in upper case) and NIVEL. Closed, so without rows, until
/// CarregaTabelaAcessos runs.
TClientDataSet &TabelaAcessos();
/// Creates the table with its two fields and opens it, empty.
void CarregaTabelaAcessos(TFbConexao &pConexao);
/// NIVEL of the row of the form (its name in upper case); "0" when it has none.
QString NivelAcessoForm(const QString &pForm);
/// The logged user's level on the form; without a form, on the active child window of the main
/// window, or else the active window ("0" when there is none). A level of "0" disables every
/// push button of the form, in a child window as in a dialog.
void NivelAcessoUsuario(QWidget *pForm, QString &pNivel);
/// The widget of the main window's active child window; none without one.
QWidget *FilhaAtivaPrincipal();
/// Every row gets the level, except those whose form is in the list (compared ignoring case);
/// the table ends on its first row.
void DefineNivelFormsAcesso(const QString &pNivel,
                            const std::optional<QStringList> &pExcecoes = std::nullopt);

} // namespace funcoes
