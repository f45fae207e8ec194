#pragma once
// Tables and columns that procedures and triggers of the database name but that the data
// dictionary does not hold yet: these create them in a test database and write the objects that
// need them. Links the database library.
class TBancoDeTeste;

/// Inventory causes and the older transfer table; then the stock card.
void criaTabelasDoKardex(TBancoDeTeste &pBanco);
/// Reservations of order items, technical reports, the serial-number trail, suspended items and
/// formulas; then the order-item reservation triggers.
void criaTabelasDaReserva(TBancoDeTeste &pBanco);
/// The settings of stock by location and its inventory counts, the control switched on in
/// PARATLM; then, when pInstalaObjetos, the stock-by-location procedures and triggers.
void criaTabelasDoEstoqueLocal(TBancoDeTeste &pBanco, bool pInstalaObjetos = true);
