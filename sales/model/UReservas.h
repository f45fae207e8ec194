#pragma once
// A stock reservation for a customer (table RESERVASC) and its items (table RESERVASI).
#include "catalog/products/UProduto.h"
#include "core/session/UFiliais.h"
#include "partners/records/UCliente.h"
#include "partners/records/UVendedor.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

/// The held objects are shared: a reservation built from other records holds theirs.
class TReservasi
{
public:
    int Codreserva = 0;
    std::shared_ptr<TProduto> Produto = std::make_shared<TProduto>();
    double Quantidade = 0.0;
    double Preco = 0.0;
    QString Baixado; // "S" once posted
    QString Codgrade;
    int Sequencia = 0;
};

class TColReservasi : public QList<TReservasi>
{
public:
    /// None for a position outside the list.
    const TReservasi *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TReservasi &pObjReservasi) { append(pObjReservasi); }
};

class TReservasc
{
public:
    int Codreserva = 0; // 0 until numbered by GEN_RESERVASC_ID
    QDateTime Datareserva;
    std::shared_ptr<TFiliais> Filial = std::make_shared<TFiliais>();
    std::shared_ptr<TVendedor> Vendedor = std::make_shared<TVendedor>();
    std::shared_ptr<TCliente> Cliente = std::make_shared<TCliente>();
    QString Usuario;
    QString Codpedido;
    QString Codorc;
    QString TipoPedido; // empty for reservations made before kinds were recorded
    std::shared_ptr<TColReservasi> Itens = std::make_shared<TColReservasi>();
};

class TColReservasc : public QList<TReservasc>
{
public:
    /// None for a position outside the list.
    const TReservasc *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TReservasc &pObjReservasc) { append(pObjReservasc); }
};
