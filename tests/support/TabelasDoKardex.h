#pragma once
// The stock card names tables and a column the data dictionary does not hold yet (inventory
// causes, the older transfer table, the kind of an entry-exit movement): this creates them in a
// test database and writes the stock-card procedures over them. Links the database library.
class TBancoDeTeste;

void criaTabelasDoKardex(TBancoDeTeste &pBanco);
