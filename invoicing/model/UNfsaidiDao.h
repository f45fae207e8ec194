#pragma once
// Data access of table NFSAIDI, the items of outgoing invoices: reads, writes, the numbering of
// an invoice's items and two totals over them.
#include "core/data/TCondicao.h"
#include "invoicing/model/UNfsaidi.h"

#include <QString>

#include <optional>

class TFbConexao;
class TNfsaidc;

class TNfsaidiDao
{
public:
    explicit TNfsaidiDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The rows of "SELECT * FROM NFSAIDI" (distinct ones with pDistinct) followed by the
    /// condition as a further line, which brings its own WHERE; none when no row matches.
    std::optional<TColNfsaidi> FRetornaColecao(const TCondicao &pCondicao, bool pDistinct) const;
    /// The items of the header (branch, sales-document type, number, and the series unless it
    /// is blank); none when it has none.
    std::optional<TColNfsaidi> FRetornaColecao(const TNfsaidc &VfNfsaidc) const;
    std::optional<TNfsaidi> FRetorna(const QString &pCodempresa, const QString &pNumnf,
                                     const QString &pSerie, const QString &pCodprod,
                                     const QString &pCodgrade, int pID_Item) const;
    /// The first row the condition selects (WHERE put in front when it has none).
    std::optional<TNfsaidi> FRetorna(const TCondicao &pCondicao) const;

    /// An item without a number (ID_Item 0) takes the next one of its invoice, and the next
    /// again when another workstation took that number first. True, or raises.
    bool FInsere(TNfsaidi &pNfsaidi) const;
    /// Stops at the first failure.
    bool FInsereColecao(TColNfsaidi &pNfsaidi) const;
    /// False when no row has the item's key.
    bool FUpdate(const TNfsaidi &pNfsaidi) const;
    bool FUpdateColecao(const TColNfsaidi &pNfsaidi) const;
    /// False when no row has the key.
    bool FDeleta(const QString &pCodempresa, const QString &pNumnf, const QString &pSerie,
                 const QString &pCodprod, const QString &pCodgrade, int pID_Item) const;
    /// True, also for an invoice without items.
    bool DeletaColecao(const QString &pCodempresa, const QString &pNumeroNF,
                       const QString &pSerie) const;
    /// The largest item number of the invoice plus 1; 1 for an invoice without items.
    int ProximoID_Item(const QString &pCodEmpresa, const QString &pNumeroNF,
                       const QString &pSerie) const;

    /// Relieved ICMS of the invoice, or with pPedido of the customer's invoices, not cancelled,
    /// of the sales document.
    double RetornaTotalICMSDesonerado(const QString &pCodemp, const QString &pNumNf,
                                      const QString &pSerie, const QString &pCodcli,
                                      const QString &pCodPedido, bool pPedido) const;
    /// The discounts of the product's items (of one item when pID_Item is given) in the invoice,
    /// with the wholesale discounts of their sales document; the series as stored.
    double RetornaTotalDescontoItem(const QString &pCodEmpresa, const QString &pNumNF,
                                    const QString &pSerie, const QString &pCodProd,
                                    const QString &pID_Item) const;
    /// Stores the item's corrected PIS/COFINS values and flag (the series as stored); false for
    /// no record or no such row.
    bool RealizaExclusaoDeValoresDePISCOFINS(const TNfsaidiExclusaoPISCOFINS *pNota) const;

private:
    std::optional<TColNfsaidi> le(const QString &pSql, const TCondicao &pCondicao,
                                  bool pProdDetalhe) const;

    TFbConexao &vConexao; // not owned
};
