#pragma once
// Data access of table NFENTRI, the items of received invoices: reads, writes, the numbering of
// an invoice's items and the ICMS-ST withheld earlier for a product.
#include "core/data/UGenericDAO.h"
#include "invoicing/model/UNfentri.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TFbConexao;

class TNfentriDao : public TGenericDAOTipado<TNfentri>
{
public:
    explicit TNfentriDao(TFbConexao &pConexao);

    /// With their products; none (not an empty list) when no row matches.
    std::optional<TColNfentri> FRetornaColecao(const TCondicao &pCondicao);
    /// The item, with its product when pCarregaProduto; none when there is no such item.
    std::optional<TNfentri> FRetorna(const QString &pCodempresa, const QString &pNumeronf,
                                     const QString &pCodfornec, const QString &pCodprod,
                                     const QString &pCodgrade, int pId_Item, bool pCarregaProduto);
    /// The first row the condition selects, with its product; the condition's first WHERE, in
    /// any case, is dropped.
    std::optional<TNfentri> FRetorna(const TCondicao &pCondicao);

    /// An item without a number (Id_Item 0) takes the next one of its invoice, and the next
    /// again when another workstation took that number first; the product's code, when it has
    /// one, becomes Codprod. True, or raises.
    bool FInsere(TNfentri &pNfentri);
    /// Stops at the first failure.
    bool FInsereColecao(TColNfentri &pNfentri);
    /// False when no row has the item's full key.
    bool FUpdate(const TNfentri &pNfentri);
    /// Finds the row without the grade and rewrites the grade too; false when there is none.
    bool FUpdateSemGrade(const TNfentri &pNfentri);
    bool FUpdateColecao(const TColNfentri &pNfentri);
    /// False when no row has the key.
    bool FDeleta(const QString &pCodempresa, const QString &pNumeronf, const QString &pCodfornec,
                 const QString &pCodprod, const QString &pCodgrade, int pId_Item);
    /// The largest item number of the supplier's invoice plus 1; 1 for an invoice without items.
    int ProximoID_Item(const QString &pCodEmpresa, const QString &pNumeroNF,
                       const QString &pCodFornecedor);
    void PreencheCamposComplementares(TNfentri &pNfentri, bool pCarregaProduto);
    /// Per unit, the ICMS-ST (or FCP-ST with pFCP) of the latest entry or sale of the product up
    /// to the date; without one and not pFCP, the ICMS-ST charged outside the invoice; else 0.
    TValoresRetidos RetornaValoresRetidosAnteriormente(const QString &pCodempresa,
                                                       const QString &pCodprod,
                                                       const QString &pCodgrade,
                                                       const QDateTime &pDataentrada, bool pFCP);
    /// False for no record or no such row.
    bool RealizaExclusaoDeValoresDePISCOFINS(const TNfentriExclusaoPISCOFINS *pNota);
};
