#pragma once
// Questions to the database catalogue (does a table, column, procedure or generator exist, the
// type of a column), generators and single-value lookups. An object missing from an older
// database answers false or empty; none of the existence checks raises for it.
#include <QString>

class TCondicao;
class TFbConexao;

namespace funcoes {

bool VerificaTabelaExiste(TFbConexao &pConexao, const QString &pTabela);
bool VerificaCampoExiste(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo);
bool ExisteProcedure(const QString &pProcedure, TFbConexao &pConexao);
/// Raises "Houve um problema ao consultar se o generator existe no banco de dados" + CR + reason.
bool ExisteGenerator(TFbConexao &pConexao, const QString &pGenerator);
/// 0, after the standard alert, when the generator does not exist.
int ProximoValorGenerator(TFbConexao &pConexao, const QString &pGenerator);
/// G_NOSSONUMERO on the program's main connection.
int ProximoNossoNumero();
/// "VARCHAR", "INT64", ...; empty when the column does not exist.
void RetornaTipoCampo(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo,
                      QString &pTipo);
/// Runs PALTERA_CONTEXTO on the main connection.
void AlteraContexto(const QString &pUsuario, const QString &pCodEmpresa, const QString &pTitulo);
/// The column of the first row the condition selects, as text; empty without a row. Table and
/// column must exist in the catalogue; any failure is raised again with its message.
void RetornaValorCampo(const QString &pTabela, const QString &pCampo, TFbConexao &pConexao,
                       const TCondicao &pCondicao, QString &pValor);
/// CADUSUA.GERENTE is "S"; ADMIN and MESTRE always are.
bool UsuarioGerente(TFbConexao &pConexao, const QString &pUsuario);

/// Class name of an exception, for the messages that end with it.
QString NomeClasseErro(const std::exception &pErro);

} // namespace funcoes
