#pragma once
// Small product questions asked while an item is typed or printed: fractional quantities, kind,
// CFOP, default CSOSN, grade description, lots of a product and the lot text of an invoice item.
#include <QString>

#include <memory>

class TFbConexao;
class TQueryBdeDbExpress;

namespace funcoes {

/// False, after the alert "Esse produto não pode ser fracionado.", when a fractional quantity
/// is typed for a product that may not be fractioned. Raises EConvertError for a quantity that
/// is not a number. The first form reads the program's main connection.
bool ValidaQuantidadeFracionada(const QString &pCodProd, const QString &pQuantidade);
bool ValidaQuantidadeFracionada(const QString &pCodProd, const QString &pQuantidade,
                                TFbConexao &pConexao);
/// Empty for an unknown product (here and in the next two).
void TipoProduto(const QString &pCodProd, TFbConexao &pConexao, QString &pTipo);
void RetornaCFOPProduto(const QString &pCodProd, const QString &pEstado1, const QString &pEstado2,
                        TFbConexao &pConexao, QString &pCFOP);
void RetornaCSOSNPadrao(const QString &pCodProd, TFbConexao &pConexao, QString &pCSOSN);
/// By the grade kind; a missing grade keeps "GRADE PADRÃO", a missing subgrade raises.
void RetornaDescricaoGrade(const QString &pCodGrade, int pTipoGrade, TFbConexao &pConexao,
                           QString &pDescricao);
/// A new query on the product's lot, newest entry first; on failure an alert and the query closed.
std::unique_ptr<TQueryBdeDbExpress> AbreLoteProduto(TFbConexao &pConexao, const QString &pCodProd,
                                                    const QString &pCodLote,
                                                    const QString &pCodAgente,
                                                    bool pAgenteFornecedor);
/// Fills funcoes::ListaLotes with the lots of an invoice item (pTipoOperacao "A": an entry).
void MontaTextoLotes(const QString &pDocumento, const QString &pCodProd,
                     const QString &pTipoOperacao, bool pUmaLinha, TQueryBdeDbExpress &pLotesMov,
                     TQueryBdeDbExpress &pLotes, int pDecimais, bool pSoCodigos);

} // namespace funcoes
