#pragma once
// Data access of table PARAMECF, one row per branch. The exchange-coupon, mandatory-field and
// settlement-period columns are left to the point-of-sale programs: they keep the model's values
// on a read and the table's on a write. The CDL and proxy passwords are enciphered.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UParamecf.h"

class TParamecfDao : public TDaoDaFilial<TParamecf, TColParamecf>
{
public:
    explicit TParamecfDao(TFbConexao &pConexao);

    /// None when the branch has no row; a table without UTILIZAPAFECF reads "N" there.
    std::optional<TParamecf> FRetorna(const QString &pCodempresa) const;
    /// Every row; none when the table is empty.
    std::optional<TColParamecf> FRetornaColecao() const;
    /// Leaves MENSAGEM and LINKMENSAGEM null; whether a row was inserted.
    bool FInsere(const TParamecf &pObj) const;
    bool FInsereColecao(const TColParamecf &pLista) const;
    /// The branch's row with every other column at its default. Raises "Ocorreu um erro ao
    /// tentar gerar os dados da TParamecfDao." + CR + "Motivo: " + reason.
    bool fGeraParamECF(const QString &pCodempresa) const;

private:
    void completa(TParamecf &pParamecf) const;
};
