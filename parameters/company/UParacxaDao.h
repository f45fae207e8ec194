#pragma once
// Data access of table PARACXA, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParacxa.h"

class TFbConexao;

/// USARVALORFUNDODECAIXA, SENHAGERENTEABERTURACXA, PREENCHEAUTOMTEF and
/// PREENCHEAUTOMCARTEIRADIGITAL are neither read nor written: a row read holds 0 there.
class TParacxaDao : public TDaoLinhaUnicaSemF<TParacxa, TColParacxa>
{
public:
    explicit TParacxaDao(TFbConexao &pConexao);

    /// Sets only CONTAINCLUIABERTURA and CONTAEXCLUIABERTURA of every row; false on an empty
    /// table. Failures raise the shared update text of TParacxaDao.
    bool UpdateAtualizaCampos(const TParacxa &pParacxa) const;
    /// IMPRESSAOFECHACXAFINANCEIRO of the first row; 0 when the table is empty.
    int RetornaTipoImp() const;
};
