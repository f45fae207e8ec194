#pragma once
// Data access of table VENDEND through the generic DAO.
#include "core/data/UGenericDAO.h"
#include "partners/records/UVendedor.h"

#include <QString>

#include <memory>
#include <optional>

class TFbConexao;
class TFiliaisDao;

class TVendedorDaoImpl : public TGenericDAOTipado<TVendedor>
{
public:
    explicit TVendedorDaoImpl(TFbConexao &pConexao);
    ~TVendedorDaoImpl() override;

    /// By badge barcode when pPeloCodBarrasVend, else by seller code; with its branch.
    std::optional<TVendedor> FRetorna(const QString &pCodvendedor, bool pPeloCodBarrasVend);
    /// By the seller's code in the outside sales application; with its branch.
    std::optional<TVendedor> FRetorna2(const QString &pCod_vendedor_java);
    /// Every seller the condition selects, each with its branch; none when no row.
    std::optional<TColVendend> FRetornaColecao(const TCondicao &pCondicao);
    /// The columns a sales document needs; none when no row. Raises "Houve um problema na
    /// montagem dos vendedores do DAV/Pré-Venda." + CR + reason + CR + its class.
    std::optional<TColVendendSimples> FRetornaColecaoSimples(const TCondicao &pCondicao);
    /// Empty when no seller has the code.
    QString FRetornaNomeVendedor(const QString &pCodigo);
    bool FInsere(const TVendedor &pVendend);
    /// False when no seller has the code.
    bool FUpdate(const TVendedor &pVendend);
    bool FDeleta(const QString &pCodvendedor);
    /// In list order; false at the first false, and a failure raises, the items before it
    /// written. True for an empty list.
    bool FInsereColecao(const TColVendend &pVendend);
    bool FUpdateColecao(const TColVendend &pVendend);
    /// Sets the seller's branch from its CodEmpresa (none when not registered).
    void PreencheCamposComplementares(TVendedor &pVendend);

private:
    std::optional<TVendedor> completo(std::optional<TVendedor> pVendedor);
    TFiliaisDao &filiais();

    std::unique_ptr<TFiliaisDao> vFiliaisDao; // made on first use
};
