#pragma once
// When the stock of a sales document is validated and reserved, by the sales-document parameters
// of a branch; whether a product's group is exempt from validation; whether one sale item has
// enough stock. The sale processors and the stock business object decide what to do with it.
#include "parameters/documents/UParamdav.h"

#include <QString>

#include <memory>

class TFbConexao;
class TItem;

class TDavValidaEstoqueBO
{
public:
    /// A new instance, made the current one; every question of the class answers from then on
    /// for pParamDav (a copy is kept).
    static TDavValidaEstoqueBO &getInstancia(const TParamdav &pParamDav);
    /// Drops the instance and the parameters (tests start from none).
    static void destruirInstancia();

    // A failure to read what a question needs is logged. It then answers so that stock stays
    // validated: the inclusion check says yes, the questions that would relax it say no.

    /// Under the fiscal-printer regime, or with validation at each item.
    static bool ValidaEstoqueInclusaoItem();
    static bool NaoValidaEstoque();
    static bool AvisaEstoque();
    static bool ValidaEstoqueFaturar();
    static bool ReservaEstoqueNoFinal();
    static bool ReservaEstoqueNoItem();
    static bool NaoReservaEstoque();

    /// With validation by group: whether the product's group and subgroup (a blank subgroup as
    /// "ZZZ") are not listed as exempt; false without validation by group. Raises "Não foi
    /// possível verificar se o grupo/subgrupo valida estoque." CR and the reason.
    bool GrupoSubGrupoValidaEstoque(const QString &pCodProduto, TFbConexao &pConexao) const;
    /// Serials all still in stock, lots each with room for their movement, or else the grade row
    /// of the sale's branch (the session's without a sale) holding the quantity; an empty serial
    /// or lot list is not enough. Raises "Erro ao validar estoque disponível.".
    static bool PossuiEstoqueSuficiente(const TItem &pItem);

private:
    /// The branch neither under the fiscal-printer regime nor without DAV documents.
    static bool usaRegrasDoDav();
    static const TParamdav &parametros();
};
