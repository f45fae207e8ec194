#pragma once
// Data access of table CONTSER: serial-number movements, their current rows and reservations.
#include "catalog/products/UContser.h"
#include "core/data/TCondicao.h"

#include <QString>

#include <optional>

class TFbConexao;

class TContserDaoImpl
{
public:
    explicit TContserDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Each answers whether a row was touched; failures raise the shared texts of the DAO.
    /// Warranty and blocking dates go as null when missing, the blocking and reservation texts
    /// as null when empty.
    bool FInsere(const TContser &pContser) const;
    bool FUpdate(const TContser &pContser) const;
    /// pId_Item > 0 deletes the keyed row only when its item is that one.
    bool FDeleta(const QString &pNumserie, const QString &pCodprod, const QString &pCodempresa,
                 const QString &pTipomov, const QString &pDocumento, const QString &pCodigoagente,
                 int pId_Item) const;
    /// Deletes the current rows of the document that carry no reservation (of the item when
    /// pId_Item > 0).
    bool FDeletaMovAtual(const QString &pCodprod, const QString &pCodempresa,
                         const QString &pTipomov, const QString &pDocumento,
                         const QString &pCodigoagente, int pId_Item) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColContser &pContser) const;
    bool FUpdateColecao(const TColContser &pContser) const;

    /// None when no row qualifies.
    std::optional<TColContser> FRetornaColecao(const TCondicao &pWhere) const;
    std::optional<TContser> FRetorna(const QString &pNumserie, const QString &pCodprod,
                                     const QString &pCodempresa, const QString &pTipomov,
                                     const QString &pDocumento, const QString &pCodigoagente) const;
    /// The unblocked exit of the serial number by the sales document.
    std::optional<TContser> FRetorna(const QString &pCodEmpresa, const QString &pCodProd,
                                     const QString &pCodPedido, const QString &pNumSerie) const;
    std::optional<TContser> FRetornaMovAtual(const QString &pCodEmpresa, const QString &pCodProd,
                                             const QString &pNumSerie) const;
    /// Current exit rows of the document; raises "Ocorreu um erro ao tentar buscar a quantidade
    /// de série(s)! Motivo: " + reason.
    double FRetornaQuantSaida(const QString &pCodEmprea, const QString &pCodProd,
                              const QString &pCodPedido) const;
    /// Rows of type "06" (returns) of the document.
    std::optional<TColContser> FRetornaColecaoDevolucao(const QString &pCodEmpresa,
                                                        const QString &pCodProd,
                                                        const QString &pCodPedido) const;
    /// The current rows of one document item: its own and those it only reserved.
    std::optional<TColContser> RetornaColReserva(const QString &pCodempresa,
                                                 const QString &pTipopedido,
                                                 const QString &pCodpedido, const QString &pCodprod,
                                                 int pIdItemReserva) const;

    /// Whether the serial number is in stock reserved by that document; false without a record.
    bool VerificaSerieReservada(const TContser *pContser, const QString &pCodDocReserva,
                                const QString &pTipoDocreserva) const;
    /// Reserves the keyed row for the item, or frees it when type and document are both blank.
    bool FUpdateReservaSerieDAV(const QString &pTipoDocResv, const QString &pCodDoctoResv,
                                const TContser &pContser, int pIdItem) const;
    /// Frees what the item of the document reserved of the product.
    bool LimpaReservaDeContserDoProduto(const QString &pTipoDocResv, const QString &pCodDoctoResv,
                                        const QString &pCodEmpresa, const QString &pCodProd,
                                        int pIdItemReserva) const;
    /// Frees everything the document reserved in the branch.
    bool DeletaReservaDoPedido(const QString &pCodempresa, const QString &pTipoPedido,
                               const QString &pCodPedido) const;

private:
    std::optional<TColContser> lista(const QString &pSql, const TCondicao &pCondicao) const;

    TFbConexao &vConexao; // not owned
};
