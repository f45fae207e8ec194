#pragma once
// Data access of table MVLOTES, the lots each document item moved.
#include "core/data/TCondicao.h"
#include "stock/lots/UMvlotes.h"

#include <optional>

class TFbConexao;

class TMvlotesDao
{
public:
    explicit TMvlotesDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    std::optional<TColMvlotes> FRetornaColecao() const;
    /// None, without asking the database, for an empty condition.
    std::optional<TColMvlotes> FRetornaColecao(const TCondicao &pCondicao) const;
    /// The row of the key; Id_Item is left 0.
    std::optional<TMvlotes> Retorna(const QString &pCodempresa, const QString &pTipomov,
                                    const QString &pDocumento, const QString &pCodprod,
                                    const QString &pCodlote, const QString &pCodfornec,
                                    const QString &pDoctoorig, int pId_item) const;
    /// The first row of the lot in the document; Id_Item is left 0.
    std::optional<TMvlotes> Retorna(const QString &pCodempresa, const QString &pTipomov,
                                    const QString &pDocumento, const QString &pCodprod,
                                    const QString &pCodlote) const;
    /// Every row of the lot in the document's item, item ids included.
    std::optional<TColMvlotes> Retorna(const QString &pCodempresa, const QString &pTipomov,
                                       const QString &pDocumento, const QString &pCodprod,
                                       const QString &pCodlote, int pId_item) const;
    /// Per originating document, what the item moved (Doctoorig and Quantidade only).
    std::optional<TColMvlotes> RetornaMovimentoLotes(const QString &pCodEmpresa,
                                                     const QString &pCodProd,
                                                     const QString &pNumeroNf, int pId_Item) const;
    /// Lot code and quantity of the item's rows of one originating document.
    std::optional<TColMvlotes> RetornaMovimentoLotes(const QString &pCodEmpresa,
                                                     const QString &pCodProd,
                                                     const QString &pNumeroNf,
                                                     const QString &pDoctoOrigem,
                                                     int pId_Item) const;

    /// True, or raises.
    bool FInsere(const TMvlotes &pMvlotes) const;
    /// Whether the row of the key was there to change.
    bool FUpdate(const TMvlotes &pMvlotes) const;
    bool FInsereColecao(const TColMvlotes &pMvlotes) const;
    bool FUpdateColecao(const TColMvlotes &pMvlotes) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipomov, const QString &pDocumento,
                 const QString &pCodprod, const QString &pCodlote, const QString &pCodfornec,
                 const QString &pDoctoorig, int pId_item) const;
    /// Raises "Erro ao deletar lote." and the reason.
    bool FDeleta(const TMvlotes &pMvLotes) const;
    /// The document's rows, of every type when pTipomov is blank; whether any went.
    bool DeletaPorDocumento(const QString &pCodempresa, const QString &pTipomov,
                            const QString &pDocumento) const;

private:
    TFbConexao &vConexao; // not owned
};
