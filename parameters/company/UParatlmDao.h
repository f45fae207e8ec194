#pragma once
// Data access of table PARATLM, one row for the whole company, without a key.
#include "core/data/ColunasDao.h"
#include "parameters/company/UParatlm.h"

class TFbConexao;

/// The eight newest columns are read only when the database has them; the quotation-import
/// operation types and REPETIRITENSORCAMENTO are neither read nor written.
class TParatlmDao : public TDaoLinhaUnica<TParatlm, TColParatlm>
{
public:
    explicit TParatlmDao(TFbConexao &pConexao);

    /// Turns the warning about old Windows versions off in every row and changes nothing else.
    /// True once the statement ran; a failure raises "Ocorreu um erro ao atualizar a TParatlmDao."
    /// + CR + "Motivo: " + the reason.
    bool FUpdateCampoDeExibicaoMsgWindows() const;
    /// Updates every row, or inserts one into an empty table, in one transaction (inside a
    /// caller's, that one's). Never deletes: the database refuses to delete a PARATLM row, so
    /// rows a second first save left behind all take the same values.
    void Grava(const TParatlm &pModelo) const;
};
