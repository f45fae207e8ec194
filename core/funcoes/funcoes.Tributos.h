#pragma once
// Tax code rules shared by the invoice, goods-receipt and product screens: PIS/COFINS of an item,
// the internal ICMS rate of a state, substitution CSTs, IPI CSTs, return CFOPs and the state
// registration dispatch.
#include "core/funcoes/funcoes.Estado.h"

#include <QString>

class QLineEdit;
class TFbConexao;

namespace funcoes {

/// pCRT "1" is Simples Nacional; pNaoGeraPisCofins "1" when the operation generates neither tax.
/// An unknown product reads as one without detail.
void RetornaDadosPisCofins(TFbConexao &pConexao, const QString &pCodEmpresa,
                           const QString &pCodProd, const QString &pCRT,
                           const QString &pNaoGeraPisCofins, double pAliqPisPadrao,
                           double pAliqCofinsPadrao, bool pEntrada, TDadosPisCofins &pDados);
void RetornaDadosPisCofinsSaida(TFbConexao &pConexao, const QString &pCodEmpresa,
                                const QString &pCodProd, const QString &pCRT,
                                const QString &pNaoGeraPisCofins, double pAliqPisPadrao,
                                double pAliqCofinsPadrao, TDadosPisCofins &pDados);
bool SegmentoRetemPisCofins(const QString &pCodSegmento, TFbConexao &pConexao);
/// 18 when the state has no row or a rate of 0.
double AliquotaICMSEstado(const QString &pEstado, TFbConexao &pConexao);
bool CSTComSubstituicao(const QString &pCSOSN, const QString &pCST, bool pSimplesNacional);
/// False, after an alert, when the code typed is not registered; the edit is then emptied.
bool ValidaCSTIPI(TFbConexao &pConexao, QLineEdit *pEdit);
/// Alerts when the CST does not fit the direction of the CFOP; raises EConvertError when the
/// first CFOP character or the CST is not a number.
void ValidaCSTIPIComCFOP(const QString &pCFOP, const QString &pCSTIPI);
/// 1-based position of the CFOP in the list of return CFOPs; 0 when it is not one of them.
int CFOPDevolucao(const QString &pCFOP);
/// A state outside the 27 (lower case included) accepts any registration.
bool ValidaInscricaoEstadual(const QString &pInscricao, const QString &pEstado);

} // namespace funcoes
