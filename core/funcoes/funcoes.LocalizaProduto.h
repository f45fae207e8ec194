#pragma once
// Finds a product by a key typed in a grid: code, reference or manufacturer's reference in the
// order PARAPESQ configures, then the barcode of a product grade.
#include <QString>

class TQueryBdeDbExpress;

namespace funcoes {

/// Leaves pProdutos on the product found and says in pChaveUsada which kind of key matched
/// ("Código Produto", "Referência", "Referência Fabricante" or "Cód.Barra Grade"). pChave comes
/// back in capitals (zero-filled after most code matches). pParametrosPesquisa stands on the
/// PARAPESQ row (columns Chave1 to Chave3). pTecla 13 (Enter) enables the code search.
bool LocalizaProduto(QString &pChave, TQueryBdeDbExpress &pProdutos,
                     const TQueryBdeDbExpress &pParametrosPesquisa, quint16 pTecla,
                     QString &pChaveUsada, bool pSomenteAtivos);

} // namespace funcoes
