#pragma once
// Lookups of single settings shared by the invoicing, finance and production screens: operation
// types, card reconciliation, card agreements, bank portfolio codes, the cash-period warning and
// production orders of a technical sheet.
#include <QString>

#include <memory>

class TCondicao;
class TFbConexao;
class TQueryBdeDbExpress;

namespace funcoes {

/// OPERACAOEXPORTACAO as a number; 0 when empty, null or the operation does not exist.
int OperacaoExportacao(TFbConexao &pConexao, const QString &pCodOper);
bool OperacaoEntradaExportacao(TFbConexao &pConexao, const QString &pCodOper);
/// A new open query on the operation's CDOPERC row (empty for an unknown code).
std::unique_ptr<TQueryBdeDbExpress> AbreOperacao(TFbConexao &pConexao, const QString &pCodOper);
/// " And CdOperC.CodOper In (...)" over the operations allowed to funcoes::UsuarioAtual, with
/// their codes as bound values; an empty condition when the user may use all. The caller
/// appends the fragment to its CDOPERC query and applies the values.
void FiltroOperacoesUsuario(TFbConexao &pConexao, TCondicao &pFiltro);
bool PermiteDataReceberRetroativa(TFbConexao &pConexao);
/// pModo 0 reads, 1 writes pValor; any other mode gives false.
bool ParametroConciliacaoCartao(TFbConexao &pConexao, const QString &pCodEmpresa, int pModo,
                                const QString &pValor);
void SQLParamEcf(QString &pSQL);
void SQLParamEcfEmpresa(QString &pSQL);
void SQLAtualizaConciliacaoCartao(QString &pSQL);
bool TipoConvenio(TFbConexao &pConexao, const QString &pCodigo, int pTipo);
/// An unknown bank or type leaves pCodigo as given.
void CodigoCarteiraBanco(const QString &pBanco, const QString &pLayout, int pTipo,
                         QString &pCodigo);
void MensagemForaPeriodoCaixa(QString &pMensagem);
void ExibeForaPeriodoCaixa(const QString &pTexto);
/// Whether the date lies after the DATASALDO of the row of funcoes::CodEmpresaAtual with
/// SALDOINICIAL "S"; false without such a row. Leaves the query on that row when found.
bool DataPosteriorSaldoInicial(TQueryBdeDbExpress &pContas, const QString &pData);
bool ExisteOrdemProducaoFicha(const QString &pIdFichaTecnica, TFbConexao &pConexao,
                              bool pSomenteAbertas);

} // namespace funcoes
