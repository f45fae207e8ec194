#pragma once
// Data access of table TANQUES, the fuel tanks, with the capacity of the tanks of a product.
#include "core/data/ColunasDao.h"
#include "finance/stations/UTanques.h"

#include <QString>

#include <optional>

class TTanquesDao : private TDaoPorChave<TTanques, TColTanques>
{
public:
    explicit TTanquesDao(TFbConexao &pConexao);

    std::optional<TColTanques> FRetornaColecao() const;
    // The rows are found by their code: a statement without a key would read, change or delete
    // every tank.
    std::optional<TTanques> FRetorna(const QString &pCodtabsef) const;
    /// True once the statement ran; failures raise the shared texts of TTanquesDao.
    bool FInsere(const TTanques &pTanques) const;
    bool FInsereColecao(const TColTanques &pTanques) const;
    /// Gives the tanks of code pCodtabsef the object's code.
    bool FUpdate(const TTanques &pTanques, const QString &pCodtabsef) const;
    bool FDeleta(const QString &pCodtabsef) const;
    /// The capacity of the active tanks (ATIVO not "N") that hold the product; 0 when none.
    double TotalCapacidadeTanque(const QString &pCodProd) const;
};
