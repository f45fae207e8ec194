#pragma once
// Audit rows (MOVLOG) with one-letter action codes, and the integration rows (MVINTEG) whose
// packed value text the other installation reads byte for byte.
#include <QString>

class TClientDataSet;
class TFbConexao;
class TQueryBdeDbExpress;

namespace funcoes {

/// The ACAO text of an action code; "T" and "M" only when Completa (the query variant).
QString TextoAcaoMovLog(const QString &Acao, bool Completa);

/// One MOVLOG row on the program's main connection (inside its transaction, when one is open).
/// Errors reach the caller.
void GravaMovLog(const QString &NomeTab, const QString &Chave, const QString &Acao,
                 const QString &Observacao);
/// The same on a given connection, so that the row joins the transaction of the movement.
void GravaMovLog(TFbConexao &Conexao, const QString &NomeTab, const QString &Chave,
                 const QString &Acao, const QString &Observacao);
/// The same through the caller's query, only when PARACAD.UsarLog is "S"; the query is left
/// with the insert statement.
void GravaMovLogQuery(const QString &NomeTab, const QString &Chave, const QString &Acao,
                      TQueryBdeDbExpress &Consulta, const QString &Observacao);
/// PARACAD.UsarLog is "S" (the first row of the table).
bool UsaLogMovimentacao(TFbConexao &Conexao);

/// Each piece followed by ";" must hold more than blanks; a key without ";" is valid.
bool ChaveIntegracaoValida(const QString &Chave);

/// The packed value text of a source row in its pieces (CAMPO1 onwards) and, when
/// allowed, the rest beyond them. Raises rather than cut a value or drop the rest.
struct TTextoIntegracao
{
    QStringList Pecas;
    QString Resto;
};
/// Packs values already formatted into pPecas pieces; pComResto keeps what the pieces cannot
/// hold (otherwise that raises), pLimiteTexto caps the text being built (0: none).
TTextoIntegracao EmpacotaIntegracao(const QStringList &pValores, int pPecas, bool pComResto,
                                    int pLimiteTexto);

/// Writes one MVINTEG row for the current row of Origem through Destino's insert statement
/// (parameters Data, Acao, Tabela, Alias, Chave, Campo1 to Campo4, optionally Campo5 and
/// Campo6). Starts no transaction.
void GravaMvIntegQuery(const QString &Tabela, const QString &Chave, const QString &Acao,
                       TQueryBdeDbExpress &Destino, TQueryBdeDbExpress &Origem);
/// The same for an in-memory source; five pieces, no rest.
void GravaMvIntegDataSet(const QString &Tabela, const QString &Chave, const QString &Acao,
                         TQueryBdeDbExpress &Destino, TClientDataSet &Origem);

/// The table variant: three pieces, dated with the movement date, the row inserted into MVINTEG
/// on Destino's connection (its statement is replaced).
void GravaMvIntegTabela(const QString &Tabela, const QString &Chave, const QString &Acao,
                        TQueryBdeDbExpress &Destino, TQueryBdeDbExpress &Origem);

} // namespace funcoes
