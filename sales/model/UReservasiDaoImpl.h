#pragma once
// Data access of table RESERVASI, the reserved product lines of a stock reservation.
#include "core/data/TCondicao.h"
#include "sales/model/UReservas.h"

#include <QString>

#include <optional>

class TFbConexao;

class TReservasiDaoImpl
{
public:
    explicit TReservasiDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The items the condition selects, every item for an empty one; none when none.
    std::optional<TColReservasi> FRetornaColecao(const TCondicao &pCondicao) const;
    /// The items of one reservation; raises "Erro ao retornar coleçaão de reservas." + CR + reason.
    std::optional<TColReservasi> FRetornaColecao(const TReservasc &pCabecalho) const;
    std::optional<TReservasi> FRetorna(int pCodreserva, const QString &pCodprod,
                                       const QString &pCodgrade, int pSequencia) const;
    /// The first item of that reservation and product, whatever its grade and sequence.
    std::optional<TReservasi> FRetorna(int pCodreserva, const QString &pCodprod) const;
    /// By the item's full key; raises "Erro ao obter reserva do item." + CR + reason.
    std::optional<TReservasi> FRetorna(const TReservasi &pItem) const;
    /// By reservation, product and sequence: the grade takes no part.
    std::optional<TReservasi> Retorna(int pCodreserva, const QString &pCodprod,
                                      const QString &pCodgrade, int pSequencia) const;
    /// Whether the full-key item exists; raises "Erro ao consultar reserva da grade." + CR +
    /// reason.
    bool fRetorna(int pCodReserva, const QString &pCodProd, const QString &pCodgrade, bool pDireto,
                  int pSequencia) const;
    /// Writes answer whether they touched a row; failures raise the shared texts of the DAO.
    bool FInsere(const TReservasi &pReservasi) const;
    /// Update or insert; pVendaPDVORC matches on reservation, product and grade only, so one row
    /// per product and grade. True.
    bool fInsereUpdate(const TReservasi &pReservasI, bool pVendaPDVORC) const;
    /// Quantity, price, written-off mark and grade of the full-key row.
    bool FUpdate(const TReservasi &pReservasi) const;
    bool FDeleta(int pCodreserva, const QString &pCodprod, const QString &pCodgrade,
                 int pSequencia) const;
    bool FDeleta(const TReservasi &pItem) const;
    /// Every sequence of that reservation, product and grade.
    bool FDeletaSemSequencia(int pCodreserva, const QString &pCodprod,
                             const QString &pCodgrade) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColReservasi &pReservasi) const;
    bool FUpdateColecao(const TColReservasi &pReservasi) const;
    /// What stands reserved of the product and grade in the branch: items marked and not written
    /// off (an item without mark, null or blank, is not counted).
    double RetornaQuantidadeReservasProduto(const QString &pCodempr, const QString &pCodprod,
                                            const QString &pCodgrade) const;

private:
    TFbConexao &vConexao; // not owned
};
