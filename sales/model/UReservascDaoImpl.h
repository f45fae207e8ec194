#pragma once
// Data access of table RESERVASC, the stock reservation of a sales document or quotation.
#include "core/data/TCondicao.h"
#include "sales/model/UReservas.h"

#include <QString>

#include <optional>

class TFbConexao;

class TReservascDaoImpl
{
public:
    explicit TReservascDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Draws the next code of GEN_RESERVASC_ID; raises "Erro ao obter próximo código para
    /// reserva." + CR + reason.
    int GetProximoCodReserva() const;
    std::optional<TReservasc> FRetorna(int pCodreserva, bool pBuscaItens) const;
    /// The document's reservation; with a document type, only one of that type or without type.
    std::optional<TReservasc> FRetorna(const QString &pCodEmpresa, const QString &pCodPedido,
                                       const QString &pTipoPedido, bool pBuscaItens) const;
    /// The first reservation the condition selects.
    std::optional<TReservasc> FRetorna(const TCondicao &pCondicao, bool pBuscaItens) const;
    /// Every reservation the condition selects (all for an empty one); none when none.
    std::optional<TColReservasc> FRetornaColecao(const TCondicao &VpCondicao,
                                                 bool pBuscaItens) const;
    /// Writes answer whether they touched a row; failures raise the shared texts of the DAO.
    bool FInsere(const TReservasc &pReservasc) const;
    /// Update or insert matched on the code.
    bool FInsertUpdate(const TReservasc &pReservasC) const;
    bool FUpdate(const TReservasc &pReservasc) const;
    /// The header only: its items stay.
    bool FDeleta(int pCodreserva) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColReservasc &pReservasc) const;
    bool FUpdateColecao(const TColReservasc &pReservasc) const;
    bool ExisteReserva(int pCodReserva, const QString &pCodEmpresa,
                       const QString &pTipoPedido) const;
    bool ExisteReservaPedido(const QString &pCodEmpresa, const QString &pCodPedido,
                             const QString &pTipoPedido) const;
    /// The items, then the header; true also for a document without reservation.
    bool DeletaReservaDoPedido(const QString &pCodEmpresa, const QString &pCodPedido,
                               const QString &pTipoPedido) const;

private:
    std::optional<TColReservasc> le(const QString &pSql, const TCondicao &pCondicao,
                                    bool pBuscaItens) const;

    TFbConexao &vConexao; // not owned
};
