#pragma once
// Grids and pick lists are fed from a query through an in-memory data set.
class TClientDataSet;
class TQueryBdeDbExpress;

/// Closes the set, makes its fields again from the open query's columns and loads every row of
/// the query into it, leaving it open.
void CarregaDataSet(TClientDataSet &pDados, TQueryBdeDbExpress &pQry);
