#pragma once
// Data access of table PARANFSE, one row per branch; writes answer true once they ran. TIMEOUT
// is read but never written; the city-hall password is enciphered.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UParanfse.h"

class TParanfseDao : public TDaoDaFilial<TParanfse, TColParanfse>
{
public:
    explicit TParanfseDao(TFbConexao &pConexao);

    /// The branch's PREFEITURA; 0 for a blank code (without reading), a branch without a row or
    /// a null. Raises "Houve um erro ao consultar o ID da prefeitura " + CR + reason + CR + class.
    int RetornaIDPrefeitura(const QString &pCodempresa) const;
};
