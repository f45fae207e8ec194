#pragma once
// The staggered commission: saves the bands of discount percentages with their commission and
// finds the commission of a sale item once the document's overall discount is spread over its
// items.
#include "sales/model/UComissaoEscalonada.h"

#include <QString>

#include <optional>

class TFbConexao;
class TItem;

class TComissaoEscalonadaController
{
public:
    /// The one controller, made on first use on the shared connection.
    static TComissaoEscalonadaController &getInstancia();
    static TComissaoEscalonadaController &get() { return getInstancia(); }

    explicit TComissaoEscalonadaController(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Gives new bands (Id 0) generator numbers in list order, then in one transaction deletes
    /// the bands listed in pComissoesExcluidas and writes every band (matched on id and kind).
    /// False, writing nothing, without a band. Raises "Houve um erro durante a gravação das
    /// comissões." CR, the reason, CR and its class, after undoing what it wrote.
    bool gravaComissoes(TColComissaoEscalonada *pColComissoes,
                        const QString &pComissoesExcluidas) const;
    /// Deletes the bands whose ids are listed, comma-separated; false for an empty list.
    bool excluiComissoes(const QString &pComissoes) const;
    /// The bands of one kind; every band for kind 0; none when there is none.
    std::optional<TColComissaoEscalonada> retornaComissoes(int pTipoComissao) const;
    /// The commission of the first band (in list order) holding pValor; 0 when none does or when
    /// pValor is below −0.1. Without pColComissoes the bands of pTipoComissao are read.
    double retornaPercentualDeComissao(
        double pValor, int pTipoComissao,
        std::optional<TColComissaoEscalonada> pColComissoes = std::nullopt) const;
    /// The item's commission by the discount it carries, its own plus its share of the
    /// document's discount value, for the kind set in the invoicing parameters.
    double atualizaComissaoComDescontoDocumento(const TItem &pItem) const;

    /// The part of the document's goods the item's net value stands for, in percent; 0 without
    /// goods.
    static double percentualDeRateio(const TItem &pItem);

private:
    TFbConexao &vConexao; // not owned
};
