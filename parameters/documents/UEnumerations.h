#pragma once
// The enumerations of the document and device parameters, stored as their ordinal unless a
// table says otherwise.
#include <QObject>

namespace UEnumerations {
Q_NAMESPACE

/// Price of the items of an imported document.
enum TPrecoDocumentoImportado { pdiAtualiza, pdiNaoAtualiza, pdiPergunta };
Q_ENUM_NS(TPrecoDocumentoImportado)

/// Values of imported items.
enum TPrecoItemImportado { piiAtualiza, piiNaoAtualiza, piiPergunta };
Q_ENUM_NS(TPrecoItemImportado)

/// How customers are identified.
enum TIdentificaCliente { icRazaoSocial, icNomeFantasia };
Q_ENUM_NS(TIdentificaCliente)

/// When the removal of an item is validated.
enum TValidarParametro { vpAposGravar, vpSempre };
Q_ENUM_NS(TValidarParametro)

/// Order of the items on the pre-sale print.
enum TOrdemImpressaoPreVenda {
    toiInclusao,
    toiCodigo,
    toiDescricao,
    toiReferencia,
    toiLocalizacaoCodigo,
    toiLocalizacaoDescricao
};
Q_ENUM_NS(TOrdemImpressaoPreVenda)

/// The card reconciler of the fiscal-printer point of sale.
enum TTipoConciliadorCartaoECF { tcNenhum, tcPelvoraCard, tcConciliadorCartoes };
Q_ENUM_NS(TTipoConciliadorCartaoECF)

/// Brand of the checkout scale; stored as the member's name.
enum TMarcaBalancaCheckout { Toledo, Filizola, Urano, Outras };
Q_ENUM_NS(TMarcaBalancaCheckout)

/// Parity of the scale's serial line; stored as the member's name.
enum TParidadeBalanca { Nenhum, Impar, Par, Mark, Espaco };
Q_ENUM_NS(TParidadeBalanca)

/// Flow control of the scale's serial line; stored as "Nenhum", "XONXOFF", "RTSCTS", "DTRDSR".
enum TControleFluxoBalanca { Nenhum1, XONXOFF, RTSCTS, DTRDSR };
Q_ENUM_NS(TControleFluxoBalanca)

/// The stored texts of the scale settings; the first member's text for a value outside them.
QString RetornaTextoMarcaBalanca(TMarcaBalancaCheckout pMarca);
QString RetornaTextoParidadeBalanca(TParidadeBalanca pParidade);
QString RetornaTextoControleFluxoBalanca(TControleFluxoBalanca pControle);

/// Kind of liquidation of receivable movements.
enum TTipoLiquidacao { tlSimples, tlEmLote, tlPorValor, tlIntegrada };
Q_ENUM_NS(TTipoLiquidacao)

} // namespace UEnumerations
