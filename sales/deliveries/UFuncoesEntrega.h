#pragma once
// Free routines beside the deliveries that other subsystems use: the per-unit ICMS-ST of a
// product on a supplier invoice, for the cost price of a goods receipt, and the check that a
// stock movement was written with the quantity expected.
#include <QString>

class TFbConexao;
class TQueryBdeDbExpress;

namespace UFuncoesEntrega {

/// Raises when the MVGERAL row of the product in the document (and, with pValidaSeries, its
/// count of CONTSER serials) does not hold pQuantidade, after a line in the day's stock error
/// file. Service products are not checked.
void ValidaQuantidadeMovimentoEstoque(const QString &pCodEmpresa, const QString &pTipoAgente,
                                      const QString &pCodigoAgente, const QString &pCodProd,
                                      const QString &pTipoMov, const QString &pDocumento,
                                      double pQuantidade, bool pValidaSeries, TFbConexao &pConexao);
/// Appends the text, under the time, to the day's "ERRO_EST_yyyy_mm_dd.TXT" of the application
/// folder.
void GravaLogErroEstoque(const QString &pTexto);

/// The ICMS-ST of one output unit of the product in the received invoice (its NFENTRI rows,
/// summed when pTipoControleSubst is "2", else averaged, over the quantity converted by the
/// rows' factor or else the product's), truncated to 3 decimals; 0 without rows. Branch filled
/// to 2, supplier and product to 6 with zeros.
double RetornaValorSubstTribUnitario(const QString &pCodEmpresa, const QString &pNumeroNf,
                                     const QString &pCodFornec, const QString &pCodProd,
                                     const QString &pTipoControleSubst, TFbConexao &pConexao);
/// The ICMS-ST paid outside the invoice for one output unit of the product: the average
/// NFENTRIICMSST.VALORSTFORANF over the summed NFENTRI.QTDUNIDSAIDA; 0 without rows.
double RetornaValorSTForaNota(const QString &pCodEmpresa, const QString &pNumeroNf,
                              const QString &pCodFornec, const QString &pCodProd,
                              TFbConexao &pConexao);
/// The same through a query the caller keeps for its items: prepared on the first call and run
/// again on the next ones.
double RetornaValorSTForaNota(const QString &pCodEmpresa, const QString &pNumeroNf,
                              const QString &pCodFornec, const QString &pCodProd,
                              TQueryBdeDbExpress &pConsulta);

} // namespace UFuncoesEntrega
