#pragma once
// Data access of table PARANF over the generic DAO: one row for the whole company, read and
// written with an empty condition. EXIBETELADEMEDIDA is left to the screen that names it.
#include "parameters/documents/GenericoParametros.h"
#include "parameters/documents/UParanf.h"

class TFbConexao;

class TParanfDao : public TGenericDAOParametros<TParanf>
{
public:
    explicit TParanfDao(TFbConexao &pConexao)
        : TGenericDAOParametros(pConexao, QStringLiteral("PARANF"))
    {}
};
