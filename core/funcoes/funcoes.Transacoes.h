#pragma once
// Numbered transactions of the older screens on a given connection. Each transaction has an
// owner: the number that began it. A number ends only the transaction it began, so a screen's
// confirm never commits (nor its cancel undoes) a transaction another caller owns.
#include <QtGlobal>

class TFbConexao;

namespace funcoes {

enum class TIsolamentoTransacao { ReadCommitted };

/// The last transaction these routines handled.
struct TTransacaoAtual
{
    quint32 TransID = 0;
    TIsolamentoTransacao Isolamento = TIsolamentoTransacao::ReadCommitted;
};
inline TTransacaoAtual TransacaoAtual;

/// Begins a transaction owned by pId when none is open. Inside an open one (its own or another
/// caller's) it changes nothing: the connection has one transaction, never nested ones.
void IniciaTransacaoConexao(TFbConexao &pConexao, qint32 pId);
/// Commits only the transaction pId began; otherwise does nothing.
void ConfirmaTransacaoConexao(TFbConexao &pConexao, qint32 pId);
/// Rolls back only the transaction pId began; otherwise does nothing.
void CancelaTransacaoConexao(TFbConexao &pConexao, qint32 pId);

} // namespace funcoes
