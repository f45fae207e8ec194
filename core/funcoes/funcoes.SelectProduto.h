#pragma once
// Product SQL of the document and stock screens: the price columns come from PRODUTO, or from
// PRECOFILIAL when the company keeps prices per branch; product codes are restricted to the
// branch's own when the company numbers products per branch (PARACAD.CODEMPRESAPROD).
#include <QString>

class TCondicao;

namespace funcoes {

/// The complete SELECT (lines joined by CR LF) with its bound values (the branch of
/// funcoes::CodEmpresaAtual); callers append their conditions and apply the values.
void MontaSelectProduto(const QString &pUsaPrecoFilial, TCondicao &pSQL);
/// The column list only; the caller writes FROM (with the PRECOFILIAL join for branch prices).
void MontaCamposProdutoEstoque(const QString &pUsaPrecoFilial, QString &pCampos);
/// Reads the price columns of a PRODUTO text from PRECOFILIAL instead.
void TrocaCamposPrecoFilial(const QString &pSQL, QString &pSQLNovo);

} // namespace funcoes
