#pragma once
// The lots of goods received: the queries the goods receipt and the lot dialogs need, the stock
// left in a lot and the check of a lot code typed again.
#include "catalog/products/ULotes.h"
#include "stock/lots/UMvlotes.h"

#include <QString>

#include <optional>

class TFbConexao;

class TLotesBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TLotesBO &getInstancia();
    explicit TLotesBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Empty when the code is not found.
    QString RetornaNomeFabricante(const QString &pCodFabricante) const;
    /// Whether a lot of the invoice (of pCodProd, when given) has anything written off.
    bool ExisteLoteBaixado(const QString &pCodEmpresa, const QString &pCodFornec,
                           const QString &pDocumento, const QString &pCodProd) const;
    /// The invoice's lots, narrowed to the product and the lot code when given.
    std::optional<TColLotes> RetornaLotes(const QString &pCodEmpresa, const QString &pCodFornec,
                                          const QString &pDocumento, const QString &pCodProd,
                                          const QString &pCodLote) const;
    /// The lots of the document and origin document, of any type.
    std::optional<TColLotes> RetornaLotes(const QString &pCodEmpresa, const QString &pCodFornec,
                                          const QString &pDocumento,
                                          const QString &pDoctoOrig) const;
    std::optional<TLotes> RetornaLote(const QString &pCodempresa, const QString &pTipomov,
                                      const QString &pCodfornec, const QString &pDocumento,
                                      const QString &pCodprod, const QString &pCodlote,
                                      const QString &pNumdocorig) const;
    /// The first lot of the product whose type is one of pTipoMovs ("'01','05'").
    std::optional<TLotes> RetornaLote(const QString &pCodEmpresa, const QString &pCodProd,
                                      const QString &pTipoMovs) const;
    /// Of the lot's rows with at least pQuantidadeBaixada written off, the latest entry.
    std::optional<TLotes> RetornaUltimoLote(const QString &pCodEmpresa, const QString &pCodProd,
                                            const QString &pCodLote,
                                            double pQuantidadeBaixada) const;
    /// Quantity less written off less reserved of the first such lot; 0 without one.
    double EstoqueDisponivel(const QString &pCodEmpresa, const QString &pCodProd,
                             const QString &pCodLote, const QString &pCodFornec) const;
    /// The lot movements of the invoice as lots.
    std::optional<TColLotes> RetornaLotesConsignacao(const QString &pCodEmpresa,
                                                     const QString &pCodFornecedor,
                                                     const QString &pCodProd,
                                                     const QString &pNumeroNf) const;
    std::optional<TColMvlotes> RetornaMovimentoLotes(const QString &pCodEmpresa,
                                                     const QString &pCodProd,
                                                     const QString &pNumeroNf, int pId_Item) const;
    std::optional<TColMvlotes> RetornaMovimentoLotes(const QString &pCodEmpresa,
                                                     const QString &pCodProd,
                                                     const QString &pNumeroNf,
                                                     const QString &pDoctoOrigem,
                                                     int pId_Item) const;
    std::optional<TMvlotes> RetornaMovimentoLote(const QString &pCodEmpresa,
                                                 const QString &pCodProd, const QString &pCodlote,
                                                 const QString &pTipoMov,
                                                 const QString &pDocumento) const;
    /// Whether a lot code typed on an entry may pass without asking: it is new, or has the
    /// dates and manufacturer of the lot in stock, or that lot has no stock left. Otherwise
    /// pMensagem holds the question to put. The dates are texts "dd/mm/yyyy" (blank: none).
    bool ValidaLoteRepetido(const QString &pCodProd, const QString &pCodLote,
                            const QString &pCodEmpresa, const QString &pCodFabricante,
                            const QString &pDataFabricacao, const QString &pDataValidade,
                            QString &pMensagem, std::optional<TLotes> &pLote) const;

private:
    TFbConexao &vConexao; // not owned
};
